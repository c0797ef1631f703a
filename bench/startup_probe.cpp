// Starts either the Zygora main window or a bare Qt main window with a menu and a status bar,
// prints the monotonic time of the first paint in nanoseconds and ends at once.
#include "common/german_translation.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            _exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[]) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    app.installEventFilter(&firstPaint);
    if (bare) {
        QMainWindow window;
        window.menuBar()->addMenu("Datei")->addAction("Ende");
        window.statusBar()->showMessage("Bereit");
        window.resize(792, 550);
        window.show();
        return QApplication::exec();
    }
    QTranslator translator;
    installGermanQtTranslation(translator);
    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
