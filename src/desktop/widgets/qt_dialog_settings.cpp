#include "desktop/widgets/qt_dialog_settings.h"

#include <QSettings>

namespace zygora {

void keepNoQtDialogSettings() {
    // A folder inside a device file can neither be created nor hold a file, whoever runs the
    // program: the settings are read from nothing and written nowhere.
    const QString nowhere = QStringLiteral("/dev/null");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

} // namespace zygora
