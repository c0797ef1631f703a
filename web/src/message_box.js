// A message box: a title, a symbol, a text and buttons; the promise holds the chosen button's
// value, or the cancel value when Esc closes the box.
import { addButton, createDialog, runDialog } from "./dialog_frame.js";

const symbols = { error: "\u26D4", question: "?", information: "i", warning: "!" };

// A mnemonic's "&" is a desktop's key mark; a page shows the plain word.
function buttonLabel(caption) {
    return caption.replace(/&(.)/g, "$1");
}

export async function showMessageBox({ title, text, icon, buttons, cancelValue = "" }) {
    const { dialog, body, buttonRow } = createDialog(title);
    dialog.classList.add("message-box");
    dialog.setAttribute("role", "alertdialog");
    const symbol = document.createElement("span");
    symbol.className = `message-symbol message-${icon}`;
    symbol.setAttribute("aria-hidden", "true");
    symbol.textContent = symbols[icon];
    const message = document.createElement("p");
    message.className = "message-text";
    message.id = `${dialog.getAttribute("aria-labelledby")}-text`;
    message.textContent = text;
    dialog.setAttribute("aria-describedby", message.id);
    body.append(symbol, message);
    for (const button of buttons)
        addButton(buttonRow, buttonLabel(button.label), button.value, { isDefault: button.isDefault });
    const answer = await runDialog(dialog);
    dialog.remove();
    return answer === "" ? cancelValue : answer;
}
