// "Versuche": the guided experiments, each with its title, its task and "Laden".
import { addButton, createDialog, runDialog } from "./dialog_frame.js";

export function createGuidedExperimentsDialog(core) {
    const texts = core.handoutTexts();
    const experiments = core.guidedExperiments();
    const { dialog, body, buttonRow } = createDialog(texts.experimentsHeading);
    dialog.classList.add("guided-experiments");
    const list = document.createElement("ol");
    list.className = "guided-list";
    for (const [index, experiment] of experiments.entries()) {
        const item = document.createElement("li");
        const title = document.createElement("h3");
        title.id = `guided-experiment-${index}`;
        title.textContent = experiment.title;
        const task = document.createElement("p");
        task.textContent = experiment.task;
        const load = document.createElement("button");
        load.type = "button";
        load.textContent = texts.loadButton;
        load.title = texts.loadHint;
        load.setAttribute("aria-describedby", title.id);
        load.addEventListener("click", () => dialog.close(String(index)));
        item.append(title, task, load);
        list.append(item);
    }
    body.append(list);
    addButton(buttonRow, texts.closeButton, "");

    return {
        // The experiment chosen by its "Laden", or null.
        async open() {
            const chosen = await runDialog(dialog);
            return chosen === "" ? null : experiments[Number(chosen)];
        },
    };
}
