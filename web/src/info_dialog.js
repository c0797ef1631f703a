// The Info dialog: name, version and purpose of the program, all as the core words them, and a
// date hidden behind a double-click or double tap on the dedication line.

import { addButton, createDialog, runDialog } from "./dialog_frame.js";

function infoLine(className, text) {
    const line = document.createElement("p");
    line.className = className;
    line.textContent = text;
    return line;
}

export function createInfoDialog(core) {
    const texts = core.infoTexts();
    const { dialog, body, buttonRow } = createDialog(texts.title);
    dialog.classList.add("info-dialog");
    const dedication = infoLine("info-dedication", texts.dedication);
    const hiddenDate = infoLine("info-hidden-date", texts.hiddenDate);
    hiddenDate.hidden = true;
    const about = document.createElement("div");
    about.className = "info-about";
    about.append(infoLine("info-product", texts.productName), infoLine("info-version", texts.version),
                 infoLine("info-comments", texts.comments),
                 infoLine("info-copyright", texts.copyright), infoLine("info-date", texts.date));
    const dedicationBox = document.createElement("div");
    dedicationBox.className = "info-dedication-box";
    dedicationBox.append(dedication, hiddenDate);
    body.append(about, dedicationBox);
    addButton(buttonRow, texts.ok, "ok", { isDefault: true });

    // The date shows until the timer's next tick; a second double-click does not prolong it. The
    // timer runs from the dialog's creation, as the desktop's does.
    const shownFor = core.infoHiddenDateShownMs();
    let timer = null;
    const tick = () => {
        hiddenDate.hidden = true;
        timer = null;
    };
    timer = setTimeout(tick, shownFor);
    // Every second click of a quick series is a double-click, as the desktop counts them.
    dedication.addEventListener("click", (event) => {
        if (event.detail === 0 || event.detail % 2 !== 0)
            return;
        hiddenDate.hidden = false;
        if (timer === null)
            timer = setTimeout(tick, shownFor);
    });

    return {
        async open() {
            hiddenDate.hidden = true;
            await runDialog(dialog);
        },
    };
}
