/*
 * Creates Qt's own file dialog from a setup and runs it modally to get one path.
 */
#include "common/file_dialog.h"

namespace zygora {

QFileDialog *createFileDialog(QWidget *parent, const FileDialogSetup &setup) {
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(setup.objectName);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(setup.acceptMode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(setup.nameFilter);
    dialog->setDefaultSuffix(setup.defaultSuffix);
    dialog->selectFile(setup.initialName);
    return dialog;
}

// Cancelling and an empty selection both give nothing.
std::optional<QString> chooseFile(QFileDialog &dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    // Selected again so that the same dialog, when run another time, starts from the last choice.
    dialog.selectFile(chosen.first());
    return chosen.first();
}

} // namespace zygora
