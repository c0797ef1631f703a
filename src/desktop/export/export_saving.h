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

// The folder of the file that an export saved last. The main window keeps one for the whole run
// of the program, so that every export's save dialog offers it next; it is never stored.
class ExportFolder {
public:
    const QString &path() const { return path_; }
    void remember(const QString &savedFile);

private:
    QString path_;
};

// Saving exported files: one save dialog per file type, each made at its first use and kept
// for the run, owned by `parent`.
class ExportSaving {
public:
    // `suggestedFile` gives the file whose name, with the type's suffix, a save suggests: a path
    // (the run's start-value file) or a bare name such as "Schaubild". The dialog opens in the
    // folder of `folder`, before any export was saved in the folder of the suggested path.
    ExportSaving(QWidget *parent, ExportFolder &folder, std::function<QString()> suggestedFile);

    // Asks for a file, suggesting a name as above, and writes `bytes()` into it through the safe
    // file layer. `bytes` runs in the background (common/background_work.h), so it owns what it
    // reads; a cancel writes nothing. A failure is shown in the program's error box and leaves an
    // existing file as it was.
    void save(const ExportFileType &type, std::function<QByteArray()> bytes);

private:
    QFileDialog &dialog(const ExportFileType &type);

    QWidget *parent_;
    ExportFolder &folder_;
    std::function<QString()> suggestedFile_;
    std::map<QString, QFileDialog *> dialogs_;
};

// What the exports of a run suggest: the run's start-value file while there is one, otherwise
// `name`.
std::function<QString()> startValueFileOr(std::function<QString()> startValueFile, QString name);

} // namespace zygora
