// Screen readers hear the preview, the width and its spin button of a row by what the row sets,
// and the preview's colour in words.
#include "desktop/appearance/chart_style_dialog.h"

#include "core/appearance/color_words.h"
#include "desktop/appearance/preview_picture.h"
#include "desktop/appearance/spin_button.h"
#include "desktop/widgets/accessible_description.h"
#include "desktop/widgets/qt_text.h"

#include <QLineEdit>
#include <QPushButton>

void TEinstellungen::nameRowForScreenReaders(int row) {
    const RowControls &controls = rows_[row];
    QString subject = controls.colourButton->text().trimmed(); // "Farbe h(A)", "Hintergrund"
    controls.preview->setAccessibleName(QStringLiteral("Vorschau ") + subject);
    if (!controls.widthField)
        return;
    subject.remove(QStringLiteral("Farbe "));
    const QString width = QStringLiteral("Strichstärke ") + subject;
    controls.widthField->setAccessibleName(width);
    controls.spinButton->setAccessibleName(width);
}

void TEinstellungen::describePreview(int row) {
    setAccessibleDescriptionAndNotify(
        *rows_[row].preview, qText(zygora::colorInWords(working_.*zygora::styleRows[row].color)));
}
