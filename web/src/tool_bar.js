// The tool bar: eight picture buttons, named and hinted as the core says, with their hints as words
// beside the pictures on touch screens, each carrying out its command; a disabled button says so to touch
// and screen readers alike.

// Little pictures in a 24 x 24 grid: file, disk, pencil, two tables, two charts, dice.
const toolPictures = {
    SpeedButton1: "M4 6h6l2 2h8v11H4z M4 10h16",
    SpeedButton2: "M5 4h12l3 3v13H5z M8 4v5h8V4 M8 20v-6h8v6",
    SpeedButton3: "M5 19l1-4L16 5l3 3L9 18z M14 7l3 3",
    SpeedButton4: "M4 5h16v14H4z M4 9h16 M10 5v14 M15 5v14",
    SpeedButton5: "M4 5h16v14H4z M4 9h16 M4 14h16 M9 5v14",
    SpeedButton6: "M4 4v16h16 M6 16c4-1 6-8 12-10 M6 8c4 1 7 7 12 8",
    SpeedButton7: "M4 4v16h16 M6 17c5-1 7-10 12-12 M6 7c5 1 8 9 12 10 M6 12h12",
    SpeedButton8: "M5 5h14v14H5z M9 9h.01 M15 9h.01 M12 12h.01 M9 15h.01 M15 15h.01",
};

function toolPicture(name) {
    const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
    svg.setAttribute("viewBox", "0 0 24 24");
    svg.setAttribute("aria-hidden", "true");
    const path = document.createElementNS("http://www.w3.org/2000/svg", "path");
    path.setAttribute("d", toolPictures[name]);
    svg.append(path);
    return svg;
}

// The buttons of `hints` ({name, hint} from the core) in `bar`; `run(name)` carries out a
// button's command.
export function createToolBar(bar, hints, run) {
    bar.setAttribute("role", "toolbar");
    for (const { name, hint } of hints) {
        const button = document.createElement("button");
        button.type = "button";
        button.dataset.name = name;
        button.title = hint;
        button.setAttribute("aria-label", hint);
        const wordElement = document.createElement("span");
        wordElement.className = "tool-word";
        wordElement.setAttribute("aria-hidden", "true");
        wordElement.textContent = hint;
        button.append(toolPicture(name), wordElement);
        button.addEventListener("click", () => {
            if (button.getAttribute("aria-disabled") !== "true")
                run(name);
        });
        bar.append(button);
    }
    const button = (name) => bar.querySelector(`[data-name="${name}"]`);
    return {
        setEnabled(name, enabled) {
            button(name).setAttribute("aria-disabled", String(!enabled));
        },
        isEnabled: (name) => button(name).getAttribute("aria-disabled") !== "true",
        setShown(shown) {
            bar.hidden = !shown;
        },
    };
}
