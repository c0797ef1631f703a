// Files named when the program is started, as a file manager does for a start-value file.
#include "desktop/mainwindow/main_window.h"

#include "core/files/opened_file_kind.h"
#include "core/handout/handed_lesson.h"
#include "desktop/files/binary_file.h"
#include "desktop/files/file_error_box.h"
#include "desktop/files/system_file_name.h"

#include <QMessageBox>

#include <filesystem>

namespace {

// A name as a message shows it: of a very long one, its beginning and its end.
QString shownName(const QString &path) {
    constexpr qsizetype kept = 38;
    if (path.size() <= 2 * kept + 1)
        return path;
    return path.left(kept) + QStringLiteral("…") + path.right(kept);
}

QString unknownKindText(const QString &path) {
    return QStringLiteral("Diese Datei kann Zygora nicht laden:\n„%1“\n\n"
                          "Zygora lädt Startwerte (*.zgp) und Einstellungen der Schaubilder "
                          "(*.cfg).")
        .arg(shownName(path));
}

void tellOnlyTheFirstLoads(QWidget *parent, const QStringList &paths) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Zygora"),
                    QStringLiteral("Zygora lädt eine Datei auf einmal, die erste:\n„%1“\n\n"
                                   "Die übrigen %2 bleiben ungeladen.")
                        .arg(shownName(paths.first()))
                        .arg(paths.size() - 1),
                    QMessageBox::Ok, parent);
    box.exec();
}

// A name without either extension, as a file manager offers it, is judged by the content.
zygora::OpenedFileKind kindOf(const QString &path) {
    const auto byName = zygora::openedFileKind(path.toStdString());
    if (zygora::nameDecidesKind(path.toStdString()))
        return byName;
    const auto start = zygora::readFileStart(path, zygora::bytesToJudgeAFileBy);
    if (const auto *bytes = std::get_if<std::vector<std::uint8_t>>(&start))
        return zygora::openedFileKindOfContent(*bytes);
    return byName;
}

// A file that exists stays a file, whatever its name looks like.
bool isLinkArgument(const QString &argument) {
    std::error_code error;
    const bool exists = std::filesystem::exists(
        std::filesystem::path(zygora::systemFileName(argument).toStdString()), error);
    return !exists && zygora::looksLikeSetupLink(argument.toStdString());
}

} // namespace

void TForm1::openFiles(const QStringList &paths) {
    if (paths.isEmpty())
        return;
    if (paths.size() > 1)
        tellOnlyTheFirstLoads(this, paths);
    const QString &path = paths.first();
    if (isLinkArgument(path)) {
        openLink(path);
        return;
    }
    switch (kindOf(path)) {
    case zygora::OpenedFileKind::StartValues:
        openStartValueFile(path);
        return;
    case zygora::OpenedFileKind::ChartStyle:
        openChartStyleFile(path);
        return;
    case zygora::OpenedFileKind::Unknown:
        zygora::showFileErrorBox(this, unknownKindText(path));
        return;
    }
}
