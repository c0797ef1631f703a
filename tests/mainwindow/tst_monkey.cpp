// A monkey at the main window: a seeded random stream of user actions (keys, menu items,
// clicks, double-clicks, tool buttons, resizes) with every modal window answered at random,
// checking after each action that the program is still sound.
//
// ZYGORA_MONKEY_SEED     the seed (default below); a run is repeated by giving its seed
// ZYGORA_MONKEY_ACTIONS  how many actions at most
// ZYGORA_MONKEY_SECONDS  how long at most; the run ends sound at whichever limit comes first
// ZYGORA_MONKEY_TRACE    set to 1 to print each action and answer as it happens
#include "core/charts/picture_size.h"
#include "core/status/status_bar_summary.h"
#include "desktop/mainwindow/main_window.h"
#include "desktop/widgets/qt_text.h"
#include "main_window_driver.h"
#include "monkey_files.h"
#include "monkey_log.h"
#include "monkey_modals.h"
#include "monkey_random.h"
#include "monkey_watch.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace zygora;

namespace {

constexpr std::uint64_t defaultSeed = 20061024;
constexpr long defaultActions = 2000;
constexpr long defaultSeconds = 40;
// Handed to the watch, which is told when each action begins; the limit for the whole run is
// separate.
constexpr std::chrono::seconds hangLimit{30};

// A field keeps its default when its variable is not set, because readSetting then leaves it
// untouched.
struct MonkeySettings {
    std::uint64_t seed = defaultSeed;
    long actions = defaultActions;
    long seconds = defaultSeconds;
    bool trace = false;
};

// Reads one setting; a value that is not a number is reported, not taken as zero.
template <typename Number> bool readSetting(const char *name, Number &setting, QString &problem) {
    // An unset variable counts as success, so the caller can chain the settings with &&.
    if (!qEnvironmentVariableIsSet(name))
        return true;
    bool ok = false;
    // Read as an unsigned 64-bit number, so a seed can use the full range. Blanks around the
    // number are dropped; a variable that is set but empty fails the conversion.
    const qulonglong value = qgetenv(name).trimmed().toULongLong(&ok);
    if (!ok) {
        problem = QString("%1 is not a number: %2").arg(name, qgetenv(name));
        return false;
    }
    setting = static_cast<Number>(value);
    return true;
}

QString describeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // toString() gives the portable form, such as "Alt+F4", which does not change with the German
    // translation.
    return QKeySequence(QKeyCombination(modifiers, key)).toString();
}

QString nameOf(const QWidget &widget) {
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

// The widget that a click at `point` of the window reaches, and the point in its terms.
std::pair<QWidget *, QPoint> widgetAt(QWidget &window, QPoint point) {
    // childAt finds only visible children; where there is none, the window itself takes the click.
    QWidget *target = window.childAt(point);
    if (!target)
        return {&window, point};
    // QTest expects the position in the target's own coordinates, hence the mapping.
    return {target, target->mapFrom(&window, point)};
}

} // namespace

// The window under test and the actions a user can take on it.
class Monkey {
public:
    // Keeps references to both arguments, which must outlive the monkey. Opening the window
    // already takes a number from `random`, before the first action is drawn.
    Monkey(MonkeyRandom &random, MonkeyLog &log) : random_(random), log_(log) { openWindow(); }

    // One random action, described for a failure message.
    QString act();
    // The first broken rule of a sound program, or nothing.
    QString brokenInvariant() const;
    // A window that was ended is replaced by a new one, as at a new program start.
    void reopenIfEnded();

private:
    void openWindow();
    QString pressKey();
    QString triggerMenuItem();
    QString clickPicture();
    QString clickWindow();
    QString clickToolButton();
    QString resizeWindow();
    QString pause();
    QString click(QWidget &target, QPoint point, Qt::MouseButton button, bool twice,
                  const QString &where);
    Qt::MouseButton anyButton();

    MonkeyRandom &random_;
    MonkeyLog &log_;
    // Declared before ui_, which is built on the form, so that ui_ is destroyed first.
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<MainWindowUi> ui_;
};

// Takes one number from the random stream for each window. The actions after a reopening therefore
// depend on it too, and still repeat with the seed.
void Monkey::openWindow() {
    // The drift of every run follows the seed.
    form_ = std::make_unique<TForm1>(DriftDraws(random_.anyUint32()));
    ui_ = std::make_unique<MainWindowUi>(*form_);
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
        log_.fault("the main window did not show");
}

void Monkey::reopenIfEnded() {
    // An ended window is recognised by being hidden; the object itself lives on until it is
    // replaced here.
    if (form_->isVisible())
        return;
    log_.note("window ended, a new one opens");
    ui_.reset();
    form_.reset();
    openWindow();
}

// Draws a method by weight and runs it. The weights add up to 100, so they read as percentages: 26
// for a key, 2 for a pause. After changing one, adjust another to keep that.
QString Monkey::act() {
    struct Choice {
        int weight;
        QString (Monkey::*action)();
    };
    static constexpr Choice choices[] = {
        {26, &Monkey::pressKey},    {26, &Monkey::triggerMenuItem}, {15, &Monkey::clickPicture},
        {10, &Monkey::clickWindow}, {12, &Monkey::clickToolButton}, {9, &Monkey::resizeWindow},
        {2, &Monkey::pause},
    };
    return (this->*random_.weighted(choices).action)();
}

QString Monkey::pressKey() {
    struct KeyChoice {
        int weight;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The weights add up to 39. Key_unknown is only a placeholder for "some other key" and is
    // never sent; it comes up in 12 of 39 draws. Alt+F4 has 1 of 39, which with 26 % key actions
    // is about one in 150 actions.
    static const KeyChoice commandKeys[] = {
        {3, Qt::Key_F2, {}},       {4, Qt::Key_F3, {}},
        {3, Qt::Key_F5, {}},       {6, Qt::Key_F9, {}},
        {5, Qt::Key_F10, {}},      {4, Qt::Key_F11, {}},
        {1, Qt::Key_Escape, {}},   {1, Qt::Key_F4, Qt::AltModifier},
        {12, Qt::Key_unknown, {}},
    };
    KeyChoice chosen = random_.weighted(commandKeys);
    if (chosen.key == Qt::Key_unknown) { // any other key, with any modifiers
        chosen.key = random_.pick(
            {Qt::Key_F1,     Qt::Key_F4,     Qt::Key_F6,   Qt::Key_F7,        Qt::Key_F8,
             Qt::Key_F12,    Qt::Key_A,      Qt::Key_X,    Qt::Key_0,         Qt::Key_Space,
             Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Tab,  Qt::Key_Backspace, Qt::Key_Delete,
             Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,   Qt::Key_Down,      Qt::Key_PageUp,
             Qt::Key_Home,   Qt::Key_Insert, Qt::Key_Menu, Qt::Key_Alt,       Qt::Key_Control,
             Qt::Key_Shift});
        // NoModifier is listed twice, so a third of these keys come without a modifier. The type
        // is spelled out because the list mixes single modifiers with a combination of two.
        chosen.modifiers = random_.pick<Qt::KeyboardModifiers>(
            {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
             Qt::AltModifier, Qt::ControlModifier | Qt::AltModifier});
    }
    const QString description = "key " + describeKey(chosen.key, chosen.modifiers);
    // Noted before the key is sent, so the log already names the action if the program fails while
    // handling it. The other actions that could set off a command do the same.
    log_.note("key", description);
    QTest::keyClick(form_.get(), chosen.key, chosen.modifiers);
    return description;
}

QString Monkey::triggerMenuItem() {
    // Gathers the direct entries of every menu on each call. Each entry of the menu bar must have
    // a menu, as menu() is used without a test for null.
    QList<QAction *> items;
    for (QAction *menu : form_->menuBar()->actions())
        for (QAction *item : menu->menu()->actions())
            if (!item->isSeparator())
                items << item;
    // "Ende" comes up less often than the others: each end costs a new window.
    items.removeOne(ui_->Ende1);
    // Makes "Ende" a third as likely as any other item. With 20 others the draw is from 61
    // numbers: "Ende" has 1 in 61, each other item 3 in 61.
    if (random_.below(3 * static_cast<int>(items.size()) + 1) == 0)
        items = {ui_->Ende1};
    QAction *item = random_.pick(items);
    const QString description = "menu item " + item->objectName();
    // trigger() does nothing on a disabled action, so the attempt is logged under a name of its
    // own and ends here.
    if (!item->isEnabled()) {
        log_.note("menu item (disabled)", description + " (disabled)");
        return description + " (disabled)";
    }
    log_.note("menu item", description);
    item->trigger();
    return description;
}

Qt::MouseButton Monkey::anyButton() {
    // 0 to 84 gives the left button, 85 to 94 the right, 95 to 99 the middle one.
    const int draw = random_.below(100);
    return draw < 85 ? Qt::LeftButton : draw < 95 ? Qt::RightButton : Qt::MiddleButton;
}

QString Monkey::clickPicture() {
    QWidget &picture = *ui_->Image1;
    // Each draw has a statement of its own. C++ leaves the order in which arguments are evaluated
    // open, so drawing inside the call could give different actions for the same seed.
    const QPoint point = random_.pointIn(picture.size());
    const Qt::MouseButton button = anyButton();
    const bool twice = random_.percent(40);
    return click(picture, point, button, twice, "the picture");
}

QString Monkey::clickWindow() {
    const int top = form_->menuBar()->height(); // the menus are worked through their items
    // The point is drawn from the area without the menu bar and then moved down by its height. In
    // a window 600 high with a bar of 22, y is drawn from 578 rows and ends up between 22 and 599.
    const QPoint point = random_.pointIn(form_->size() - QSize(0, top)) + QPoint(0, top);
    const auto [target, local] = widgetAt(*form_, point);
    const Qt::MouseButton button = anyButton();
    const bool twice = random_.percent(40);
    return click(*target, local, button, twice, nameOf(*target));
}

QString Monkey::clickToolButton() {
    const QToolButton *button = random_.pick<QToolButton *>(
        {ui_->SpeedButton1, ui_->SpeedButton2, ui_->SpeedButton3, ui_->SpeedButton4,
         ui_->SpeedButton5, ui_->SpeedButton6, ui_->SpeedButton7, ui_->SpeedButton8});
    // A hidden tool bar lets the click through to what lies beneath.
    const QPoint point = button->mapTo(form_.get(), button->rect().center());
    const auto [target, local] = widgetAt(*form_, point);
    // Names the button that was aimed at, even when another widget receives the click; the
    // addition tells the two cases apart in the log.
    const QString where = button->objectName() + (target == button ? "" : " (hidden or covered)");
    return click(*target, local, Qt::LeftButton, random_.percent(10), where);
}

// Sends a double-click as press, release, double-click, release, the order in which a user's
// arrives, so its first half is a full click that may already run a command. After each step
// `target` may be gone: `alive` then turns null and the remaining steps are skipped.
QString Monkey::click(QWidget &target, QPoint point, Qt::MouseButton button, bool twice,
                      const QString &where) {
    const QString description = QString("%1 %2 on %3 at (%4, %5)")
                                    .arg(twice ? "double-click" : "click")
                                    .arg(button == Qt::LeftButton    ? "left"
                                         : button == Qt::RightButton ? "right"
                                                                     : "middle")
                                    .arg(where)
                                    .arg(point.x())
                                    .arg(point.y());
    log_.note(twice ? "double-click" : "click", description);
    QPointer<QWidget> alive(&target); // a command in between may end the window
    QTest::mousePress(&target, button, {}, point);
    if (alive)
        QTest::mouseRelease(&target, button, {}, point);
    if (twice && alive)
        QTest::mouseDClick(&target, button, {}, point);
    if (twice && alive)
        QTest::mouseRelease(&target, button, {}, point);
    return description;
}

QString Monkey::resizeWindow() {
    const int kind = random_.below(100);
    // A quarter of the sizes are tiny, down to 1 x 1, 60 % are ordinary and 15 % are large.
    const QSize size = kind < 25   ? random_.sizeBetween({1, 1}, {250, 200})
                       : kind < 85 ? random_.sizeBetween({300, 250}, {1400, 1000})
                                   : random_.sizeBetween({1400, 1000}, {2600, 1700});
    form_->resize(size);
    // Gives the size asked for and the outer size that came of it, which can differ by more than
    // the frame if the window has a minimum size. The outer size is what brokenInvariant computes
    // the picture size from.
    const QString description = QString("resize to %1 x %2, outer %3 x %4")
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(form_->frameGeometry().width())
                                    .arg(form_->frameGeometry().height());
    log_.note("resize", description);
    return description;
}

QString Monkey::pause() {
    const int milliseconds = static_cast<int>(random_.between(1, 10));
    log_.note("pause");
    // qWait keeps the event loop running, so timers can fire during the pause.
    QTest::qWait(milliseconds);
    return QString("pause of %1 ms").arg(milliseconds);
}

// Checks the windows first, then picture, status bar, commands and finally the numbers, and
// returns at the first breach. It relies on pending events having been processed. It also works on
// a window that has just ended, because the form exists until reopenIfEnded replaces it.
QString Monkey::brokenInvariant() const {
    if (const QWidget *modal = QApplication::activeModalWidget())
        return QString("the modal window %1 stayed open").arg(modal->metaObject()->className());
    // The list also holds hidden windows, hence the visibility test. Tooltips and popups may come
    // and go without an answer, so they do not count.
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        const bool passing =
            window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup;
        if (window != form_.get() && window->isVisible() && !passing)
            return QString("the window %1 \"%2\" stayed open")
                .arg(window->metaObject()->className(), window->windowTitle());
    }

    const TForm1 &form = *form_;
    const MainWindowUi &ui = *ui_;
    const QSize outer = form.frameGeometry().size();
    // Computed afresh from the present outer size, so a resize that the picture area missed shows
    // up here.
    const PictureSize expected = pictureSizeFor(outer.width(), outer.height());
    if (ui.Image1->size() != QSize(expected.width, expected.height))
        return QString("Image1 is %1 x %2 in a window of %3 x %4")
            .arg(ui.Image1->width())
            .arg(ui.Image1->height())
            .arg(outer.width())
            .arg(outer.height());
    if (form.picture().size() != ui.Image1->size())
        return QString("the picture is %1 x %2, Image1 %3 x %4")
            .arg(form.picture().width())
            .arg(form.picture().height())
            .arg(ui.Image1->width())
            .arg(ui.Image1->height());

    const StartValues &values = form.runState().startValues;
    // Built anew from the run state, so a panel left with the text of earlier values is found.
    const auto texts = statusBarTexts(values, form.runState().mode);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (ui.statusPanels[i]->text() != qText(texts[i]))
            return QString("status panel %1 shows \"%2\" instead of \"%3\"")
                .arg(i)
                .arg(ui.statusPanels[i]->text(), qText(texts[i]));

    // One command stands for "there are results", and the others must agree with it. The list
    // mixes actions and tool buttons, which share only QObject as a base, so "enabled" is read as
    // a property. SpeedButton8 is left out because it also depends on the drift switch.
    const bool results = ui.Genotypfrequenzen1->isEnabled();
    for (const QObject *command : std::initializer_list<const QObject *>{
             ui.Allelfrequenzen1, ui.GrafikAllelfrequenzen2, ui.GrafikGenotypfrequenzen2,
             ui.SpeedButton2, ui.SpeedButton4, ui.SpeedButton5, ui.SpeedButton6, ui.SpeedButton7})
        if (command->property("enabled").toBool() != results)
            return command->objectName() +
                   " is not enabled together with the other result commands";
    // Without results there is no history to judge.
    if (!results)
        return {};
    // Must come before the loop, which uses the count as an index into the history.
    if (values.generationCount < 1 || values.generationCount > maxGenerations)
        return QString("the generation count is %1").arg(values.generationCount);
    const GenerationHistory &history = form.runState().history;
    // Generation 0 is the starting state, so the last index is the count itself: 50 generations
    // have 51 entries.
    for (int g = 0; g <= values.generationCount; ++g) {
        const double p = history.frequencyA[g];
        // isfinite is needed for NaN, which compares false with both bounds and would pass as in
        // range. The message prints 17 digits so that a value just above 1 does not appear as 1.
        if (!std::isfinite(p) || p < 0.0 || p > 1.0)
            return QString("frequencyA[%1] = %2").arg(g).arg(p, 0, 'g', 17);
        for (const std::int32_t count :
             {history.countAA[g], history.countAB[g], history.countBB[g]})
            if (count < 0 || count > values.populationSize)
                return QString("a genotype count of generation %1 is %2 in a population of %3")
                    .arg(g)
                    .arg(count)
                    .arg(values.populationSize);
    }
    return {};
}

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepTheProgramSound() {
        MonkeySettings settings;
        QString problem;
        // && stops at the first bad setting, so `problem` describes that one.
        QVERIFY2(readSetting("ZYGORA_MONKEY_SEED", settings.seed, problem) &&
                     readSetting("ZYGORA_MONKEY_ACTIONS", settings.actions, problem) &&
                     readSetting("ZYGORA_MONKEY_SECONDS", settings.seconds, problem),
                 qPrintable(problem));
        // Unset or not a number gives 0, which leaves the trace off.
        settings.trace = qEnvironmentVariableIntValue("ZYGORA_MONKEY_TRACE") != 0;
        // %llu needs exactly this type; std::uint64_t is `unsigned long` on some platforms.
        const auto seed = static_cast<unsigned long long>(settings.seed);
        std::printf("Monkey: seed %llu, at most %ld actions and %ld s. Repeat with "
                    "ZYGORA_MONKEY_SEED=%llu; ZYGORA_MONKEY_TRACE=1 lists every action.\n",
                    seed, settings.actions, settings.seconds, seed);
        // Flushed at once, so the seed is on record even if the program crashes or hangs later.
        std::fflush(stdout);

        // The order of these objects matters. The answerer exists before the monkey opens its
        // first window, so a modal window can be answered from the start. Locals are destroyed in
        // reverse, so `random` and `log` outlive the monkey that refers to them.
        const QtMessageTally messages;
        MonkeyRandom random(settings.seed);
        MonkeyLog log(settings.trace);
        MonkeyFiles files(random);
        QVERIFY(files.isValid());
        const ModalAnswerer answerer(random, files, log);
        Monkey monkey(random, log);
        MonkeyWatch watch(settings.seed, hangLimit);

        QElapsedTimer clock;
        clock.start();
        long action = 0;
        // Time is looked at only between actions, so the last one may run past the limit. How many
        // actions fit depends on the machine: to reach a late failure again on a slower one, raise
        // the seconds along with giving the seed.
        for (; action < settings.actions && clock.elapsed() < settings.seconds * 1000; ++action) {
            watch.beginAction(action);
            if (settings.trace)
                std::fprintf(stderr, "#%ld\n", action);
            const QString description = monkey.act();
            QCoreApplication::processEvents(); // paints and timers, as between two user actions
            // Taken after the events are processed, so faults noted while painting or in timers
            // are charged to this action.
            QStringList faults = log.takeFaults();
            if (const QString broken = monkey.brokenInvariant(); !broken.isEmpty())
                faults << broken;
            // QFAIL leaves the test at the first unsound state, as whatever followed could be a
            // mere consequence of it.
            if (!faults.isEmpty())
                QFAIL(qPrintable(QString("seed %1, action %2 (%3): %4")
                                     .arg(seed)
                                     .arg(action)
                                     .arg(description, faults.join("; "))));
            // Comes after the checks, so a window that has ended is still examined in its final
            // state.
            monkey.reopenIfEnded();
        }
        // Reached only when no action failed; `action` then equals the number carried out.
        std::printf("Monkey: %ld actions in %.1f s, all sound.\n%s\nQt's messages:\n%s\n", action,
                    static_cast<double>(clock.elapsed()) / 1000.0, qPrintable(log.summary()),
                    qPrintable(messages.summary()));
    }
};

int main(int argc, char *argv[]) {
    // The monkey opens a new window when one ends, so the application must not quit then.
    return runWithGermanQt<MonkeyTest>(argc, argv, false);
}
#include "tst_monkey.moc"
