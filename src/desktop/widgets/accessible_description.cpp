/*
 * Stores a widget's accessible description and raises the matching accessibility event; an
 * unchanged text returns early, so repeated calls stay silent.
 */
#include "desktop/widgets/accessible_description.h"

#include <QAccessible>
#include <QWidget>

void setAccessibleDescriptionAndNotify(QWidget &widget, const QString &description) {
    if (widget.accessibleDescription() == description)
        return;
    widget.setAccessibleDescription(description);
    QAccessibleEvent changed(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}
