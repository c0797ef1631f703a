#pragma once

#include <QString>

class QWidget;

// Gives the widget the description that screen readers read after its name, and tells them
// when it changed, as Qt does not for descriptions.
void setAccessibleDescriptionAndNotify(QWidget &widget, const QString &description);
