// An experiment run off the page's thread: a worker made from the core module's source, which the
// page holds inlined, so that the page stays responsive while many populations run. The worker
// reports each finished population and at last the result as the core describes it; ending it
// cancels the run at once.

// Runs in the worker, after the core module's source.
function experimentWorkerMain() {
    self.onmessage = async ({ data }) => {
        const core = await ZygoraCore();
        const mode = data.intermediate ? core.InheritanceMode.Intermediate
                                       : core.InheritanceMode.DominantRecessive;
        const report = core.runExperimentReport(
            data.values, mode, data.style, data.form, data.decimalSign,
            (finished, total) => self.postMessage({ finished, total }));
        self.postMessage({ report }, [report.csv.buffer]);
    };
}

let experimentWorkerUrl = null;

// Starts a run of `request` ({values, intermediate, style, form, decimalSign}); `onProgress(finished,
// total)` hears of the populations as they finish, `onResult(report)` of the result, or of null
// when the run failed. Returns the function that cancels the run.
export function startExperimentWorker(request, onProgress, onResult) {
    experimentWorkerUrl ??= URL.createObjectURL(new Blob(
        [document.getElementById("core-module").textContent, `\n(${experimentWorkerMain})();\n`],
        { type: "text/javascript" }));
    const worker = new Worker(experimentWorkerUrl);
    worker.onmessage = ({ data }) => {
        if (data.report) {
            worker.terminate();
            onResult(data.report);
        } else {
            onProgress(data.finished, data.total);
        }
    };
    worker.onerror = (event) => {
        worker.terminate();
        console.error(event.message);
        onResult(null);
    };
    worker.postMessage(request);
    return () => worker.terminate();
}
