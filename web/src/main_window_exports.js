// What leaves the page from the picture and the tables: the chart as SVG and PNG downloads, the
// tables as CSV downloads and on the clipboard, both on paper through the browser's printing.
// The Versuchsreihe draws its chart's PNG here too.
// The bytes and texts are the core's; the browser only names its language and draws the PNG.
import { browserDecimalSign, offerDownload } from "./files.js";

// The SVG document as PNG bytes, at the screen's resolution and at least twice the picture's
// pixels each way, for print and projectors.
export async function svgAsPng(svgText) {
    const pngScale = Math.max(2, Math.ceil(window.devicePixelRatio));
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([svgText], { type: "image/svg+xml" }));
    try {
        await image.decode();
    } finally {
        URL.revokeObjectURL(image.src);
    }
    const canvas = document.createElement("canvas");
    canvas.width = image.naturalWidth * pngScale;
    canvas.height = image.naturalHeight * pngScale;
    canvas.getContext("2d").drawImage(image, 0, 0, canvas.width, canvas.height);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
    return new Uint8Array(await blob.arrayBuffer());
}

// `state`: the main window's run state; `shown()`: the SVG of the chart on the picture, or null;
// `runName()`: the start-value file the run came from or was saved to, or null.
export function createExportCommands(core, state, shown, runName) {
    const texts = core.exportTexts();
    const chartFileName = (suffix) => core.exportFileName(runName() ?? texts.chartFileFallback, suffix);

    async function SaveChartPng() {
        if (shown())
            offerDownload(await svgAsPng(shown()), chartFileName("png"));
    }

    function SaveChartSvg() {
        if (shown())
            offerDownload(new TextEncoder().encode(shown()), chartFileName("svg"));
    }

    // The commands of the table named `title` of that kind, for its dialog's menu.
    function tableCommands(kind, title) {
        const text = (format) => format(kind, state.values, state.history, state.mode, browserDecimalSign());
        return {
            CopyTable: () => navigator.clipboard.writeText(text(core.tableClipboardText)),
            SaveTableCsv: () => offerDownload(new TextEncoder().encode(text(core.tableCsvText)),
                                              core.exportFileName(runName() ?? title, "csv")),
            PrintTable: () => window.print(),
        };
    }

    return { SaveChartPng, SaveChartSvg, PrintChart: () => window.print(), tableCommands };
}
