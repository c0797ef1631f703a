#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Gives Qt's accessibility the program's own interface of the application (an interface
// factory): the application's windows as Qt lists them, followed by every open context menu,
// which Qt leaves out as it leaves out all popups. Menus of the menu bar are left out still;
// screen readers find them under their menu's item.
QAccessibleInterface *applicationAccessibility(const QString &className, QObject *object);
