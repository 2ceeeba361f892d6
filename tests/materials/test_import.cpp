// Importing dropped files and folders: the material folder, the listing of a
// folder tree and the import into a subject of a real store.

#include "model/private_files.h"
#include "materials/import.h"
#include "materials/material_folder.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/subject.h"

#include "../ai/await_task.h"
#include "fixtures.h"
#include "samples.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Imports files from a drop folder into a subject of an in-memory store and checks the materials,
// their copies on disk and the reported progress. Tests create files with write(), run
// importMaterials through import() or directly, and then compare the returned materials with
// copiesInFolder(). The data folder is redirected once, before the first test; init() then gives
// every test an empty material folder, a new store and a new subject, and cleanup() empties the
// drop folder. Folder listing, name shortening, links, cancelling and failed copies each have
// tests of their own.
const QByteArray kLecture =
    "Entropy measures how many microscopic arrangements fit one macroscopic state. In an isolated "
    "system it never decreases, which is the second law of thermodynamics. Heat flows from hot to cold "
    "bodies because that direction raises the total entropy, and engines can never turn all heat into work.";

// Holds the arguments of one progress call, so that a test can compare the whole sequence after
// the import has ended.
struct Progress {
    int number;
    int total;
    QString fileName;
};

// Joins folder and file name with a bar, so one comparison covers both. A file dropped by itself
// has no folder and gives "|pack.zip".
QStringList namesOf(const QList<FileEntry>& entries)
{
    QStringList out;
    for (const FileEntry& entry : entries)
        out.append(entry.folder + QLatin1Char('|') + entry.url.fileName());
    return out;
}

}  // namespace

class ImportTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_data;  // stands in for $XDG_DATA_HOME
    QTemporaryDir m_drop;  // the files the student drops
    // Replaced before every test by init(), together with m_subject, so pointers to materials must
    // not be kept from one test to the next.
    std::unique_ptr<ModelContext> m_context;
    Subject* m_subject = nullptr;

    QString dropPath(const QString& relative) const { return m_drop.filePath(relative); }

    // Parent folders are made first, so a test can name a nested file straight away. A failing
    // QVERIFY returns from this helper only: the test is marked as failed, but its body goes on.
    void write(const QString& relative, const QByteArray& bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(dropPath(relative)).path()));
        QVERIFY(Fixtures::writeFile(dropPath(relative), bytes));
    }

    // Turns names relative to the drop folder into local file URLs and waits until the import is
    // done. Without a progress list the callback stays empty, so the import is also run with no
    // one listening. The list is captured as a pointer, which holds because the wait ends before
    // this returns.
    QList<Material*> import(const QStringList& relatives, QList<Progress>* progress = nullptr)
    {
        QList<QUrl> urls;
        for (const QString& relative : relatives)
            urls.append(QUrl::fromLocalFile(dropPath(relative)));
        ImportProgress report;
        if (progress)
            report = [progress](int n, int total, const QString& name) { progress->append({n, total, name}); };
        return awaitTask(importMaterials(urls, *m_subject, *m_context, report));
    }

    // Folders are listed too, because the copy of an .rtfd package is itself a folder. The result
    // is sorted by name, so a list compared with it has to be sorted as well.
    static QStringList copiesInFolder()
    {
        return QDir(materialFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid() && m_drop.isValid());
        // Has to happen before init() asks for the material folder, since init() deletes that
        // folder with everything in it. Without the redirection this would be the folder in the
        // user's own data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }

    void init()
    {
        // Runs before each test and before each data row, so counts of copies start from zero.
        QDir(materialFolder()).removeRecursively();
        m_context = ModelContext::openInMemory();
        // With autosave off, a later !hasChanges() shows that the import saved its own work.
        m_context->setAutosaveEnabled(false);
        m_subject = m_context->insert(new Subject(QStringLiteral("Physics")));
    }

    void cleanup()
    {
        // The folder is made again under the same path, because m_drop lives on and the next test
        // writes into it.
        QDir(m_drop.path()).removeRecursively();
        QDir().mkpath(m_drop.path());
    }

    void materialFolderFollowsLaunchMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("testFolder");
        QTest::newRow("normal run") << QStringList{"tolvi-study"} << false;
        QTest::newRow("demo") << QStringList{"tolvi-study", "--demo"} << true;
        QTest::newRow("import self-test") << QStringList{"tolvi-study", "--selftest-import", "/x"} << true;
        // Only the whole argument "--demo" counts, so a longer switch that begins with it stays
        // with the normal folder.
        QTest::newRow("a switch that only starts like demo") << QStringList{"tolvi-study", "--demo-site"} << false;
    }

    void materialFolderFollowsLaunchMode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, testFolder);
        const QString folder = materialFolder(arguments);
        const QString expected = testFolder ? privateTempFolder(QStringLiteral("tolvi-study-test")) + "/Material"
                                            : m_data.filePath(QStringLiteral("Tolvi Study/Material"));
        QCOMPARE(folder, expected);
        // Asking for the path must also leave a folder there, in both launch modes.
        QVERIFY(QFileInfo(folder).isDir());
    }

    void pickersOfferTheCourseFileTypes()
    {
        const QStringList& types = importableTypes();
        QCOMPARE(types.mid(0, 5), (QStringList{"inode/directory", "application/pdf", "text/plain", "application/rtf",
                                               "text/html"}));
        // The general binary type has a fixed place: behind the image and video types, and before
        // text/markdown.
        const qsizetype data = types.indexOf(QStringLiteral("application/octet-stream"));
        QVERIFY(data > types.indexOf(QStringLiteral("image/png")));
        QVERIFY(data > types.indexOf(QStringLiteral("video/mp4")));
        QVERIFY(data < types.indexOf(QStringLiteral("text/markdown")));
        // Several file types could lead to plain text, but it may be offered only once.
        QCOMPARE(types.count(QStringLiteral("text/plain")), 1);
        for (const char* pattern : {"*.pdf", "*.txt", "*.md", "*.docx", "*.pptx", "*.key", "*.png", "*.mp3", "*.mp4"})
            QVERIFY2(importablePatterns().contains(QLatin1String(pattern)), pattern);
    }

    void expandFoldersListsFilesInFileManagerOrder()
    {
        for (const char* name : {"Course/lecture 10.txt", "Course/Lecture 2.txt", "Course/b.txt", "Course/Week 1/a.txt",
                                 "Course/.hidden.txt", "Course/~$Notes.docx", "Course/old.zip", "Course/desktop.ini",
                                 "Course/.git/config", "Course/Notes.rtfd/TXT.rtf", "Course/Notes.rtfd/pic.png",
                                 ".profile.txt", "pack.zip"})
            write(QLatin1String(name), "x");
        // A link back to its own folder must not make the walk endless.
        QVERIFY(QFile::link(dropPath("Course"), dropPath("Course/Week 1/loop")));

        // The folder is given first, yet the two loose files lead the expected list. missing.txt
        // doesn't exist and gives no entry.
        const QList<FileEntry> entries = expandFolders(
            {QUrl::fromLocalFile(dropPath("Course")), QUrl::fromLocalFile(dropPath(".profile.txt")),
             QUrl::fromLocalFile(dropPath("pack.zip")), QUrl::fromLocalFile(dropPath("missing.txt"))});

        // Files dropped by themselves are taken whatever their name; inside a
        // folder hidden files, lock files and skipped types are passed over.
        QCOMPARE(namesOf(entries), (QStringList{"|.profile.txt", "|pack.zip", "Course|b.txt", "Course|Lecture 2.txt",
                                                "Course|lecture 10.txt", "Course|Notes.rtfd", "Course/Week 1|a.txt"}));
        // An .rtfd package is a single entry that points at the folder itself; its TXT.rtf and
        // picture are not listed separately.
        QCOMPARE(entries[5].url.toLocalFile(), dropPath("Course/Notes.rtfd"));
        QVERIFY(expandFolders({}).isEmpty());
    }

    void importReadsFilesOfADroppedFolder()
    {
        write("Course/Lecture 1.txt", kLecture);
        write("Course/Recap.txt", kLecture);  // the same text again
        write("Course/empty a.txt", "");
        write("Course/empty b.txt", "");
        write("Course/broken.pdf", "%PDF-1.4 this is not really a PDF");
        write("Course/.hidden.txt", "secret");
        write("Course/Exams/Exam 2023.txt", "Question 1 (4 points) Define entropy.");
        write("Course/Answers/Exam 2023 answers.txt", "Entropy counts microstates.");
        write("Course/Summary.rtfd/TXT.rtf", Samples::kRtf);
        QVERIFY(Fixtures::writeZip(dropPath("Course/Notes.docx"), {{"word/document.xml", Samples::kDocumentXml}}));

        QList<Progress> progress;
        const QList<Material*> imported = import({"Course"}, &progress);

        // Progress counts every file found, the duplicate too, before it is read.
        const QStringList order{"Exam 2023 answers.txt", "broken.pdf", "empty a.txt", "empty b.txt",
                                "Exam 2023.txt",         "Lecture 1.txt", "Notes.docx",  "Recap.txt",
                                "Summary.rtfd"};
        // Nine files are reported although eight are imported. The sizes are compared first
        // because the loop below indexes both lists.
        QCOMPARE(progress.size(), order.size());
        for (int i = 0; i < progress.size(); ++i) {
            QCOMPARE(progress[i].number, i + 1);
            QCOMPARE(progress[i].total, int(order.size()));
            QCOMPARE(progress[i].fileName, order[i]);
        }

        // What can't be derived from the file name list, one row for each imported material in
        // import order.
        struct Expected {
            const char* folder;
            const char* status;
            MaterialKind kind;
        };
        // Recap.txt repeats Lecture 1.txt and is left out; the two empty files both stay.
        const QList<Expected> expected{{"Course/Answers", "extracted", MaterialKind::answerKey},
                                       {"Course", "failed", MaterialKind::lectureNotes},
                                       {"Course", "extracted", MaterialKind::lectureNotes},
                                       {"Course", "extracted", MaterialKind::lectureNotes},
                                       {"Course/Exams", "extracted", MaterialKind::practiceExam},
                                       {"Course", "extracted", MaterialKind::slides},
                                       {"Course", "extracted", MaterialKind::ownNotes},
                                       {"Course", "extracted", MaterialKind::summary}};
        QCOMPARE(imported.size(), expected.size());
        QStringList copies;
        for (int i = 0; i < imported.size(); ++i) {
            const Material& m = *imported[i];
            // Recap.txt stands at index 7 of the order and has no material. Materials 0 to 6
            // therefore match directly, and material 7 takes order[8], Summary.rtfd.
            const QString name = i < 7 ? order[i] : order[i + 1];
            QCOMPARE(m.filename(), name);
            QCOMPARE(m.folderPath(), QString::fromLatin1(expected[i].folder));
            QCOMPARE(m.status(), QString::fromLatin1(expected[i].status));
            QCOMPARE(m.kind(), expected[i].kind);
            QCOMPARE(m.weight(), defaultMaterialWeight(expected[i].kind));
            QCOMPARE(m.subject(), m_subject);
            QVERIFY(m.isInserted());
            // The id in front keeps copies of equally named files apart.
            QCOMPARE(m.storedPath(), materialFolder() + '/' + uuidText(m.id()) + '-' + name);
            QVERIFY(QFileInfo::exists(m.storedPath()));
            copies.append(QFileInfo(m.storedPath()).fileName());
            // Text that is empty after trimming gets no hash, so two empty files can't count as
            // duplicates of each other. The failed PDF falls under the same rule.
            QCOMPARE(m.contentHash(), m.extractedText().trimmed().isEmpty() ? QString() : sha256Hex(m.extractedText()));
        }
        QCOMPARE(imported[1]->error(),
                 QStringLiteral("This PDF couldn't be opened. It may be damaged or protected with a password."));
        QVERIFY(imported[1]->contentHash().isEmpty());
        QCOMPARE(imported[5]->extractedText(), QString::fromUtf8(kLecture));
        QVERIFY(imported[6]->extractedText().contains(QStringLiteral("Mitosis")));
        QVERIFY(imported[7]->extractedText().contains(QStringLiteral("au lait")));
        // The package is copied as a folder with its contents, and not just as the text taken from
        // it.
        QVERIFY(QFileInfo::exists(imported[7]->storedPath() + "/TXT.rtf"));

        // The duplicate's copy is gone: the folder holds exactly the materials' copies.
        copies.sort();
        // The copies were collected in import order and needed sorting to match the listing by
        // name.
        QCOMPARE(copiesInFolder(), copies);

        // The answers (index 0) and the exam (index 4) lie in different folders and are still
        // paired, with each pointing at the other.
        QCOMPARE(imported[0]->linkedMaterialID(), imported[4]->idText());
        QCOMPARE(imported[4]->linkedMaterialID(), imported[0]->idText());
        // The new subject had no language; the import filled it in from the texts.
        QCOMPARE(m_subject->language(), QStringLiteral("en"));
        QVERIFY(!m_context->hasChanges());
    }

    void importAgainAddsOnlyNewText()
    {
        // A language that is already set must survive the import of an English text.
        m_subject->setLanguage(QStringLiteral("nl"));
        write("Lecture 1.txt", kLecture);
        write("empty.txt", "");
        QCOMPARE(import({"Lecture 1.txt", "empty.txt"}).size(), 2);
        const QList<Material*> again = import({"Lecture 1.txt", "empty.txt"});

        // The known text is left out; an empty file is no copy of anything.
        QCOMPARE(again.size(), 1);
        QCOMPARE(again[0]->filename(), QStringLiteral("empty.txt"));
        QCOMPARE(again[0]->folderPath(), QString());
        // Two materials from the first import plus the second empty.txt. The repeated lecture
        // leaves neither a material nor a copy.
        QCOMPARE(m_subject->materials().size(), 3);
        QCOMPARE(copiesInFolder().size(), 3);
        QCOMPARE(m_subject->language(), QStringLiteral("nl"));
    }

    // A name that fits the file system on its own but not behind the copy's
    // id: the copy's name is shortened, keeping the id and the extension.
    void longNameIsShortenedForTheCopy_data()
    {
        QTest::addColumn<QString>("name");
        // 234 bytes fit into a 255-byte name, but not with an id and a hyphen in front.
        QTest::newRow("230 letters") << QString(230, QLatin1Char('n')) + QStringLiteral(".txt");
        // The tightest case: 219 bytes behind a 36-character UUID and a hyphen make 256, one too
        // many.
        QTest::newRow("219 bytes") << QString(215, QLatin1Char('n')) + QStringLiteral(".txt");
        // 120 letters of two bytes plus ".txt" are 244 bytes but only 124 characters, so a limit
        // counted in characters would miss it.
        QTest::newRow("two-byte letters") << QString(120, QChar(0x00E9)) + QStringLiteral(".txt");
        // Each emoji takes four bytes in UTF-8 and two QChars, so a careless cut could split one
        // in half.
        QTest::newRow("emoji") << QString::fromUtf8("😀").repeated(60) + QStringLiteral(".txt");
    }
    void longNameIsShortenedForTheCopy()
    {
        QFETCH(QString, name);
        write(name, kLecture);
        const QList<Material*> imported = import({name});
        QCOMPARE(imported.size(), 1);
        QCOMPARE(imported[0]->status(), QStringLiteral("extracted"));
        // Only the copy is shortened; the material keeps the full name.
        QCOMPARE(imported[0]->filename(), name);
        const QString copy = QFileInfo(imported[0]->storedPath()).fileName();
        // The limit is checked on the encoded name, since the file system counts bytes.
        QVERIFY(QFile::encodeName(copy).size() <= 255);
        QVERIFY(copy.startsWith(imported[0]->idText() + QLatin1Char('-')));
        QVERIFY(copy.endsWith(QStringLiteral(".txt")));
        // A replacement character would show that the cut went through the middle of a letter.
        QVERIFY(!copy.contains(QChar::ReplacementCharacter));
        QCOMPARE(copiesInFolder(), QStringList{copy});
    }

    void copyThatFailsMarksMaterialFailed()
    {
        // A file where the material folder should be: no copy can be made.
        const QString folder = materialFolder();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(Fixtures::writeFile(folder, "not a folder"));
        write(QStringLiteral("notes.txt"), kLecture);
        const QList<Material*> imported = import({QStringLiteral("notes.txt")});
        // Removed before the checks, so that a failing check can't leave a plain file in the place
        // where later tests need a folder.
        QVERIFY(QFile::remove(folder));

        QCOMPARE(imported.size(), 1);
        QCOMPARE(imported[0]->status(), QStringLiteral("failed"));
        // Only the start is compared, because the reason after the colon is not fixed.
        QVERIFY2(imported[0]->error().startsWith(
                     QStringLiteral("The file couldn't be copied into the material folder: ")),
                 qPrintable(imported[0]->error()));
        // Without a copy nothing is read, so there is no text, no hash and no language for the
        // subject.
        QVERIFY(imported[0]->extractedText().isEmpty());
        QVERIFY(imported[0]->contentHash().isEmpty());
        QVERIFY(m_subject->language().isEmpty());
    }

    // Links inside a folder, to a file or a folder outside it, bring nothing
    // in; a link given directly is refused with the reason.
    void linksAreNotImported()
    {
        // A separate folder, so that the links really lead out of what was dropped.
        QTemporaryDir outside;
        QVERIFY(Fixtures::writeFile(outside.filePath(QStringLiteral("passwd")), "root:x:0:0:root:/root:/bin/bash\n"));
        QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("secrets"))));
        QVERIFY(Fixtures::writeFile(outside.filePath(QStringLiteral("secrets/key.txt")), "private key"));
        write(QStringLiteral("Course/lecture.txt"), kLecture);
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("passwd")), dropPath(QStringLiteral("Course/notes.txt"))));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("secrets")), dropPath(QStringLiteral("Course/Week 2"))));
        QVERIFY(QFile::link(outside.filePath(QStringLiteral("passwd")), dropPath(QStringLiteral("link.txt"))));

        QCOMPARE(namesOf(expandFolders({QUrl::fromLocalFile(dropPath(QStringLiteral("Course")))})),
                 QStringList{QStringLiteral("Course|lecture.txt")});
        const QList<Material*> fromFolder = import({QStringLiteral("Course")});
        QCOMPARE(fromFolder.size(), 1);
        QCOMPARE(fromFolder[0]->filename(), QStringLiteral("lecture.txt"));

        // One link to a file and one to a folder. Given directly, both become failed materials,
        // unlike links found while walking a folder, which are skipped silently.
        const QList<Material*> direct = import({QStringLiteral("link.txt"), QStringLiteral("Course/Week 2")});
        QCOMPARE(direct.size(), 2);
        for (const Material* material : direct) {
            QCOMPARE(material->status(), QStringLiteral("failed"));
            QCOMPARE(material->error(), linkRefusal());
            QVERIFY(material->extractedText().isEmpty());
        }
        // The one copy is lecture.txt from the folder import; the refused links added none.
        QCOMPARE(copiesInFolder().size(), 1);
    }

    // A cancel stops the file being read (its copy goes too) and keeps,
    // pairs and saves the files finished before it.
    void cancelStopsTheCurrentFileAndKeepsWhatWasRead()
    {
        // Number 4 is left free for the PDF, which then sorts between the notes. The number added
        // to each text keeps the notes from being dropped as duplicates.
        for (const int i : {1, 2, 3, 5, 6})
            write(QStringLiteral("Course/Note %1.txt").arg(i), kLecture + " Note " + QByteArray::number(i));
        QList<Fixtures::PdfPage> scans;
        // Forty pages make the reading slow enough to be still running when the cancel arrives.
        for (int i = 1; i <= 40; ++i)
            scans << Fixtures::PdfPage{{QStringLiteral("SCANNED PAGE %1").arg(i)}, true};
        Fixtures::writePdf(dropPath(QStringLiteral("Course/Note 4.pdf")), scans);

        CancellationSource source;
        int reported = 0;
        ImportProgress report = [&](int number, int, const QString& name) {
            // Remembers the latest file reported, to show afterwards that the import got as far as
            // the scans.
            reported = number;
            // Cancelled once the scans are being read, from the thread that imports.
            if (name.endsWith(QLatin1String(".pdf")))
                QTimer::singleShot(300, [&source] { source.cancel(); });
        };
        bool cancelled = false;
        QElapsedTimer clock;
        clock.start();
        try {
            awaitTask(importMaterials({QUrl::fromLocalFile(dropPath("Course"))}, *m_subject, *m_context, report,
                                      source.token()));
        } catch (const CancelledError&) {
            cancelled = true;
        }
        QVERIFY(cancelled);
        // 40 scanned pages take far longer than this to recognise.
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        // Files after the scans may have started beside them; they are left out.
        QVERIFY(reported >= 4);
        const QList<Material*> kept = m_subject->materials();
        // Notes 1 to 3 were finished before the scans. Notes 5 and 6 must be missing even if they
        // had been read already.
        QCOMPARE(kept.size(), 3);
        QCOMPARE(kept.last()->filename(), QStringLiteral("Note 3.txt"));
        for (const Material* material : kept)
            QCOMPARE(material->status(), QStringLiteral("extracted"));
        QVERIFY(!m_context->hasChanges());
        // The copy of the interrupted PDF is gone, so only the three kept notes have one.
        QCOMPARE(copiesInFolder().size(), 3);
    }

    void nothingToImport()
    {
        QList<Progress> progress;
        QVERIFY(import({}, &progress).isEmpty());
        QVERIFY(import({"missing.txt"}, &progress).isEmpty());
        // A missing file is dropped while listing, so it is not reported as a file either.
        QVERIFY(progress.isEmpty());
        QVERIFY(m_subject->materials().isEmpty());
        QVERIFY(!m_context->hasChanges());  // the new subject was saved all the same
    }
};

QTEST_MAIN(ImportTest)
#include "test_import.moc"
