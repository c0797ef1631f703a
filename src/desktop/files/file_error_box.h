#pragma once

#include "core/files/io_error_text.h"

#include <QString>

class QWidget;

namespace zygora {

// The program's error box for a failed file command: stop symbol, the program's title as
// caption, the text and an OK button.
void showFileErrorBox(QWidget *parent, const QString &text);
void showFileErrorBox(QWidget *parent, const IoError &error);

} // namespace zygora
