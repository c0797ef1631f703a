// Screen readers hear the preview, the width and its spin button of a row by what the row sets,
// and the preview's colour in words.
#include "desktop/appearance/chart_style_dialog.h"

#include "core/appearance/color_words.h"
#include "core/appearance/style_dialog_texts.h"
#include "desktop/appearance/preview_picture.h"
#include "desktop/appearance/spin_button.h"
#include "desktop/widgets/accessible_description.h"
#include "desktop/widgets/qt_text.h"

#include <QLineEdit>

void TEinstellungen::nameRowForScreenReaders(int row) {
    const RowControls &controls = rows_[row];
    controls.preview->setAccessibleName(qText(zygora::stylePreviewName(row, mode_)));
    if (!controls.widthField)
        return;
    const QString width = qText(zygora::styleWidthName(row, mode_));
    controls.widthField->setAccessibleName(width);
    controls.spinButton->setAccessibleName(width);
}

void TEinstellungen::describePreview(int row) {
    setAccessibleDescriptionAndNotify(
        *rows_[row].preview, qText(zygora::colorInWords(working_.*zygora::styleRows[row].color)));
}
