#pragma once

#include <QObject>

class QWidget;

// Opens a widget's context menu from the keyboard: the Menu key and Shift+F10 ask the widget
// for its menu as the windowing system asks for it on a right-click, at the widget's cursor
// (an item view's current item, the middle of other widgets). Where the windowing system asks
// for the menu on the Menu key itself, it does so before the key arrives, and the open menu
// takes the key: the menu opens once either way.
class ContextMenuKeys : public QObject {
    Q_OBJECT

public:
    // Watches `widget`'s keys for as long as the widget lives.
    explicit ContextMenuKeys(QWidget &widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &widget_;
};
