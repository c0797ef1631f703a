#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The Info dialog: name, version and purpose of the program, and a date hidden behind a
// double-click on the dedication line.
class Tdia_zygora2 : public QDialog {
    Q_OBJECT

public:
    explicit Tdia_zygora2(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Label4DblClick();
    void Timer1Timer();

    // The date, hidden until a double-click on the dedication (Label4) shows it for a while
    // (Timer1).
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *OKButton = nullptr;
    QTimer *Timer1 = nullptr;
};
