#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Gives Qt's accessibility an interface for the icon of a message box (an interface factory):
// a picture called by what the icon says, "Frage", "Warnung", "Fehler" or "Information".
QAccessibleInterface *messageBoxIconAccessibility(const QString &className, QObject *object);
