// The common frame of the study AI tasks: system prompt, answer language,
// course notes, file blocks, the order of course files and the answer
// schemas of the structured tasks.
#include "study_ai/frame.h"
#include "study_ai/course_setup.h"
#include "study_ai/grading.h"
#include "study_ai/map_building.h"
#include "study_ai/questions.h"

#include "study_fixture.h"

#include "model/app_settings.h"
#include "model/study_profile.h"

#include <QTest>

namespace {

// The system prompt is put together in a fixed order: this intro, the profile's tone, depth and
// aids, the answer language, the formula rules, the visuals and the session notes. Each later
// piece brings its own leading space or line break, so a piece that is left out leaves no gap.
const QString kIntro = QStringLiteral("You are Tolvi Study, a study coach for a university student.");
// Takes the English name of the language, not its code: "nl" has to be given as "Dutch".
QString writeIn(const QString& name)
{
    return QStringLiteral(" Write in ") + name
           + QStringLiteral(", also when the student writes in another language. Be correct and concise; no filler, no preamble.");
}
// Present with and without a profile. The text holds characters outside ASCII, so it is read as
// UTF-8, and each doubled backslash is one backslash in the prompt, as in \cdot.
const QString kFormulas = QString::fromUtf8(
    " Write every mathematical symbol or expression in LaTeX, also short ones and also inside questions, answer options, "
    "flashcards and key points: $…$ inline, $$…$$ on its own line (e.g. $u \\cdot v < 0$, $\\theta > 90^\\circ$, $x^2$, "
    "$\\sqrt{2}$, $A^{-1}$). Never write maths with plain characters like ·, ², √, ≤ outside $…$. Chemistry: "
    "$\\ce{H2O}$, $\\ce{2H2 + O2 -> 2H2O}$.");
// Follows the sentence on when to add a visual, and so starts with a line break. It is expected
// when a profile is given whose visuals setting isn't "off"; without a profile the prompt has no
// visuals part.
const QString kVisualRules = QString::fromUtf8(
    "\n- Maths (functions, vectors, points, shapes, a 2×2 matrix as a transformation): a ```plot block with JSON, e.g. "
    "{\"functions\":[{\"f\":\"x^2-1\",\"label\":\"f\"}],\"vectors\":[{\"to\":[2,1],\"label\":\"v\"}],\"points\":[{\"at\":[1,2],"
    "\"label\":\"P\"}],\"polygons\":[{\"points\":[[0,0],[1,0],[0,1]]}],\"matrix\":[[2,0],[0,1]],\"x\":[-4,4],\"y\":[-3,3],"
    "\"caption\":\"…\"} (all keys optional). The app draws it exactly, so use the real numbers from the notes.\n"
    "- Structure, process, comparison, timeline: a ```mermaid block (flowchart LR, mindmap, timeline or sequenceDiagram), "
    "at most 10 nodes, short labels in the course language, no styling.\nOnly show what the notes support. When asked for "
    "JSON, put the visual inside the relevant text field.");

// Sets every style value that the tests below vary, so no result depends on a default of
// StudyProfile. Tone and depth go in as raw text, which lets a row try values that don't exist.
// The caller owns the profile and has to keep it for as long as the raw pointer is in use.
std::unique_ptr<StudyProfile> profile(const QString& tone, const QString& depth, bool examples, bool analogies,
                                      bool mnemonics, const QString& visuals)
{
    auto p = std::make_unique<StudyProfile>(QStringLiteral("Test"));
    p->setToneRaw(tone);
    p->setDepthRaw(depth);
    p->setUseExamples(examples);
    p->setUseAnalogies(analogies);
    p->setUseMnemonics(mnemonics);
    p->setVisuals(visuals);
    return p;
}

} // namespace

// Most prompt tests join the constants above in the order the code should use and compare the
// whole text, so a changed space or line break already fails. What the tests share is
// StudyAI::sessionNotes; fixtures, profiles and settings are made anew inside each function.
class FrameTest : public QObject {
    Q_OBJECT
private slots:
    // systemPrompt appends the session notes to whatever it builds. Notes left over from one test
    // would break the exact comparisons in the next, and would still point at concepts from a
    // fixture that is gone.
    void cleanup() { StudyAI::sessionNotes.clear(); }

    // A null profile drops the tone, depth, aids and visuals sentences altogether; no default
    // style takes their place.
    void systemPromptWithoutProfile()
    {
        QCOMPARE(StudyAI::systemPrompt(nullptr, QStringLiteral("en")), kIntro + writeIn("English") + kFormulas);
        // An empty code is asked as English.
        QCOMPARE(StudyAI::systemPrompt(nullptr, QString()), kIntro + writeIn("English") + kFormulas);
    }

    // expectedMiddle is the part between the intro and the language sentence. Every row has
    // visuals "off", so nothing follows the formula rules.
    void systemPromptWithProfile_data()
    {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<bool>("examples");
        QTest::addColumn<bool>("analogies");
        QTest::addColumn<bool>("mnemonics");
        QTest::addColumn<QString>("visuals");
        QTest::addColumn<QString>("expectedMiddle");

        QTest::newRow("direct, standard, examples only")
            << "direct" << "standard" << true << false << false << "off"
            << " Tone: Direct. Depth: standard. Where it helps, add a concrete example.";
        // The aids are listed in a fixed order, example, analogy, mnemonic, with commas between
        // them and no "and" before the last.
        QTest::newRow("friendly, brief, every aid")
            << "friendly" << "brief" << true << true << true << "off"
            << " Tone: Friendly. Depth: brief. Where it helps, add a concrete example, an analogy, a mnemonic.";
        // With no aid switched on, the "Where it helps" sentence is left out whole. The row also
        // shows that the prompt uses a label, "Socratic (asks back)", and not the raw value
        // "socratic".
        QTest::newRow("socratic, deep, no aids")
            << "socratic" << "deep" << false << false << false << "off" << " Tone: Socratic (asks back). Depth: deep.";
        QTest::newRow("coach, analogy and mnemonic")
            << "coach" << "standard" << false << true << true << "off"
            << " Tone: Coach (pushes you). Depth: standard. Where it helps, add an analogy, a mnemonic.";
        // Values that aren't known fall back instead of reaching the prompt: "shouty" becomes
        // Direct and "medium" becomes standard.
        QTest::newRow("unknown tone and depth")
            << "shouty" << "medium" << false << false << false << "off" << " Tone: Direct. Depth: standard.";
    }
    void systemPromptWithProfile()
    {
        QFETCH(QString, tone);
        QFETCH(QString, depth);
        QFETCH(bool, examples);
        QFETCH(bool, analogies);
        QFETCH(bool, mnemonics);
        QFETCH(QString, visuals);
        QFETCH(QString, expectedMiddle);
        // The profile is held in a local because systemPrompt gets a plain pointer to it.
        const auto p = profile(tone, depth, examples, analogies, mnemonics, visuals);
        QCOMPARE(StudyAI::systemPrompt(p.get(), QStringLiteral("nl")), kIntro + expectedMiddle + writeIn("Dutch") + kFormulas);
    }

    // The visuals setting picks one sentence; the rules after it are the same for every row. An
    // unknown value such as "sometimes" switches visuals on, while an unknown tone or depth in the
    // rows above falls back to the plainest choice.
    void systemPromptVisuals_data()
    {
        QTest::addColumn<QString>("visuals");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("always") << "always" << "Add one visual to every explanation.";
        QTest::newRow("helpful")
            << "helpful"
            << "When a picture makes the idea clearer (a structure, process, comparison, relation, anything spatial or "
               "mathematical), add one visual.";
        QTest::newRow("unknown value counts as helpful")
            << "sometimes"
            << "When a picture makes the idea clearer (a structure, process, comparison, relation, anything spatial or "
               "mathematical), add one visual.";
    }
    void systemPromptVisuals()
    {
        QFETCH(QString, visuals);
        QFETCH(QString, sentence);
        const auto p = profile("direct", "standard", false, false, false, visuals);
        // The visuals part stands behind the formula rules, on a new line of its own.
        QCOMPARE(StudyAI::systemPrompt(p.get(), QStringLiteral("en")),
                 kIntro + " Tone: Direct. Depth: standard." + writeIn("English") + kFormulas
                     + "\nVISUALS: people learn better with a picture. " + sentence + kVisualRules);
    }

    // The session notes close the system prompt, after an empty line. There is one line per
    // concept, in the order of the list, and here no profile is needed for them to appear.
    void systemPromptCarriesSessionNotes()
    {
        StudyFixture f;
        Topic* cells = f.topic(f.subject(), QStringLiteral("Cells"));
        // One concept has a topic and one has none, to cover both forms of a note line: "- (Cells)
        // [id]" and "- [id]".
        Concept* a = f.concept_(cells, QStringLiteral("Mitosis"), {"two daughter cells", "PMAT"});
        Concept* b = f.concept_(nullptr, QStringLiteral("Osmosis"), {"water moves"});
        StudyAI::sessionNotes = {a, b};
        // These concepts get no fixed id here, so the expected text takes the ids from the
        // concepts through shortID.
        QCOMPARE(StudyAI::systemPrompt(nullptr, QStringLiteral("en")),
                 kIntro + writeIn("English") + kFormulas
                     + "\n\nCOURSE NOTES for this session (ground truth; ids in brackets):\n- (Cells) ["
                     + StudyAI::shortID(a->id()) + "] Mitosis: two daughter cells; PMAT\n- [" + StudyAI::shortID(b->id())
                     + "] Osmosis: water moves");
    }

    // The subject's own language comes first, then the one in the settings, then "en". Each step
    // below removes one source and checks that the next one takes over.
    void studyLanguageFallsThrough()
    {
        StudyFixture f;
        Subject* s = f.subject();
        AppSettings settings;
        settings.setStudyLanguage(QStringLiteral("de"));
        s->setLanguage(QStringLiteral("fr"));
        QCOMPARE(StudyAI::studyLanguage(s, &settings), QStringLiteral("fr"));
        // An empty language on the subject counts as not set, so the German of the settings comes
        // through.
        s->setLanguage(QString());
        QCOMPARE(StudyAI::studyLanguage(s, &settings), QStringLiteral("de"));
        settings.setStudyLanguage(QString());
        QCOMPARE(StudyAI::studyLanguage(s, &settings), QString());  // as stored, even empty
        // "en" is the answer when there are no settings at all. Settings with an empty language
        // give an empty code instead, which systemPrompt then words as English.
        QCOMPARE(StudyAI::studyLanguage(s, nullptr), QStringLiteral("en"));
        QCOMPARE(StudyAI::studyLanguage(nullptr, nullptr), QStringLiteral("en"));
    }

    // A code without a known name, such as "qq", gives English just as an empty code does, so a
    // prompt can't end up with a bare code in it.
    void languageNames()
    {
        QCOMPARE(StudyAI::languageName("nl"), QStringLiteral("Dutch"));
        QCOMPARE(StudyAI::languageName("en"), QStringLiteral("English"));
        QCOMPARE(StudyAI::languageName("de"), QStringLiteral("German"));
        QCOMPARE(StudyAI::languageName(""), QStringLiteral("English"));
        QCOMPARE(StudyAI::languageName("qq"), QStringLiteral("English"));
    }

    // Checks the pieces from small to large: the short id, one note line without and with a topic,
    // and then the block that joins several lines.
    void noteLinesAndBlocks()
    {
        StudyFixture f;
        Topic* cells = f.topic(f.subject(), QStringLiteral("Cells"));
        Concept* loose = f.concept_(nullptr, QStringLiteral("Osmosis"), {"water moves", "down the gradient"});
        loose->setCorrections({"not salt"});
        const QString id = StudyAI::shortID(loose->id());
        // The short id is the first eight characters of idText, in upper case. Code that matches
        // ids from an answer has to compare them in this form.
        QCOMPARE(id.size(), 8);
        QCOMPARE(id, loose->idText().left(8));
        QCOMPARE(id, id.toUpper());
        // Corrections by the user follow the key points in brackets of their own, so they stay
        // apart from the points they correct.
        QCOMPARE(StudyAI::noteLine(*loose),
                 "- [" + id + "] Osmosis: water moves; down the gradient [User corrections: not salt]");
        // Moving the concept to a topic changes the start of the line and nothing else; the id
        // stays the same.
        loose->setTopic(cells);
        QCOMPARE(StudyAI::noteLine(*loose),
                 "- (Cells) [" + id + "] Osmosis: water moves; down the gradient [User corrections: not salt]");

        Concept* other = f.concept_(nullptr, QStringLiteral("Diffusion"));
        // Both sides use noteLine, so this checks the joining alone: one line break between the
        // lines and none at the end.
        QCOMPARE(StudyAI::notesBlock({loose, other}), StudyAI::noteLine(*loose) + "\n" + StudyAI::noteLine(*other));
        QCOMPARE(StudyAI::notesBlock({}), QString());
    }

    // The block takes the short form, ids and names, when every concept asked for is in the
    // session, and the full notes otherwise.
    void conceptsBlockRefersToSessionNotes()
    {
        StudyFixture f;
        Concept* a = f.concept_(nullptr, QStringLiteral("Alpha"), {"a1"});
        Concept* b = f.concept_(nullptr, QStringLiteral("Beta"), {"b1"});
        // Gamma is in the session but in none of the calls below. Asking for part of the session
        // is enough for the short form.
        Concept* c = f.concept_(nullptr, QStringLiteral("Gamma"));
        Concept* d = f.concept_(nullptr, QStringLiteral("Delta"), {"d1"});

        QCOMPARE(StudyAI::conceptsBlock({b, a}), StudyAI::notesBlock({b, a}));  // no session
        StudyAI::sessionNotes = {a, b, c};
        // The names follow the order of the call, Beta before Alpha, although the session holds
        // them the other way round.
        QCOMPARE(StudyAI::conceptsBlock({b, a}), "Concepts (see COURSE NOTES): [" + StudyAI::shortID(b->id())
                                                     + "] Beta, [" + StudyAI::shortID(a->id()) + "] Alpha");
        // Delta isn't in the session, so its key points are nowhere in the system prompt. That one
        // concept makes the whole block fall back to full notes, for Alpha too.
        QCOMPARE(StudyAI::conceptsBlock({a, d}), StudyAI::notesBlock({a, d}));
        // With nothing to look up, no concept is missing from the session, so the short form is
        // used and leaves its heading with nothing behind it.
        QCOMPARE(StudyAI::conceptsBlock({}), QStringLiteral("Concepts (see COURSE NOTES): "));
    }

    // A file block is a heading with folder, name and kind, then the text. A practice exam linked
    // to an answer key gets the key's text as a second section.
    void fileBlockWithLinkedAnswerKey()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Material* exam = f.material(s, "exam 2023.pdf", MaterialKind::practiceExam, "Q1. Define osmosis.", "Exams");
        // A key longer than the cut, made of two-unit characters that must not be split.
        const QString longKey = QString(19999, QLatin1Char('k')) + QString::fromUtf8("😀😀😀");
        Material* key = f.material(s, "key 2023.pdf", MaterialKind::answerKey, longKey);
        // The corrected and the extracted text are made different on purpose, so the block shows
        // which of the two was used.
        key->setCorrectedText(longKey);
        key->setExtractedText("ignored: the corrected text wins");
        exam->setLinkedMaterialID(key->idText());

        const QString block = StudyAI::fileBlock(*exam, StudyAI::materialsByID(s));
        // What is kept is 19999 letters and one emoji, 20000 characters. An emoji takes two
        // QString units, so that is 20001 units; cutting at 20000 units would leave half an emoji
        // at the end.
        QCOMPARE(block, QStringLiteral("=== FILE: Exams/exam 2023.pdf (practiceExam) ===\nQ1. Define osmosis.")
                            + "\n=== ANSWERS FOR THIS FILE: key 2023.pdf ===\n" + QString(19999, QLatin1Char('k'))
                            + QString::fromUtf8("😀"));

        // The answer section needs a link to an answer key of the subject.
        QCOMPARE(StudyAI::fileBlock(*exam, {}), "=== FILE: Exams/exam 2023.pdf (practiceExam) ===\nQ1. Define osmosis.");
        // The link still leads to an existing file, but one that is no longer an answer key, so
        // the section has to go.
        key->setKind(MaterialKind::slides);
        QVERIFY(!StudyAI::fileBlock(*exam, StudyAI::materialsByID(s)).contains("ANSWERS"));
        // Made an answer key again before the next check. Otherwise the section would be missing
        // because of the kind, and the broken link would go untested.
        key->setKind(MaterialKind::answerKey);
        // A fresh random id that belongs to no material of the subject, so the lookup finds
        // nothing and the block is built without answers.
        exam->setLinkedMaterialID(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        QVERIFY(!StudyAI::fileBlock(*exam, StudyAI::materialsByID(s)).contains("ANSWERS"));
        // Slides never carry answers, and a kind that is no kind shows as other.
        Material* slides = f.material(s, "w1.pptx", MaterialKind::slides, "Slide text");
        // This link leads to a real answer key, so what keeps the answers out is the kind of the
        // file that holds the link.
        slides->setLinkedMaterialID(key->idText());
        slides->setKindRaw("presentation");
        QCOMPARE(StudyAI::fileBlock(*slides, StudyAI::materialsByID(s)), "=== FILE: w1.pptx (other) ===\nSlide text");
    }

    // The display path is the folder followed by the file name. Numbers in it compare by value, so
    // "week 2" comes before "Week 10" and "Lecture 2" before "Lecture 10", where plain text order
    // would put the 10 first.
    void sortsByDisplayPathNaturally()
    {
        StudyFixture f;
        Subject* s = f.subject();
        Material* w10 = f.material(s, "notes.pdf", MaterialKind::lectureNotes, "", "Week 10");
        // The folder differs from "Week 2" in case alone. Since case is ignored, the two folders
        // count as equal and the file name decides: exam.pdf before notes.pdf.
        Material* w2notes = f.material(s, "notes.pdf", MaterialKind::lectureNotes, "", "week 2");
        Material* w2exam = f.material(s, "exam.pdf", MaterialKind::practiceExam, "", "Week 2");
        Material* first = f.material(s, "Lecture 2.pdf", MaterialKind::slides, "");
        Material* same = f.material(s, "lecture 2.pdf", MaterialKind::slides, "");
        Material* ten = f.material(s, "Lecture 10.pdf", MaterialKind::slides, "");
        // Scrambled, but with first still ahead of same. Their paths are equal apart from case, so
        // an unstable sort could swap them.
        QList<Material*> list{w10, ten, w2notes, first, w2exam, same};
        StudyAI::sortByDisplayPath(list);
        // Paths equal but for case keep their order.
        QCOMPARE(list, (QList<Material*>{first, same, ten, w2exam, w2notes, w10}));
    }

    // The schema texts go into the answer-cache key, so they are compared
    // whole, with every enumeration in its declared order.
    void answerSchemas_data()
    {
        // The raw texts below write each line break as backslash and n (the
        // first text is an ordinary literal: an apostrophe inside a raw string
        // trips the meta-object compiler).
        const auto lines = [](const char* text) {
            // Turns each backslash followed by n into a real line break. This works as long as no
            // schema text needs that pair as a JSON escape.
            return QString::fromUtf8(text).replace(QLatin1String("\\n"), QLatin1String("\n"));
        };
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("expected");
        QTest::newRow("course setup") << StudyAI::setupSchema()
                                    << QString::fromUtf8(
                                        "{\"type\":\"object\",\"additionalProperties\":false,\"required\":[\"name\",\"courseCode\",\"language\",\"term\",\"gradeScaleMax\",\"passGrade\",\"summary\",\"exams\"],\"properties\":{\n"
                                        "  \"name\":{\"type\":\"string\"},\"courseCode\":{\"type\":\"string\"},\n"
                                        "  \"language\":{\"type\":\"string\",\"description\":\"ISO 639-1 code of the material's language\"},\n"
                                        "  \"term\":{\"type\":\"string\"},\"gradeScaleMax\":{\"type\":\"number\"},\"passGrade\":{\"type\":\"number\"},\"summary\":{\"type\":\"string\"},\n"
                                        "  \"exams\":{\"type\":\"array\",\"items\":{\"type\":\"object\",\"additionalProperties\":false,\n"
                                        "    \"required\":[\"title\",\"type\",\"date\",\"weight\",\"durationMinutes\",\"allowedAids\",\"passRule\",\"isRetake\"],\"properties\":{\n"
                                        "    \"title\":{\"type\":\"string\"},\n"
                                        "    \"type\":{\"type\":\"string\",\"enum\":[\"written\",\"multipleChoice\",\"oral\",\"practical\",\"essay\",\"takeHome\",\"presentation\",\"assignment\"]},\n"
                                        "    \"date\":{\"type\":\"string\",\"description\":\"YYYY-MM-DD or empty if not in the material\"},\n"
                                        "    \"weight\":{\"type\":\"number\"},\"durationMinutes\":{\"type\":\"integer\"},\"allowedAids\":{\"type\":\"string\"},\"passRule\":{\"type\":\"string\"},\"isRetake\":{\"type\":\"boolean\"}\n"
                                        "  }}}\n"
                                        "}}");
        // The summary of a topic is the one property here that isn't required, so code reading a
        // map has to cope without it.
        QTest::newRow("study map") << StudyAI::mapSchema()
                                    << lines(R"({"type":"object","additionalProperties":false,"required":["kind","topics"],"properties":{\n  "kind":{"type":"string","enum":["slides","lectureNotes","textbook","summary","practiceExam","answerKey","assignment","ownNotes","image","audio","video","webPage","courseGuide","other"]},\n  "topics":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["name","examWeight","concepts"],"properties":{\n    "name":{"type":"string"},"summary":{"type":"string"},"examWeight":{"type":"number"},\n    "concepts":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["name","keyPoints","cards"],"properties":{\n      "name":{"type":"string"},\n      "keyPoints":{"type":"array","items":{"type":"string"}},\n      "cards":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["front","back"],"properties":{"front":{"type":"string"},"back":{"type":"string"}}}}\n    }}}\n  }}}\n}})");
        // hint and difficulty may be missing; all other properties of a question have to be there.
        QTest::newRow("questions") << StudyAI::questionsSchema()
                                    << lines(R"({"type":"object","additionalProperties":false,"required":["questions"],"properties":{"questions":{"type":"array","items":{\n  "type":"object","additionalProperties":false,"required":["type","prompt","options","answer","scheme","explanation","conceptIds"],"properties":{\n    "type":{"type":"string","enum":["multipleChoice","multiSelect","trueFalse","fillBlank","shortAnswer","open","matching","ordering","calculation","findTheMistake","caseStudy"]},\n    "prompt":{"type":"string"},\n    "options":{"type":"array","items":{"type":"string"}},\n    "answer":{"type":"array","items":{"type":"string"}},\n    "scheme":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["criterion","points"],"properties":{"criterion":{"type":"string"},"points":{"type":"number"}}}},\n    "explanation":{"type":"string"},\n    "hint":{"type":"string"},\n    "difficulty":{"type":"integer"},\n    "conceptIds":{"type":"array","items":{"type":"string"}}\n  }}}}})");
        QTest::newRow("one grade") << StudyAI::gradeSchema()
                                    << lines(R"({"type":"object","additionalProperties":false,"required":["awards","mistakes","feedback"],"properties":{\n  "awards":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["criterion","awarded","max","comment"],"properties":{"criterion":{"type":"string"},"awarded":{"type":"number"},"max":{"type":"number"},"comment":{"type":"string"}}}},\n  "mistakes":{"type":"array","items":{"type":"string","enum":["conceptual","factual","incomplete","calculation","reading","terminology","careless","structure"]}},\n  "feedback":{"type":"string"}\n}})");
        // The same awards, mistakes and feedback as for one grade, wrapped in a results list. Each
        // entry adds n, the number that ties it to an answer in the prompt.
        QTest::newRow("batch grade") << StudyAI::batchGradeSchema()
                                    << lines(R"({"type":"object","additionalProperties":false,"required":["results"],"properties":{"results":{"type":"array","items":{\n  "type":"object","additionalProperties":false,"required":["n","awards","mistakes","feedback"],"properties":{\n  "n":{"type":"integer"},\n  "awards":{"type":"array","items":{"type":"object","additionalProperties":false,"required":["criterion","awarded","max","comment"],"properties":{"criterion":{"type":"string"},"awarded":{"type":"number"},"max":{"type":"number"},"comment":{"type":"string"}}}},\n  "mistakes":{"type":"array","items":{"type":"string","enum":["conceptual","factual","incomplete","calculation","reading","terminology","careless","structure"]}},\n  "feedback":{"type":"string"}\n}}}}})");
    }
    void answerSchemas()
    {
        QFETCH(QString, schema);
        QFETCH(QString, expected);
        // Spaces and line breaks count as well, so even a change in layout that leaves the JSON
        // equal fails here.
        QCOMPARE(schema, expected);
    }
};

QTEST_GUILESS_MAIN(FrameTest)
#include "test_frame.moc"
