#include "desktop/export/table_menu.h"

#include "core/export/chart_caption.h"
#include "desktop/export/print_dialogs.h"
#include "desktop/tables/table_window.h"
#include "desktop/widgets/qt_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>
#include <QTextDocument>

namespace zygora {

namespace {

const ExportFileType csvFile{QStringLiteral("SaveTableCsvDialog"),
                             QStringLiteral("CSV-Tabelle (*.csv)"), QStringLiteral("csv")};

// Frequencies on paper as the table window lists them: three decimals, a decimal point.
constexpr NumberStyle printedNumbers{".", 3};

QString htmlRow(const std::vector<std::string> &cells, const QString &tag) {
    QString row = QStringLiteral("<tr>");
    for (const std::string &cell : cells)
        row += QStringLiteral("<%1 align=\"right\">%2</%1>").arg(tag, qText(cell).toHtmlEscaped());
    return row + QStringLiteral("</tr>");
}

} // namespace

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
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto addEntry = [menu](const char *name, const QString &caption) {
        QAction *entry = menu->addAction(caption);
        entry->setObjectName(name);
        return entry;
    };
    connect(addEntry("CopyTable", "Tabelle kopieren"), &QAction::triggered, this,
            &TableMenu::copyTable);
    connect(addEntry("SaveTableCsv", "Tabelle als CSV speichern ..."), &QAction::triggered, this,
            &TableMenu::saveTable);
    menu->addSeparator();
    connect(addEntry("PrintTable", "Tabelle drucken ..."), &QAction::triggered, this,
            &TableMenu::printWithDialog);
    connect(addEntry("PreviewTable", "Druckvorschau ..."), &QAction::triggered, this,
            &TableMenu::previewPrint);
    return menu;
}

QString TableMenu::spreadsheetText(const SpreadsheetFormat &format) const {
    return qText(zygora::spreadsheetText(kind_, run_.history, run_.startValues.generationCount,
                                         run_.mode, format));
}

void TableMenu::copyTable() {
    QGuiApplication::clipboard()->setText(spreadsheetText(clipboardFormat(QLocale())));
}

void TableMenu::saveTable() {
    saving_.save(csvFile, [text = spreadsheetText(csvFormat(QLocale())).toUtf8()] { return text; });
}

QString TableMenu::documentHtml() const {
    const TableCells cells = tableCells(kind_, run_.history, run_.startValues.generationCount,
                                        run_.mode, printedNumbers);
    QStringList phrases;
    for (const std::string &phrase : startValuePhrases(run_.startValues, run_.mode))
        phrases << qText(phrase);
    QString html = QStringLiteral("<h3>%1</h3><p>%2</p>")
                       .arg(window_.windowTitle().toHtmlEscaped(),
                            phrases.join(QStringLiteral("; ")).toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    html += htmlRow(cells.front(), QStringLiteral("th"));
    for (auto row = cells.begin() + 1; row != cells.end(); ++row)
        html += htmlRow(*row, QStringLiteral("td"));
    return html + QStringLiteral("</table>");
}

bool TableMenu::printTable(QPagedPaintDevice &pages) const {
    QTextDocument document;
    document.setHtml(documentHtml());
    document.print(&pages);
    const auto *printer = dynamic_cast<const QPrinter *>(&pages);
    return printer == nullptr || printer->printerState() != QPrinter::Error;
}

void TableMenu::printWithDialog() {
    zygora::printWithDialog(&window_, QPageLayout::Portrait,
                            [this](QPagedPaintDevice &pages) { return printTable(pages); });
}

void TableMenu::previewPrint() {
    zygora::previewPrint(&window_, QPageLayout::Portrait,
                         [this](QPagedPaintDevice &pages) { return printTable(pages); });
}

} // namespace zygora
