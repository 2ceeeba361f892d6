// The materials card without a window: the rows' texts and badges, the
// course order of folders and files, the menu's changes (kept in the store
// file), the transcription editor's rules, adding files through the import
// job, and the paste sheet against a loopback web server.
#include "screens/subject/editor_paragraphs.h"
#include "screens/subject/material_texts.h"
#include "screens/subject/materials_card_model.h"
#include "screens/subject/paste_sheet_model.h"
#include "subject_store_test.h"

#include "materials/material_folder.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/subject.h"

#include <QDir>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {
// Answers each request with the response kept for its path.
class PageServer : public QTcpServer {
public:
    QHash<QByteArray, QByteArray> responses;
    PageServer() {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->peek(8192);
                    if (!request.contains("\r\n\r\n")) return;
                    socket->readAll();
                    socket->write(responses.value(request.split(' ').value(1)));
                    socket->disconnectFromHost();
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path)); }
};

QByteArray response(const QByteArray& status, const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

Material* addMaterial(ModelContext& store, Subject* s, const QString& name, const QString& folder = {},
                      const QString& kind = QStringLiteral("slides")) {
    auto* m = store.insert(new Material(name));
    m->setFolderPath(folder);
    m->setKindRaw(kind);
    m->setSubject(s);
    return m;
}

// A recording's transcript: utterances of varied lengths and endings joined
// by spaces, one paragraph.
QString transcript(int utterances) {
    static const char* const endings[] = {".", "?", "!", ",", ""};
    QStringList out;
    for (int i = 0; i < utterances; ++i)
        out << QStringLiteral("so the cell %1 divides%2%3").arg(i).arg(QString(i % 7 * 9, QLatin1Char('x')))
                   .arg(QLatin1String(endings[i % 5]));
    return out.join(QLatin1Char(' '));
}

QStringList rowNames(const MaterialRows& rows) {
    QStringList out;
    for (int r = 0; r < rows.count(); ++r) {
        const QModelIndex i = rows.index(r);
        const QString header = rows.data(i, MaterialRows::FolderHeaderRole).toBool()
                                   ? QStringLiteral("[%1 %2] ").arg(rows.data(i, MaterialRows::FolderCountRole).toInt())
                                         .arg(static_cast<Material*>(rows.recordAt(r))->folderPath())
                                   : QString();
        out << header + static_cast<Material*>(rows.recordAt(r))->filename();
    }
    return out;
}
} // namespace

class MaterialsCardTest : public SubjectStoreTest {
    Q_OBJECT
    Subject* subject = nullptr;

    std::unique_ptr<MaterialsCardModel> card() {
        auto m = started<MaterialsCardModel>();
        m->setSubjectIDNumber(double(subject->persistentID()));
        return m;
    }

private slots:
    void init() {
        openStore();
        subject = store->insert(new Subject(QStringLiteral("Biology")));
        store->save();
    }
    void cleanup() { closeStore(); }

    void detailLine_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("weight");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line");
        QTest::newRow("slide deck") << "slides" << 23400 << 31 << 1.5 << "" << "en_US" << "Slides · 23k characters · 31 pages · weight 1.5";
        QTest::newRow("999 characters") << "textbook" << 999 << 1 << 1.0 << "" << "en_US" << "Textbook · 999 characters";
        QTest::newRow("1000 characters") << "textbook" << 1000 << 1 << 1.0 << "" << "en_US" << "Textbook · 1k characters";
        QTest::newRow("1999 characters") << "textbook" << 1999 << 2 << 1.0 << "" << "en_US" << "Textbook · 1k characters · 2 pages";
        QTest::newRow("silent recording") << "audio" << 0 << 0 << 0.6 << "" << "en_US" << "Audio · weight 0.6";
        QTest::newRow("transcribed recording") << "audio" << 12 << 0 << 1.0 << "" << "en_US" << "Audio · 12 characters";
        QTest::newRow("empty notes") << "ownNotes" << 0 << 0 << 0.7 << "" << "en_US" << "Own notes · 0 characters · weight 0.7";
        QTest::newRow("linked") << "practiceExam" << 5000 << 4 << 1.5 << "key.pdf" << "en_US" << "Practice exam · linked to key.pdf · weight 1.5";
        QTest::newRow("decimal comma") << "summary" << 10 << 0 << 1.5 << "" << "de_DE" << "Summary · 10 characters · weight 1,5";
        QTest::newRow("unknown kind") << "poster" << 10 << 0 << 1.0 << "" << "en_US" << "Other · 10 characters";
    }
    void detailLine() {
        QFETCH(QString, kind);
        QFETCH(int, characters);
        QFETCH(int, pages);
        QFETCH(double, weight);
        QFETCH(QString, partner);
        QFETCH(QString, locale);
        QFETCH(QString, line);
        QCOMPARE(MaterialTexts::detailLine(kind, characters, pages, weight, partner, QLocale(locale)), line);
    }

    void statusBadge_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tone");
        QTest::newRow("imported") << "imported" << false << "Extracting" << "neutralStrong";
        QTest::newRow("extracted") << "extracted" << false << "Not mapped yet" << "neutralStrong";
        QTest::newRow("mapped") << "mapped" << false << "Mapped" << "success";
        QTest::newRow("failed") << "failed" << false << "Failed" << "plain";
        QTest::newRow("unknown") << "waiting" << false << "Extracting" << "neutralStrong";
        QTest::newRow("busy mapped") << "mapped" << true << "Reading…" << "neutralStrong";
    }
    void statusBadge() {
        QFETCH(QString, status);
        QFETCH(bool, busy);
        QFETCH(QString, text);
        QFETCH(QString, tone);
        QCOMPARE(MaterialTexts::statusBadge(status, busy), (MaterialTexts::Badge{text, tone}));
    }

    // Top-level files first without a header, then folders in file-manager
    // order; a file added later takes its place and its folder's count grows.
    void courseOrder() {
        for (const char* name : {"Week 10.pdf", "week 2.pdf", "Week 1.pdf"}) addMaterial(*store, subject, QString::fromUtf8(name), QStringLiteral("Lectures"));
        addMaterial(*store, subject, QStringLiteral("2021.pdf"), QStringLiteral("exams"));
        addMaterial(*store, subject, QStringLiteral("guide.pdf"));
        store->save();
        auto m = card();
        QCOMPARE(rowNames(*m->rows()), (QStringList{"guide.pdf", "[1 exams] 2021.pdf", "[3 Lectures] Week 1.pdf",
                                                    "week 2.pdf", "Week 10.pdf"}));
        QCOMPARE(m->countText(), QStringLiteral("5 files"));
        QVERIFY(m->rows()->data(m->rows()->index(0), MaterialRows::FirstSectionRole).toBool());

        addMaterial(*store, subject, QStringLiteral("Week 3.pdf"), QStringLiteral("Lectures"));
        QTRY_COMPARE(rowNames(*m->rows()), (QStringList{"guide.pdf", "[1 exams] 2021.pdf", "[4 Lectures] Week 1.pdf",
                                                    "week 2.pdf", "Week 3.pdf", "Week 10.pdf"}));
        QCOMPARE(MaterialsCardModel::countText(1), QStringLiteral("1 file"));
        QCOMPARE(MaterialsCardModel::countText(0), QStringLiteral("0 files"));
    }

    // The size comes from the file for stored texts and from memory once edited.
    void sizesFromTheStore() {
        Material* m = addMaterial(*store, subject, QStringLiteral("notes.txt"));
        m->setExtractedText(QString(1500, QLatin1Char('a')));
        store->save();
        const qint64 id = m->persistentID();
        closeStore();
        store = ModelContext::open(storePath());
        store->setAutosaveEnabled(false);
        state = std::make_unique<AppState>();
        context = std::make_unique<ScreenContext>(store.get(), state.get(), nullptr);
        subject = store->fetch<Subject>().first();
        auto model = card();
        const QModelIndex row = model->rows()->index(0);
        QCOMPARE(model->rows()->data(row, MaterialRows::DetailLineRole).toString(), QStringLiteral("Slides · 1k characters"));
        QCOMPARE(store->heldTextCount(), 0);   // read without loading the text
        model->openEditor(id);
        QTRY_VERIFY(!model->editorLoading());
        QCOMPARE(model->editorText(), QString(1500, QLatin1Char('a')));
        QCOMPARE(store->heldTextCount(), 0);   // the editor's text came from the file, beside the store
        QVERIFY(model->saveEditor(QStringLiteral("short")));
        QTRY_COMPARE(model->rows()->data(row, MaterialRows::DetailLineRole).toString(), QStringLiteral("Slides · 5 characters"));
    }

    void editorRules_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("storedCorrection");
        QTest::addColumn<QString>("statusAfter");
        QTest::newRow("mapped, edited") << "mapped" << "" << "fixed" << "fixed" << "extracted";
        QTest::newRow("mapped, unchanged") << "mapped" << "" << "read" << "" << "extracted";
        QTest::newRow("restored original") << "extracted" << "fixed" << "read" << "" << "extracted";
        QTest::newRow("emptied") << "extracted" << "fixed" << "" << "" << "extracted";
        QTest::newRow("failed, typed") << "failed" << "" << "typed " << "typed " << "extracted";
        QTest::newRow("imported keeps status") << "imported" << "" << "x" << "x" << "imported";
    }
    void editorRules() {
        QFETCH(QString, status);
        QFETCH(QString, corrected);
        QFETCH(QString, typed);
        QFETCH(QString, storedCorrection);
        QFETCH(QString, statusAfter);
        Material* m = addMaterial(*store, subject, QStringLiteral("a.pdf"));
        m->setExtractedText(QStringLiteral("read"));
        m->setCorrectedText(corrected);
        m->setStatus(status);
        store->save();
        auto model = card();
        model->openEditor(m->persistentID());
        QTRY_VERIFY(!model->editorLoading());
        QCOMPARE(model->editorText(), corrected.isEmpty() ? QStringLiteral("read") : corrected);
        QCOMPARE(model->originalText(), QStringLiteral("read"));
        QVERIFY(model->saveEditor(typed));
        QCOMPARE(model->editingIDNumber(), 0.0);
        auto file = reopened();
        const Material* saved = file->fetch<Material>().first();
        QCOMPARE(saved->correctedText(), storedCorrection);
        QCOMPARE(saved->extractedText(), QStringLiteral("read"));
        QCOMPARE(saved->status(), statusAfter);
    }

    // The text is read off the GUI thread: nothing can be saved over it until
    // it is there, a change not saved yet is shown as it is, and a read
    // overtaken by a close, another material or a removal shows nothing.
    void editorReading() {
        Material* a = addMaterial(*store, subject, QStringLiteral("a.pdf"));
        a->setExtractedText(QStringLiteral("read a"));
        Material* b = addMaterial(*store, subject, QStringLiteral("b.pdf"));
        b->setExtractedText(QStringLiteral("read b"));
        b->setCorrectedText(QStringLiteral("fixed b"));
        store->save();
        auto model = card();
        QSignalSpy texts(model.get(), &MaterialsCardModel::editorTextChanged);

        model->openEditor(a->persistentID());
        QVERIFY(model->editorLoading());
        QVERIFY(!model->saveEditor(QString()));   // an empty editor never replaces the text
        QCOMPARE(model->editingIDNumber(), double(a->persistentID()));
        QTRY_VERIFY(!model->editorLoading());
        QCOMPARE(model->editorText(), QStringLiteral("read a"));
        QCOMPARE(model->originalText(), QStringLiteral("read a"));
        QVERIFY(a->correctedText().isEmpty());

        // Overtaken reads: the last material opened is the one shown.
        model->openEditor(a->persistentID());
        model->openEditor(b->persistentID());
        QTRY_VERIFY(!model->editorLoading());
        QCOMPARE(model->editorText(), QStringLiteral("fixed b"));
        QCOMPARE(model->originalText(), QStringLiteral("read b"));
        model->openEditor(a->persistentID());
        model->closeEditor();
        QVERIFY(!model->editorLoading());
        texts.clear();
        QTest::qWait(100);
        QCOMPARE(texts.count(), 0);
        QVERIFY(model->editorText().isEmpty());

        // A material removed while its text is read closes the editor.
        model->openEditor(b->persistentID());
        store->remove(b);
        QTRY_VERIFY(!model->editorLoading());
        QCOMPARE(model->editingIDNumber(), 0.0);

        // Unsaved: the record's own text, at once.
        a->setCorrectedText(QStringLiteral("typed, not saved"));
        model->openEditor(a->persistentID());
        QVERIFY(!model->editorLoading());
        QCOMPARE(model->editorText(), QStringLiteral("typed, not saved"));
    }

    // Where a long paragraph is broken for the editor: after a sentence end
    // in reach, else at a space; short paragraphs and spaceless runs stay whole.
    void editorPieces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sentences");   // every break follows a sentence end
        QTest::addColumn<qsizetype>("longest");   // the longest piece allowed
        QTest::addColumn<int>("pieces");   // -1: as many as the pieces' lengths ask for
        QTest::newRow("transcript") << transcript(2500) << true << EditorParagraphs::kLongestPiece << -1;
        QTest::newRow("no sentence ends") << QStringLiteral("word ").repeated(800) << false
                                          << EditorParagraphs::kLongestPiece << -1;
        QTest::newRow("short paragraphs") << QStringList(8, transcript(60).left(1490)).join(QLatin1Char('\n')) << true
                                          << qsizetype(1490) << 8;
        QTest::newRow("just over the bound") << transcript(60).left(1600) << true << EditorParagraphs::kLongestPiece << 2;
        QTest::newRow("no spaces") << QString(5000, QLatin1Char('a')) << true << qsizetype(5000) << 1;
        QTest::newRow("long word first") << QString(1200, QLatin1Char('a')) + QStringLiteral(" word").repeated(300) << false
                                         << qsizetype(1200) << -1;
        QTest::newRow("spaces only at the start") << QStringLiteral("a b ") + QString(3000, QLatin1Char('a')) << false
                                                  << qsizetype(3004) << 1;
    }
    void editorPieces() {
        QFETCH(QString, text);
        QFETCH(bool, sentences);
        QFETCH(qsizetype, longest);
        QFETCH(int, pieces);
        const QList<qsizetype> breaks = EditorParagraphs::breaks(text);
        QString shown = text;
        for (qsizetype at : breaks) {
            QCOMPARE(text.at(at), QLatin1Char(' '));
            if (sentences) QVERIFY2(QStringLiteral(".?!").contains(text.at(at - 1)), qPrintable(text.mid(at - 20, 40)));
            shown[at] = QLatin1Char('\n');
        }
        const QStringList shownPieces = shown.split(QLatin1Char('\n'));
        if (pieces >= 0) QCOMPARE(shownPieces.size(), pieces);
        for (qsizetype i = 0; i < shownPieces.size(); ++i) {
            QVERIFY2(shownPieces[i].size() <= longest, qPrintable(QString::number(shownPieces[i].size())));
            // Only the last piece of a paragraph may be short.
            if (pieces < 0 && i + 1 < shownPieces.size()) QVERIFY(shownPieces[i].size() >= EditorParagraphs::kShortestPiece);
        }
    }

    // A long transcript opens in pieces that an edit joins again (the editor
    // holds "\r\n" as one line break); restored and saved untouched it is the
    // read text again, byte for byte: no correction is kept.
    void editorLongText() {
        const QString read = transcript(2500) + QStringLiteral("\r\n") + transcript(300) + QStringLiteral("\u00a0end");
        Material* m = addMaterial(*store, subject, QStringLiteral("lecture.m4a"), {}, QStringLiteral("lectureRecording"));
        m->setExtractedText(read);
        m->setCorrectedText(QStringLiteral("fixed ") + read);
        store->save();
        auto model = card();
        model->openEditor(m->persistentID());
        QTRY_VERIFY(!model->editorLoading());
        QTextDocument document;
        model->fillEditor(&document, false);
        QTextCursor(&document).insertText(QStringLiteral("So, "));
        QCOMPARE(model->editedText(&document), QStringLiteral("So, fixed ") + QString(read).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        model->fillEditor(&document, true);
        QVERIFY(document.blockCount() > 60);
        for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
            QVERIFY2(b.length() <= EditorParagraphs::kLongestPiece + 1, qPrintable(QString::number(b.length())));
        QCOMPARE(model->editedText(&document), read);
        QVERIFY(model->saveEditor(model->editedText(&document)));
        QVERIFY(reopened()->fetch<Material>().first()->correctedText().isEmpty());
    }

    // The student's edits around the breaks: a break left in place is its
    // space again, one removed is gone, a line break typed is kept, and so is
    // a line break of the text that a deletion brings next to a removed break.
    void editorEdits_data() {
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("expected");   // the text with ⏎ for the second break's space
        QTest::newRow("untouched") << 0 << "⏎";
        QTest::newRow("typed inside a piece") << 1 << "⏎";
        QTest::newRow("typed on both sides of a break") << 2 << "A⏎B";
        QTest::newRow("break removed") << 3 << "";
        QTest::newRow("break removed, line break typed there") << 4 << "\n";
        QTest::newRow("line break typed before a break") << 5 << "\n⏎";
        QTest::newRow("piece deleted up to the next break") << 6 << "⏎";
        QTest::newRow("text replaced") << 7 << "";
        QTest::newRow("last piece deleted up to a real line break") << 8 << "";
        QTest::newRow("break removed, then undone") << 9 << "⏎";
        QTest::newRow("break removed, undone and redone") << 10 << "";
        QTest::newRow("piece removed, then undone") << 11 << "⏎";
        QTest::newRow("piece emptied, line break typed in it") << 12 << "";
    }
    void editorEdits() {
        QFETCH(int, edit);
        QFETCH(QString, expected);
        // Two long paragraphs; the second break closes the first one's second piece.
        const QString first = transcript(400);
        const QString text = first + QLatin1Char('\n') + transcript(400);
        const QList<qsizetype> breaks = EditorParagraphs::breaks(text);
        QVERIFY(breaks.size() > 4 && breaks[2] < first.size());
        const qsizetype at = breaks[1];
        QTextDocument document;
        EditorParagraphs paragraphs;
        paragraphs.fill(&document, text);
        QCOMPARE(document.blockCount(), breaks.size() + 2);
        QTextCursor cursor(&document);
        auto from = [&](qsizetype position) { cursor.setPosition(int(position)); return &cursor; };
        QString want = text.left(at) + expected.replace(QStringLiteral("⏎"), QStringLiteral(" ")) + text.mid(at + 1);
        switch (edit) {
        case 1:
            from(at - 50)->insertText(QStringLiteral("mitosis"));
            want = text.left(at - 50) + QStringLiteral("mitosis") + text.mid(at - 50);
            break;
        case 2:
            from(at + 1)->insertText(QStringLiteral("B"));
            from(at)->insertText(QStringLiteral("A"));
            break;
        case 3: from(at + 1)->deletePreviousChar(); break;
        case 4:
            from(at)->deleteChar();
            from(at)->insertBlock();
            break;
        case 5: from(at)->insertText(QStringLiteral("\n")); break;
        case 6:
            // From the start of the second piece to the end of the third: the
            // first break goes, the second stays.
            from(breaks[0])->setPosition(int(at), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            want = text.left(breaks[0]) + QLatin1Char(' ') + text.mid(at + 1);
            break;
        case 7:
            document.setPlainText(QStringLiteral("typed\u2029anew\u2028line\u00a0kept"));
            want = QStringLiteral("typed\nanew\nline\u00a0kept");
            break;
        case 8: {
            // The break before the last piece goes with it; the paragraph's
            // own line break stays.
            const qsizetype last = *std::prev(std::lower_bound(breaks.begin(), breaks.end(), first.size()));
            from(last)->setPosition(int(first.size()), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            want = text.left(last) + text.mid(first.size());
            break;
        }
        case 9:
        case 10:
            from(at + 1)->deletePreviousChar();
            document.undo();
            if (edit == 10) document.redo();
            break;
        case 11:
            from(breaks[0])->setPosition(int(at), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            document.undo();
            want = text;
            break;
        case 12:
            // The empty piece takes the break's format; the line break typed
            // into it is the student's.
            from(at + 1)->setPosition(int(breaks[2]), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            from(at + 1)->insertBlock();
            want = text.left(at) + QStringLiteral(" \n ") + text.mid(breaks[2] + 1);
            break;
        default: break;
        }

        QCOMPARE(paragraphs.text(&document), want);
    }

    void defaultWeight_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("weight");
        QTest::newRow("course guide") << "courseGuide" << 0.0;
        QTest::newRow("answer key") << "answerKey" << 1.5;
        QTest::newRow("textbook") << "textbook" << 0.8;
        QTest::newRow("own notes") << "ownNotes" << 0.7;
        QTest::newRow("web page") << "webPage" << 0.6;
        QTest::newRow("slides") << "slides" << 1.0;
    }
    void defaultWeight() {
        QFETCH(QString, kind);
        QFETCH(double, weight);
        QCOMPARE(PasteSheetModel::defaultWeight(kind), weight);
    }

    // Type and weight are saved; links stay two-sided; "Remove" takes the
    // program's copy with it and the partner lets go.
    void rowMenu() {
        const QString folder = materialFolder(context->arguments());
        Material* exam = addMaterial(*store, subject, QStringLiteral("exam.pdf"), {}, QStringLiteral("practiceExam"));
        Material* key = addMaterial(*store, subject, QStringLiteral("key.pdf"), {}, QStringLiteral("answerKey"));
        Material* other = addMaterial(*store, subject, QStringLiteral("other key.pdf"), {}, QStringLiteral("answerKey"));
        Material* slides = addMaterial(*store, subject, QStringLiteral("slides.pdf"));
        const QString copy = QDir(folder).filePath(storedFileName(key->id(), key->filename()));
        { QFile f(copy); QVERIFY(f.open(QIODevice::WriteOnly)); f.write("pdf"); }
        key->setStoredPath(copy);
        store->save();
        auto m = card();

        m->setKind(slides->persistentID(), QStringLiteral("lectureNotes"));
        m->setWeight(slides->persistentID(), 2.0);
        QCOMPARE(m->linkTargets(exam->persistentID()).size(), 2);
        m->link(exam->persistentID(), key->persistentID());
        m->link(exam->persistentID(), other->persistentID());
        QCOMPARE(key->linkedMaterialID(), QString());   // the old partner let go
        QCOMPARE(other->linkedMaterialID(), exam->idText());
        m->link(key->persistentID(), other->persistentID());
        QCOMPARE(exam->linkedMaterialID(), QString());
        auto file = reopened();
        const auto byName = [&](const QString& name) { return file->first<Material>([&](const Material& x) { return x.filename() == name; }); };
        QCOMPARE(byName("slides.pdf")->kindRaw(), QStringLiteral("lectureNotes"));
        QVERIFY(!byName("slides.pdf")->kindDetectedAutomatically());
        QCOMPARE(byName("slides.pdf")->weight(), 2.0);
        QCOMPARE(byName("key.pdf")->linkedMaterialID(), other->idText());

        m->remove(key->persistentID());
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(other->linkedMaterialID(), QString());
        QCOMPARE(reopened()->count<Material>(), 3);
    }

    // A folder dropped on the card: every file read with its progress line,
    // then "Added 3 files"; the rows follow the folders.
    void addFolder() {
        QTemporaryDir drop;
        QDir(drop.path()).mkpath(QStringLiteral("Course/Week 2"));
        QDir(drop.path()).mkpath(QStringLiteral("Course/Week 10"));
        for (const char* path : {"Course/Week 2/a.txt", "Course/Week 10/b.txt", "Course/Week 10/c.md"}) {
            QFile f(drop.filePath(QString::fromUtf8(path)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("Notes of ") + path);
        }
        auto m = card();
        QStringList lines;
        connect(m.get(), &MaterialsCardModel::activityChanged, this, [&] { if (!m->activity().isEmpty()) lines << m->activity(); });
        QVERIFY(m->addFiles({QUrl::fromLocalFile(drop.filePath(QStringLiteral("Course")))}));
        QVERIFY(!m->addFiles({}));   // one import at a time
        QCOMPARE(m->activity(), localizedText("Reading files on this computer…"));
        QTRY_VERIFY(!m->importing());
        QCOMPARE(state->toast(), QStringLiteral("Added 3 files"));
        QVERIFY2(lines.contains(QStringLiteral("Reading 1 of 3: \u2068a.txt\u2069")), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(QStringLiteral("Reading 3 of 3: \u2068c.md\u2069")));
        QCOMPARE(rowNames(*m->rows()), (QStringList{"[1 Course/Week 2] a.txt", "[2 Course/Week 10] b.txt", "c.md"}));
        QCOMPARE(reopened()->count<Material>(), 3);
    }

    // Pasted text, a page read from a loopback server (also through a
    // redirect), and the links that give an error line and create nothing.
    void pasteSheet() {
        PageServer server;
        server.responses["/page"] = response("200 OK", "Content-Type: text/html; charset=utf-8\r\n",
                                             "<html><body><h1>Cells</h1><p>The cell membrane.</p></body></html>");
        server.responses["/moved"] = response("301 Moved", "Location: /page\r\n", "");
        server.responses["/missing"] = response("404 Not Found", "Content-Type: text/html\r\n", "<p>Not here</p>");
        server.responses["/blank"] = response("200 OK", "Content-Type: text/html\r\n", "<html><body> <script>x()</script></body></html>");
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString closedLink = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
        closed.close();

        auto sheet = started<PasteSheetModel>();
        sheet->setSubjectIDNumber(double(subject->persistentID()));
        QSignalSpy added(sheet.get(), &PasteSheetModel::added);
        QVERIFY(!sheet->canAdd());
        sheet->setText(QStringLiteral(" "));
        QVERIFY(sheet->canAdd());
        sheet->setText(QStringLiteral("Mitosis has four phases."));
        sheet->add();
        QCOMPARE(added.size(), 1);
        auto* pasted = store->byID<Material>(added.last().at(0).toLongLong());
        QCOMPARE(pasted->filename(), QStringLiteral("Pasted text"));
        QCOMPARE(pasted->kindRaw(), QStringLiteral("ownNotes"));
        QCOMPARE(pasted->weight(), 0.7);
        QCOMPARE(pasted->status(), QStringLiteral("extracted"));
        QCOMPARE(pasted->storedPath(), QString());

        const auto refused = [&](const QString& link) {
            sheet->reset();
            sheet->setLink(link);
            sheet->add();
            if (!QTest::qWaitFor([&] { return !sheet->reading(); }, 35000)) return QStringLiteral("(still reading)");
            return sheet->error();
        };
        QVERIFY(refused(server.url("/missing")).contains(QStringLiteral("404")));
        QVERIFY(!refused(server.url("/blank")).isEmpty());
        QVERIFY(!refused(closedLink).isEmpty());
        QVERIFY(!refused(QStringLiteral("not a link")).isEmpty());
        QVERIFY(!refused(QStringLiteral("http://user:secret@127.0.0.1/")).isEmpty());
        QCOMPARE(added.size(), 1);
        QCOMPARE(store->count<Material>(), 1);

        for (const char* path : {"/page", "/moved"}) {
            QVERIFY(refused(server.url(path)).isEmpty());
            QCOMPARE(added.size(), path[1] == 'p' ? 2 : 3);
            const auto* page = store->byID<Material>(added.last().at(0).toLongLong());
            QCOMPARE(page->filename(), server.url(path));
            QCOMPARE(page->kindRaw(), QStringLiteral("webPage"));
            QCOMPARE(page->weight(), 0.6);
            QVERIFY2(page->extractedText().contains(QStringLiteral("The cell membrane.")), qPrintable(page->extractedText()));
        }
        // Text and a link: the text is kept, the page not read, the kind a web page.
        sheet->reset();
        sheet->setTitle(QStringLiteral("Cells"));
        sheet->setLink(closedLink);
        sheet->setText(QStringLiteral("Typed"));
        sheet->add();
        QCOMPARE(added.size(), 4);
        const auto* both = store->byID<Material>(added.last().at(0).toLongLong());
        QCOMPARE(both->filename(), QStringLiteral("Cells"));
        QCOMPARE(both->kindRaw(), QStringLiteral("webPage"));
        QCOMPARE(both->extractedText(), QStringLiteral("Typed"));
        QCOMPARE(reopened()->count<Material>(), 4);
    }
};

QTEST_MAIN(MaterialsCardTest)
#include "test_materials_card.moc"
