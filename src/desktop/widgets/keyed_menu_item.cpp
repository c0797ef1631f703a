/*
 * Gives a menu action a spoken name and a key name, both taken from its caption, and presents it
 * to screen readers as a menu item. Qt calls the factory at the end with an object; the interface
 * it returns reads names, state and position live from the action and its menu, and presses the
 * item by triggering the action.
 */
#include "desktop/widgets/keyed_menu_item.h"

#include "core/text/menu_caption.h"
#include "desktop/widgets/qt_text.h"

#include <QAccessible>
#include <QMenu>
#include <QPointer>

namespace {

// A keyed menu item as screen readers see it: a menu item in its menu, called by its spoken
// name, pressed as the menu presses it.
class KeyedMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit KeyedMenuItemAccessible(KeyedMenuItem &item) : item_(&item) {}

    // The pointer turns null when the action is destroyed. Most other methods use it unchecked, so
    // callers must ask here first.
    bool isValid() const override { return !item_.isNull(); }
    QObject *object() const override { return item_; }
    QWindow *window() const override { return item_->menu().windowHandle(); }

    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(&item_->menu());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return item_->spokenName();
        if (t == QAccessible::Accelerator)
            return item_->keyName();
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        const QMenu &menu = item_->menu();
        // The geometry is relative to the menu, while rect() has to answer in screen coordinates;
        // only the corner needs mapping, the size stays.
        const QRect area = menu.actionGeometry(item_);
        return {menu.mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        const QMenu &menu = item_->menu();
        QAccessible::State state;
        state.invisible = !menu.isVisible() || !item_->isVisible();
        state.disabled = !item_->isEnabled();
        state.focusable = true;
        // The menu's highlighted entry counts as focused, since an action cannot hold keyboard
        // focus itself.
        state.focused = menu.activeAction() == item_;
        state.checkable = item_->isCheckable();
        state.checked = item_->isChecked();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        // Callers reach the press action through this cast; without it the item could be read but
        // not pressed.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override {
        if (actionName == pressAction() && item_->isEnabled())
            item_->trigger();
    }
    QStringList keyBindingsForAction(const QString &actionName) const override {
        if (actionName == pressAction())
            return {item_->keyName()};
        return {};
    }

private:
    QPointer<KeyedMenuItem> item_;
};

} // namespace

KeyedMenuItem::KeyedMenuItem(const QString &caption, QMenu &menu)
    : QAction(caption, &menu), menu_(menu) {
    // Both names are worked out once, from the caption passed in, before the item joins the menu.
    const zygora::MenuCaptionParts parts = zygora::menuCaptionParts(caption.toStdString());
    spokenName_ = qText(zygora::spokenMenuCaption(caption.toStdString()));
    keyName_ = qText(parts.key);
    menu.addAction(this);
}

QAccessibleInterface *keyedMenuItemAccessibility(const QString &className, QObject *object) {
    // The class name is what makes the static_cast below valid; for other classes, null passes the
    // object on to the next factory.
    if (className != QLatin1String("KeyedMenuItem"))
        return nullptr;
    return new KeyedMenuItemAccessible(*static_cast<KeyedMenuItem *>(object));
}
