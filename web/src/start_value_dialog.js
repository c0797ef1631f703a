// The start-value dialog: a row per bar with its caption, a range input on the bar's range and
// steps and the value beside it, the mode's name, the drift switch "Gendrift zulassen", OK and
// Abbrechen. Every text, range, step and jump comes from the core; the dialog fills its bars
// from the given values at each opening and hands back what OK writes.
import { addButton, createDialog, runDialog } from "./dialog_frame.js";

// A value label that jumps its bar: a button, so that a tap or the keyboard reaches it too.
// Click or Enter/Space: the click's jump; double-click or Shift+Enter: the double-click's.
function startValueJumpLabel(onJump) {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "start-value-text start-value-jump";
    button.setAttribute("aria-keyshortcuts", "Shift+Enter");
    button.addEventListener("click", () => onJump("click"));
    button.addEventListener("dblclick", () => onJump("doubleClick"));
    button.addEventListener("keydown", (event) => {
        if (event.key !== "Enter" || !event.shiftKey)
            return;
        event.preventDefault();
        event.stopPropagation();
        onJump("doubleClick");
    });
    return button;
}

function startValueTextSpan() {
    const span = document.createElement("span");
    span.className = "start-value-text";
    return span;
}

export function createStartValueDialog(core) {
    const texts = core.startValueDialogTexts();
    const { dialog, body, buttonRow } = createDialog(texts.title);
    dialog.classList.add("start-value-dialog");
    const bars = core.StartValueBar;
    const rows = core.startValueBarRows(core.InheritanceMode.DominantRecessive);
    const grid = document.createElement("div");
    grid.className = "start-value-rows";
    body.append(grid);

    // Per bar: its caption, its input, their row and the elements that show its value texts.
    const controls = rows.map((row, index) => {
        const caption = document.createElement("label");
        caption.className = "start-value-caption";
        const input = document.createElement("input");
        input.type = "range";
        input.id = `start-value-bar-${index}`;
        caption.htmlFor = input.id;
        input.min = String(row.minimum);
        input.max = String(row.maximum);
        input.step = String(row.smallStep);
        input.value = input.min; // as a new bar stands
        const rowElement = document.createElement("div");
        rowElement.className = "start-value-row";
        rowElement.append(caption, input);
        grid.append(rowElement);
        if (row.bar === bars.Frequency)
            return { row, caption, input, rowElement,
                     shown: [startValueTextSpan(), startValueTextSpan()] };
        const shown = row.jumps
            ? startValueJumpLabel((which) => jumpStartValueBar(index, row.jumps[which]))
            : startValueTextSpan();
        rowElement.append(shown);
        return { row, caption, input, rowElement, shown: [shown] };
    });
    const control = (bar) => controls[bar.value];

    // p and q below the frequency bar: "q =" and q on the left, "p =" and p on the right.
    const [pValue, qValue] = control(bars.Frequency).shown;
    const frequencyLine = document.createElement("div");
    frequencyLine.className = "start-value-frequencies";
    const qCaption = document.createElement("span");
    qCaption.textContent = texts.q;
    const pCaption = document.createElement("span");
    pCaption.textContent = texts.p;
    frequencyLine.append(qCaption, qValue, pCaption, pValue);
    control(bars.Frequency).rowElement.after(frequencyLine);

    const driftLabel = document.createElement("label");
    driftLabel.className = "start-value-drift";
    const driftBox = document.createElement("input");
    driftBox.type = "checkbox";
    driftBox.checked = true;
    driftLabel.append(driftBox, document.createTextNode(` ${texts.driftSwitch}`));
    control(bars.Population).rowElement.after(driftLabel);

    const modeLine = document.createElement("p");
    modeLine.className = "start-value-mode";
    const modeCaption = document.createElement("span");
    modeCaption.textContent = texts.inheritance;
    const modeName = document.createElement("span");
    modeLine.append(modeCaption, modeName);
    control(bars.Generations).rowElement.after(modeLine);

    addButton(buttonRow, texts.confirm, "ok", { isDefault: true });
    addButton(buttonRow, texts.cancel, "cancel");

    function showTexts(index, valueTexts) {
        const { row, input, shown } = controls[index];
        shown.forEach((element, i) => { element.textContent = valueTexts[i]; });
        input.setAttribute("aria-valuetext", core.spokenValueText(row.bar, valueTexts));
    }

    // A bar's change handler: its value label follows it; the generation bar also sets the
    // selection bar's maximum, which may pull the selection start down.
    function startValueBarMoved(index) {
        const { row, input } = controls[index];
        showTexts(index, core.movedValueTexts(row.bar, Number(input.value)));
        if (row.bar !== bars.Generations)
            return;
        const selection = control(bars.SelectionStart);
        const before = selection.input.value;
        selection.input.max = String(core.selectionStartMaximum(Number(input.value)));
        if (selection.input.value !== before)
            startValueBarMoved(bars.SelectionStart.value);
    }

    // The dialog's own moves: only a real change moves the bar, and enables it.
    function moveStartValueBar(index, position) {
        const { input } = controls[index];
        if (Number(input.value) === position)
            return;
        input.disabled = false;
        input.value = String(position);
        startValueBarMoved(index);
    }

    function jumpStartValueBar(index, position) {
        moveStartValueBar(index, position);
        showTexts(index, core.movedValueTexts(controls[index].row.bar,
                                              Number(controls[index].input.value)));
    }

    controls.forEach(({ row, input }, index) => {
        input.addEventListener("input", () => startValueBarMoved(index));
        input.addEventListener("keydown", (event) => {
            const direction = { PageUp: 1, PageDown: -1 }[event.key];
            if (direction === undefined)
                return;
            event.preventDefault();
            const moved = Math.min(Math.max(Number(input.value) + direction * row.largeStep,
                                            Number(input.min)), Number(input.max));
            if (moved === Number(input.value))
                return;
            input.value = String(moved);
            startValueBarMoved(index);
        });
    });

    function driftToggled() {
        control(bars.Population).input.disabled =
            !core.populationBarEnabledAfterDriftToggle(driftBox.checked);
    }
    driftBox.addEventListener("change", driftToggled);

    // Fills the bars and labels from the values, top to bottom, as the desktop's dialog does
    // when it opens.
    function fill(values, mode) {
        core.startValueBarRows(mode).forEach((row, index) => {
            controls[index].caption.textContent = row.caption;
        });
        modeName.textContent = core.inheritanceModeName(mode);
        const positions = core.openingBarPositions(values);
        const openingTexts = core.openingValueTexts(values);
        controls.forEach(({ row }, index) => {
            if (row.bar === bars.SelectionStart)
                controls[index].input.max = String(core.selectionStartMaximum(
                    Number(control(bars.Generations).input.value)));
            moveStartValueBar(index, positions[index]);
            showTexts(index, openingTexts[index]);
        });
    }

    return {
        async open(values, mode) {
            fill(values, mode);
            if (await runDialog(dialog) !== "ok")
                return null;
            return core.startValuesFromBars(controls.map(({ input }) => Number(input.value)),
                                            driftBox.checked);
        },
        get driftSwitch() {
            return driftBox.checked;
        },
        // The drift switch as the panel beside the chart sets it, confirmed at once.
        setDrift(checked) {
            driftBox.checked = checked;
        },
        checkDrift() {
            if (driftBox.checked)
                return;
            driftBox.checked = true;
            driftToggled();
        },
    };
}
