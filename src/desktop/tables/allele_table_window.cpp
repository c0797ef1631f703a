/*
 * Lays out a fixed-size table window for allele frequencies and appends one list line per call.
 * The base class creates the heading, list and close button and handles keys, closing and
 * emptying; the constructor here places and styles them.
 */
#include "desktop/tables/allele_table_window.h"

#include "core/tables/table_lines.h"
#include "desktop/widgets/frame_placement.h"
#include "desktop/widgets/qt_text.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TTab1::TTab1(QWidget *parent) : TableWindow(parent), Bevel1(new QFrame(this)) {
    setObjectName("Tab1");
    setWindowTitle(qText(zygora::alleleTableTitle));
    placeFrame(*this, {QPoint(72, 0), QSize(309, 558)});
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(silver);
    setAutoFillBackground(true);
    QFont windowFont = font();
    windowFont.setPixelSize(13);
    windowFont.setBold(true);
    setFont(windowFont);

    Bevel1->setObjectName("Bevel1");
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(32, 16, 233, 457);
    // The base constructor made heading, list and button before this frame, so the frame starts on
    // top of them and would take mouse clicks meant for the list; lowering it puts it behind.
    Bevel1->lower();

    heading()->setText(qText(zygora::alleleTableHeading));
    heading()->setGeometry(64, 24, 201, 17);
    lineList()->setGeometry(48, 48, 201, 409);
    // A condensed face, so that the lines from generation 100 on fit beside the scroll bar whole.
    QFont condensed("DejaVu Sans Condensed");
    condensed.setPixelSize(13);
    condensed.setBold(true);
    lineList()->setFont(condensed);
    closeButton()->setGeometry(106, 488, 89, 33);
}

void TTab1::AddLine(std::int32_t generation, double frequencyA) {
    appendLine(zygora::alleleTableLine(generation, frequencyA),
               zygora::alleleTableSpokenLine(generation, frequencyA));
}
