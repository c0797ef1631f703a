#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

class QFileDialog;
class QWidget;

namespace zygora {

// A kind of file that the program exports.
struct ExportFileType {
    QString dialogName; // object name of its save dialog
    QString filter;     // Qt filter text of the save dialog
    QString suffix;     // without the dot, e.g. "png"
};

// Saving exported files: one save dialog per file type, each made at its first use and kept
// for the run, owned by `parent`.
class ExportSaving {
public:
    // `startValueFile` gives the path of the run's start-value file, or an empty one.
    ExportSaving(QWidget *parent, std::function<QString()> startValueFile);

    // Asks for a file, suggesting the start-value file's name with the type's suffix where
    // there is one, and writes `bytes()` into it through the safe file layer. A failure is shown
    // in the program's error box and leaves an existing file as it was.
    void save(const ExportFileType &type, const std::function<QByteArray()> &bytes);

private:
    QFileDialog &dialog(const ExportFileType &type);

    QWidget *parent_;
    std::function<QString()> startValueFile_;
    std::map<QString, QFileDialog *> dialogs_;
};

} // namespace zygora
