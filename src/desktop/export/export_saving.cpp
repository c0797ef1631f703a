/*
 * Takes an export from the suggested name to the written file: choose a path, compute the content
 * in the background, write it, remember the folder. Each of the first three steps can end the save
 * early. The folder is remembered only after a successful write, so a cancelled or failed export
 * does not change where the next dialog opens.
 */
#include "desktop/export/export_saving.h"

#include "core/export/export_texts.h"
#include "core/files/file_failure_text.h"
#include "desktop/files/binary_file.h"
#include "desktop/files/file_dialog.h"
#include "desktop/files/file_error_box.h"
#include "desktop/widgets/background_work.h"
#include "desktop/widgets/qt_text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <cstdint>
#include <span>

namespace zygora {

void ExportFolder::remember(const QString &savedFile) {
    path_ = QFileInfo(savedFile).absolutePath();
}

ExportSaving::ExportSaving(QWidget *parent, ExportFolder &folder,
                           std::function<QString()> suggestedFile)
    : parent_(parent), folder_(folder), suggestedFile_(std::move(suggestedFile)) {}

QFileDialog &ExportSaving::dialog(const ExportFileType &type) {
    // A first request inserts a null pointer into the map; through the reference, the assignment
    // below stores the new dialog for later calls.
    QFileDialog *&dialog = dialogs_[type.dialogName];
    if (!dialog)
        dialog = createFileDialog(parent_, {type.dialogName, QFileDialog::AcceptSave,
                                            type.filter + QStringLiteral(";;Alle Dateien (*)"),
                                            type.suffix, "*." + type.suffix});
    return *dialog;
}

void ExportSaving::save(const ExportFileType &type, std::function<QByteArray()> bytes) {
    QFileDialog &saveDialog = dialog(type);
    const QString suggested = suggestedFile_();
    const QFileInfo file(suggested);
    const QString name =
        qText(exportFileName(file.fileName().toStdString(), type.suffix.toStdString()));
    QString folder = folder_.path();
    // A bare name equals its own file name, so only a suggestion with a directory part gives a
    // folder: "runs/peas.dat" gives "runs", "Schaubild" gives none.
    if (folder.isEmpty() && file.fileName() != suggested)
        folder = file.path();
    // With no folder known, the name alone leaves the dialog in its current directory.
    saveDialog.selectFile(folder.isEmpty() ? name : QDir(folder).filePath(name));
    const auto path = chooseFile(saveDialog);
    if (!path)
        return;
    // The content is computed only after a path was chosen, so cancelling the dialog costs no
    // work.
    const auto content = computeInBackground<QByteArray>(
        parent_, QStringLiteral("Die Datei wird vorbereitet ..."), std::move(bytes));
    if (!content)
        return;
    // The span only views the bytes of `content`, which must live until the write is over.
    const std::span<const std::uint8_t> data(
        reinterpret_cast<const std::uint8_t *>(content->data()),
        static_cast<std::size_t>(content->size()));
    if (const auto error = writeWholeFile(*path, data)) {
        showFileErrorBox(parent_,
                         QString::fromStdString(namedFailureText(
                             QFileInfo(*path).fileName().toStdString(), FileDeed::Saving, *error)));
        return;
    }
    folder_.remember(*path);
}

// The start-value file is asked for at each call, so the suggestion follows the run, while `name`
// is fixed when the function is made.
std::function<QString()> startValueFileOr(std::function<QString()> startValueFile, QString name) {
    return [startValueFile = std::move(startValueFile), name = std::move(name)] {
        const QString path = startValueFile();
        return path.isEmpty() ? name : path;
    };
}

} // namespace zygora
