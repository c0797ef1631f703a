#include "desktop/tables/allele_table_window.h"
#include "desktop/tables/genotype_table_window.h"
#include "named_child.h"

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
