#pragma once

#include "core/appearance/chart_style.h"
#include "core/appearance/style_rows.h"
#include "core/simulation/run_state.h"
#include "desktop/canvas/qt_color.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <cstdint>

class PreviewPicture;
class QColorDialog;
class QLineEdit;
class QPushButton;
class SpinButton;

// The dialog "Einstellungen": colours and curve widths of the charts. It works on a copy of the
// chart style, taken at every opening; only "OK" puts the copy into effect.
class TEinstellungen : public QDialog {
    Q_OBJECT

public:
    TEinstellungen(zygora::ChartStyle &style, const zygora::InheritanceMode &mode,
                   QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct RowControls {
        QPushButton *colourButton = nullptr;
        PreviewPicture *preview = nullptr;
        QLineEdit *widthField = nullptr;  // curve rows only
        SpinButton *spinButton = nullptr; // curve rows only
    };

    void addRow(int row);
    void FormActivate();
    void BitBtnClick(int row);
    void SpinButtonUpClick(int row);
    void SpinButtonDownClick(int row);
    void OKBtnClick();

    void setWidth(int row, std::int32_t width);
    void showWidth(int row);
    void drawPreview(int row);
    QColorDialog &colourChooser();
    // chart_style_dialog_accessibility.cpp
    void nameRowForScreenReaders(int row);
    void describePreview(int row);

    zygora::ChartStyle &style_;
    const zygora::InheritanceMode &mode_;
    zygora::ChartStyle working_;
    std::array<RowControls, zygora::styleRowCount> rows_;
    QColorDialog *ColorDialog1 = nullptr;
    QColor lastConfirmedColour_ = zygora::toQColor(zygora::firstChooserColor);
};
