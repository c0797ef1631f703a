// "Link teilen": the link to the present set-up in a read-only field to copy, its QR code large
// enough to be read off a projector from the back of a classroom, and the QR code as SVG and PNG
// downloads.
import { addButton, createDialog, plainButton, runDialog } from "./dialog_frame.js";
import { offerDownload } from "./files.js";
import { svgAsPng } from "./main_window_exports.js";
import { qrCodeSvg, svgElement } from "./qr_code.js";

export function createLinkDialog(core) {
    const texts = core.handoutTexts();
    const { dialog, body, buttonRow } = createDialog(texts.linkTitle);
    dialog.classList.add("link-dialog");
    const qrCode = document.createElement("figure");
    qrCode.className = "qr-code";
    qrCode.setAttribute("role", "img");
    qrCode.setAttribute("aria-label", texts.qrCodeName);
    const side = document.createElement("div");
    side.className = "link-side";
    const label = document.createElement("label");
    label.htmlFor = "shared-link";
    label.textContent = texts.linkField;
    const field = document.createElement("input");
    Object.assign(field, { id: "shared-link", type: "text", readOnly: true, spellcheck: false });
    const hint = document.createElement("p");
    hint.id = "shared-link-hint";
    hint.className = "link-hint";
    hint.textContent = texts.linkHint;
    const copyButton = plainButton(side, texts.linkButton);
    copyButton.setAttribute("aria-describedby", hint.id);
    const svgButton = plainButton(side, texts.qrSvgButton);
    const pngButton = plainButton(side, texts.qrPngButton);
    const tooLong = document.createElement("p");
    tooLong.className = "link-hint";
    tooLong.textContent = texts.qrTooLong;
    side.prepend(label, field, hint, tooLong);
    body.append(qrCode, side);
    addButton(buttonRow, texts.closeButton, "close", { isDefault: true });

    let svg = "";
    const fileName = (suffix) => core.exportFileName(texts.qrFileName, suffix);
    copyButton.addEventListener("click", () => {
        field.select();
        navigator.clipboard.writeText(field.value);
    });
    svgButton.addEventListener("click", () => offerDownload(new TextEncoder().encode(svg), fileName("svg")));
    pngButton.addEventListener("click", async () => offerDownload(await svgAsPng(svg), fileName("png")));

    return {
        async open(link) {
            field.value = link;
            svg = qrCodeSvg(core, link);
            qrCode.replaceChildren(...(svg ? [svgElement(svg)] : []));
            qrCode.hidden = svg === null;
            tooLong.hidden = svg !== null;
            for (const button of [svgButton, pngButton])
                button.disabled = svg === null;
            await runDialog(dialog);
        },
    };
}
