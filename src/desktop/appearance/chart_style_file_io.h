#pragma once

#include "core/appearance/chart_style.h"
#include "core/files/io_error_text.h"

#include <QString>

#include <optional>
#include <variant>

class QFileDialog;
class QWidget;

namespace zygora {

// Writes the style as a chart style file; the failure, if any.
std::optional<IoError> saveChartStyleFile(const QString &path, const ChartStyle &style);

// Reads the style of a chart style file whole; a file shorter than one record gives the
// read-beyond-the-end failure. The file name is not looked at (see isChartStyleFileName).
std::variant<ChartStyle, IoError> loadChartStyleFile(const QString &path);

// Tells the user that the chart style file `path` was not saved or loaded: the program's
// standard text of the failure, the file's name in the caption.
void showChartStyleFileFailure(QWidget *parent, const QString &path, const IoError &error);

// The main window's dialogs for chart style files, "SaveDialog2" and "OpenDialog2".
QFileDialog *createChartStyleSaveDialog(QWidget *parent);
QFileDialog *createChartStyleOpenDialog(QWidget *parent);

} // namespace zygora
