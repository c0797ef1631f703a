/*
 * Builds a tool window around a heading label, a list and a closing button. Derived classes append
 * lines one at a time, and hiding discards them, so the list has to be filled again for the next
 * showing.
 */
#include "tables/table_window.h"

#include "common/accessible_description.h"
#include "common/qt_text.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TableWindow::TableWindow(QWidget *parent)
    : QDialog(parent, Qt::Tool), Label1(new QLabel(this)), ListBox1(new QListWidget(this)),
      Button1(new QPushButton("Schließen", this)) {
    Label1->setObjectName("Label1");
    ListBox1->setObjectName("ListBox1");
    // Lets the view measure one row and reuse its size, so rows must stay equally high.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    Button1->setObjectName("Button1");
    // Otherwise Enter could press this button, as push buttons in a dialog are auto-default.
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
}

void TableWindow::hideEvent(QHideEvent *event) {
    ListBox1->clear();
    QDialog::hideEvent(event);
}

void TableWindow::Button1Click() {
    close();
}
