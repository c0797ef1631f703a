/*
 * Gives the icon label of a QMessageBox an accessible name. The factory recognises the label by
 * its class, object name and parent and returns null for other objects, so that Qt goes on to
 * other factories. MessageBoxIcon then answers for the label.
 */
#include "desktop/widgets/message_box_icon_accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>

namespace {

QString iconName(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Question:
        return QStringLiteral("Frage");
    case QMessageBox::Information:
        return QStringLiteral("Information");
    case QMessageBox::Warning:
        return QStringLiteral("Warnung");
    case QMessageBox::Critical:
        return QStringLiteral("Fehler");
    case QMessageBox::NoIcon:
        break;
    }
    return {};
}

class MessageBoxIcon : public QAccessibleWidget {
public:
    MessageBoxIcon(QLabel &icon, const QMessageBox &box)
        : QAccessibleWidget(&icon, QAccessible::Graphic), box_(box) {}

    QString text(QAccessible::Text t) const override {
        // The box is asked for its icon at each query, so a later setIcon is heard too; other
        // texts come from the base class.
        if (t == QAccessible::Name)
            return iconName(box_.icon());
        return QAccessibleWidget::text(t);
    }

private:
    const QMessageBox &box_; // the icon's parent, which outlives it
};

} // namespace

// Qt's message box shows its icon in a label of this name.
QAccessibleInterface *messageBoxIconAccessibility(const QString &className, QObject *object) {
    if (className != QLatin1String("QLabel") ||
        object->objectName() != QLatin1String("qt_msgboxex_icon_label"))
        return nullptr;
    // Without a message box as direct parent there is no icon to ask for.
    const auto *box = qobject_cast<const QMessageBox *>(object->parent());
    if (!box)
        return nullptr;
    return new MessageBoxIcon(*static_cast<QLabel *>(object), *box);
}
