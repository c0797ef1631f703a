// Modal dialogs of the page: a <dialog> labelled by its title, buttons that close it with their
// value, Return for the default button and Esc for none.

let dialogCount = 0;

export function createDialog(title) {
    const dialog = document.createElement("dialog");
    const heading = document.createElement("h2");
    heading.id = `dialog-title-${++dialogCount}`;
    heading.textContent = title;
    dialog.setAttribute("aria-labelledby", heading.id);
    const body = document.createElement("div");
    body.className = "dialog-body";
    const buttonRow = document.createElement("div");
    buttonRow.className = "dialog-buttons";
    dialog.append(heading, body, buttonRow);
    dialog.addEventListener("keydown", (event) => {
        if (event.key !== "Enter" || event.target.tagName === "BUTTON")
            return;
        const defaultButton = dialog.querySelector("button.default-button");
        if (defaultButton) {
            event.preventDefault();
            defaultButton.click();
        }
    });
    document.body.append(dialog);
    return { dialog, body, buttonRow };
}

export function addButton(buttonRow, label, value, { isDefault = false } = {}) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = label;
    if (isDefault)
        button.classList.add("default-button");
    button.addEventListener("click", () => button.closest("dialog").close(value));
    buttonRow.append(button);
    return button;
}

// A button that does what its own handler says.
export function plainButton(parent, caption) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = caption;
    parent.append(button);
    return button;
}

// Shows the dialog modally; the promise holds the value it was closed with, "" when Esc or the
// browser cancelled it.
export function runDialog(dialog) {
    dialog.returnValue = "";
    return new Promise((resolve) => {
        dialog.addEventListener("close", () => resolve(dialog.returnValue), { once: true });
        dialog.showModal();
        const focused = dialog.querySelector("button.default-button") ?? dialog.querySelector("button");
        focused?.focus();
    });
}
