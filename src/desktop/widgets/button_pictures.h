#pragma once

#include <QIcon>

// The small pictures on the dialogs' confirm and cancel buttons, drawn rather than loaded
// so that creating the dialogs at start-up stays cheap.
QIcon confirmPicture();
QIcon cancelPicture();
