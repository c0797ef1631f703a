#pragma once

#include <QIcon>

// The pictures of the eight tool buttons, left to right.
enum class ToolPicture {
    LoadStartValues,
    SaveStartValues,
    EnterStartValues,
    AlleleTable,
    GenotypeTable,
    AlleleChart,
    GenotypeChart,
    NewCalculation,
};

QIcon toolButtonIcon(ToolPicture picture);
