// The page on load: a run of the standard start values, its allele chart, the status panels
// and the allele table, all as the core gives them.
"use strict";

function seedFromBrowser() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
}

function showStatus(core, values, mode) {
    const panels = document.getElementById("status");
    panels.replaceChildren(...core.statusTexts(values, mode).map((text) => {
        const panel = document.createElement("li");
        panel.textContent = text;
        return panel;
    }));
}

function showAlleleTable(core, values, history) {
    document.getElementById("allele-heading").textContent = core.alleleTableHeading();
    const body = document.querySelector("#allele-table tbody");
    body.replaceChildren(...core.alleleTableLines(values, history).map((line) => {
        const row = document.createElement("tr");
        const cell = document.createElement("td");
        cell.textContent = line;
        row.append(cell);
        return row;
    }));
}

ZygoraCore().then((core) => {
    const draws = new core.DriftDraws(seedFromBrowser());
    const values = core.defaultStartValues();
    const mode = core.InheritanceMode.DominantRecessive;
    const history = core.computeRun(values, values.driftEnabled, draws);
    const view = {
        kind: core.ChartKind.Allele, mode, gridLines: true, driftFreeShown: false,
        windowWidth: 792, windowHeight: 550,
    };
    const chart = document.getElementById("chart");
    chart.innerHTML = core.chartSvg(view, values, history, core.defaultChartStyle());
    chart.setAttribute("aria-label", core.chartDescription(values, mode, history, view.kind));
    showStatus(core, values, mode);
    showAlleleTable(core, values, history);
    history.delete();
});
