#pragma once
// Figures of a page that follow its store: derived once per change of the
// records they show, never while the page paints. For a store file they are
// read on the store reading thread through a read-only context of its own,
// once the change is saved: one read at a time, and a change during a read
// cancels it (its figures are left out, the thread is free sooner) and reads
// once more after it, so a read's figures never replace those of a later
// change. A store in memory has no file to read beside it (its libraries are
// small): its figures are derived at once.
//
// The figures are plain values (no record in them) handed over as std::any;
// a page model casts them back to its own type in `show`.
//
// Figures are of a day: when the local date passes the one they were derived
// on (the window left open over midnight), they are derived again; so are
// they when the interface language in force changes (a session's language
// given back), as they hold texts.
#include "model/cancellation.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <any>
#include <functional>
#include <memory>

class ModelContext;

class StoreFollower : public QObject {
public:
    // Derives the figures of `store` at `now`. Runs on the reading thread with
    // a reader of its own, or on this thread with the store itself: it must
    // touch nothing but its arguments. A long derivation stops early once
    // `cancel` is cancelled (a later change supersedes it); what it returns
    // then is left out.
    using Derive = std::function<std::any(ModelContext& store, const QDateTime& now, const CancelToken& cancel)>;
    using Show = std::function<void(std::any figures)>;

    // Follows changes of the records named in `watched`.
    StoreFollower(QStringList watched, Derive derive, Show show, QObject* parent);
    ~StoreFollower() override;

    // Starts following `store` and derives the first figures.
    void follow(ModelContext* store);
    // Derives the figures again: at once for a store in memory, else by a read
    // of the file (one more after the running one).
    void refresh();
    // The figures shown already reflect a change made on this thread and
    // saved: a read begun before it is cancelled and never shows, and the
    // change's own notice reads again.
    void changeShown();

    // Whether the first figures have been shown.
    bool ready() const { return m_shown > 0; }
    // Whether figures are being read from the store file now.
    bool reading() const { return m_watcher != nullptr; }
    // Whether the figures shown are those of the store as it is: none is
    // being read, and no watched change waits for a read.
    bool upToDate() const { return m_shown > 0 && !m_watcher && !m_stale && !m_readAgain; }
    // How many times figures were shown (benchmarks and tests).
    int derivations() const { return m_shown; }
    // What the last figures took, in milliseconds: to derive (on the reading
    // thread for a store file), and to show on this thread.
    double lastDerivationMs() const { return m_derivationMs; }
    double lastApplyMs() const { return m_applyMs; }

    // Milliseconds from `now` to the next local midnight.
    static qint64 msToNextDay(const QDateTime& now);

private:
    struct Result {
        std::any figures;
        double ms = 0;
        bool failed = false;
        bool cancelled = false;
    };
    void read();
    void show(std::any figures, double derivationMs, const QDateTime& at);
    void watchTheDay();

    const QStringList m_watched;
    const Derive m_derive;
    const Show m_show;
    ModelContext* m_store = nullptr;
    int m_shown = 0;
    double m_derivationMs = 0, m_applyMs = 0;
    // A watched change not read yet, a change during the running read, and
    // which change each figures reflect.
    bool m_stale = false;
    bool m_readAgain = false;
    quint64 m_changes = 0;
    quint64 m_shownChange = 0;
    quint64 m_readingChange = 0;
    std::unique_ptr<QFutureWatcher<Result>> m_watcher;
    // The local date the shown figures were derived on, and the wait for the next.
    QDate m_day;
    QTimer m_dayTimer;
    // Cancels the running read.
    CancellationSource m_readCancel;
};
