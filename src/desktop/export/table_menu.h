#pragma once

#include "core/export/table_text.h"
#include "core/simulation/run_state.h"
#include "desktop/export/export_saving.h"
#include "desktop/export/spreadsheet_format.h"

#include <QObject>

#include <functional>

class QMenu;
class QPagedPaintDevice;
class TableWindow;

namespace zygora {

// The context menu of a table window's list: copies the run's table for a spreadsheet, saves
// it as CSV and prints it. The table starts at generation 0.
class TableMenu : public QObject {
    Q_OBJECT

public:
    // `startValueFile` gives the path of the run's start-value file, or an empty one; a saved
    // table is named after it, or after the window's title while there is none.
    TableMenu(TableWindow &window, TableKind kind, const RunState &run, ExportFolder &folder,
              std::function<QString()> startValueFile);

    // The menu as a right-click on the list opens it, owned by `parent`.
    QMenu *createMenu(QWidget *parent);

    // The table as text for a spreadsheet in the given format.
    QString spreadsheetText(const SpreadsheetFormat &format) const;
    // The table as printed pages, the title and header row on each; false when the printer
    // cannot be painted on.
    bool printTable(QPagedPaintDevice &pages) const;

public slots:
    void copyTable();
    void saveTable();
    void printWithDialog();
    void previewPrint();

private:
    TableWindow &window_;
    TableKind kind_;
    const RunState &run_;
    ExportSaving saving_;
};

} // namespace zygora
