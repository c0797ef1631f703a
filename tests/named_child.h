#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The one child of `parent` with the Qt object name `name`, as tests reach the controls of a
// window. A name that is missing or taken twice ends the test at once: nothing after it could
// be trusted.
template <typename T>
T *child(const QObject *parent, const QString &name,
         Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    const QList<T *> found = parent->findChildren<T *>(name, options);
    if (found.size() != 1)
        qFatal("%s holds %d children named \"%s\" of the kind asked for, not one",
               qPrintable(parent->objectName()), static_cast<int>(found.size()), qPrintable(name));
    return found.first();
}
