#include "desktop/tables/table_window.h"

#include "desktop/widgets/accessible_description.h"
#include "desktop/widgets/qt_text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

TableWindow::TableWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool), Label1(new QLabel(this)), ListBox1(new QListWidget(this)),
      Button1(new QPushButton("Schließen", this)) {
    Label1->setObjectName("Label1");
    ListBox1->setObjectName("ListBox1");
    ListBox1->setUniformItemSizes(true);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox1, &QListWidget::customContextMenuRequested, this, [this](QPoint position) {
        emit linesMenuRequested(ListBox1->viewport()->mapToGlobal(position));
    });
    Button1->setObjectName("Button1");
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TableWindow::Button1Click);
}

void TableWindow::appendLine(const std::string &line) {
    ListBox1->addItem(qText(line));
}

// Screen readers hear the list by the window's title, with its columns as the heading names them.
void TableWindow::showEvent(QShowEvent *event) {
    ListBox1->setAccessibleName(windowTitle());
    setAccessibleDescriptionAndNotify(*ListBox1,
                                      QStringLiteral("Spalten: ") + Label1->text().simplified());
    QDialog::showEvent(event);
    ListBox1->scrollToTop();
}

void TableWindow::hideEvent(QHideEvent *event) {
    ListBox1->clear();
    QDialog::hideEvent(event);
}

void TableWindow::keyPressEvent(QKeyEvent *event) {
    QScrollBar *lines = ListBox1->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up:
        lines->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        lines->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        lines->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        lines->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        lines->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        lines->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        QDialog::keyPressEvent(event); // Esc closes the window
    }
}

void TableWindow::Button1Click() {
    close();
}
