// The plain explanations of the lesson's terms: a "?" beside a term opens a small box with the
// core's words for it, beside the term and not over the chart; a tap elsewhere, "Schließen" or
// Esc closes it again. A "?" inside a modal dialog opens the box in that dialog, the only part of
// the page that can be used while it is open, and Esc there closes the box, not the dialog.

let explanationCount = 0;

// `explanations`: the core's [{term, title, text}]; `texts`: its lesson texts; `buttonName`: the
// core's accessible name of a term's "?".
export function createExplanations(explanations, texts, buttonName) {
    const byTerm = new Map(explanations.map((entry) => [entry.term, entry]));
    const box = document.createElement("div");
    box.className = "explanation";
    box.id = "explanation";
    box.setAttribute("role", "dialog");
    box.hidden = true;
    const heading = document.createElement("h2");
    heading.id = "explanation-title";
    box.setAttribute("aria-labelledby", heading.id);
    const text = document.createElement("p");
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = texts.explanationClose;
    box.append(heading, text, close);
    document.body.append(box);

    let opener = null;

    function hide({ returnFocus = false } = {}) {
        if (box.hidden)
            return;
        box.hidden = true;
        opener.setAttribute("aria-expanded", "false");
        if (returnFocus && opener.isConnected)
            opener.focus();
        opener = null;
    }

    // Below the button where there is room, else above it; within the window's width.
    function place(button) {
        const at = button.getBoundingClientRect();
        const width = Math.min(box.offsetWidth, innerWidth - 16);
        box.style.left = `${Math.max(8, Math.min(at.right - width, innerWidth - width - 8))}px`;
        const below = at.bottom + 4;
        box.style.top = below + box.offsetHeight <= innerHeight
            ? `${below}px` : `${Math.max(8, at.top - box.offsetHeight - 4)}px`;
    }

    function show(button, entry) {
        hide();
        opener = button;
        const layer = button.closest("dialog[open]") ?? document.body;
        if (box.parentElement !== layer)
            layer.append(box);
        heading.textContent = entry.title;
        text.textContent = entry.text;
        box.hidden = false;
        place(button);
        button.setAttribute("aria-expanded", "true");
        close.focus();
    }

    close.addEventListener("click", () => hide({ returnFocus: true }));
    // Before the dialog around the box hears of the key.
    document.addEventListener("keydown", (event) => {
        if (event.key !== "Escape" || box.hidden)
            return;
        event.stopPropagation();
        event.preventDefault();
        hide({ returnFocus: true });
    }, { capture: true });
    document.addEventListener("pointerdown", (event) => {
        if (!box.hidden && !box.contains(event.target) && event.target !== opener)
            hide();
    });
    // The box stays beside its "?" when a dialog or the page scrolls, or the window turns.
    const follow = (event) => {
        if (!box.hidden && !box.contains(event.target))
            place(opener);
    };
    document.addEventListener("scroll", follow, { capture: true, passive: true });
    addEventListener("resize", follow);

    return {
        // A "?" button for `term`, named for screen readers as the core says.
        button(term) {
            const entry = byTerm.get(term);
            const button = document.createElement("button");
            button.type = "button";
            button.className = "explain-button";
            button.id = `explain-${++explanationCount}`;
            button.textContent = "?";
            button.setAttribute("aria-label", buttonName(entry.title));
            button.setAttribute("aria-expanded", "false");
            button.setAttribute("aria-controls", box.id);
            button.addEventListener("click", () => {
                if (opener === button)
                    hide();
                else
                    show(button, entry);
            });
            return button;
        },
        hide,
    };
}
