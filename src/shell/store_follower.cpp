#include "shell/store_follower.h"

#include "shell/shell_log.h"

#include "model/clock.h"
#include "model/language_notice.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/store_snapshot.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

StoreFollower::StoreFollower(QStringList watched, Derive derive, Show show, QObject* parent)
    : QObject(parent), m_watched(std::move(watched)), m_derive(std::move(derive)), m_show(std::move(show)) {
    m_dayTimer.setSingleShot(true);
    m_dayTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_dayTimer, &QTimer::timeout, this, [this] {
        if (Clock::now().date() == m_day) return watchTheDay();
        qCDebug(lcShell) << "a new day: figures derived again";
        refresh();
    });
    // Figures hold texts: a session's language given back makes them again.
    connect(interfaceLanguageNotice(), &InterfaceLanguageNotice::changed, this, [this] {
        if (m_store) refresh();
    });
}

qint64 StoreFollower::msToNextDay(const QDateTime& now) {
    return std::max<qint64>(0, now.msecsTo(now.date().addDays(1).startOfDay()));
}

void StoreFollower::watchTheDay() {
    // A second past midnight, and at least every ten minutes: a machine that
    // slept does not count its sleep in a timer's wait.
    constexpr qint64 kMostMs = 10 * 60 * 1000;
    m_dayTimer.start(int(std::min(msToNextDay(Clock::now()) + 1000, kMostMs)));
}

StoreFollower::~StoreFollower() {
    m_readCancel.cancel();
    if (m_watcher) m_watcher->disconnect(this);
}

void StoreFollower::follow(ModelContext* store) {
    m_store = store;
    if (!store) return;
    connect(store, &ModelContext::changed, this, [this](const StoreChange& change) {
        if (std::none_of(m_watched.cbegin(), m_watched.cend(), [&](const QString& e) { return change.touches(e); }))
            return;
        if (m_store->path().isEmpty()) return refresh();
        // The file is read once the change is in it; a change saved already is read now.
        ++m_changes;
        m_stale = true;
        if (!m_store->hasChanges()) read();
    });
    connect(store, &ModelContext::saved, this, [this] {
        if (m_stale) read();
    });
    // A save that left a record pending still wrote the others.
    connect(store, &ModelContext::saveFailed, this, [this] {
        if (m_stale) read();
    });
    refresh();
}

void StoreFollower::refresh() {
    if (!m_store) return;
    if (!m_store->path().isEmpty()) {
        ++m_changes;
        m_stale = true;
        return read();
    }
    QElapsedTimer clock;
    clock.start();
    const QDateTime now = Clock::now();
    std::any figures = m_derive(*m_store, now, CancelToken());
    show(std::move(figures), clock.nsecsElapsed() / 1e6, now);
}

void StoreFollower::changeShown() {
    m_shownChange = ++m_changes;
    m_stale = true;
    if (m_watcher) m_readCancel.cancel();
}

void StoreFollower::read() {
    if (m_watcher) {
        // The running read is superseded: it stops where it can, and the
        // change is read once it has.
        m_readAgain = true;
        m_readCancel.cancel();
        return;
    }
    m_stale = false;
    m_readAgain = false;
    m_readingChange = m_changes;
    const QDateTime now = Clock::now();
    m_watcher = std::make_unique<QFutureWatcher<Result>>();
    connect(m_watcher.get(), &QFutureWatcherBase::finished, this, [this, now] {
        Result result = m_watcher->result();
        // Released later: this runs inside the watcher's own signal.
        m_watcher.release()->deleteLater();
        if (result.cancelled) {
            qCDebug(lcShell) << "a read superseded by a later change was cancelled";
        } else {
            if (result.failed) {
                // The reader could not open the file: derive here rather than show nothing.
                QElapsedTimer clock;
                clock.start();
                result.figures = m_derive(*m_store, now, CancelToken());
                result.ms = clock.nsecsElapsed() / 1e6;
            }
            if (m_readingChange >= m_shownChange) {
                m_shownChange = m_readingChange;
                show(std::move(result.figures), result.ms, now);
            } else {
                qCDebug(lcShell) << "figures read before a later change left out";
            }
        }
        if (m_readAgain || m_stale) read();
    });
    m_readCancel = CancellationSource();
    const CancelToken cancel = m_readCancel.token();
    m_watcher->setFuture(QtConcurrent::run(
        &storeReadingPool(), [derive = m_derive, path = m_store->path(), now, cancel] {
            Result out;
            if (cancel.isCancelled()) {
                out.cancelled = true;
                return out;
            }
            QElapsedTimer clock;
            clock.start();
            try {
                const auto reader = ModelContext::openReadOnly(path);
                out.figures = derive(*reader, now, cancel);
                out.cancelled = cancel.isCancelled();
            } catch (const CancelledError&) {
                out.cancelled = true;
            } catch (const StoreError& e) {
                qCWarning(lcShell) << "reading figures beside the store failed:" << e.message();
                out.failed = true;
            }
            out.ms = clock.nsecsElapsed() / 1e6;
            return out;
        }));
}

void StoreFollower::show(std::any figures, double derivationMs, const QDateTime& at) {
    m_day = at.date();
    watchTheDay();
    QElapsedTimer clock;
    clock.start();
    ++m_shown;
    m_derivationMs = derivationMs;
    m_show(std::move(figures));
    m_applyMs = clock.nsecsElapsed() / 1e6;
}
