#include "desktop/files/file_error_box.h"

#include "core/files/file_failure_text.h"
#include "desktop/widgets/qt_text.h"

#include <QMessageBox>

namespace zygora {

void showFileErrorBox(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::Critical, qText(fileErrorBoxTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

void showFileErrorBox(QWidget *parent, const IoError &error) {
    showFileErrorBox(parent, QString::fromStdString(ioErrorText(error)));
}

} // namespace zygora
