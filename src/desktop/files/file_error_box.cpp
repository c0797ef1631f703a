#include "desktop/files/file_error_box.h"

#include <QMessageBox>

namespace zygora {

void showFileErrorBox(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zygora"), text, QMessageBox::Ok, parent);
    box.exec();
}

void showFileErrorBox(QWidget *parent, const IoError &error) {
    showFileErrorBox(parent, QString::fromStdString(ioErrorText(error)));
}

} // namespace zygora
