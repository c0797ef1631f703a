#pragma once

#include <QAction>

class QAccessibleInterface;
class QMenu;

// A menu item whose caption names its key after blanks that align the keys of a menu,
// "Ende                                <ESC>". The menu shows the caption as it is; screen
// readers hear its words and its key, "Ende, Esc".
class KeyedMenuItem : public QAction {
    Q_OBJECT

public:
    // Appends the item to `menu`, which owns it.
    KeyedMenuItem(const QString &caption, QMenu &menu);

    QMenu &menu() const { return menu_; }
    QString spokenName() const { return spokenName_; }
    QString keyName() const { return keyName_; }

private:
    QMenu &menu_;
    QString spokenName_;
    QString keyName_;
};

// Gives Qt's accessibility the interface of keyed menu items (an interface factory).
QAccessibleInterface *keyedMenuItemAccessibility(const QString &className, QObject *object);
