/*
 * Keeps the Progress page's figures current: a follower watches the store, runs the derivation
 * with the store and the time it passes in, and hands the result to a second callback that
 * replaces the shown page and tells QML.
 */
#include "progress_page_model.h"

#include "progress_figures.h"

namespace {
const QStringList& watchedEntities() {
    static const QStringList names{QStringLiteral("Subject"),      QStringLiteral("Exam"),   QStringLiteral("Topic"),
                                   QStringLiteral("Concept"),      QStringLiteral("Flashcard"),
                                   QStringLiteral("StudySession"), QStringLiteral("Answer"), QStringLiteral("AIUsage")};
    return names;
}
} // namespace

ProgressPageModel::ProgressPageModel(QObject* parent)
    : ScreenModel(parent),
      m_follower(
          watchedEntities(),
          [](ModelContext& store, const QDateTime& now, const CancelToken&) {
              return std::any(ProgressFigures::page(store, now));
          },
          [this](std::any figures) {
              // The cast must name the very type packed above; any other would throw
              // std::bad_any_cast.
              m_page = std::any_cast<ProgressFigures::Page>(std::move(figures));
              emit figuresChanged();
          },
          nullptr) {}

void ProgressPageModel::start() { m_follower.follow(store()); }

void ProgressPageModel::refresh() { m_follower.refresh(); }

