// Every text of every window shows whole at its fixed size: the labels and status panels with
// their frames, indents and margins, and the lines of the tables, in both inheritance modes and
// with the widest values the start-value dialog can give.
#include "core/startvalues/start_value_file.h"
#include "main_window_driver.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>

namespace {

// Room for a label's text: its contents less the indent on the side it is aligned to.
int textRoom(const QLabel &label) {
    int room = label.contentsRect().width() - 2 * label.margin();
    if (label.alignment() & Qt::AlignHCenter)
        return room;
    const int indent = label.indent() >= 0      ? label.indent()
                       : label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance('x') / 2
                                                : 0;
    return room - indent;
}

// The texts that do not fit, with their window and widget names.
QStringList cutTexts(const QWidget &window) {
    QStringList cut;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        const QString text = label->text();
        if (label->window() != &window || text.isEmpty() || label->wordWrap() ||
            !label->pixmap().isNull())
            continue;
        const int advance = label->fontMetrics().horizontalAdvance(text);
        if (advance > textRoom(*label))
            cut << QString("%1/%2 \"%3\": %4 px in %5")
                       .arg(window.objectName(), label->objectName(), text)
                       .arg(advance)
                       .arg(textRoom(*label));
    }
    for (const QListWidget *list : window.findChildren<QListWidget *>()) {
        // The item's text keeps a margin of the focus frame and one pixel on each side.
        const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const int room = list->viewport()->width() - 2 * list->spacing() - 2 * textMargin;
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            const int advance = list->fontMetrics().horizontalAdvance(text);
            if (advance > room)
                cut << QString("%1 line \"%2\": %3 px in %4")
                           .arg(window.objectName(), text)
                           .arg(advance)
                           .arg(room);
        }
    }
    return cut;
}

// The width of the ink that the list's last line leaves on screen, scrolled into view; 0 where
// the ink reaches the viewport's right edge, cut off there.
int inkWidthOfLastLine(QListWidget &list) {
    list.scrollToBottom();
    const QRect line = list.visualItemRect(list.item(list.count() - 1));
    const QImage shot = list.viewport()->grab().toImage();
    const QRgb background = shot.pixel(0, line.center().y());
    int left = shot.width();
    int right = -1;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

// A start-value file with the most generations a file may hold.
QString longestRunFile(const QTemporaryDir &folder) {
    zygora::StartValues values = zygora::defaultStartValues();
    values.generationCount = zygora::maxGenerations;
    const auto bytes = zygora::encodeStartValueFile(values, zygora::InheritanceMode::Intermediate);
    const QString path = folder.filePath("Lang.zgp");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char *>(bytes.data()), bytes.size()) != bytes.size())
        return {};
    return path;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(window.open()); }
    void cleanup() { window.close(); }

    void everyTextShowsWhole_data() {
        QTest::addColumn<bool>("intermediate");
        QTest::newRow("dominant-recessive") << false;
        QTest::newRow("intermediate") << true;
    }
    void everyTextShowsWhole() {
        QFETCH(bool, intermediate);
        TForm1 &form = *window.form;
        MainWindowUi &ui = *window.ui;
        if (intermediate)
            ui.Intermedir1->trigger();
        // The widest values: the largest population, 200 generations, rates of 10.0 %, every
        // fitness 100 %, selection from generation 199, drift off.
        enterStartValues(form, [](const StartValueDialogUi &d) {
            d.CheckBox1->setChecked(false);
            for (QScrollBar *bar : {d.ScrollBar1, d.ScrollBar3, d.ScrollBar4, d.ScrollBar5,
                                    d.ScrollBar6, d.ScrollBar7, d.ScrollBar8, d.ScrollBar9})
                bar->setValue(bar->maximum());
        });
        QStringList cut = cutTexts(form);

        // Each dialog and table as it opens, filled from the run.
        for (const char *command :
             {"Eingabe1", "Allelfrequenzen1", "Genotypfrequenzen1", "Schaubilder1", "Info1"}) {
            answerNextModal([&cut](QWidget *modal) {
                cut << cutTexts(*modal);
                modal->close();
            });
            child<QAction>(form.menuBar(), command)->trigger();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

    // The tables of a run of 300 generations, read from a file: every line fits beside the
    // list's scroll bar, and the last one is drawn whole, not cut short with an ellipsis.
    void tableLinesFitBesideTheScrollBar_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("alleles") << "Allelfrequenzen1";
        QTest::newRow("genotypes") << "Genotypfrequenzen1";
    }
    void tableLinesFitBesideTheScrollBar() {
        QFETCH(QString, command);
        const QTemporaryDir folder;
        const QString path = longestRunFile(folder);
        QVERIFY(!path.isEmpty());
        window.form->openFiles({path});

        QStringList cut;
        int lines = 0;
        bool scrollBarShown = false;
        int drawnWidth = 0;
        int fullWidth = 0;
        answerNextModal([&](QWidget *modal) {
            auto *list = modal->findChild<QListWidget *>();
            QApplication::processEvents();
            lines = list->count();
            scrollBarShown = list->verticalScrollBar()->isVisible();
            cut << cutTexts(*modal);
            drawnWidth = inkWidthOfLastLine(*list);
            fullWidth =
                list->fontMetrics().boundingRect(list->item(list->count() - 1)->text()).width();
            modal->close();
        });
        child<QAction>(window.form->menuBar(), qPrintable(command))->trigger();
        QCOMPARE(lines, zygora::maxGenerations);
        QVERIFY(scrollBarShown);
        QVERIFY2(drawnWidth >= fullWidth - 1,
                 qPrintable(QString("%1 px drawn of %2 px").arg(drawnWidth).arg(fullWidth)));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }

private:
    ShownMainWindow window;
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<TextFitTest>(argc, argv);
}

#include "tst_text_fit.moc"
