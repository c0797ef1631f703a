// The picture: the core's SVG of the chart or of the cleared picture, laid out by the core for the
// picture's size and the page's text size, and described in the core's words. A tap or click asks
// for the allele chart, a double tap or double-click for the genotype chart, and a visible switch
// offers both to touch and keys.

// Puts the SVG document `svgText` into `figure`, keeping every element of the picture shown that
// stands unchanged in the new one at the same place: a new run redraws its curves, while grid,
// axes, captions and their text filters stay, which spares the browser most of its layout.
function showSvg(figure, svgText) {
    const template = document.createElement("template");
    template.innerHTML = svgText;
    const fresh = template.content.firstElementChild;
    const shown = figure.firstElementChild;
    if (!shown || !fresh.cloneNode(false).isEqualNode(shown.cloneNode(false))) {
        figure.replaceChildren(template.content);
        return;
    }
    const shownParts = [...shown.childNodes];
    const freshParts = [...fresh.childNodes];
    freshParts.forEach((part, i) => {
        if (i >= shownParts.length)
            shown.append(part);
        else if (!shownParts[i].isEqualNode(part))
            shownParts[i].replaceWith(part);
    });
    shownParts.slice(freshParts.length).forEach((part) => part.remove());
}

// The picture's size in whole CSS pixels and its text size, which the style sheet sets for tablets
// and projectors as --chart-text.
function measuredLayout(figure) {
    return { pictureWidth: figure.clientWidth, pictureHeight: figure.clientHeight,
             textSize: parseFloat(getComputedStyle(figure).getPropertyValue("--chart-text")) };
}

// `caption`: where the chart's start values stand beneath it on paper; `onResize()`: the picture
// has a new size, for the chart to be laid out anew.
export function createPicture(figure, caption, chartSwitch, { allele, genotype }, onAllele,
                              onGenotype, onResize) {
    figure.setAttribute("role", "img");
    let layout = null; // what the picture shown was laid out for
    let resizeFrame = null;
    new ResizeObserver(() => {
        const measured = measuredLayout(figure);
        if (layout && measured.pictureWidth === layout.pictureWidth &&
            measured.pictureHeight === layout.pictureHeight && measured.textSize === layout.textSize)
            return;
        cancelAnimationFrame(resizeFrame);
        resizeFrame = requestAnimationFrame(onResize);
    }).observe(figure);
    // Every second click of a quick series is a double-click, as the desktop counts them.
    figure.addEventListener("click", (event) => {
        if (event.detail > 0 && event.detail % 2 === 0)
            onGenotype();
        else
            onAllele();
    });
    chartSwitch.setAttribute("role", "group");
    const switchButton = (caption, command) => {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = caption;
        button.setAttribute("aria-pressed", "false");
        button.addEventListener("click", command);
        chartSwitch.append(button);
        return button;
    };
    const alleleButton = switchButton(allele, onAllele);
    const genotypeButton = switchButton(genotype, onGenotype);
    return {
        show(svg, description, kind = null, captionText = "") {
            showSvg(figure, svg);
            figure.setAttribute("aria-label", description);
            caption.textContent = captionText;
            alleleButton.setAttribute("aria-pressed", String(kind === "allele"));
            genotypeButton.setAttribute("aria-pressed", String(kind === "genotype"));
        },
        // The layout for the next picture: the picture's size and text size as they are now.
        layout: () => (layout = measuredLayout(figure)),
        setSwitchEnabled(enabled) {
            chartSwitch.hidden = !enabled;
        },
    };
}
