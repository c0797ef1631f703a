// A table window as a modal dialog: the core's title, heading and one row per generation, its
// menu (copy, save, print), and "Schließen" (Esc too). The line of `currentLine`'s generation, where
// given, is marked and in view.
import { addButton, createDialog, runDialog } from "./dialog_frame.js";
import { createPopupMenu } from "./popup_menu.js";

// `menu`: the menu button's name, its entries and the commands they carry out, by name.
export async function showTableDialog({ title, heading, lines, closeCaption, menu,
                                         currentLine = null }) {
    const { dialog, body, buttonRow } = createDialog(title);
    dialog.classList.add("table-dialog");
    const scroller = document.createElement("div");
    scroller.className = "table-scroller";
    scroller.tabIndex = 0;
    scroller.setAttribute("role", "region");
    scroller.setAttribute("aria-label", title);
    const table = document.createElement("table");
    const head = table.createTHead().insertRow();
    const headingCell = document.createElement("th");
    headingCell.scope = "col";
    headingCell.textContent = heading;
    head.append(headingCell);
    const rows = table.createTBody();
    for (const line of lines)
        rows.insertRow().insertCell().textContent = line;
    scroller.append(table);
    body.append(scroller);
    addButton(buttonRow, closeCaption, "close", { isDefault: true });
    createPopupMenu(buttonRow, menu.name, menu.entries, (name) => menu.commands[name]());
    const current = currentLine === null ? null : rows.rows[currentLine - 1];
    if (current) {
        current.setAttribute("aria-current", "true");
        requestAnimationFrame(() => current.scrollIntoView({ block: "center" }));
    }
    await runDialog(dialog);
    dialog.remove();
}
