#include "tables/table_window.h"

#include "common/qt_text.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TableWindow::TableWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool), Label1(new QLabel(this)), ListBox1(new QListWidget(this)),
      Button1(new QPushButton("Schließen", this)) {
    Label1->setObjectName("Label1");
    ListBox1->setObjectName("ListBox1");
    ListBox1->setUniformItemSizes(true);
    ListBox1->setFocusPolicy(Qt::NoFocus);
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

void TableWindow::hideEvent(QHideEvent *event) {
    ListBox1->clear();
    QDialog::hideEvent(event);
}

void TableWindow::Button1Click() {
    close();
}
