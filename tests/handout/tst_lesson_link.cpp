// A lesson's link named on the command line, in place of a file.
#include "core/charts/chart_description.h"
#include "core/handout/setup_link.h"
#include "core/startvalues/start_value_file.h"
#include "file_test_support.h"
#include "mainwindow/main_window_driver.h"
#include "scripted_draws.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Makes LessonSetup a Qt meta type, since test data columns pass through QVariant. The macro
// belongs at global scope, so the type is named with its namespace.
Q_DECLARE_METATYPE(zygora::LessonSetup)

using namespace zygora;

namespace {

// Random draws that are the same in every window, so that runs with drift can be compared.
std::vector<int> sameDraws() {
    // i * 7 % 10 gives 0, 7, 4, 1, 8, 5, 2, 9, 6, 3 and then repeats, so each digit comes once in
    // ten draws.
    std::vector<int> draws;
    for (int i = 0; i < 200000; ++i)
        draws.push_back(i * 7 % 10);
    return draws;
}

struct Window {
    // Declared before ui, which is built from *form and must not outlive it. Each window gets its
    // own copy of the draws, so two windows start at the same draw.
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(ScriptedDraws(sameDraws()));
    MainWindowUi ui{*form};

    Window() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // The body of the destructor runs before the members go, so the quit command still finds a
    // living form.
    ~Window() { ui.Ende1->trigger(); }
};

QStringList statusTexts(const Window &window) {
    QStringList texts;
    for (const QLabel *panel : window.ui.statusPanels)
        texts << panel->text();
    return texts;
}

// Triggers a table command and returns the rows of the table it opens. The answer has to be set up
// before the trigger: it fills lines by reference while the command runs, reads the list first and
// then closes the table with Escape.
QStringList tableLines(QAction *command) {
    QStringList lines;
    answerNextModal([&lines](QWidget *table) {
        const auto *list = child<QListWidget>(table, "ListBox1");
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        QTest::keyClick(table, Qt::Key_Escape);
    });
    command->trigger();
    return lines;
}

// The picture within its outline, whose width is the pen's that the drawing before left.
QImage pictureInside(const TForm1 &form) {
    // Takes 8 pixels off each side: a picture of 600 by 400 is compared over 584 by 384.
    const QImage &picture = form.picture();
    return picture.copy(picture.rect().adjusted(8, 8, -8, -8));
}

// What a window shows at start and keeps when a link is refused.
struct Untouched {
    QString caption;
    QStringList status;
    QImage picture;
    bool resultCommands;
    StartValues values;

    // Copies everything at the moment of construction. QImage shares its pixels until one side is
    // painted on, so a later drawing in the window leaves the picture kept here as it was.
    explicit Untouched(const Window &window)
        : caption(window.form->windowTitle()), status(statusTexts(window)),
          picture(window.form->picture()), resultCommands(window.ui.SpeedButton2->isEnabled()),
          values(window.form->runState().startValues) {}
    // Compares the whole picture with its outline, unlike pictureInside(), because both snapshots
    // come from the same window.
    bool operator==(const Untouched &) const = default;
};

// The numbers differ from the standard start values (250 instead of 1000 for the population, 80
// instead of 50 generations), so a value the link failed to carry over would show. Task and
// experiment stay unset.
LessonSetup lesson(InheritanceMode mode, ChartKind chart, bool drift) {
    LessonSetup setup;
    setup.values.populationSize = 250;
    setup.values.initialFrequency = 0.3;
    setup.values.generationCount = 80;
    setup.values.mutationAB = 0.5;
    setup.values.fitnessBB = 60;
    setup.values.selectionStart = 10;
    setup.values.driftEnabled = drift;
    setup.mode = mode;
    setup.chart = chart;
    return setup;
}

std::string validFragment() {
    return setupLinkFragment(lesson(InheritanceMode::DominantRecessive, ChartKind::Allele, false));
}

} // namespace

class LessonLinkTest : public QObject {
    Q_OBJECT

private slots:
    // A link loads as its start-value file does after the drift switch was set in the dialog,
    // and draws its chart at once.
    void linkLoadsAsItsStartValueFile_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<LessonSetup>("setup");
        // The four rows pair each inheritance mode with each chart once; drift is on just in the
        // two genotype rows.
        QTest::newRow("whole address, dominant, allele chart, no drift")
            << "https://schule.example/zygora.html#"
            << lesson(InheritanceMode::DominantRecessive, ChartKind::Allele, false);
        QTest::newRow("file address, intermediate, genotype chart, drift")
            << "file:///media/stick/zygora.html#"
            << lesson(InheritanceMode::Intermediate, ChartKind::Genotype, true);
        QTest::newRow("fragment with #")
            << "#" << lesson(InheritanceMode::Intermediate, ChartKind::Allele, false);
        QTest::newRow("fragment alone")
            << "" << lesson(InheritanceMode::DominantRecessive, ChartKind::Genotype, true);
    }
    void linkLoadsAsItsStartValueFile() {
        QFETCH(QString, prefix);
        QFETCH(LessonSetup, setup);
        QTemporaryDir folder;
        const QString file = folder.filePath("Lauf.zgp");
        // The file holds the values and the mode but no chart, which is why the file's window has
        // to be given its chart by command below.
        const auto bytes = encodeStartValueFile(setup.values, setup.mode);
        QVERIFY(writeFile(file, QByteArray(reinterpret_cast<const char *>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size()))));

        Window byLink;
        byLink.form->openFiles({prefix + QString::fromStdString(setupLinkFragment(setup))});
        Window byFile;
        // The switch is on at start; turned off, it is confirmed by a run without drift, which
        // takes no random draws.
        if (!setup.values.driftEnabled)
            enterConstantRun(*byFile.form);
        byFile.form->openFiles({file});
        QAction *chart = setup.chart == ChartKind::Genotype ? byFile.ui.GrafikGenotypfrequenzen2
                                                            : byFile.ui.GrafikAllelfrequenzen2;
        chart->trigger();

        // Checked against the setup itself, as the comparisons between the two windows would also
        // pass if both had loaded the same wrong values.
        QCOMPARE(byLink.form->runState().startValues, setup.values);
        QCOMPARE(statusTexts(byLink), statusTexts(byFile));
        QCOMPARE(pictureInside(*byLink.form), pictureInside(*byFile.form));
        // The description names the chart that is really shown, computed afresh from the run and
        // the chart the link asked for.
        QCOMPARE(byLink.ui.Image1->accessibleDescription(),
                 QString::fromStdString(chartDescription(byLink.form->runState(), setup.chart)));
        QCOMPARE(byLink.ui.SpeedButton8->isEnabled(), setup.values.driftEnabled);
        QCOMPARE(byLink.ui.SpeedButton2->isEnabled(), true);
        QCOMPARE(tableLines(byLink.ui.Allelfrequenzen1), tableLines(byFile.ui.Allelfrequenzen1));
        QCOMPARE(tableLines(byLink.ui.Genotypfrequenzen1),
                 tableLines(byFile.ui.Genotypfrequenzen1));
    }

    void refusedLinkIsSaidAndChangesNothing_data() {
        QTest::addColumn<QString>("link");
        const QString valid = QString::fromStdString(validFragment());
        // The added task alone is as long as a whole link may be, so the sum is too long whatever
        // the valid part measures.
        QTest::newRow("longer than a link can be")
            << valid + "&aufgabe=" + QString(maxSetupLinkLength, 'x');
        // Relies on the 80 generations that lesson() sets. If that number changes, nothing is
        // replaced, the link stays valid and the row fails at the first check of the test.
        QTest::newRow("301 generations") << QString(valid).replace("G=80", "G=301");
        QTest::newRow("another version") << QString(valid).replace("v1&", "v2&");
        // In "%2g" the second sign is no hex digit.
        QTest::newRow("broken percent-encoding") << valid + "&aufgabe=Was%2geschieht%3F";
        QTest::newRow("line break in the task") << valid + "&aufgabe=Erst%0Adann";
        QTest::newRow("unknown key") << "https://schule.example/#" + valid + "&farbe=rot";
        QTest::newRow("a hash alone") << "#";
    }
    void refusedLinkIsSaidAndChangesNothing() {
        QFETCH(QString, link);
        // The expected text comes from the decoder, so the test checks that the window passes the
        // reason on unaltered. Without the check that follows, std::get would throw on a link that
        // was accepted.
        const auto reading = decodeSetupLink(link.toStdString());
        QVERIFY(std::holds_alternative<SetupLinkRefusal>(reading));
        Window window;
        // Has to be taken before the link is opened; the second snapshot below is compared with
        // it.
        const Untouched atStart(window);
        BoxSeen box;
        // Set up before openFiles(), so that the message box is noted and closed when it appears.
        noteAndCloseNextBox(box);
        window.form->openFiles({link});
        QCOMPARE(box.title, "Zygora");
        QCOMPARE(box.text, QString::fromStdString(std::get<SetupLinkRefusal>(reading).message));
        QVERIFY(Untouched(window) == atStart);
        // A refused link must not even create the task window, hidden or not.
        QVERIFY(!window.form->findChild<QDialog *>("Aufgabe"));
    }

    // Markup in a task is text like any other.
    void taskShowsAsPlainText() {
        LessonSetup setup = lesson(InheritanceMode::DominantRecessive, ChartKind::Allele, false);
        // Holds tags, an entity and quotes, so both the link's encoding and the label could alter
        // it.
        setup.task = "<b>Fett?</b> <img src=\"x.png\"> &amp; <a href=\"https://x\">Link</a>";
        Window window;
        window.form->openFiles({QString::fromStdString("#" + setupLinkFragment(setup))});
        auto *task = child<QDialog>(window.form.get(), "Aufgabe");
        QVERIFY(task->isVisible());
        QCOMPARE(task->windowTitle(), "Aufgabe");
        const auto *text = child<QLabel>(task, "Task");
        QCOMPARE(text->text(), QString::fromStdString(setup.task));
        // Needed besides the comparison of the text: a QLabel left on automatic format returns the
        // same string from text() but would draw the tags as formatting.
        QCOMPARE(text->textFormat(), Qt::PlainText);
        // A link carries only the task, so the parts that a guided experiment fills stay hidden.
        QVERIFY(!child<QWidget>(task, "LookForButton")->isVisible());
        QVERIFY(!child<QWidget>(task, "Title")->isVisible());
    }

    // A file is never taken for a link, however its name looks.
    void existingFileNamedLikeALinkOpensAsAFile() {
        QTemporaryDir folder;
        // Contains both a link's version mark and a hash, so a look at the name alone would take
        // it for a link.
        const QString name = "v1&N=100#aufgabe.zgp";
        StartValues values = defaultStartValues();
        // Differs from the standard 50 generations, so the last check proves that the file was
        // read.
        values.generationCount = 120;
        const auto bytes = encodeStartValueFile(values, InheritanceMode::Intermediate);
        QVERIFY(writeFile(folder.filePath(name),
                          QByteArray(reinterpret_cast<const char *>(bytes.data()),
                                     static_cast<qsizetype>(bytes.size()))));
        Window window;
        window.form->openFiles({folder.filePath(name)});
        QCOMPARE(window.form->windowTitle(), "  " + name + "  -  Zygora");
        QCOMPARE(window.form->runState().startValues.generationCount, 120);
    }
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<LessonLinkTest>(argc, argv);
}
#include "tst_lesson_link.moc"
