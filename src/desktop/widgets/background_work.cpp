#include "desktop/widgets/background_work.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QProgressDialog>
#include <QTimer>

#include <thread>

namespace zygora {

namespace {

constexpr int quietMilliseconds = 100;

// A work's thread, owned by the application so that a cancelled work is waited for (the thread
// joined) at the latest when the program ends. Reports its end in the application's thread and
// then goes.
class WorkThread : public QObject {
    Q_OBJECT

public:
    explicit WorkThread(std::function<void()> work) : QObject(QCoreApplication::instance()) {
        thread_ = std::jthread([this, work = std::move(work)] {
            work();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    emit ended();
                    deleteLater();
                },
                Qt::QueuedConnection);
        });
    }

signals:
    void ended();

private:
    std::jthread thread_;
};

} // namespace

bool runInBackground(QWidget *parent, const QString &label, std::function<void()> work) {
    QEventLoop loop;
    bool ended = false;
    auto *thread = new WorkThread(std::move(work));
    QObject::connect(thread, &WorkThread::ended, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(quietMilliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (ended)
        return true;

    QProgressDialog progress(label, QStringLiteral("Abbrechen"), 0, 0, parent);
    progress.setObjectName("BackgroundProgress");
    progress.setWindowTitle(QStringLiteral("Zygora"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    progress.show();
    loop.exec();
    return ended;
}

} // namespace zygora

#include "background_work.moc"
