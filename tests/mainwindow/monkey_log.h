#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <utility>

// What a monkey run did, kind by kind, and the faults it met. With tracing on, every note is
// printed as it happens, its detail in place of its kind where it has one, so that the last
// lines before a crash tell what was done.
class MonkeyLog {
public:
    explicit MonkeyLog(bool trace) : trace_(trace) {}

    void note(const QString &kind, const QString &detail = {}) {
        ++counts_[kind];
        if (trace_)
            std::fprintf(stderr, "  %s\n", qPrintable(detail.isEmpty() ? kind : detail));
    }

    void fault(const QString &text) { faults_ << text; }

    QStringList takeFaults() { return std::exchange(faults_, {}); }

    QString summary() const {
        QStringList lines;
        for (auto it = counts_.cbegin(); it != counts_.cend(); ++it)
            lines << QString("%1 %2").arg(it.value(), 7).arg(it.key());
        return lines.join('\n');
    }

private:
    bool trace_;
    QMap<QString, int> counts_;
    QStringList faults_;
};
