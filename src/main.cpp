/*
 * Starts the program: the German Qt texts and the icon are set up before the main window is made,
 * then events run.
 */
#include "common/german_translation.h"
#include "info/program_icon.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    installGermanQtTranslation(qtTranslator);
    QApplication::setWindowIcon(zygoraIcon());

    TForm1 form1;
    form1.show();
    return QApplication::exec();
}
