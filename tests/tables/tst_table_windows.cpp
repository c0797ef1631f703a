#include "desktop/tables/allele_table_window.h"
#include "desktop/tables/genotype_table_window.h"
#include "named_child.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace zygora;

namespace {

QListWidget *listOf(const TableWindow &table) {
    return child<QListWidget>(&table, "ListBox1");
}

QString headingOf(const TableWindow &table) {
    return child<QLabel>(&table, "Label1")->text();
}

QWidget *focused() {
    return QApplication::focusWidget();
}

// A key as the keyboard gives it: to the window, which hands it to the control with the focus.
void press(const QWidget &window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

// An allele table of `count` lines, shown and active as after its command.
struct ShownAlleleTable {
    TTab1 table{nullptr};
    bool show(int count) {
        for (int g = 1; g <= count; ++g)
            table.AddLine(g, 0.5);
        table.show();
        return QTest::qWaitForWindowActive(&table);
    }
};

QStringList lines(const QListWidget *list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

class TableWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void closingEmptiesTheList_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Schließen") << "button";
        QTest::newRow("Esc") << "escape";
        QTest::newRow("close box") << "close";
    }
    void closingEmptiesTheList() {
        QFETCH(QString, how);
        TTab1 table(nullptr);
        for (int g = 1; g <= 3; ++g)
            table.AddLine(g, 0.5);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCOMPARE(listOf(table)->count(), 3);
        if (how == "button")
            QTest::mouseClick(child<QPushButton>(&table, "Button1"), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(&table, Qt::Key_Escape);
        else
            table.close();
        QVERIFY(!table.isVisible());
        QCOMPARE(listOf(table)->count(), 0);
    }

    // The first and the last line that show whole in the list.
    static std::pair<int, int> visibleRows(const QListWidget *list) {
        const QRect view = list->viewport()->rect();
        int first = -1, last = -1;
        for (int row = 0; row < list->count(); ++row) {
            const QRect item = list->visualItemRect(list->item(row));
            if (item.top() < view.top() || item.bottom() > view.bottom())
                continue;
            if (first < 0)
                first = row;
            last = row;
        }
        return {first, last};
    }

    void keysScrollTheListAndEscStillCloses() {
        TTab1 table(nullptr);
        for (int g = 1; g <= 200; ++g)
            table.AddLine(g, 0.5);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QListWidget *list = listOf(table);
        QCOMPARE(visibleRows(list).first, 0);
        QTest::keyClick(&table, Qt::Key_Down);
        QCOMPARE(visibleRows(list).first, 1);
        QTest::keyClick(&table, Qt::Key_PageDown);
        const int page = visibleRows(list).first;
        QVERIFY(page > 10);
        QTest::keyClick(&table, Qt::Key_PageUp);
        QTest::keyClick(&table, Qt::Key_Up);
        QCOMPARE(visibleRows(list).first, 0);
        QTest::keyClick(&table, Qt::Key_End);
        QCOMPARE(visibleRows(list).second, 199);
        QTest::keyClick(&table, Qt::Key_Home);
        QCOMPARE(visibleRows(list).first, 0);
        QTest::keyClick(&table, Qt::Key_Escape);
        QVERIFY(!table.isVisible());
    }

    // The window opens with "Schließen" focused, whatever had the focus when it closed; there
    // Return and Enter close it as Space does.
    void keysOnSchliessenClose_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Space") << Qt::Key_Space;
    }
    void keysOnSchliessenClose() {
        QFETCH(Qt::Key, key);
        ShownAlleleTable shown;
        QVERIFY(shown.show(3));
        auto *button = child<QPushButton>(&shown.table, "Button1");
        QCOMPARE(focused(), button);
        press(shown.table, key);
        QVERIFY(!shown.table.isVisible());
        QCOMPARE(listOf(shown.table)->count(), 0);

        listOf(shown.table)->setFocus(); // closed from the list, it opens on the button again
        QVERIFY(shown.show(3));
        QCOMPARE(focused(), button);
    }

    // The keys that scroll the list do so with the focus on "Schließen", where the button
    // would otherwise take the arrows to move the focus.
    void scrollingKeysOnSchliessenScrollTheList_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("firstRow");
        QTest::newRow("Down") << Qt::Key_Down << 1;
        QTest::newRow("PageDown") << Qt::Key_PageDown << -1; // a page further
        QTest::newRow("End") << Qt::Key_End << -2;           // the last line shows
    }
    void scrollingKeysOnSchliessenScrollTheList() {
        QFETCH(Qt::Key, key);
        QFETCH(int, firstRow);
        ShownAlleleTable shown;
        QVERIFY(shown.show(200));
        const QListWidget *list = listOf(shown.table);
        press(shown.table, key);
        QCOMPARE(focused(), child<QPushButton>(&shown.table, "Button1"));
        if (firstRow >= 0)
            QCOMPARE(visibleRows(list).first, firstRow);
        else if (firstRow == -1)
            QVERIFY(visibleRows(list).first > 10);
        else
            QCOMPARE(visibleRows(list).second, 199);
    }

    // Tab takes the focus to the list, on its first line; there the arrows go from line to
    // line, and Tab goes back to "Schließen".
    void tabReachesTheLines() {
        ShownAlleleTable shown;
        QVERIFY(shown.show(50));
        QListWidget *list = listOf(shown.table);
        press(shown.table, Qt::Key_Tab);
        QCOMPARE(focused(), list);
        QCOMPARE(list->currentRow(), 0);
        press(shown.table, Qt::Key_Down);
        press(shown.table, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 2);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(2)});
        press(shown.table, Qt::Key_Tab);
        QCOMPARE(focused(), child<QPushButton>(&shown.table, "Button1"));
    }

    // A click on the list leaves the focus on "Schließen", as before the list took the focus.
    void clickLeavesTheFocus() {
        ShownAlleleTable shown;
        QVERIFY(shown.show(5));
        QListWidget *list = listOf(shown.table);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(focused(), child<QPushButton>(&shown.table, "Button1"));
    }

    // The Menu key and Shift+F10 ask for the lines' menu at the current line.
    void menuKeysAskForTheMenuAtTheCurrentLine_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Menu") << Qt::Key_Menu << Qt::KeyboardModifiers{};
        QTest::newRow("Shift+F10") << Qt::Key_F10 << Qt::KeyboardModifiers{Qt::ShiftModifier};
    }
    void menuKeysAskForTheMenuAtTheCurrentLine() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        ShownAlleleTable shown;
        QVERIFY(shown.show(50));
        QSignalSpy asked(&shown.table, &TableWindow::linesMenuRequested);
        press(shown.table, key, modifiers); // on "Schließen": no menu
        QCOMPARE(asked.count(), 0);
        QVERIFY(shown.table.isVisible());

        QListWidget *list = listOf(shown.table);
        press(shown.table, Qt::Key_Tab);
        press(shown.table, Qt::Key_Down);
        press(shown.table, Qt::Key_Down);
        press(shown.table, key, modifiers);
        QCOMPARE(asked.count(), 1);
        const QRect line = list->visualItemRect(list->item(2));
        const QRect lineOnScreen(list->viewport()->mapToGlobal(line.topLeft()), line.size());
        QVERIFY(lineOnScreen.contains(asked.first().first().toPoint()));
    }

    // Screen readers hear each line with the names of its columns.
    void linesAreReadWithTheirColumns() {
        InheritanceMode mode = InheritanceMode::Intermediate;
        TTab1 alleles(nullptr);
        TTab2 genotypes(mode, nullptr);
        alleles.AddLine(12, 0.511);
        genotypes.AddLine(12, 250, 500, 250);
        const auto spoken = [](const TableWindow &table) {
            QStringList names;
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(listOf(table));
            for (int i = 0; i < list->childCount(); ++i)
                names << list->child(i)->text(QAccessible::Name);
            return names;
        };
        QCOMPARE(spoken(alleles), QStringList{"Generation 12, p 0.511, q 0.489"});
        QCOMPARE(spoken(genotypes), QStringList{"Generation 12, h(AA) 250, h(AB) 500, h(BB) 250"});
        QCOMPARE(lines(listOf(alleles)), QStringList{" 12        0.511        0.489"}); // as shown
    }

    // Scrolled to the end and reopened with a shorter run, the table starts at generation 1,
    // and even 300 generations need no horizontal scroll bar.
    void everyOpeningStartsAtGenerationOne() {
        TTab1 table(nullptr);
        for (int g = 1; g <= 300; ++g)
            table.AddLine(g, 0.5);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QVERIFY(!listOf(table)->horizontalScrollBar()->isVisible());
        listOf(table)->scrollToBottom();
        table.close();
        for (int g = 1; g <= 50; ++g)
            table.AddLine(g, 0.5);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCOMPARE(visibleRows(listOf(table)).first, 0);
    }

    void genotypeHeadingFollowsTheModeWhenFilled() {
        InheritanceMode mode = InheritanceMode::DominantRecessive;
        TTab2 table(mode, nullptr);
        QCOMPARE(headingOf(table), "Gen.       h(AA)           h(Aa)         h(aa)");
        mode = InheritanceMode::Intermediate;
        table.AddLine(1, 250, 500, 250);
        QCOMPARE(headingOf(table), "Gen.       h(AA)           h(AB)         h(BB)");
        QCOMPARE(lines(listOf(table)),
                 QStringList{"    1.            250            500            250"});
    }

    void captionsAndButton() {
        InheritanceMode mode = InheritanceMode::DominantRecessive;
        TTab1 alleles(nullptr);
        TTab2 genotypes(mode, nullptr);
        QCOMPARE(alleles.windowTitle(), "Allelfrequenzen");
        QCOMPARE(genotypes.windowTitle(), "Genotypenfrequenzen");
        QCOMPARE(child<QPushButton>(&alleles, "Button1")->text(), "Schließen");
        QCOMPARE(headingOf(alleles), "  Gen.         p             q    ");
    }
};

QTEST_MAIN(TableWindowsTest)
#include "tst_table_windows.moc"
