#pragma once

#include "monkey_random.h"

#include <QStringList>
#include <QTemporaryDir>

// The files a monkey chooses in the file dialogs: start-value and chart style files, valid,
// holding unsafe values, of random bytes, cut short or too long, under names with and
// without the usual extension, in a temporary folder; and paths that lead nowhere.
class MonkeyFiles {
public:
    explicit MonkeyFiles(MonkeyRandom &random);

    bool isValid() const { return folder_.isValid(); }

    // A path for an open dialog: mostly one of the files, else the folder or a missing file.
    QString pathToOpen(MonkeyRandom &random) const;

    // A path for a save dialog: an existing file, a new name, or one in a missing folder.
    QString pathToSave(MonkeyRandom &random);

private:
    void add(const QString &name, const QByteArray &bytes);

    QTemporaryDir folder_;
    QStringList files_;
    int newNames_ = 0;
};
