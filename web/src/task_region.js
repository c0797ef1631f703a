// The lesson's task beside the chart: a guided experiment's title, the task, and what to look
// for behind "Worauf achten?". Every text is shown as text, never as markup.

export function createTaskRegion(region, texts) {
    region.setAttribute("aria-labelledby", "task-heading");
    const heading = document.createElement("h2");
    heading.id = "task-heading";
    heading.textContent = texts.taskHeading;
    const title = document.createElement("p");
    title.className = "task-title";
    const task = document.createElement("p");
    task.className = "task-text";
    const lookForText = document.createElement("p");
    lookForText.id = "task-look-for";
    lookForText.className = "task-look-for";
    const lookForButton = document.createElement("button");
    lookForButton.type = "button";
    lookForButton.textContent = texts.lookForButton;
    lookForButton.setAttribute("aria-controls", lookForText.id);
    const reveal = (shown) => {
        lookForButton.setAttribute("aria-expanded", String(shown));
        lookForText.hidden = !shown;
    };
    lookForButton.addEventListener("click",
        () => reveal(lookForButton.getAttribute("aria-expanded") !== "true"));
    region.append(heading, title, task, lookForButton, lookForText);
    region.hidden = true;

    return {
        // Shows the task, with a title and what to look for where given; nothing to show hides
        // the region.
        show({ title: titleText = "", task: taskText = "", lookFor = "" }) {
            title.textContent = titleText;
            title.hidden = titleText === "";
            task.textContent = taskText;
            task.hidden = taskText === "";
            lookForText.textContent = lookFor;
            lookForButton.hidden = lookFor === "";
            reveal(false);
            region.hidden = titleText === "" && taskText === "";
        },
    };
}
