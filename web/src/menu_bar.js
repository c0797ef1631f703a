// The menu bar from the core's menu tree: a menubar of menus with their items, keys shown, items
// disabled or checked as the main window says. Works by touch, mouse and keys (arrows, Return,
// Space, Esc) as the ARIA menu pattern does.

function menuItemRole(kind) {
    return kind === "checkItem" ? "menuitemcheckbox" : "menuitem";
}

export function createItem(entry) {
    const item = document.createElement("button");
    item.type = "button";
    item.tabIndex = -1;
    item.dataset.name = entry.name;
    item.setAttribute("role", menuItemRole(entry.kind));
    const words = document.createElement("span");
    words.className = "menu-words";
    words.textContent = entry.words;
    item.append(words);
    if (entry.kind === "checkItem") {
        item.setAttribute("aria-checked", "false");
        words.classList.add("menu-check");
    }
    if (entry.key) {
        item.setAttribute("aria-label", entry.spoken);
        item.setAttribute("aria-keyshortcuts", entry.key);
        // Shown by the style sheet: a text here would be visible text outside the item's name.
        const key = document.createElement("span");
        key.className = "menu-key";
        key.dataset.key = entry.key;
        item.append(key);
    }
    return item;
}

export function createSeparator() {
    const line = document.createElement("div");
    line.setAttribute("role", "separator");
    return line;
}

// The keys that move the focus through an open menu's `items` from the one at `at`.
export function itemMovingKeys(items, at) {
    return {
        ArrowDown: () => items[(at + 1) % items.length].focus(),
        ArrowUp: () => items[(at - 1 + items.length) % items.length].focus(),
        Home: () => items[0].focus(),
        End: () => items[items.length - 1].focus(),
    };
}

// Carries out the entry of `keys` for the key pressed, if it has one. The menu keeps that key
// from the page and the browser (Esc closes no dialog the menu stands in), but Tab still moves on.
export function pressMenuKey(event, keys) {
    if (!(event.key in keys))
        return;
    if (event.key !== "Tab")
        event.preventDefault();
    event.stopPropagation();
    keys[event.key]();
}

// A tap or click outside `menus` closes them.
export function closeOnPointerElsewhere(menus, close) {
    document.addEventListener("pointerdown", (event) => {
        if (!menus.contains(event.target))
            close();
    });
}

// The items in `menus`, enabled or disabled, checked or not, by their names.
export function itemStates(menus) {
    const item = (name) => menus.querySelector(`[data-name="${name}"]`);
    return {
        setEnabled(name, enabled) {
            item(name).setAttribute("aria-disabled", String(!enabled));
        },
        isEnabled: (name) => item(name).getAttribute("aria-disabled") !== "true",
        setChecked(name, checked) {
            item(name).setAttribute("aria-checked", String(checked));
        },
        isChecked: (name) => item(name).getAttribute("aria-checked") === "true",
    };
}

// The menus of `entries` in `bar`; `run(name)` carries out the item with that object name.
export function createMenuBar(bar, entries, run) {
    bar.setAttribute("role", "menubar");
    const menus = [];
    let current = null;
    for (const entry of entries) {
        if (entry.kind === "menu") {
            const wrapper = document.createElement("div");
            wrapper.className = "menu";
            const title = document.createElement("button");
            title.type = "button";
            title.tabIndex = menus.length === 0 ? 0 : -1;
            title.textContent = entry.caption;
            title.dataset.name = entry.name;
            title.setAttribute("role", "menuitem");
            title.setAttribute("aria-haspopup", "menu");
            title.setAttribute("aria-expanded", "false");
            const popup = document.createElement("div");
            popup.setAttribute("role", "menu");
            popup.setAttribute("aria-label", entry.caption);
            popup.hidden = true;
            wrapper.append(title, popup);
            bar.append(wrapper);
            current = { title, popup };
            menus.push(current);
        } else {
            current.popup.append(entry.kind === "separator" ? createSeparator() : createItem(entry));
        }
    }

    const itemsOf = (menu) => [...menu.popup.querySelectorAll("[data-name]")];
    const openMenu = () => menus.find((menu) => !menu.popup.hidden) ?? null;

    function close() {
        for (const menu of menus) {
            menu.popup.hidden = true;
            menu.title.setAttribute("aria-expanded", "false");
        }
    }

    function focusTitle(index) {
        const menu = menus[(index + menus.length) % menus.length];
        for (const other of menus)
            other.title.tabIndex = other === menu ? 0 : -1;
        menu.title.focus();
        return menu;
    }

    function open(menu, focusItem) {
        close();
        menu.popup.hidden = false;
        menu.title.setAttribute("aria-expanded", "true");
        if (focusItem !== undefined) {
            const items = itemsOf(menu);
            items[(focusItem + items.length) % items.length]?.focus();
        }
    }

    function choose(item) {
        if (item.getAttribute("aria-disabled") === "true")
            return;
        const menu = menus.find((m) => m.popup.contains(item));
        close();
        menu.title.focus();
        run(item.dataset.name);
    }

    for (const [index, menu] of menus.entries()) {
        menu.title.addEventListener("click", () => {
            if (menu.popup.hidden)
                open(menu);
            else
                close();
        });
        menu.title.addEventListener("keydown", (event) => {
            const keys = {
                ArrowRight: () => focusTitle(index + 1),
                ArrowLeft: () => focusTitle(index - 1),
                ArrowDown: () => open(menu, 0),
                ArrowUp: () => open(menu, -1),
                Enter: () => open(menu, 0),
                " ": () => open(menu, 0),
                Escape: () => close(),
            };
            if (!(event.key in keys) || (event.key === "Escape" && !openMenu()))
                return;
            event.preventDefault();
            event.stopPropagation();
            keys[event.key]();
        });
        menu.popup.addEventListener("click", (event) => {
            const item = event.target.closest("[data-name]");
            if (item)
                choose(item);
        });
        menu.popup.addEventListener("keydown", (event) => {
            const items = itemsOf(menu);
            const at = items.indexOf(document.activeElement);
            const keys = {
                ...itemMovingKeys(items, at),
                ArrowRight: () => open(focusTitle(index + 1), 0),
                ArrowLeft: () => open(focusTitle(index - 1), 0),
                Escape: () => {
                    close();
                    menu.title.focus();
                },
                Tab: () => close(),
            };
            pressMenuKey(event, keys);
        });
    }
    closeOnPointerElsewhere(bar, close);
    return { isOpen: () => openMenu() !== null, close, ...itemStates(bar) };
}
