/*
 * Lays out the genotype table inside a group box and appends lines of counts. The heading and the
 * spoken text depend on the inheritance mode, which is held by reference and read anew for each
 * line, so the mode object must outlive the window.
 */
#include "desktop/tables/genotype_table_window.h"

#include "core/tables/table_lines.h"
#include "desktop/widgets/frame_placement.h"
#include "desktop/widgets/qt_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TTab2::TTab2(const zygora::InheritanceMode &mode, QWidget *parent)
    : TableWindow(parent), GroupBox1(new QGroupBox(this)), mode_(mode) {
    setObjectName("Tab2");
    setWindowTitle(qText(zygora::genotypeTableTitle));
    placeFrame(*this, {QPoint(387, 0), QSize(386, 556)});
    QFont windowFont = font();
    windowFont.setPixelSize(13);
    setFont(windowFont);

    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(32, 8, 313, 465);
    // Reparenting moves a widget to its new parent's origin, so the geometry is set afterwards, in
    // the box's coordinates: (32, 16) here is (64, 24) in the window.
    heading()->setParent(GroupBox1);
    heading()->setGeometry(32, 16, 234, 16);
    heading()->setAlignment(Qt::AlignCenter);
    QFont condensed("DejaVu Sans Condensed"); // the heading fits its label whole
    condensed.setPixelSize(13);
    heading()->setFont(condensed);
    lineList()->setParent(GroupBox1);
    lineList()->setGeometry(16, 40, 281, 409);
    closeButton()->setGeometry(145, 488, 89, 33);
    setHeading();
}

void TTab2::AddLine(std::int32_t generation, std::int32_t countAA, std::int32_t countAB,
                    std::int32_t countBB) {
    // The mode may have changed since the last line; heading and spoken line must agree.
    setHeading();
    appendLine(zygora::genotypeTableLine(generation, countAA, countAB, countBB),
               zygora::genotypeTableSpokenLine(generation, countAA, countAB, countBB, mode_));
}

void TTab2::setHeading() {
    heading()->setText(qText(zygora::genotypeTableHeading(mode_)));
}
