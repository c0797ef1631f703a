/*
 * Shows message boxes for file commands that failed and for saves that were interrupted. The
 * public functions differ only in how they form the caption and text; showBox displays the result.
 */
#include "desktop/files/file_error_box.h"

#include "core/files/file_failure_text.h"
#include "core/files/file_name.h"
#include "desktop/widgets/qt_text.h"

#include <QFileInfo>
#include <QMessageBox>

namespace zygora {
namespace {

// exec() returns only once the user has closed the box, so the box can live on the stack and
// callers wait here.
void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void showFileErrorBox(QWidget *parent, const QString &text) {
    showBox(parent, QMessageBox::Critical, qText(fileErrorBoxTitle), text);
}

void showFileErrorBox(QWidget *parent, const IoError &error) {
    showFileErrorBox(parent, QString::fromStdString(ioErrorText(error)));
}

// Only the last part of the path reaches the caption: "/data/run.zgp" adds "run.zgp".
void showFileErrorBox(QWidget *parent, const QString &path, const QString &text) {
    showBox(parent, QMessageBox::Critical,
            qText(namedBoxTitle(fileErrorBoxTitle, QFileInfo(path).fileName().toStdString())),
            text);
}

// The boxes come one after another, in the order of the list; an empty list shows none. A save
// with `damage` set gets the error icon, one without it a mere notice.
void showInterruptedSaves(QWidget *parent, const std::vector<InterruptedSave> &saves) {
    for (const InterruptedSave &save : saves) {
        const QString title = qText(namedBoxTitle(fileErrorBoxTitle, fileNameOfPath(save.target)));
        if (save.damage)
            showBox(parent, QMessageBox::Critical, title,
                    qText(damagedFileText(save.target, *save.damage)));
        else
            showBox(parent, QMessageBox::Information, title,
                    qText(interruptedSaveText(save.target)));
    }
}

} // namespace zygora
