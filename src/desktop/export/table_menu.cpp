/*
 * Offers a table for copying, saving as CSV, printing and previewing, through a menu built at each
 * request. The outputs are generated from the run state when an entry is chosen, not read from the
 * window's cells. Copying and saving share one text function and differ in the format passed to
 * it, while printing and previewing share printTable.
 */
#include "desktop/export/table_menu.h"

#include "core/export/chart_caption.h"
#include "core/export/export_texts.h"
#include "desktop/export/print_dialogs.h"
#include "desktop/export/table_printout.h"
#include "desktop/tables/table_window.h"
#include "desktop/widgets/qt_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>

#include <string_view>

namespace zygora {

namespace {

const ExportFileType csvFile{QStringLiteral("SaveTableCsvDialog"),
                             QStringLiteral("CSV-Tabelle (*.csv)"), QStringLiteral("csv")};

// Frequencies on paper as the table window lists them: three decimals, a decimal point.
constexpr NumberStyle printedNumbers{".", 3};

} // namespace

// As a child of the window, this object is deleted with it. The window's title is read once here
// as the fallback file name, whereas printTable reads it afresh for each printout.
TableMenu::TableMenu(TableWindow &window, TableKind kind, const RunState &run, ExportFolder &folder,
                     std::function<QString()> startValueFile)
    : QObject(&window), window_(window), kind_(kind), run_(run),
      saving_(&window, folder, startValueFileOr(std::move(startValueFile), window.windowTitle())) {
    setObjectName("TableMenu");
    connect(&window_, &TableWindow::linesMenuRequested, this,
            [this](QPoint globalPosition) { createMenu(&window_)->popup(globalPosition); });
}

QMenu *TableMenu::createMenu(QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->setObjectName("TableContextMenu");
    // A new menu is built for each request, so a closed one deletes itself, together with the
    // entries it created.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto addEntry = [menu](const char *name, std::string_view caption) {
        QAction *entry = menu->addAction(qText(caption));
        entry->setObjectName(name);
        return entry;
    };
    connect(addEntry("CopyTable", copyTableEntry), &QAction::triggered, this,
            &TableMenu::copyTable);
    connect(addEntry("SaveTableCsv", saveCsvTableEntry), &QAction::triggered, this,
            &TableMenu::saveTable);
    menu->addSeparator();
    connect(addEntry("PrintTable", printTableEntry), &QAction::triggered, this,
            &TableMenu::printWithDialog);
    connect(addEntry("PreviewTable", printPreviewEntry), &QAction::triggered, this,
            &TableMenu::previewPrint);
    return menu;
}

QString TableMenu::spreadsheetText(const SpreadsheetFormat &format) const {
    // The qualification selects the core's free function; the bare name would find this member
    // instead.
    return qText(zygora::spreadsheetText(kind_, run_.history, run_.startValues.generationCount,
                                         run_.mode, format));
}

void TableMenu::copyTable() {
    // A default QLocale is the application's locale, so the decimal sign is the one set for the
    // program.
    QGuiApplication::clipboard()->setText(spreadsheetText(clipboardFormat(QLocale())));
}

void TableMenu::saveTable() {
    // The text is made here, before the dialog opens, and the function owns the finished bytes. It
    // runs in the background, where reading the run state could collide with a change to it.
    saving_.save(csvFile, [text = spreadsheetText(csvFormat(QLocale())).toUtf8()] { return text; });
}

// The table's title, the start values joined to one line and the cells are gathered anew on each
// call, because a preview can ask for its pages several times.
bool TableMenu::printTable(QPagedPaintDevice &pages) const {
    QStringList phrases;
    for (const std::string &phrase : startValuePhrases(run_.startValues, run_.mode))
        phrases << qText(phrase);
    const TablePrintout printout{window_.windowTitle(), phrases.join(QStringLiteral("; ")),
                                 tableCells(kind_, run_.history, run_.startValues.generationCount,
                                            run_.mode, printedNumbers)};
    const bool printed = printTablePages(pages, printout);
    // A printer can be in an error state although the painting reported success, so its state is
    // checked as well. For a PDF writer the cast gives null, and the painting's result alone
    // decides.
    const auto *printer = dynamic_cast<const QPrinter *>(&pages);
    return printed && (printer == nullptr || printer->printerState() != QPrinter::Error);
}

void TableMenu::printWithDialog() {
    // Qualified because this member has the same name as the free function. That function runs its
    // dialog and the job before it returns, so the captured `this` is not kept beyond the call.
    zygora::printWithDialog(&window_, QPageLayout::Portrait,
                            [this](QPagedPaintDevice &pages) { return printTable(pages); });
}

void TableMenu::previewPrint() {
    zygora::previewPrint(&window_, QPageLayout::Portrait,
                         [this](QPagedPaintDevice &pages) { return printTable(pages); });
}

} // namespace zygora
