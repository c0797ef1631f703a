#pragma once

#include <QIcon>

// The program's picture, 32 by 32 pixels: the Info dialog shows it, and the application uses it
// as the icon of its windows.
QIcon zygoraIcon();
