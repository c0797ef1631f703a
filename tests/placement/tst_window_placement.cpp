// Where the windows' outer frames stand, border and title bar included: offscreen, and on a
// private X display under openbox (which reports its frames) and under twm (which does not).
// On X the frame is read from the X server itself, not from what Qt believes.
#include "desktop/mainwindow/main_window.h"
#include "desktop/widgets/german_translation.h"

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>
#include <QtTest>

#include <optional>

namespace {

QString xwininfo(const QStringList &arguments) {
    QProcess process;
    process.start("xwininfo", arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

int field(const QString &info, const QString &name) {
    const QRegularExpression pattern(QRegularExpression::escape(name) + R"(:\s*(-?\d+))");
    return pattern.match(info).captured(1).toInt();
}

// The outermost X window that holds the client: the window manager's frame, if it has one.
QRect frameOnXServer(const QWidget &window) {
    const QRegularExpression parentLine(R"(Parent window id:\s*(0x[0-9a-f]+)(.*))");
    QString id = QString::number(window.winId());
    for (int depth = 0; depth < 10; ++depth) {
        const auto parent = parentLine.match(xwininfo({"-children", "-id", id}));
        if (!parent.hasMatch() || parent.captured(2).contains("the root window"))
            break;
        id = parent.captured(1);
    }
    // The position and size that X gives leave out the window's own border.
    const QString info = xwininfo({"-id", id});
    const int border = field(info, "Border width");
    return QRect(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"),
                 field(info, "Width"), field(info, "Height"))
        .marginsAdded(QMargins(border, border, border, border));
}

QRect outerFrame(const QWidget &window) {
    if (QGuiApplication::platformName() == "xcb")
        return frameOnXServer(window);
    return window.frameGeometry();
}

// Shows the window and waits until its frame is where it belongs.
QRect shownFrame(QWidget &window, std::function<bool(const QRect &)> settled) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    std::ignore = QTest::qWaitFor([&] { return settled(outerFrame(window)); }, 10000);
    QTest::qWait(100); // a frame that moves on after settling shows too
    return outerFrame(window);
}

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void framesStandWhereTheyBelongAndOnTheScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("frame"); // an empty top-left: centred on the screen
        QTest::newRow("main window") << "Form1" << QRect(4, 6, 792, 550);
        QTest::newRow("allele table") << "Tab1" << QRect(72, 0, 309, 558);
        QTest::newRow("genotype table") << "Tab2" << QRect(387, 0, 386, 556);
        QTest::newRow("start-value dialog") << "dia_zygora1" << QRect(-1, -1, 618, 486);
        QTest::newRow("chart style dialog") << "Einstellungen" << QRect(-1, -1, 320, 411);
    }
    void framesStandWhereTheyBelongAndOnTheScreen() {
        QFETCH(QString, window);
        QFETCH(QRect, frame);
        TForm1 form;
        QWidget *shown = window == form.objectName() ? &form : form.findChild<QWidget *>(window);
        QVERIFY(shown);
        const QRect screen = form.screen()->geometry();
        QRect expected = frame;
        if (frame.topLeft() == QPoint(-1, -1))
            expected.moveCenter(screen.center());
        const bool centred = frame.topLeft() == QPoint(-1, -1);
        // twm frames its windows with an X border that Qt leaves out of the frame margins: there
        // the frame may stand that border's width off.
        const int slack = qEnvironmentVariableIntValue("ZYGORA_FRAME_BORDER_SLACK");
        const QRect actual = shownFrame(*shown, [&](const QRect &now) {
            return now.size() == expected.size() &&
                   (centred || (now.topLeft() - expected.topLeft()).manhattanLength() <= 2 * slack);
        });
        QVERIFY2(screen.marginsAdded(QMargins(slack, slack, slack, slack)).contains(actual),
                 qPrintable(QString("frame %1,%2 %3x%4 off the screen")
                                .arg(actual.x())
                                .arg(actual.y())
                                .arg(actual.width())
                                .arg(actual.height())));
        QCOMPARE(actual.size(), expected.size());
        if (centred)
            QVERIFY((actual.center() - expected.center()).manhattanLength() <= 2 + 2 * slack);
        else if (slack == 0)
            QCOMPARE(actual.topLeft(), expected.topLeft());
        else
            QVERIFY((actual.topLeft() - expected.topLeft()).manhattanLength() <= 2 * slack);
        shown->hide();
    }
};

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTranslator translator;
    installGermanQtTranslation(translator);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_placement.moc"
