#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// A window listing a run line by line. It is empty while hidden: however it is closed
// (its button, Esc, the close box), its list is emptied.
class TableWindow : public QDialog {
    Q_OBJECT

public:
    QLabel *Label1;
    QListWidget *ListBox1;
    QPushButton *Button1;

protected:
    explicit TableWindow(QWidget *parent);
    void appendLine(const std::string &line);
    void hideEvent(QHideEvent *event) override;

private slots:
    void Button1Click();
};
