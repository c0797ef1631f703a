/*
 * Moves a chart style between memory and disk and supplies the dialogs and the error box that go
 * with it. encodeChartStyleFile and decodeChartStyleFile settle the bytes; the functions here read
 * and write them and pass each failure on as an IoError. That error is what
 * showChartStyleFileFailure turns into a text for the user.
 */
#include "desktop/appearance/chart_style_file_io.h"

#include "core/appearance/chart_style_file.h"
#include "core/files/file_failure_text.h"
#include "desktop/files/binary_file.h"
#include "desktop/files/file_dialog.h"
#include "desktop/files/file_error_box.h"
#include "desktop/widgets/qt_text.h"

#include <QFileInfo>

namespace zygora {
namespace {

const QString chartStyleFilter = QStringLiteral("Konfiguration (*.cfg);;Alle Dateien (*)");

} // namespace

std::optional<IoError> saveChartStyleFile(const QString &path, const ChartStyle &style) {
    return writeWholeFile(path, encodeChartStyleFile(style));
}

std::variant<ChartStyle, IoError> loadChartStyleFile(const QString &path) {
    const auto read = readFileStart(path, chartStyleFileSize);
    if (const auto *error = std::get_if<IoError>(&read))
        return *error;
    const auto style = decodeChartStyleFile(std::get<std::vector<std::uint8_t>>(read));
    // Bytes that do not decode to a style are reported as a read beyond the end, so callers have a
    // single error type to handle for both an unreadable and an unusable file.
    if (!style)
        return IoError{IoErrorKind::ReadBeyondEnd, 0};
    return *style;
}

void showChartStyleFileFailure(QWidget *parent, const QString &path, const IoError &error) {
    showFileErrorBox(parent, path,
                     qText(standardFailureText(QFileInfo(path).fileName().toStdString(), error)));
}

QFileDialog *createChartStyleSaveDialog(QWidget *parent) {
    return createFileDialog(parent,
                            {QStringLiteral("SaveDialog2"), QFileDialog::AcceptSave,
                             chartStyleFilter, QStringLiteral("cfg"), QStringLiteral("*.cfg")});
}

QFileDialog *createChartStyleOpenDialog(QWidget *parent) {
    return createFileDialog(parent,
                            {QStringLiteral("OpenDialog2"), QFileDialog::AcceptOpen,
                             chartStyleFilter, QStringLiteral("cfg"), QStringLiteral("*.cfg")});
}

} // namespace zygora
