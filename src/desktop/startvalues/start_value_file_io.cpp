/*
 * Saves and loads start-value files and shows the dialogs and error boxes that go with them. The
 * byte format is left to encodeStartValueFile and decodeStartValueFile; the code here joins them
 * to file access and turns failures into texts. Loading and saving report their outcome as a
 * return value and open no box, so the caller decides when to show one.
 */
#include "desktop/startvalues/start_value_file_io.h"

#include "core/files/file_failure_text.h"
#include "desktop/files/binary_file.h"
#include "desktop/files/file_dialog.h"
#include "desktop/files/file_error_box.h"
#include "desktop/widgets/qt_text.h"

#include <QFileInfo>
#include <QMessageBox>

namespace zygora {
namespace {

const QString startValueFilter = QStringLiteral("Zygora Parameter (*.zgp);;Alle Dateien (*)");

std::string fileNameOf(const QString &path) {
    return QFileInfo(path).fileName().toStdString();
}

// Has its own button caption, so it starts with no standard button and adds one. exec blocks until
// the box is closed.
void showWrongMarkBox(QWidget *parent, const QString &path) {
    QMessageBox box(QMessageBox::Critical,
                    qText(namedBoxTitle(wrongStartValueFileMarkTitle, fileNameOf(path))),
                    qText(wrongStartValueFileMarkText), QMessageBox::NoButton, parent);
    box.addButton(qText(wrongStartValueFileMarkButton), QMessageBox::RejectRole);
    box.exec();
}

} // namespace

// An empty result means success. Otherwise the error can be passed on to showStartValueSaveFailure
// together with the same path.
std::optional<IoError> saveStartValueFile(const QString &path, const StartValues &values,
                                          InheritanceMode mode) {
    return writeWholeFile(path, encodeStartValueFile(values, mode));
}

void showStartValueSaveFailure(QWidget *parent, const QString &path, const IoError &error) {
    showFileErrorBox(
        parent, path,
        QString::fromStdString(startValueFailureText(fileNameOf(path), FileDeed::Saving, error)));
}

// A refusal has two sources: the file could not be read, in which case the message is built here,
// or decodeStartValueFile rejected its bytes. Both come back in the same type, so the caller needs
// a single check.
StartValueFileReading loadStartValueFile(const QString &path) {
    const auto read = readFileStart(path, startValueFileSize);
    if (const auto *error = std::get_if<IoError>(&read))
        return StartValueFileRefusal{
            StartValueFileFault::Unreadable,
            startValueFailureText(fileNameOf(path), FileDeed::Loading, *error)};
    return decodeStartValueFile(std::get<std::vector<std::uint8_t>>(read));
}

void showStartValueFileRefusal(QWidget *parent, const QString &path,
                               const StartValueFileRefusal &refusal) {
    // This fault has its own box with fixed texts, so the refusal's message is not shown for it.
    if (refusal.fault == StartValueFileFault::WrongMark) {
        showWrongMarkBox(parent, path);
        return;
    }
    showFileErrorBox(parent, path, QString::fromStdString(refusal.message));
}

// Matches the function pointer that TForm1::fileDialog expects, which calls it on first use and
// keeps the dialog for later ones.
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
