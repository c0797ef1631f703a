#pragma once

#include "desktop/tables/table_window.h"

#include <cstdint>

class QFrame;

// The table of the relative allele frequencies p and q of a run.
class TTab1 : public TableWindow {
    Q_OBJECT

public:
    explicit TTab1(QWidget *parent);

    void AddLine(std::int32_t generation, double frequencyA);

private:
    QFrame *Bevel1; // the sunken box around heading and list
};
