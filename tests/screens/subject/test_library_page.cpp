// The Library page's rules without a window: newest first, the viewer
// following the open document, saving and deleting with their failures said.
#include "screens/subject/library_page_model.h"
#include "support/test_stores.h"

#include "model/generated.h"
#include "model/model_context.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestLibraryPage : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelContext> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<ScreenContext> context;

    std::unique_ptr<LibraryPageModel> page() {
        auto m = std::make_unique<LibraryPageModel>();
        m->startWith(context.get());
        return m;
    }
    qint64 idAt(const LibraryPageModel& m, int row) {
        return m.documents()->index(row).data(RecordListModel::kIDRole).toLongLong();
    }

private slots:
    void init() {
        store = TestStores::demo(3);
        state = std::make_unique<AppState>();
        context = std::make_unique<ScreenContext>(store.get(), state.get(), nullptr);
    }

    void listsNewestFirstAndStartsOnlyWithAContext() {
        LibraryPageModel unstarted;
        unstarted.componentComplete();
        QVERIFY2(!unstarted.started() && !unstarted.documents(), "no context, no work");
        auto m = page();
        QCOMPARE(m->documents()->count(), 3);
        QCOMPARE(m->documents()->index(0).data(m->documents()->roleNames().key("title")).toString(),
                 QStringLiteral("Study notes 1"));
        QCOMPARE(m->documents()->index(0).data(m->documents()->roleNames().key("kindLabel")).toString(),
                 QStringLiteral("Summary"));
    }

    void viewerFollowsTheOpenDocument() {
        auto m = page();
        QSignalSpy opened(m.get(), &LibraryPageModel::openChanged);
        m->open(idAt(*m, 1));
        QVERIFY(m->viewerOpen());
        QCOMPARE(m->openTitle(), QStringLiteral("Study notes 2"));
        QCOMPARE(m->suggestedFileName(), QStringLiteral("Study notes 2.md"));
        m->open(idAt(*m, 1));
        QCOMPARE(opened.count(), 1);  // the same document again changes nothing
        // A document deleted elsewhere closes its viewer once the list follows.
        store->remove(store->byID<GeneratedDoc>(idAt(*m, 1)));
        store->save();
        QTRY_VERIFY(!m->viewerOpen());
        QCOMPARE(m->documents()->count(), 2);
    }

    void saveAndDeleteSayWhatHappened() {
        auto m = page();
        m->open(idAt(*m, 0));
        QTemporaryDir dir;
        QVERIFY(m->saveOpenAs(QUrl::fromLocalFile(dir.filePath("notes.md"))));
        QCOMPARE(state->toast(), QStringLiteral("Saved"));
        QFile saved(dir.filePath("notes.md"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("# Notes 1"));
        // A folder that is not there: the reason is shown, nothing is written.
        QVERIFY(!m->saveOpenAs(QUrl::fromLocalFile(dir.filePath("gone/notes.md"))));
        QVERIFY(state->toast() != QStringLiteral("Saved"));
        QVERIFY(!QFile::exists(dir.filePath("gone/notes.md")));
        m->deleteOpen();
        QVERIFY(!m->viewerOpen());
        QTRY_COMPARE(m->documents()->count(), 2);
    }

    void saveFolderExistsEvenWithoutADocumentsFolder() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const QString folder = LibraryPageModel::saveFolder();
        qputenv("HOME", oldHome);
        QVERIFY2(QDir(folder).exists(), qPrintable(folder));
    }
};

QTEST_MAIN(TestLibraryPage)
#include "test_library_page.moc"
