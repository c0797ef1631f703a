#include "desktop/widgets/accessible_interfaces.h"

#include "desktop/widgets/application_accessibility.h"
#include "desktop/widgets/keyed_menu_item.h"
#include "desktop/widgets/message_box_icon_accessibility.h"

#include <QAccessible>

// Qt asks the factories installed last first, so these come before Qt's own widget factory.
void installAccessibleInterfaces() {
    QAccessible::installFactory(applicationAccessibility);
    QAccessible::installFactory(keyedMenuItemAccessibility);
    QAccessible::installFactory(messageBoxIconAccessibility);
}
