#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace zygora {

// Runs `work` on a thread of its own while the program stays responsive. User input waits for
// the first 100 ms; work that takes longer shows a progress dialog ("BackgroundProgress") with
// `label` and "Abbrechen", modal to `parent`'s window. True once the work has ended, false when
// the user cancelled: the work then runs to its end unseen. It must therefore own all it reads.
bool runInBackground(QWidget *parent, const QString &label, std::function<void()> work);

// The result of `work` run as above, or none when the user cancelled.
template <typename Result>
std::optional<Result> computeInBackground(QWidget *parent, const QString &label,
                                          std::function<Result()> work) {
    auto result = std::make_shared<std::optional<Result>>();
    if (!runInBackground(parent, label, [result, work = std::move(work)] { *result = work(); }))
        return std::nullopt;
    return std::move(*result);
}

} // namespace zygora
