#pragma once

#include "core/simulation/run_state.h"
#include "desktop/tables/table_window.h"

#include <cstdint>

class QGroupBox;

// The table of the genotype counts of a run; its heading follows the inheritance mode.
class TTab2 : public TableWindow {
    Q_OBJECT

public:
    TTab2(const zygora::InheritanceMode &mode, QWidget *parent);

    void AddLine(std::int32_t generation, std::int32_t countAA, std::int32_t countAB,
                 std::int32_t countBB);

private:
    void setHeading();

    QGroupBox *GroupBox1; // the box around heading and list

    const zygora::InheritanceMode &mode_;
};
