// Screen readers hear each bar by the caption of its row and its value as the row shows it.
#include "desktop/startvalues/start_value_dialog.h"

#include "core/startvalues/start_value_texts.h"
#include "desktop/widgets/accessible_description.h"
#include "desktop/widgets/qt_text.h"

#include <QLabel>
#include <QScrollBar>

namespace {

// The arrow in a caption is replaced by the German word for "to", so that it is spoken as a word.
// text() returns a copy, so the visible caption keeps its arrow.
void describeBar(QScrollBar *bar, const QLabel *caption, const QString &value) {
    bar->setAccessibleName(caption->text().replace(QStringLiteral("->"), QStringLiteral("nach")));
    setAccessibleDescriptionAndNotify(*bar, value);
}

} // namespace

void Tdia_zygora1::describeBarsForScreenReaders() {
    // Must stand in the same order as startValueBars, because both are read with the same index.
    const std::array<const QLabel *, zygora::startValueBarCount> captions{
        Label1, Label2, Label8, Label10, Label12, Label14, Label16, Label18, Label20};
    for (std::size_t i = 0; i < zygora::startValueBarCount; ++i) {
        const zygora::StartValueBar bar = zygora::startValueBars[i];
        // Taken from the labels and not computed again, so the labels have to be written before
        // this runs.
        std::vector<std::string> shown;
        for (const QLabel *label : valueLabels(bar))
            shown.push_back(label->text().toStdString());
        describeBar(scrollBar(bar), captions[i], qText(zygora::spokenValueText(bar, shown)));
    }
}
