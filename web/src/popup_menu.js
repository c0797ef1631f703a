// A visible menu button with its popup menu, where the desktop opens a context menu by a right
// click: the picture's and each table's commands. A tap, a click, Return, Space or the arrow keys
// open it; arrows, Home and End move in it, Return and Space choose, Esc and Tab close it, as the
// ARIA menu button pattern does. The items are the menu bar's.
import { closeOnPointerElsewhere, createItem, createSeparator, itemMovingKeys, itemStates, pressMenuKey } from "./menu_bar.js";

let popupMenuCount = 0;

// The button named `name` in `host`, showing the sign "…" or, with `showName`, its name;
// `entries` as the menu bar takes them ({name, words, kind}), `run(name)` carries out the item
// with that name. Returns the items' states and the button.
export function createPopupMenu(host, name, entries, run, { showName = false } = {}) {
    const wrapper = document.createElement("div");
    wrapper.className = "popup-menu";
    const button = document.createElement("button");
    button.type = "button";
    button.className = "popup-button";
    if (showName)
        button.textContent = name;
    else
        button.setAttribute("aria-label", name);
    button.setAttribute("aria-haspopup", "menu");
    button.setAttribute("aria-expanded", "false");
    const popup = document.createElement("div");
    popup.id = `popup-menu-${++popupMenuCount}`;
    popup.setAttribute("role", "menu");
    popup.setAttribute("aria-label", name);
    popup.hidden = true;
    button.setAttribute("aria-controls", popup.id);
    for (const entry of entries)
        popup.append(entry.kind === "separator" ? createSeparator() : createItem(entry));
    wrapper.append(button, popup);
    host.append(wrapper);

    const items = () => [...popup.querySelectorAll("[data-name]")];

    function close() {
        popup.hidden = true;
        button.setAttribute("aria-expanded", "false");
    }

    function open(focusAt) {
        popup.hidden = false;
        button.setAttribute("aria-expanded", "true");
        const all = items();
        all[(focusAt + all.length) % all.length].focus();
    }

    button.addEventListener("click", () => {
        if (popup.hidden)
            open(0);
        else
            close();
    });
    button.addEventListener("keydown", (event) => {
        pressMenuKey(event, { ArrowDown: () => open(0), ArrowUp: () => open(-1) });
    });
    popup.addEventListener("click", (event) => {
        const item = event.target.closest("[data-name]");
        if (!item || item.getAttribute("aria-disabled") === "true")
            return;
        close();
        button.focus();
        run(item.dataset.name);
    });
    popup.addEventListener("keydown", (event) => {
        const all = items();
        const keys = {
            ...itemMovingKeys(all, all.indexOf(document.activeElement)),
            Escape: () => {
                close();
                button.focus();
            },
            Tab: () => close(),
        };
        pressMenuKey(event, keys);
    });
    closeOnPointerElsewhere(wrapper, close);
    return { ...itemStates(popup), button };
}
