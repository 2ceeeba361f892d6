/*
 * Counts a break down from the moment start() reads the clock. The timer only tells the view to
 * read again: the time left is worked out from the clock on each read, so late or lost ticks add
 * no drift.
 */
#include "pause_block_model.h"

#include "model/localization.h"
#include "model/model_context.h"
#include "model/study_session.h"

PauseBlockModel::PauseBlockModel(QObject* parent) : ScreenModel(parent) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &PauseBlockModel::refresh);
}

void PauseBlockModel::setBlockID(double id) {
    if (qint64(id) == m_blockID) return;
    m_blockID = qint64(id);
    emit inputsChanged();
    emit tick();
}

void PauseBlockModel::start() {
    m_start = m_clock();
    m_timer.start();
    emit tick();
}

double PauseBlockModel::totalSeconds() const {
    const StudyBlock* block = store() && m_blockID ? store()->byID<StudyBlock>(m_blockID) : nullptr;
    // An unknown block counts as a break of no length, so over() is true at once.
    return block ? double(block->minutes()) * 60 : 0;
}

double PauseBlockModel::remaining() const {
    const double elapsed = m_start.isValid() ? double(m_start.msecsTo(m_clock())) / 1000 : 0;
    return std::max(0.0, totalSeconds() - elapsed);
}

QString PauseBlockModel::countdownText() const {
    // Fractions of a second are cut off: 125.4 seconds left gives 125 and shows "2:05".
    const auto seconds = qint64(remaining());
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

double PauseBlockModel::passed() const {
    const double total = totalSeconds();
    return total > 0 ? 1 - remaining() / total : 0;
}

QString PauseBlockModel::advice() const {
    return over() ? localizedText("Break's over.")
                  : localizedText("Stand up, drink water, look at something far away. No phone.");
}
