// The QR code of a link: its modules from the page's QR code encoder, drawn by the core as SVG.

// Pixels to a module in the SVG document; the page and the PNG scale it as they need.
const qrModulePixels = 8;

// The SVG of the link's QR code, or null where the link is too long for one.
export function qrCodeSvg(core, link) {
    const code = qrcode(0, "M");
    code.addData(link);
    try {
        code.make();
    } catch {
        return null;
    }
    const size = code.getModuleCount();
    const dark = new Uint8Array(size * size);
    for (let row = 0; row < size; ++row)
        for (let column = 0; column < size; ++column)
            dark[row * size + column] = code.isDark(row, column) ? 1 : 0;
    return core.qrSymbolSvg(size, dark, qrModulePixels);
}

// An SVG document's root as an element of this page, to be placed or sized there.
export function svgElement(svgText) {
    return document.importNode(
        new DOMParser().parseFromString(svgText, "image/svg+xml").documentElement, true);
}
