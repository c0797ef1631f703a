// The status line: the start values as a list of named values, N, p at the start, generations and
// drift first, each value heard on its own by a screen reader.

export function showStatusLine(list, values) {
    list.replaceChildren(...values.map(({ name, value }) => {
        const item = document.createElement("li");
        const nameElement = document.createElement("span");
        nameElement.className = "status-name";
        nameElement.textContent = name;
        const valueElement = document.createElement("span");
        valueElement.className = "status-value";
        valueElement.textContent = value;
        item.append(nameElement, " ", valueElement);
        return item;
    }));
}
