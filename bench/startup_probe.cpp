// Starts either the Zygora main window or a bare Qt main window with a menu and a status bar.
//   startup_probe zygora|bare paint   prints the monotonic time of the first paint (ns)
//   startup_probe zygora|bare memory  prints the peak resident memory (kB) once the window
//                                     has been painted and has rested for half a second
// and ends at once.
#include "desktop/mainwindow/main_window.h"
#include "desktop/widgets/german_translation.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long long peakResidentKilobytes() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression peak(R"(VmHWM:\s+(\d+) kB)");
    const auto match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

void report(long long value) {
    std::printf("%lld\n", value);
    std::fflush(stdout);
    _exit(0);
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(bool measureMemory) : measureMemory_(measureMemory) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            if (!measureMemory_)
                report(monotonicNanoseconds());
            QTimer::singleShot(500, [] { report(peakResidentKilobytes()); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool measureMemory_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char *argv[]) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    const bool memory = argc > 2 && std::strcmp(argv[2], "memory") == 0;
    QApplication app(argc, argv);
    FirstPaint firstPaint(memory);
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
