#include "desktop/startvalues/start_value_file_io.h"

#include "desktop/files/binary_file.h"
#include "desktop/files/file_dialog.h"
#include "desktop/files/file_error_box.h"

#include <QMessageBox>

namespace zygora {
namespace {

const QString startValueFilter = QStringLiteral("Zygora Parameter (*.zgp);;Alle Dateien (*)");

void showWrongMarkBox(QWidget *parent) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"),
                    QString::fromUtf8(wrongStartValueFileMarkText.data(),
                                      static_cast<qsizetype>(wrongStartValueFileMarkText.size())),
                    QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
    box.exec();
}

} // namespace

std::optional<IoError> saveStartValueFile(const QString &path, const StartValues &values,
                                          InheritanceMode mode) {
    return writeWholeFile(path, encodeStartValueFile(values, mode));
}

StartValueFileReading loadStartValueFile(const QString &path) {
    const auto read = readFileStart(path, startValueFileSize);
    if (const auto *error = std::get_if<IoError>(&read))
        return StartValueFileRefusal{StartValueFileFault::Unreadable, ioErrorText(*error)};
    return decodeStartValueFile(std::get<std::vector<std::uint8_t>>(read));
}

void showStartValueFileRefusal(QWidget *parent, const StartValueFileRefusal &refusal) {
    if (refusal.fault == StartValueFileFault::WrongMark) {
        showWrongMarkBox(parent);
        return;
    }
    showFileErrorBox(parent, QString::fromStdString(refusal.message));
}

QFileDialog *createStartValueSaveDialog(QWidget *parent) {
    return createFileDialog(parent,
                            {QStringLiteral("SaveDialog1"), QFileDialog::AcceptSave,
                             startValueFilter, QStringLiteral("zgp"), QStringLiteral("*.zgp")});
}

QFileDialog *createStartValueOpenDialog(QWidget *parent) {
    return createFileDialog(parent, {QStringLiteral("OpenDialog1"), QFileDialog::AcceptOpen,
                                     startValueFilter, QString(), QStringLiteral("*.zgp")});
}

} // namespace zygora
