#include "desktop/files/file_dialog.h"

#include "desktop/widgets/qt_dialog_settings.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileSystemModel>
#include <QLineEdit>

namespace zygora {
namespace {

// Qt's file dialog with two corrections: a name with wildcards filters the list instead of
// naming a file, and the name field's suggestions close with the dialog.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QString typed = nameField() ? nameField()->text() : QString();
        if (typed.contains('*') || typed.contains('?')) {
            showOnly(typed);
            return;
        }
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
    return chosen.first();
}

} // namespace zygora
