// The start values beside the chart: every bar of the start-value dialog as a slider with − and +,
// a field to type the value into, and chips for the usual jumps; the population on a logarithmic
// slider. Each change is handed on at once as the one bar moved; the panel shows whatever values
// the main window holds, from the dialog, a file or itself. Ranges, steps, jumps, the scale, the
// accepted entries and every word come from the core.

let panelFieldCount = 0;

function panelElement(tag, className, text = null) {
    const made = document.createElement(tag);
    made.className = className;
    if (text !== null)
        made.textContent = text;
    return made;
}

function panelButton(caption, className, name = null) {
    const button = panelElement("button", className, caption);
    button.type = "button";
    if (name)
        button.setAttribute("aria-label", name);
    return button;
}

// `onBar(bar, position)`: a bar moved; `onDrift(checked)`: the drift switch; `onReroll()`: a new
// random run of the same values.
export function createControlPanel(panel, core, explanations, { onBar, onDrift, onReroll }) {
    const texts = core.lessonTexts();
    const bars = core.StartValueBar;
    panel.setAttribute("aria-label", texts.panelTitle);

    const driftLabel = panelElement("label", "panel-drift");
    const driftBox = document.createElement("input");
    driftBox.type = "checkbox";
    driftLabel.append(driftBox, core.startValueDialogTexts().driftSwitch);
    driftBox.addEventListener("change", () => onDrift(driftBox.checked));
    const reroll = panelButton(texts.rerollButton, "panel-reroll");
    reroll.addEventListener("click", () => {
        if (reroll.getAttribute("aria-disabled") !== "true")
            onReroll();
    });
    const driftLine = panelElement("div", "panel-drift-line");
    driftLine.append(driftLabel, explanations.button("drift"), reroll);

    const isPopulation = (bar) => bar === bars.Population;

    function barRow(row) {
        const id = ++panelFieldCount;
        const rowElement = panelElement("div", "panel-row");
        rowElement.setAttribute("role", "group");
        const name = panelElement("span", "panel-name");
        name.id = `panel-name-${id}`;
        rowElement.setAttribute("aria-labelledby", name.id);
        const field = document.createElement("input");
        field.type = "text";
        field.inputMode = "decimal";
        field.autocomplete = "off";
        field.className = "panel-field";
        field.setAttribute("aria-labelledby", name.id);
        const unit = panelElement("span", "panel-unit", core.barFieldUnit(row.bar));
        const head = panelElement("div", "panel-head");
        head.append(name, explanations.button(core.termOfBar(row.bar)), field, unit);

        const slider = document.createElement("input");
        slider.type = "range";
        slider.setAttribute("aria-labelledby", name.id);
        if (isPopulation(row.bar)) {
            Object.assign(slider, { min: "0", max: String(core.populationSliderSteps), step: "1" });
        } else {
            Object.assign(slider, { min: String(row.minimum), max: String(row.maximum),
                                    step: String(row.smallStep) });
        }
        const less = panelButton("−", "panel-step", texts.decreaseButton);
        const more = panelButton("+", "panel-step", texts.increaseButton);
        const slide = panelElement("div", "panel-slide");
        slide.append(less, slider, more);
        // Why a typed value was refused, said where it was typed.
        const hint = panelElement("p", "panel-hint");
        hint.id = `panel-hint-${id}`;
        hint.hidden = true;
        field.setAttribute("aria-describedby", hint.id);
        rowElement.append(head, slide, hint);

        const jumps = core.barJumps(row.bar);
        if (jumps.length > 0) {
            const chips = panelElement("div", "panel-chips");
            for (const position of jumps) {
                const chip = panelButton(core.barFieldText(row.bar, position), "panel-chip");
                chip.addEventListener("click", () => onBar(row.bar, position));
                chips.append(chip);
            }
            rowElement.append(chips);
        }
        return { row, rowElement, name, field, hint, slider, less, more, position: 0 };
    }

    const rows = core.startValueBarRows(core.InheritanceMode.DominantRecessive).map(barRow);
    let generationCount = 0; // of the values shown: the selection start ends below it
    const control = (bar) => rows[bar.value];

    // The slider's position for a bar's position, and back; the population's is logarithmic.
    const sliderOf = (control, position) =>
        isPopulation(control.row.bar) ? core.sliderOfPopulation(position) : position;
    const positionOfSlider = (control) => isPopulation(control.row.bar)
        ? core.populationFromSlider(Number(control.slider.value)) : Number(control.slider.value);

    for (const control of rows) {
        const { row, field, hint, slider, less, more } = control;
        slider.addEventListener("input", () => onBar(row.bar, positionOfSlider(control)));
        // − and + move the population a step of its scale, the others a small step of their bar.
        const step = (direction) => {
            if (isPopulation(row.bar))
                return onBar(row.bar, core.populationAfterStep(Number(slider.value), direction));
            onBar(row.bar, control.position + direction * row.smallStep);
        };
        less.addEventListener("click", () => step(-1));
        more.addEventListener("click", () => step(1));
        const enter = () => {
            const position = core.barPositionFromText(row.bar, field.value, generationCount);
            field.setAttribute("aria-invalid", String(position === null));
            hint.textContent = position === null ? core.barEntryHint(row.bar, generationCount) : "";
            hint.hidden = position !== null;
            if (position !== null)
                onBar(row.bar, position);
        };
        field.addEventListener("change", enter);
        field.addEventListener("keydown", (event) => {
            if (event.key === "Enter") {
                event.preventDefault();
                enter();
            }
        });
    }

    // Mutation and selection fold away, so that the first four values stand in view on a tablet.
    function fold(title, members) {
        const details = panelElement("details", "panel-fold");
        const summary = panelElement("summary", "", title);
        details.append(summary, ...members.map((bar) => control(bar).rowElement));
        return details;
    }
    panel.append(control(bars.Population).rowElement, control(bars.Frequency).rowElement,
                 control(bars.Generations).rowElement, driftLine,
                 fold(texts.mutationFold, [bars.MutationAB, bars.MutationBA]),
                 fold(texts.selectionFold, [bars.FitnessAA, bars.FitnessAB, bars.FitnessBB, bars.SelectionStart]));

    return {
        // Shows the values the main window holds, in the captions of its mode.
        show(values, mode, drift) {
            generationCount = values.generationCount;
            const positions = core.openingBarPositions(values);
            const fieldTexts = core.valueFieldTexts(values);
            core.startValueBarRows(mode).forEach((row, index) => {
                const control = rows[index];
                control.name.textContent = row.caption;
                control.position = positions[index];
                if (row.bar === bars.SelectionStart)
                    control.slider.max = String(core.selectionStartMaximum(
                        Math.max(values.generationCount, control.row.minimum + 1)));
                control.slider.value = String(sliderOf(control, positions[index]));
                control.slider.setAttribute("aria-valuetext", fieldTexts[index]);
                control.field.value = fieldTexts[index];
                control.field.removeAttribute("aria-invalid");
                control.hint.hidden = true;
            });
            driftBox.checked = drift;
            reroll.setAttribute("aria-disabled", String(!drift));
        },
    };
}
