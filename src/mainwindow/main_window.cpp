/*
 * Sets the main window's object name, title and starting size.
 */
#include "mainwindow/main_window.h"

TForm1::TForm1(QWidget *parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("  Zygora 1.06");
    resize(792, 550);
}
