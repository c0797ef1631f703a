#include "desktop/files/file_error_box.h"
#include "desktop/files/interrupted_saves.h"
#include "desktop/files/system_file_name.h"
#include "desktop/info/program_icon.h"
#include "desktop/mainwindow/main_window.h"
#include "desktop/widgets/german_translation.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Before any file is loaded: a save that a crash or a kill cut short gets its file's old
    // content back.
    const std::vector<zygora::InterruptedSave> interrupted = zygora::recoverInterruptedSaves();
    QTranslator qtTranslator;
    installGermanQtTranslation(qtTranslator);
    QApplication::setWindowIcon(zygoraIcon());

    TForm1 form1;
    form1.show();
    // What the recovery has to say, and a file named on the command line, come once the window
    // is up, so that they stand over the window. The names are taken as the bytes the system
    // gave, since not every name is UTF-8; the application has removed its own options from
    // argv.
    const QStringList files =
        zygora::fileArguments(std::span<char *const>(argv, static_cast<std::size_t>(argc)));
    if (!interrupted.empty() || !files.isEmpty())
        QTimer::singleShot(0, &form1, [&form1, interrupted, files] {
            zygora::showInterruptedSaves(&form1, interrupted);
            form1.openFiles(files);
        });
    return QApplication::exec();
}
