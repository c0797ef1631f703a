#pragma once

#include "core/files/io_error_text.h"
#include "desktop/files/interrupted_saves.h"

#include <QString>

#include <vector>

class QWidget;

namespace zygora {

// The program's error box for a failed file command: stop symbol, the program's title as
// caption, the text and an OK button.
void showFileErrorBox(QWidget *parent, const QString &text);
void showFileErrorBox(QWidget *parent, const IoError &error);

// The same box about the file `path`, whose name the caption adds to the program's title.
void showFileErrorBox(QWidget *parent, const QString &path, const QString &text);

// One box for each file whose save the last run of the program left half done: that its old
// content is back, or that it is damaged and where its old content lies.
void showInterruptedSaves(QWidget *parent, const std::vector<InterruptedSave> &saves);

} // namespace zygora
