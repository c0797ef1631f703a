// The status line: the core's 17 panel texts in order.

export function showStatusPanels(list, texts) {
    list.replaceChildren(...texts.map((text) => {
        const panel = document.createElement("li");
        panel.textContent = text;
        return panel;
    }));
}
