#include "desktop/files/system_file_name.h"
#include "desktop/info/program_icon.h"
#include "desktop/mainwindow/main_window.h"
#include "desktop/widgets/german_translation.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    installGermanQtTranslation(qtTranslator);
    QApplication::setWindowIcon(zygoraIcon());

    TForm1 form1;
    form1.show();
    // A file named on the command line loads once the window is up, so that what it has to
    // say stands over the window. The names are taken as the bytes the system gave, since
    // not every name is UTF-8; the application has removed its own options from argv.
    if (const QStringList files =
            zygora::fileArguments(std::span<char *const>(argv, static_cast<std::size_t>(argc)));
        !files.isEmpty())
        QTimer::singleShot(0, &form1, [&form1, files] { form1.openFiles(files); });
    return QApplication::exec();
}
