// Files the user opens and saves: a file picker to read, a download to write.

export function offerDownload(bytes, fileName) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// The file the user picks, or null when the picker is closed without one. The picker's input
// stays in the page while it is open: a browser may drop a picker whose input is gone.
export function pickFile(accept) {
    return new Promise((resolve) => {
        const input = document.createElement("input");
        input.type = "file";
        input.accept = accept;
        input.hidden = true;
        const picked = (file) => {
            input.remove();
            resolve(file);
        };
        input.addEventListener("change", () => picked(input.files[0] ?? null), { once: true });
        input.addEventListener("cancel", () => picked(null), { once: true });
        document.body.append(input);
        input.click();
    });
}

export async function fileBytes(file) {
    return new Uint8Array(await file.arrayBuffer());
}

// The decimal sign of the browser's language: spreadsheet files and the clipboard are written
// for it, as the desktop writes them for its locale's. A browser may name a language it rejects
// itself (WebKitGTK names "C" under LANG=C.UTF-8): that names no sign, and the core then writes
// its decimal point.
export function browserDecimalSign() {
    try {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(0.5);
        return parts.find((part) => part.type === "decimal").value;
    } catch (error) {
        if (error instanceof RangeError)
            return "";
        throw error;
    }
}
