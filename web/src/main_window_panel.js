// What the panel beside the chart sets off in the main window: each change is a new run of the
// values with that one change, drawn at once in the chart shown.

const sameValues = (a, b) => Object.keys(a).every((key) => a[key] === b[key]);

// `state`: the main window's run state; `owner`: the start-value dialog, the tool bar and the main
// window's operations that a change sets off.
export function createPanelCommands(core, state, owner) {
    function newRun() {
        owner.UpdateStatusBar();
        owner.tools.setEnabled("SpeedButton8", owner.startValues().driftSwitch);
        owner.ComputeGenerations();
        owner.redraw();
    }

    // A bar moved; a move that leaves the values as they are (a slider within one step of the
    // population's scale) draws no new run.
    function panelBarMoved(bar, position) {
        const values = core.startValuesWithBar(state.values, bar, position);
        if (sameValues(values, state.values))
            return owner.UpdateStatusBar();
        state.values = values;
        newRun();
    }

    // The drift switch is the start-value dialog's, confirmed at once.
    function panelDriftSwitched(checked) {
        owner.startValues().setDrift(checked);
        state.values = { ...state.values, driftEnabled: checked };
        newRun();
    }

    return { panelBarMoved, panelDriftSwitched };
}
