/*
 * Extends Qt's accessible application object with the open context menus, numbered after the
 * windows Qt lists itself. The menus are gathered afresh on each call, so counting, fetching and
 * finding a child must all use the same order: windows first, then menus.
 */
#include "desktop/widgets/application_accessibility.h"

#include <QAccessibleObject>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// A shown menu that no menu bar and no other menu opens.
bool isOpenContextMenu(const QWidget *window) {
    const auto *menu = qobject_cast<const QMenu *>(window);
    if (!menu || !menu->isVisible())
        return false;
    // The menu's action is associated with whatever holds it as an entry; a submenu or menu-bar
    // menu is recognised by that.
    const QList<QObject *> openers = menu->menuAction()->associatedObjects();
    return std::none_of(openers.begin(), openers.end(), [menu](const QObject *opener) {
        return opener != menu &&
               (qobject_cast<const QMenu *>(opener) || qobject_cast<const QMenuBar *>(opener));
    });
}

QList<QWidget *> openContextMenus() {
    QList<QWidget *> menus = QApplication::topLevelWidgets();
    menus.removeIf([](const QWidget *window) { return !isOpenContextMenu(window); });
    return menus;
}

class ApplicationWithMenus : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(openContextMenus().size());
    }

    QAccessibleInterface *child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        // With two windows and one open menu, childCount() is 3 and index 2 gives menus.at(0). A
        // menu may close between the count and this call, hence the range check.
        const QList<QWidget *> menus = openContextMenus();
        if (index - windows >= menus.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(menus.at(index - windows));
    }

    int indexOfChild(const QAccessibleInterface *child) const override {
        if (const int window = QAccessibleApplication::indexOfChild(child); window >= 0)
            return window;
        if (!child)
            return -1;
        // An object that is no widget casts to null, is not found, and yields -1.
        const auto menu = openContextMenus().indexOf(qobject_cast<QWidget *>(child->object()));
        return menu < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(menu);
    }
};

} // namespace

QAccessibleInterface *applicationAccessibility(const QString &className, QObject *object) {
    // Null lets Qt go on to the next factory.
    if (object != qApp || className != QLatin1String("QApplication"))
        return nullptr;
    return new ApplicationWithMenus;
}
