#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// A window listing a run line by line, from generation 1 at every opening. It is empty while
// hidden: however it is closed (its button, Esc, the close box), its list is emptied. It opens
// with the focus on "Schließen", where the arrow and page keys, Home and End scroll the list;
// Tab takes the focus to the list, whose lines screen readers hear with their column names.
class TableWindow : public QDialog {
    Q_OBJECT

signals:
    // A context menu was asked for over the list of lines, at this point of the screen.
    void linesMenuRequested(QPoint globalPosition);

protected:
    explicit TableWindow(QWidget *parent);
    // Appends a line as shown and as a screen reader says it.
    void appendLine(const std::string &line, const std::string &spoken);
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The controls, for a window to place: the heading, the list of lines, the close button.
    QLabel *heading() const { return Label1; }
    QListWidget *lineList() const { return ListBox1; }
    QPushButton *closeButton() const { return Button1; }

private slots:
    void Button1Click();

private:
    // Scrolls the list for an arrow or page key, Home or End; false for any other key.
    bool scrollLines(int key);

    // The heading over the columns, the list of one line per generation, "Schließen".
    QLabel *Label1;
    QListWidget *ListBox1;
    QPushButton *Button1;
};
