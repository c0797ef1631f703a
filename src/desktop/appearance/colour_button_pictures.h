#pragma once

#include <QIcon>

// The small pictures on the colour buttons of the chart style dialog.
enum class ButtonPicture { TwoCurves, ThreeCurves, Axes, AxesWithNumber };

QIcon buttonPicture(ButtonPicture picture);
