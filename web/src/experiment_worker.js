// Experiment runs off the page's thread, in two workers at once made from the core module's
// source, which the page holds inlined, and given the page's compiled core: one runs the
// populations, the other computes what theory expects of them and hands it over. The page stays
// responsive meanwhile. Workers are made ready before a run, with the core loaded, so that Start
// does not wait for them, and serve run after run, the core growing faster as the browser
// optimises it; ending them cancels a run at once.
import { coreWasm, instantiatedCore } from "./core_loading.js";

// Runs in each worker, after the core module's source and instantiatedCore's; the page's
// compiled core comes as the first message.
function experimentWorkerMain() {
    let receiveCore = null;
    const loaded = new Promise((resolve) => { receiveCore = resolve; });
    let receiveExpectation = null;
    let expectationCame = null;
    const jobs = {
        async expectation(core, { values, form }) {
            const numbers = core.experimentExpectationNumbers(values, form);
            self.postMessage({ expectation: numbers }, [numbers.buffer]);
        },
        async populations(core, { values, intermediate, style, form, decimalSign }) {
            const mode = intermediate ? core.InheritanceMode.Intermediate
                                      : core.InheritanceMode.DominantRecessive;
            const curves = core.runExperimentPopulations(
                values, form, (finished, total) => self.postMessage({ finished, total }));
            const report = core.experimentPopulationsReport(curves, await expectationCame, mode,
                                                            style, decimalSign);
            curves.delete();
            self.postMessage({ report }, [report.csv.buffer, report.frequencies.buffer,
                                          report.expectation.buffer]);
        },
        async handOver(core, { expectation }) {
            receiveExpectation(expectation);
        },
    };
    self.onmessage = async ({ data }) => {
        if (data.core) {
            receiveCore(instantiatedCore(data.core));
            return;
        }
        // The expectation is handed over after the populations' job has come.
        if (data.job === "populations")
            expectationCame = new Promise((resolve) => { receiveExpectation = resolve; });
        jobs[data.job](await loaded, data);
    };
}

let experimentWorkerUrl = null;

function coreWorker() {
    experimentWorkerUrl ??= URL.createObjectURL(new Blob(
        [document.getElementById("core-module").textContent,
         `\n${instantiatedCore}\n(${experimentWorkerMain})();\n`],
        { type: "text/javascript" }));
    const worker = new Worker(experimentWorkerUrl);
    coreWasm().then((core) => worker.postMessage({ core }));
    return worker;
}

// The workers of the next run. prepare() makes them ready where they are not; release() ends
// them.
export function createExperimentWorkers() {
    let ready = null;
    return {
        prepare() {
            ready ??= { populations: coreWorker(), expectation: coreWorker() };
        },
        release() {
            ready?.populations.terminate();
            ready?.expectation.terminate();
            ready = null;
        },
        // Starts a run of `request` ({values, intermediate, style, form, decimalSign}) in the
        // prepared workers, preparing them first where needed; `onProgress(finished, total)`
        // hears of the populations as they finish, `onResult(report)` of the result, or of null
        // when the run failed. The workers are ready again once the result has come. Returns the
        // function that cancels the run.
        start(request, onProgress, onResult) {
            this.prepare();
            const pair = ready;
            const { populations, expectation } = pair;
            ready = null;
            let over = false;
            const end = () => {
                over = true;
                populations.terminate();
                expectation.terminate();
            };
            populations.onmessage = ({ data }) => {
                if (data.report) {
                    ready = pair;
                    onResult(data.report);
                } else {
                    onProgress(data.finished, data.total);
                }
            };
            expectation.onmessage = ({ data }) =>
                populations.postMessage({ job: "handOver", expectation: data.expectation },
                                        [data.expectation.buffer]);
            for (const worker of [populations, expectation])
                worker.onerror = (event) => {
                    if (over)
                        return;
                    end();
                    console.error(event.message);
                    onResult(null);
                };
            expectation.postMessage({ job: "expectation", values: request.values,
                                      form: request.form });
            populations.postMessage({ job: "populations", ...request });
            return end;
        },
    };
}
