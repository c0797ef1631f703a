#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>

namespace zygora {

struct FileDialogSetup {
    QString objectName;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QString nameFilter;    // Qt filter text, entries separated by ";;", the first one selected
    QString defaultSuffix; // added to a name typed without extension; empty for none
    QString initialName;   // the file name shown at the first opening, e.g. "*.zgp"
};

// A file dialog kept for the whole run and owned by `parent`. A save dialog asks before an
// existing file is replaced; an open dialog accepts names of files that do not exist, so
// the loading command reports them. A name with wildcards, such as the initial "*.zgp",
// shows the matching files instead of being chosen. The dialog keeps no settings.
QFileDialog *createFileDialog(QWidget *parent, const FileDialogSetup &setup);

// Shows the dialog modally; the chosen path, or nothing when the user cancels. The next
// opening offers the folder and name chosen now. A file whose name is no valid text, which
// the dialog shows with U+FFFD, is the file chosen (see fileNameOfShown).
std::optional<QString> chooseFile(QFileDialog &dialog);

} // namespace zygora
