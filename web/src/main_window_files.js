// The main window's file commands: start values and chart styles saved as downloads and opened
// from the file picker or dropped onto the page, read and written by the core.
import { fileBytes, offerDownload, pickFile } from "./files.js";
import { showMessageBox } from "./message_box.js";

// `state`: the main window's run state and chart style; `owner`: the main window's operations
// that a loaded file sets off.
export function createFileCommands(core, state, owner) {
    const texts = core.mainWindowTexts();
    const names = { startValues: null, chartStyle: null };

    function showFileError(text) {
        return showMessageBox({ title: texts.fileErrorTitle, text, icon: "error",
                                buttons: [{ label: texts.ok, value: "ok", isDefault: true }] });
    }

    function StartwerteSpeichern1Click() {
        const name = names.startValues ?? texts.startValueDownloadName;
        offerDownload(core.startValueFile(state.values, state.mode), name);
        names.startValues = name;
        owner.setCaption(core.startValueFileCaption(name));
    }

    async function openStartValueFile(file) {
        const reading = core.readStartValueFile(await fileBytes(file.slice(0, core.startValueFileLength)),
                                              state.values);
        if (reading.wrongMark) {
            await showMessageBox({ title: texts.wrongStartValueFileTitle,
                                   text: texts.wrongStartValueFile, icon: "error",
                                   buttons: [{ label: texts.wrongStartValueFileButton,
                                               value: "cancel", isDefault: true }] });
            return;
        }
        if (reading.message !== undefined) {
            await showFileError(reading.message);
            return;
        }
        state.values = reading.values;
        owner.setMode(reading.mode);
        names.startValues = file.name;
        owner.setCaption(core.startValueFileCaption(file.name));
        owner.ComputeGenerations();
        owner.EnableResultCommands();
    }

    async function StartwerteLaden1Click() {
        const file = await pickFile(".zgp");
        if (file)
            await openStartValueFile(file);
    }

    function Speichern1Click() {
        const name = names.chartStyle ?? texts.chartStyleDownloadName;
        offerDownload(core.chartStyleFile(state.style), name);
        names.chartStyle = name;
    }

    async function openChartStyleFile(file) {
        const reading = core.readChartStyleFile(await fileBytes(file.slice(0, core.chartStyleFileLength)));
        if (reading.message !== undefined) {
            await showFileError(reading.message);
            return;
        }
        state.style = reading.style;
        names.chartStyle = file.name;
        owner.GrafikAllelfrequenzen2Click();
    }

    async function Laden1Click() {
        const file = await pickFile(".cfg");
        if (file && core.isChartStyleFileName(file.name))
            await openChartStyleFile(file);
    }

    async function openDroppedFile(file) {
        const start = await fileBytes(file.slice(0, core.bytesToJudgeADroppedFile));
        if (core.droppedFileKind(file.name, start) === "chartStyle")
            await openChartStyleFile(file);
        else
            await openStartValueFile(file);
    }

    return { StartwerteSpeichern1Click, StartwerteLaden1Click, Speichern1Click, Laden1Click,
             openDroppedFile, startValueFileName: () => names.startValues };
}
