#include "desktop/tables/table_window.h"

#include "core/tables/table_lines.h"
#include "core/text/dialog_buttons.h"
#include "desktop/widgets/accessible_description.h"
#include "desktop/widgets/context_menu_keys.h"
#include "desktop/widgets/qt_text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

TableWindow::TableWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool), Label1(new QLabel(this)), ListBox1(new QListWidget(this)),
      Button1(new QPushButton(qText(zygora::closeButtonCaption), this)) {
    Label1->setObjectName("Label1");
    ListBox1->setObjectName("ListBox1");
    ListBox1->setUniformItemSizes(true);
    // Tab reaches the list, whose arrow keys then go from line to line and whose Menu key opens
    // its menu; a click leaves the focus where it is.
    ListBox1->setFocusPolicy(Qt::TabFocus);
    new ContextMenuKeys(*ListBox1);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](QPoint position) {
        emit linesMenuRequested(ListBox1->viewport()->mapToGlobal(position));
    });
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TableWindow::Button1Click);
    Button1->installEventFilter(this);
}

void TableWindow::appendLine(const std::string &line, const std::string &spoken) {
    auto *item = new QListWidgetItem(qText(line), ListBox1);
    item->setData(Qt::AccessibleTextRole, qText(spoken));
}

// Screen readers hear the list by the window's title, with its columns as the heading names them.
void TableWindow::showEvent(QShowEvent *event) {
    ListBox1->setAccessibleName(windowTitle());
    setAccessibleDescriptionAndNotify(*ListBox1,
                                      QStringLiteral("Spalten: ") + Label1->text().simplified());
    QDialog::showEvent(event);
    ListBox1->scrollToTop();
    // The first line is the one that the list's focus starts on.
    ListBox1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    Button1->setFocus();
}

void TableWindow::hideEvent(QHideEvent *event) {
    ListBox1->clear();
    QDialog::hideEvent(event);
}

void TableWindow::keyPressEvent(QKeyEvent *event) {
    if (!scrollLines(event->key()))
        QDialog::keyPressEvent(event); // Esc closes the window
}

// The button "Schließen" passes the scrolling keys to the list, which it would take to move
// the focus, and closes the window on Return and Enter as on Space.
bool TableWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched != Button1 || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Button1->click();
        return true;
    }
    return scrollLines(key);
}

bool TableWindow::scrollLines(int key) {
    QScrollBar *lines = ListBox1->verticalScrollBar();
    switch (key) {
    case Qt::Key_Up:
        lines->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        lines->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_PageUp:
        lines->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_PageDown:
        lines->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_Home:
        lines->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
    case Qt::Key_End:
        lines->triggerAction(QAbstractSlider::SliderToMaximum);
        return true;
    default:
        return false;
    }
}

void TableWindow::Button1Click() {
    close();
}
