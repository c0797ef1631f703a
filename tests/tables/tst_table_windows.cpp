#include "named_child.h"
#include "tables/allele_table_window.h"
#include "tables/genotype_table_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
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
