/*
 * Hangs a submenu of guided experiments and two worksheet entries into a PictureMenu, in that
 * order. The entries hold no lesson state: choosing an experiment passes it to sources_.load, and
 * printing or saving asks sources_.worksheet for a fresh document each time. Both functions must
 * be set, since calling an empty std::function throws.
 */
#include "desktop/handout/lesson_menu.h"

#include "core/handout/handed_lesson.h"
#include "desktop/export/picture_menu.h"
#include "desktop/export/print_dialogs.h"
#include "desktop/widgets/qt_text.h"

#include <QAction>
#include <QMenu>
#include <QPagedPaintDevice>

namespace zygora {

const ExportFileType pdfWorksheetFile{QStringLiteral("SaveWorksheetPdfDialog"),
                                      QStringLiteral("PDF-Dokument (*.pdf)"),
                                      QStringLiteral("pdf")};

namespace {

QAction *entry(QObject *parent, const QString &name, std::string_view caption) {
    auto *action = new QAction(qText(caption), parent);
    action->setObjectName(name);
    return action;
}

} // namespace

LessonMenu::LessonMenu(PictureMenu &menu, Sources sources, ExportFolder &folder, QWidget *window)
    : QObject(window), window_(window), sources_(std::move(sources)),
      saving_(window, folder, [] { return qText(handout_texts::worksheetTitle); }) {
    auto *experiments = new QMenu(qText(handout_texts::experimentsHeading), window);
    experiments->setObjectName("Versuche");
    experiments->menuAction()->setObjectName("Versuche1");
    for (std::size_t i = 0; i < experiments_.size(); ++i) {
        // Object names count from 1, so the experiment at index 0 is "Versuch1".
        QAction *load = entry(experiments, QString("Versuch%1").arg(i + 1), experiments_[i].title);
        experiments->addAction(load);
        // The index is captured by value because the loop variable is gone when the entry is
        // chosen; experiments_ must therefore keep its order.
        connect(load, &QAction::triggered, this, [this, i] { sources_.load(experiments_[i]); });
    }
    menu.addGroupEntry(experiments->menuAction());

    QAction *print = entry(this, "Arbeitsblatt1", handout_texts::worksheetButton);
    connect(print, &QAction::triggered, this, &LessonMenu::printWorksheet);
    menu.addGroupEntry(print);
    QAction *save = entry(this, "ArbeitsblattPdf1", worksheetPdfEntry);
    connect(save, &QAction::triggered, this, &LessonMenu::saveWorksheet);
    menu.addGroupEntry(save);
}

void LessonMenu::printWorksheet() {
    const WorksheetDocument document = sources_.worksheet();
    // The callback refers to the local document, so it may run only until this method returns. The
    // qualified name reaches the free function, which the method of the same name hides.
    printWithDialog(window_, QPageLayout::Portrait, [&document](QPagedPaintDevice &pages) {
        return zygora::printWorksheet(pages, document);
    });
}

void LessonMenu::saveWorksheet() {
    // Here the callback owns its document, fetched before save() is called, so it does not depend
    // on this method's locals.
    saving_.save(pdfWorksheetFile,
                 [document = sources_.worksheet()] { return worksheetPdf(document); });
}

} // namespace zygora
