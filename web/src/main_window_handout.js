// The lesson's hand-out in the main window: a set-up opened from a link or loaded as a guided
// experiment, the link to the present set-up with its QR code, and the worksheet on paper.
import { showMessageBox } from "./message_box.js";
import { qrCodeSvg } from "./qr_code.js";
import { paintWorksheet } from "./worksheet.js";

// The page's own address without its fragment, wherever it is opened from: a web server, the
// app folder, an iframe in a course or the single file.
const pageAddress = () => location.href.split("#")[0];

// `state`: the main window's run state; `owner`: the main window's operations a set-up sets off
// and its chart for the worksheet; `ui`: the task region and the worksheet's element; `dialogs`:
// "Versuche" and "Link teilen", each made at its first use.
export function createHandoutCommands(core, state, owner, ui, dialogs) {
    const texts = core.mainWindowTexts();
    // What a lesson adds to the start values: its Versuchsreihe's form or null, its task, and the
    // title of the guided experiment it came from.
    const lesson = { experiment: null, task: "", title: "" };

    function loadSetup(setup, { title = "", lookFor = "" } = {}) {
        Object.assign(lesson, { experiment: setup.experiment, task: setup.task, title });
        owner.applySetup(setup);
        ui.task.show({ title, task: setup.task, lookFor });
    }

    const currentSetup = () => ({ values: state.values, mode: state.mode, chart: owner.chartKind(),
                                  experiment: lesson.experiment, task: lesson.task });
    const currentLink = () => `${pageAddress()}#${core.setupLinkFragment(currentSetup())}`;

    // Takes the set-up of a link as a whole, or says why not and leaves everything as it is.
    async function openLink(address) {
        const reading = core.decodeSetupLink(address);
        if (reading.ok) {
            loadSetup(reading.setup);
            return;
        }
        await showMessageBox({ title: texts.fileErrorTitle, text: reading.message, icon: "error",
                               buttons: [{ label: texts.ok, value: "ok", isDefault: true }] });
    }

    async function Versuche1Click() {
        const chosen = await dialogs.guidedExperiments().open();
        if (chosen)
            loadSetup(chosen.setup, { title: chosen.title, lookFor: chosen.lookFor });
    }

    function Arbeitsblatt1Click() {
        const link = currentLink();
        const layout = core.worksheetLayout(currentSetup(), link, lesson.title);
        paintWorksheet(ui.worksheet, layout, qrCodeSvg(core, link), owner.worksheetChart(layout.chartShowsRun));
        document.body.classList.add("printing-worksheet");
        window.print();
    }
    window.addEventListener("afterprint", () => document.body.classList.remove("printing-worksheet"));

    return {
        openLink,
        Versuche1Click,
        LinkTeilen1Click: () => dialogs.link().open(currentLink()),
        Arbeitsblatt1Click,
        lessonExperiment: () => lesson.experiment,
    };
}
