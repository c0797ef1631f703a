// Every text of every window shows whole at its fixed size: the labels and status panels with
// their frames, indents and margins, and the lines of the tables, in both inheritance modes and
// with the widest values the start-value dialog can give.
#include "main_window_driver.h"

#include <QDialog>
#include <QListWidget>
#include <QStyle>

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
        const int room = list->viewport()->width() - 2 * list->spacing() -
                         2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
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

private:
    ShownMainWindow window;
};

int main(int argc, char *argv[]) {
    return runWithGermanQt<TextFitTest>(argc, argv);
}

#include "tst_text_fit.moc"
