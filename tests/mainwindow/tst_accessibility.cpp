// What screen readers learn of the windows, read through Qt's accessibility interfaces.
#include "core/charts/chart_description.h"
#include "main_window_driver.h"
#include "right_click.h"

#include <QAccessible>
#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include <vector>

namespace {

// Qt's accessibility cache owns the interface, so callers never delete it. The helpers below use
// the result at once, so the object has to be one that has an interface.
QAccessibleInterface *accessible(QObject *object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object) {
    return accessible(object)->text(QAccessible::Name);
}

QString descriptionOf(QObject *object) {
    return accessible(object)->text(QAccessible::Description);
}

// The controls a screen reader can land on that it could only call by their kind.
QStringList namelessControls(QAccessibleInterface *node) {
    static const QList<QAccessible::Role> controls{
        QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::ScrollBar,
        QAccessible::EditableText, QAccessible::List,     QAccessible::Chart,
        QAccessible::Graphic,      QAccessible::SpinBox,  QAccessible::RadioButton};
    QStringList nameless;
    // Trimming makes a name of nothing but blanks count as no name. Visibility is not asked here,
    // so hidden controls need a name too.
    if (controls.contains(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
        const QObject *object = node->object();
        // Gives the failure message something to find the control by: its object name, else its
        // class, else "?" for a node that has no QObject behind it.
        nameless << (!object                          ? QString("?")
                     : object->objectName().isEmpty() ? object->metaObject()->className()
                                                      : object->objectName());
    }
    // Goes depth first, so a control is listed before those inside it, and nodes of other roles
    // are still searched for controls.
    for (int i = 0; i < node->childCount(); ++i)
        nameless << namelessControls(node->child(i));
    return nameless;
}

// The texts a screen reader would come upon and read as blank: shown labels without words.
QStringList blankTexts(QAccessibleInterface *node) {
    QStringList blank;
    // Only the label itself is skipped when invisible; its children are visited all the same and
    // judged by their own state.
    if (node->role() == QAccessible::StaticText && !node->state().invisible &&
        node->text(QAccessible::Name).trimmed().isEmpty())
        blank << (node->object() ? node->object()->objectName() : QString("?"));
    for (int i = 0; i < node->childCount(); ++i)
        blank << blankTexts(node->child(i));
    return blank;
}

// What the application lists as its windows, by their object names, each found again at its
// place.
QStringList applicationWindows() {
    // The interface of the application object is the root of the tree; its children are the
    // top-level windows.
    QAccessibleInterface *application = accessible(qApp);
    QStringList windows;
    for (int i = 0; i < application->childCount(); ++i) {
        QAccessibleInterface *window = application->child(i);
        // child() and indexOfChild() have to be inverses. A mismatch is written into the name, so
        // that a plain comparison of the lists in a test fails on it too.
        const bool foundAgain = application->indexOfChild(window) == i;
        windows << window->object()->objectName() + (foundAgain ? "" : " (not found again)");
    }
    return windows;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every case
// starts from a newly opened main window. Tests of modal windows share one pattern: the answer is
// set up first, then the command is triggered, and the strings that the answer gathered are
// compared once the trigger has returned.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    // Has to stay ahead of the two references, which bind to its members. As they refer to the
    // smart pointers and not to the objects, they remain right when init() opens another window.
    ShownMainWindow window;
    std::unique_ptr<TForm1> &form = window.form;
    std::unique_ptr<MainWindowUi> &ui = window.ui;

private slots:
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    void toolButtonsAreNamedByTheirHints() {
        const std::vector<QToolButton *> buttons{
            ui->SpeedButton1, ui->SpeedButton2, ui->SpeedButton3, ui->SpeedButton4,
            ui->SpeedButton5, ui->SpeedButton6, ui->SpeedButton7, ui->SpeedButton8};
        QStringList names;
        for (QToolButton *button : buttons) {
            QCOMPARE(accessible(button)->role(), QAccessible::PushButton);
            // Equality with the hint alone would also hold for two empty texts; the literal list
            // further down rules that out and fixes the order of the buttons.
            QCOMPARE(nameOf(button), button->toolTip());
            names << nameOf(button);
        }
        QCOMPARE(names.join('|'),
                 "Startwerte laden|Startwerte speichern|Startwerte eingeben|"
                 "Tabelle rel. Allelfrequenzen|Tabelle Genotypfrequenzen|"
                 "Grafik rel. Allelfrequenzen|Grafik rel. Genotypfrequenzen|Neue Berechnung");
        QVERIFY(accessible(ui->SpeedButton2)->state().disabled); // before the first run
    }

    // The picture is a chart whose description says in words what it shows, after every
    // drawing.
    void pictureIsDescribedAfterEveryDrawing() {
        QAccessibleInterface *picture = accessible(ui->Image1);
        QCOMPARE(picture->role(), QAccessible::Chart);
        QCOMPARE(picture->text(QAccessible::Name), "Schaubild");
        QCOMPARE(picture->text(QAccessible::Description), "Startwerte eingeben!");

        // The run keeps both alleles at one half, so start and end value in the description are
        // the same and can be written out as literals.
        enterConstantRun(*form);
        QCOMPARE(descriptionOf(ui->Image1),
                 "Relative Allelfrequenzen über 50 Generationen, von Generation 0 an. "
                 "Allel A von 0.500 auf 0.500. Allel a von 0.500 auf 0.500.");

        // The expected text comes from the same function and run state, which shows that the
        // widget passes it on whole; the literal check after it guards the wording itself.
        ui->GrafikGenotypfrequenzen2->trigger();
        QCOMPARE(descriptionOf(ui->Image1), QString::fromStdString(zygora::chartDescription(
                                                form->runState(), zygora::ChartKind::Genotype)));
        QVERIFY(descriptionOf(ui->Image1).contains("Genotyp Aa von 0.500 auf 0.500."));

        // The mode changes the names as well: the second allele was "a" before and is "B" now, so
        // a description left over from the last drawing would fail here.
        ui->Intermedir1->trigger(); // redraws the allele chart in the other mode
        QVERIFY(descriptionOf(ui->Image1).endsWith("Allel B von 0.500 auf 0.500."));

        // Emptying the picture has to replace the description too, or a screen reader would go on
        // reading out a chart that is gone.
        QTest::keyClick(form.get(), Qt::Key_F5);
        QCOMPARE(descriptionOf(ui->Image1), "Leer");

        form->resize(800, 600); // the resize draws the genotype chart
        QVERIFY(descriptionOf(ui->Image1).startsWith("Relative Genotypfrequenzen"));
    }

    void statusPanelsReadAsSentences() {
        // Switches the names to A and B first; the expected texts, such as "A nach B" and "Fitness
        // AB", are those of this mode.
        ui->Intermedir1->trigger();
        QStringList names;
        for (QLabel *panel : ui->statusPanels) {
            QCOMPARE(accessible(panel)->role(), QAccessible::StaticText);
            names << nameOf(panel);
        }
        QCOMPARE(names.join('|'),
                 "Mutation|A nach B|Mutationsrate A nach B: 0.0 %|B nach A|"
                 "Mutationsrate B nach A: 0.0 %|Relative reproduktive Fitness|AA|"
                 "Fitness AA: 100 %|AB|Fitness AB: 100 %|BB|Fitness BB: 100 %|Selektionsbeginn|"
                 "Selektion ab Generation 1|Generation|Gendrift|Gendrift: Ja");
        // The spoken name adds words that the visible text must not take on: "Fitness AB: 100 %"
        // is heard where "100 %" is shown.
        QCOMPARE(ui->statusPanels[zygora::panelFitnessABValue]->text(), "100 %"); // as shown
    }

    // Each bar is called by the caption of its row and described by the value the row shows,
    // while the bar moves too.
    void startValueBarsSayWhatTheySet() {
        QStringList seen;
        answerNextModal([&seen](QWidget *modal) {
            const StartValueDialogUi dialog(*modal);
            // A failing QCOMPARE returns from this lambda only. The bar is then left out of the
            // list, so the comparison at the end fails as well.
            const auto note = [&seen](QScrollBar *bar) {
                QCOMPARE(accessible(bar)->role(), QAccessible::ScrollBar);
                seen << nameOf(bar) + " = " + descriptionOf(bar);
            };
            for (QScrollBar *bar : {dialog.ScrollBar1, dialog.ScrollBar2, dialog.ScrollBar3,
                                    dialog.ScrollBar4, dialog.ScrollBar5, dialog.ScrollBar6,
                                    dialog.ScrollBar7, dialog.ScrollBar8, dialog.ScrollBar9})
                note(bar);
            // Set by the program and not by a key, the bars must still update what is heard: 33
            // reads as p = 0.330 and q = 1 - 0.330 = 0.670, and 20 as 20 generations.
            dialog.ScrollBar2->setValue(33);
            dialog.ScrollBar3->setValue(20);
            note(dialog.ScrollBar2);
            note(dialog.ScrollBar3);
            // The same check by keyboard: one page takes the fitness of BB from 100 % to 90 %.
            QTest::keyClick(dialog.ScrollBar8, Qt::Key_PageDown);
            note(dialog.ScrollBar8);
            QCOMPARE(namelessControls(accessible(modal)), QStringList());
            QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
        });
        ui->Intermedir1->trigger();
        ui->Eingabe1->trigger();
        // Twelve entries: the nine bars as the dialog opened, then the three that were moved, in
        // the order of the moves.
        QCOMPARE(seen.join('|'), "Größe der Population = 1000|"
                                 "Rel. Allelfrequenzen = p = 0.500, q = 0.500|"
                                 "Anzahl Generationen = 50|"
                                 "Mutationsrate A nach B = 0.0 %|"
                                 "Mutationsrate B nach A = 0.0 %|"
                                 "Rel. reproduktive Fitness AA = 100 %|"
                                 "Rel. reproduktive Fitness AB = 100 %|"
                                 "Rel. reproduktive Fitness BB = 100 %|"
                                 "Selektion beginnt ab Generation = 1 Gen.|"
                                 "Rel. Allelfrequenzen = p = 0.330, q = 0.670|"
                                 "Anzahl Generationen = 20|"
                                 "Rel. reproduktive Fitness BB = 90 %");
    }

    // "item" is the object name of the menu entry, "name" what the list in the table window must
    // be called, and "columns" its description once runs of blanks are reduced to one.
    void tablesAreNamedByTheirWindows_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("columns");
        QTest::newRow("alleles") << "Allelfrequenzen1"
                                 << "Allelfrequenzen"
                                 << "Spalten: Gen. p q";
        QTest::newRow("genotypes") << "Genotypfrequenzen1"
                                   << "Genotypenfrequenzen"
                                   << "Spalten: Gen. h(AA) h(Aa) h(aa)";
    }
    void tablesAreNamedByTheirWindows() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, columns);
        enterConstantRun(*form);
        QString seenName, seenColumns;
        // A start value that cannot pass: if no window opens, the answer never replaces it and the
        // comparison with the empty list fails. Other tests here use the same guard.
        QStringList nameless{"<not shown>"};
        answerNextModal([&](QWidget *table) {
            auto *lines = table->findChild<QListWidget *>("ListBox1");
            QCOMPARE(accessible(lines)->role(), QAccessible::List);
            seenName = nameOf(lines);
            seenColumns = descriptionOf(lines);
            nameless = namelessControls(accessible(table));
            table->close();
        });
        child<QAction>(form->menuBar(), item)->trigger();
        QCOMPARE(seenName, name);
        // Column headings are padded with blanks to stand above their figures; simplified() drops
        // the padding, so the test depends on the words and their order alone.
        QCOMPARE(seenColumns.simplified(), columns);
        QCOMPARE(nameless, QStringList());
    }

    void chartStyleRowsNameWhatTheySet() {
        QStringList seen;
        QStringList nameless{"<not shown>"};
        answerNextModal([&](QWidget *dialog) {
            // Takes all three controls of the first row, two of the second to see the name change
            // with the row, and the background preview. Field and spin button of a row share one
            // name, "Strichstärke h(A)".
            for (const char *name : {"Image1", "Edit1", "SpinButton1", "Image2", "Edit2", "Image6"})
                seen << nameOf(dialog->findChild<QWidget *>(name));
            auto *spin = dialog->findChild<QWidget *>("SpinButton1");
            // The two halves of the spin button are controls of their own and are named by their
            // effect, not by the row.
            seen << nameOf(spin->findChild<QWidget *>("UpButton"))
                 << nameOf(spin->findChild<QWidget *>("DownButton"));
            nameless = namelessControls(accessible(dialog));
            clickButton(dialog, "Abbrechen");
        });
        ui->Intermedir1->trigger();
        ui->Schaubilder1->trigger();
        QCOMPARE(seen.join('|'), "Vorschau Farbe h(A)|Strichstärke h(A)|Strichstärke h(A)|"
                                 "Vorschau Farbe h(B)|Strichstärke h(B)|Vorschau Hintergrund|"
                                 "Erhöhen|Verringern");
        QCOMPARE(nameless, QStringList());
    }

    void noControlOfTheMainWindowOrInfoIsNameless() {
        enterConstantRun(*form);
        QCOMPARE(namelessControls(accessible(form.get())), QStringList());
        QStringList nameless{"<not shown>"};
        answerNextModal([&nameless](QWidget *info) {
            nameless = namelessControls(accessible(info));
            info->close();
        });
        ui->Info1->trigger();
        QCOMPARE(nameless, QStringList());
    }

    void noControlOfTheExperimentIsNameless() {
        QStringList nameless{"<not shown>"};
        QString chartDescription;
        answerNextModal([&](QWidget *experiment) {
            auto *seed = experiment->findChild<QLineEdit *>("Seed");
            QTest::keyClicks(seed, "7");
            // Return in the seed field sets off the run, and the start button being enabled marks
            // its end. qWaitFor() keeps events going meanwhile, for 30000 ms at most. The typed
            // seed makes the run repeatable and turns up again in the description.
            QTest::keyClick(seed, Qt::Key_Return);
            auto *start = experiment->findChild<QWidget *>("StartButton");
            QVERIFY(QTest::qWaitFor([start] { return start->isEnabled(); }, 30000));
            nameless = namelessControls(accessible(experiment));
            chartDescription = descriptionOf(experiment->findChild<QWidget *>("Chart"));
            experiment->close();
        });
        form->findChild<QAction *>("Versuchsreihe1")->trigger();
        QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(", ")));
        // Compares the beginning only, up to the share of fixed populations: 0 of 20 is 0.0 %.
        // What follows is left open.
        QVERIFY2(chartDescription.startsWith("20 Populationen, Wright-Fisher, 50 Generationen, "
                                             "Startwert des Zufalls 7. Fixiert: 0 (0.0 %)"),
                 qPrintable(chartDescription));
    }

    // The items that name their key after blanks are heard as their words and their key; the
    // menu shows them as ever.
    void keyedMenuItemsAreHeardAsWordsAndKey_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("key");
        // The run of blanks and the key in angle brackets become a comma and the key, so "<F3>" is
        // heard as ", F3". "<ESC>" also changes its spelling to "Esc". The last row has no key:
        // its text stays as it is and the accelerator is empty.
        QTest::newRow("Laden") << "StartwerteLaden1"
                               << "Startwerte Laden ...        <F3>"
                               << "Startwerte Laden ..., F3"
                               << "F3";
        QTest::newRow("Speichern") << "StartwerteSpeichern1"
                                   << "Startwerte Speichern ...  <F2>"
                                   << "Startwerte Speichern ..., F2"
                                   << "F2";
        QTest::newRow("Ende") << "Ende1"
                              << "Ende                                <ESC>"
                              << "Ende, Esc"
                              << "Esc";
        QTest::newRow("Eingabe") << "Eingabe1"
                                 << "Eingabe ...    <F10>"
                                 << "Eingabe ..., F10"
                                 << "F10";
        QTest::newRow("an item without a key") << "Schaubilder1"
                                               << "Schaubilder Farbe, Strichbreite ..."
                                               << "Schaubilder Farbe, Strichbreite ..."
                                               << "";
    }
    void keyedMenuItemsAreHeardAsWordsAndKey() {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        QFETCH(QString, heard);
        QFETCH(QString, key);
        auto *action = child<QAction>(form->menuBar(), item);
        auto *menu = qobject_cast<QMenu *>(action->parent());
        QVERIFY(menu);
        // Relies on the menu's interface having one child for each action in the same order; the
        // check of entry->object() below proves that the right entry was found.
        QAccessibleInterface *entry = accessible(menu)->child(menu->actions().indexOf(action));
        QCOMPARE(action->text(), shown);
        QCOMPARE(entry->object(), action);
        QCOMPARE(entry->role(), QAccessible::MenuItem);
        QCOMPARE(entry->text(QAccessible::Name), heard);
        QCOMPARE(entry->text(QAccessible::Accelerator), key);
        QCOMPARE(entry->parent()->object(), menu);

        // Pressed by a screen reader, the item runs its command: Eingabe opens the start values.
        if (item != "Eingabe1")
            return;
        // Reached for the Eingabe row only; the other rows have returned, so their commands, such
        // as Ende, are not run.
        QString opened;
        answerNextModal([&opened](QWidget *dialog) {
            opened = dialog->objectName();
            dialog->close();
        });
        // The result is compared on the next line, so the press has to run the command, and the
        // dialog has to be closed again, before doAction() returns.
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, "dia_zygora1");
    }

    void messageBoxIconsSayWhatTheyMean_data() {
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QString>("name");
        QTest::newRow("question") << QMessageBox::Question << "Frage";
        QTest::newRow("information") << QMessageBox::Information << "Information";
        QTest::newRow("warning") << QMessageBox::Warning << "Warnung";
        QTest::newRow("error") << QMessageBox::Critical << "Fehler";
    }
    void messageBoxIconsSayWhatTheyMean() {
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QString, name);
        // The box is neither shown nor executed; its accessible tree can be read as soon as it is
        // constructed, so no answer to a modal window is needed.
        QMessageBox box(icon, "Zygora", "Text", QMessageBox::Ok, form.get());
        QStringList pictures;
        QAccessibleInterface *boxNode = accessible(&box);
        for (int i = 0; i < boxNode->childCount(); ++i)
            if (boxNode->child(i)->role() == QAccessible::Graphic)
                pictures << boxNode->child(i)->text(QAccessible::Name);
        // Comparing whole lists demands exactly one picture: a missing icon, a second graphic or a
        // wrong name each fail.
        QCOMPARE(pictures, QStringList{name});
    }

    // An open context menu is one of the application's windows for screen readers, as Qt
    // leaves popups out; a menu of the menu bar stays under its item.
    void openContextMenusAreAmongTheWindows() {
        // Taken as the base for the comparisons below, so the test does not depend on which other
        // top-level windows exist.
        const QStringList windows = applicationWindows();
        QVERIFY(windows.contains("Form1"));
        QMenu *menu = rightClick(ui->Image1, QPoint(20, 20));
        QVERIFY(menu);
        // Expects the menu at the end of the list and the other windows unmoved. The names also
        // carry the index check of applicationWindows(), so the added window must be found again
        // at its place.
        QCOMPARE(applicationWindows(), windows + QStringList{"PictureContextMenu"});
        QCOMPARE(accessible(menu)->role(), QAccessible::PopupMenu);
        menu->close();
        QCOMPARE(applicationWindows(), windows);

        auto *files = child<QMenu>(form->menuBar(), "Datei1");
        // popup() returns at once, unlike exec(), so the list can be read while the menu is open.
        // The visibility check matters: a menu that never opened would leave the list unchanged
        // too.
        files->popup(form->mapToGlobal(QPoint(10, 10)));
        QVERIFY(files->isVisible());
        QCOMPARE(applicationWindows(), windows);
        files->close();
    }

    // The previews of the chart style dialog say their colour, also once it is chosen anew.
    void previewsSayTheirColour() {
        QStringList heard;
        answerNextModal([&heard](QWidget *dialog) {
            const auto previews = [dialog] {
                QStringList colours;
                for (int row = 1; row <= 8; ++row)
                    colours << descriptionOf(
                        dialog->findChild<QWidget *>(QString("Image%1").arg(row)));
                return colours.join('|');
            };
            heard << previews();
            // Set up inside the first answer, as the chooser opens only from the click below,
            // while the style dialog is still open. That click returns after the chooser has
            // closed, so the second reading sees the new colour.
            answerNextModal([dialog](QWidget *chooser) {
                qobject_cast<QColorDialog *>(chooser)->setCurrentColor(QColor(200, 30, 30));
                qobject_cast<QColorDialog *>(chooser)->accept();
                // Left to the event loop, so that the style dialog is not cancelled from within
                // the answer to its own chooser.
                QTimer::singleShot(0, [dialog] { clickButton(dialog, "Abbrechen"); });
            });
            dialog->findChild<QAbstractButton *>("BitBtn6")->click();
            heard << previews();
        });
        ui->Schaubilder1->trigger();
        // Only the sixth entry differs. White has a name of its own, while (200, 30, 30) has none
        // and is spelt out by its components.
        QCOMPARE(heard, QStringList({"Blau|Rot|Blau|Magenta|Rot|Weiß|Schwarz|Schwarz",
                                     "Blau|Rot|Blau|Magenta|Rot|Rot 200, Grün 30, Blau 30|"
                                     "Schwarz|Schwarz"}));
    }

    // No window shows a label without words for screen readers to come upon.
    void noShownLabelIsBlank_data() {
        // Holds the object name of the action that opens each window.
        QTest::addColumn<QString>("command");
        QTest::newRow("start values") << "Eingabe1";
        QTest::newRow("allele table") << "Allelfrequenzen1";
        QTest::newRow("genotype table") << "Genotypfrequenzen1";
        QTest::newRow("chart style") << "Schaubilder1";
        QTest::newRow("Info") << "Info1";
        QTest::newRow("Versuchsreihe") << "Versuchsreihe1";
    }
    void noShownLabelIsBlank() {
        QFETCH(QString, command);
        enterConstantRun(*form);
        QCOMPARE(blankTexts(accessible(form.get())), QStringList());
        QStringList blank{"<not shown>"};
        answerNextModal([&blank](QWidget *window) {
            // Has to be read before close(): blankTexts() passes over invisible labels, so a
            // closed window would yield an empty list whatever it contains.
            blank = blankTexts(accessible(window));
            window->close();
        });
        child<QAction>(form.get(), command)->trigger();
        QCOMPARE(blank, QStringList());
    }

    // After a run the experiment's histogram is described class by class, and the figures
    // that theory leaves empty are not read as blank labels.
    void experimentHistogramIsDescribed() {
        QString histogram;
        QStringList blank{"<not shown>"};
        answerNextModal([&](QWidget *experiment) {
            auto *seed = experiment->findChild<QLineEdit *>("Seed");
            QTest::keyClicks(seed, "7");
            // Chosen before Return starts the run, so that the run is made with this model.
            experiment->findChild<QAbstractButton *>("ModelMainWindow")->click();
            QTest::keyClick(seed, Qt::Key_Return);
            auto *start = experiment->findChild<QWidget *>("StartButton");
            QVERIFY(QTest::qWaitFor([start] { return start->isEnabled(); }, 30000));
            histogram = descriptionOf(experiment->findChild<QWidget *>("Histogram"));
            blank = blankTexts(accessible(experiment));
            experiment->close();
        });
        form->findChild<QAction *>("Versuchsreihe1")->trigger();
        QCOMPARE(blank, QStringList());
        // Ten classes of width 0.1: the first, eight matched by the repeated group, and the last,
        // which reads "bis 1.0" without "unter" because it includes its upper end. Populations
        // that reached exactly 1.0 are thus counted.
        const QRegularExpression classes(
            "0\\.0 bis unter 0\\.1: (\\d+), (?:0\\.\\d bis unter \\d\\.\\d: \\d+, ){8}"
            "0\\.9 bis 1\\.0: (\\d+)\\.");
        QVERIFY2(classes.match(histogram).hasMatch(), qPrintable(histogram));
        int populations = 0;
        // Adds up the numbers that follow a colon; the class limits have none before them and are
        // not taken. The sum must be 20, as each population belongs to exactly one class and none
        // may be lost or counted twice.
        for (const QRegularExpressionMatch &count :
             QRegularExpression(": (\\d+)").globalMatch(histogram))
            populations += count.captured(1).toInt();
        QCOMPARE(populations, 20);
    }
};

int main(int argc, char *argv[]) {
    // The texts compared above are German, so the tests need the application set up in that
    // language.
    return runWithGermanQt<AccessibilityTest>(argc, argv);
}
#include "tst_accessibility.moc"
