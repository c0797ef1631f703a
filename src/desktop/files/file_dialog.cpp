#include "desktop/files/file_dialog.h"

#include "desktop/files/system_file_name.h"
#include "desktop/widgets/qt_dialog_settings.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>

#include <sys/stat.h>

namespace zygora {
namespace {

// Qt's file dialog with three corrections: a name with wildcards filters the list instead of
// naming a file, a save asks before replacing a file whose name is no valid text as it asks
// for any other, and the name field's suggestions close with the dialog.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QString typed = nameField() ? nameField()->text() : QString();
        if (typed.contains('*') || typed.contains('?')) {
            showOnly(typed);
            return;
        }
        if (acceptMode() == AcceptSave && !confirmsReplacingWhatQtCannotSee())
            return;
        QFileDialog::accept();
    }

    // However the dialog closes, its suggestions go with it, and the ones that come late
    // find no field to belong to; the field takes them back when it has the focus again.
    void done(int result) override {
        if (QCompleter *completer = nameField() ? nameField()->completer() : nullptr) {
            completer->popup()->hide();
            completer->setWidget(nullptr);
        }
        QFileDialog::done(result);
    }

private:
    QLineEdit *nameField() const { return findChild<QLineEdit *>("fileNameEdit"); }

    // Qt's own question, for an existing file that Qt does not find under the name it shows.
    bool confirmsReplacingWhatQtCannotSee() {
        const QStringList chosen = selectedFiles();
        if (chosen.isEmpty())
            return true;
        const QString found = fileNameOfShown(chosen.first());
        struct stat status {};
        if (found == chosen.first() || ::stat(systemFileName(found).constData(), &status) != 0)
            return true;
        const QString question =
            QCoreApplication::translate("QFileDialog",
                                        "%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(chosen.first()).fileName());
        return QMessageBox::warning(this, windowTitle(), question,
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    }

    // Lists only the files that match the pattern, in the folder it names.
    void showOnly(const QString &pattern) {
        const QFileInfo typed(directory(), pattern);
        if (typed.dir().exists())
            setDirectory(typed.dir());
        if (auto *files = findChild<QFileSystemModel *>())
            files->setNameFilters({typed.fileName()});
    }
};

} // namespace

QFileDialog *createFileDialog(QWidget *parent, const FileDialogSetup &setup) {
    keepNoQtDialogSettings();
    auto *dialog = new FileDialog(parent);
    dialog->setObjectName(setup.objectName);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(setup.acceptMode);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(setup.nameFilter);
    dialog->setDefaultSuffix(setup.defaultSuffix);
    dialog->selectFile(setup.initialName);
    return dialog;
}

std::optional<QString> chooseFile(QFileDialog &dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    dialog.selectFile(chosen.first());
    return fileNameOfShown(chosen.first());
}

} // namespace zygora
