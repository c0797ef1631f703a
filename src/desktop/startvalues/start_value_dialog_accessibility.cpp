// Screen readers hear each bar by the caption of its row and its value as the row shows it.
#include "desktop/startvalues/start_value_dialog.h"

#include "desktop/widgets/accessible_description.h"
#include "desktop/widgets/clickable_label.h"

#include <QLabel>
#include <QScrollBar>

namespace {

void describeBar(QScrollBar *bar, const QLabel *caption, const QString &value) {
    bar->setAccessibleName(caption->text().replace(QStringLiteral("->"), QStringLiteral("nach")));
    setAccessibleDescriptionAndNotify(*bar, value.trimmed());
}

} // namespace

void Tdia_zygora1::describeBarsForScreenReaders() {
    describeBar(ScrollBar1, Label1, Label3->text());
    describeBar(ScrollBar2, Label2,
                Label4->text() + ' ' + Label5->text() + ", " + Label6->text() + ' ' +
                    Label7->text());
    describeBar(ScrollBar3, Label8, Label9->text());
    describeBar(ScrollBar4, Label10, Label11->text());
    describeBar(ScrollBar5, Label12, Label13->text());
    describeBar(ScrollBar6, Label14, Label15->text());
    describeBar(ScrollBar7, Label16, Label17->text());
    describeBar(ScrollBar8, Label18, Label19->text());
    describeBar(ScrollBar9, Label20, Label21->text());
}
