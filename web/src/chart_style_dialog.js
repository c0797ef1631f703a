// The dialog "Einstellungen": colours and curve widths of the charts. It works on a copy of the
// chart style taken at every opening; only "OK" hands the copy back. Captions, names, width
// steps, previews and colour words all come from the core.

import { addButton, createDialog, runDialog } from "./dialog_frame.js";

// The one colour chooser of all rows: a colour input, opened by a row's button, that starts on
// the colour last confirmed in it.
function createStyleColourChooser(core, container, name) {
    const input = document.createElement("input");
    input.type = "color";
    input.setAttribute("aria-label", name);
    input.className = "colour-chooser";
    input.tabIndex = -1;
    input.value = core.hexColorText(core.firstChooserColor());
    container.append(input);
    let confirmed = null;
    input.addEventListener("change", () => {
        const color = core.colorFromHexText(input.value);
        if (color !== null && confirmed)
            confirmed(color);
    });
    return {
        // Opens the chooser for the row of that caption; `onConfirm` receives the colour
        // confirmed in it. A browser reports no confirmation of the colour the chooser opened
        // on: that leaves the row as it was.
        choose(name, onConfirm) {
            input.setAttribute("aria-label", name);
            confirmed = onConfirm;
            if (typeof input.showPicker === "function")
                input.showPicker();
            else
                input.click();
        },
    };
}

function createStylePreview(describedBy) {
    const preview = document.createElement("span");
    preview.className = "style-preview";
    preview.setAttribute("role", "img");
    preview.setAttribute("aria-describedby", describedBy.id);
    return preview;
}

function createStyleWidthControl(stepDown, stepUp) {
    const group = document.createElement("div");
    group.className = "style-width";
    group.setAttribute("role", "group");
    const value = document.createElement("span");
    value.className = "style-width-value";
    value.setAttribute("role", "spinbutton");
    value.tabIndex = 0;
    value.addEventListener("keydown", (event) => {
        const step = { ArrowUp: stepUp, ArrowDown: stepDown }[event.key];
        if (!step)
            return;
        event.preventDefault();
        step();
    });
    const stepButton = (symbol, step) => {
        const button = document.createElement("button");
        button.type = "button";
        button.tabIndex = -1; // the keyboard steps with the arrow keys on the value
        button.textContent = symbol;
        button.addEventListener("click", step);
        return button;
    };
    const down = stepButton("\u2212", stepDown);
    const up = stepButton("+", stepUp);
    group.append(down, value, up);
    return { group, value, down, up };
}

export function createChartStyleDialog(core) {
    const texts = core.styleDialogTexts();
    const { dialog, body, buttonRow } = createDialog(texts.title);
    dialog.classList.add("chart-style-dialog");
    const heading = document.createElement("p");
    heading.className = "style-heading";
    heading.textContent = texts.heading;
    const rowList = document.createElement("div");
    rowList.className = "style-rows";
    body.append(heading, rowList);
    const chooser = createStyleColourChooser(core, body, texts.heading);
    addButton(buttonRow, texts.ok, "ok", { isDefault: true });
    addButton(buttonRow, texts.cancel, "cancel");

    let working = null;
    let mode = null;
    const rows = [];

    function showRow(row) {
        const controls = rows[row];
        const rowTexts = core.styleRowTexts(row, mode);
        controls.colourButton.textContent = rowTexts.caption;
        controls.caption = rowTexts.caption;
        controls.preview.setAttribute("aria-label", rowTexts.previewName);
        controls.preview.innerHTML = core.styleRowPreviewSvg(working, row);
        controls.colourWords.textContent = core.colorInWords(core.styleRowColor(working, row));
        if (!controls.width)
            return;
        const width = String(core.styleRowWidth(working, row));
        controls.width.group.setAttribute("aria-label", rowTexts.widthName);
        controls.width.value.setAttribute("aria-label", rowTexts.widthName);
        controls.width.value.setAttribute("aria-valuenow", width);
        controls.width.value.textContent = width;
    }

    function changeStyle(row, changed) {
        working = changed;
        showRow(row);
    }

    for (let row = 0; row < core.styleRowCount(); ++row) {
        const line = document.createElement("div");
        line.className = "style-row";
        const colourButton = document.createElement("button");
        colourButton.type = "button";
        colourButton.className = "style-colour";
        const colourWords = document.createElement("span");
        colourWords.id = `style-colour-words-${row}`;
        colourWords.hidden = true;
        const preview = createStylePreview(colourWords);
        line.append(colourButton, preview, colourWords);
        const controls = { colourButton, preview, colourWords, caption: "", width: null };
        colourButton.addEventListener("click", () => chooser.choose(controls.caption, (color) =>
            changeStyle(row, core.withStyleRowColor(working, row, color))));
        if (core.styleRowHasWidth(row)) {
            controls.width = createStyleWidthControl(
                () => changeStyle(row, core.withLoweredRowWidth(working, row)),
                () => changeStyle(row, core.withRaisedRowWidth(working, row)));
            controls.width.down.setAttribute("aria-label", texts.widthDown);
            controls.width.up.setAttribute("aria-label", texts.widthUp);
            line.append(controls.width.group);
        }
        rows.push(controls);
        rowList.append(line);
    }

    return {
        // The style as "OK" leaves it, or null when the dialog is cancelled.
        async open(style, inheritanceMode) {
            working = { ...style };
            mode = inheritanceMode;
            rows.forEach((_, row) => showRow(row));
            const answer = await runDialog(dialog);
            return answer === "ok" ? working : null;
        },
    };
}
