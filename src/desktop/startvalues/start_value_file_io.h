#pragma once

#include "core/files/io_error_text.h"
#include "core/startvalues/start_value_file.h"

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace zygora {

// Writes the start values and the mode as a start-value file; the failure, if any.
std::optional<IoError> saveStartValueFile(const QString &path, const StartValues &values,
                                          InheritanceMode mode);

// Tells the user that the start values were not saved in `path`, and why; the caption names
// the file.
void showStartValueSaveFailure(QWidget *parent, const QString &path, const IoError &error);

// Reads the whole file in one go. Nothing is applied here: the caller takes the content in
// one step, so a refused file changes nothing.
StartValueFileReading loadStartValueFile(const QString &path);

// Tells the user why the file `path` was not loaded: the "Falsche Datei !" box for a wrong
// mark, the program's error box otherwise, either with the file's name in its caption.
void showStartValueFileRefusal(QWidget *parent, const QString &path,
                               const StartValueFileRefusal &refusal);

// The main window's dialogs for start-value files, "SaveDialog1" and "OpenDialog1".
QFileDialog *createStartValueSaveDialog(QWidget *parent);
QFileDialog *createStartValueOpenDialog(QWidget *parent);

} // namespace zygora
