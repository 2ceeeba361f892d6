#pragma once
// What the subject screens' model tests share: a store file of their own
// (autosave off, so each test saves where the screen would), the window state
// and context over it, models started on it, and the file read afresh.
#include "model/model_context.h"
#include "shell/screen_context.h"

#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

class SubjectStoreTest : public QObject {
protected:
    QTemporaryDir dir;
    std::unique_ptr<ModelContext> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ScreenContext> context;

    QString storePath() const { return dir.filePath(QStringLiteral("study.store")); }
    // A fresh store file; the context gets the launch `arguments` (program first).
    void openStore(const QStringList& arguments = {}) {
        QFile::remove(storePath());
        store = ModelContext::open(storePath());
        store->setAutosaveEnabled(false);
        state = std::make_unique<AppState>();
        context = std::make_unique<ScreenContext>(store.get(), state.get(), nullptr, arguments);
    }
    void closeStore() {
        context.reset();
        state.reset();
        store.reset();
    }
    template <class M>
    std::unique_ptr<M> started() {
        auto m = std::make_unique<M>();
        m->startWith(context.get());
        return m;
    }
    // The file read afresh, as the next launch would.
    std::unique_ptr<ModelContext> reopened() { return ModelContext::open(storePath()); }
};
