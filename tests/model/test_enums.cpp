// The study enumerations: raw values in declaration order (the order pickers
// and AI answer schemas use), exact parsing, the record readers' fallbacks,
// the AI-free block types, the closed question types and the label texts.
#include "model/enums.h"

#include <QTest>

namespace {
// Collects the raw values in the order allCases() yields them, so comparing the result with a
// written list checks spelling, order and completeness at once.
template <class E>
QStringList rawValues() {
    QStringList out;
    for (E e : allCases<E>()) out << Enums::rawValue(e);
    return out;
}

// Every raw value parses back to its own case.
template <class E>
bool roundTrips() {
    // A raw value that doesn't parse compares unequal to the case, just like one that parses to
    // another case. Two cases sharing a raw value fail here too, since the text can parse to only
    // one of them.
    for (E e : allCases<E>())
        if (parseEnum<E>(Enums::rawValue(e)) != e) return false;
    return true;
}
} // namespace

class EnumsTest : public QObject {
    Q_OBJECT
private slots:
    // The enumerations are different types and can't share one test column. Each row therefore
    // calls the templates here and hands the test plain data: the raw values found, those
    // expected, and whether they all parse back.
    void casesInDeclarationOrder_data() {
        QTest::addColumn<QStringList>("raw");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("roundTrip");
        // The expected lists are written out, not derived from the enumeration, so renaming,
        // reordering, adding or dropping a case fails its row until the list is changed as well.
        QTest::newRow("QuestionType") << rawValues<QuestionType>()
                                      << QStringList{"multipleChoice", "multiSelect", "trueFalse", "fillBlank",
                                                     "shortAnswer", "open", "matching", "ordering", "calculation",
                                                     "findTheMistake", "caseStudy"}
                                      << roundTrips<QuestionType>();
        QTest::newRow("BlockType") << rawValues<BlockType>()
                                   << QStringList{"recall", "learn", "explainBack", "quiz", "flashcards",
                                                  "workedProblem", "practiceExam", "tutor", "review", "pause"}
                                   << roundTrips<BlockType>();
        // Raw values are unique only within one enumeration: "practiceExam" is also a BlockType
        // and "summary" also a GeneratedKind. That is why parsing needs the type as its template
        // argument.
        QTest::newRow("MaterialKind") << rawValues<MaterialKind>()
                                      << QStringList{"slides", "lectureNotes", "textbook", "summary", "practiceExam",
                                                     "answerKey", "assignment", "ownNotes", "image", "audio", "video",
                                                     "webPage", "courseGuide", "other"}
                                      << roundTrips<MaterialKind>();
        QTest::newRow("Strictness") << rawValues<Strictness>() << QStringList{"lenient", "fair", "examiner"}
                                    << roundTrips<Strictness>();
        QTest::newRow("Tone") << rawValues<Tone>() << QStringList{"direct", "friendly", "socratic", "coach"}
                              << roundTrips<Tone>();
        QTest::newRow("Depth") << rawValues<Depth>() << QStringList{"brief", "standard", "deep"} << roundTrips<Depth>();
        QTest::newRow("LearningOrder") << rawValues<LearningOrder>()
                                       << QStringList{"recallFirst", "explanationFirst", "examplesFirst",
                                                      "problemsFirst"}
                                       << roundTrips<LearningOrder>();
        QTest::newRow("Energy") << rawValues<Energy>() << QStringList{"low", "normal", "high"} << roundTrips<Energy>();
        QTest::newRow("GeneratedKind") << rawValues<GeneratedKind>()
                                       << QStringList{"summary", "cheatSheet", "studyList", "mindMap", "glossary",
                                                      "formulaSheet", "timeline", "comparisonTable"}
                                       << roundTrips<GeneratedKind>();
        QTest::newRow("ExamType") << rawValues<ExamType>()
                                  << QStringList{"written", "multipleChoice", "oral", "practical", "essay", "takeHome",
                                                 "presentation", "assignment"}
                                  << roundTrips<ExamType>();
        // The raw value is "auto" although the case is called auto_, because auto is a C++
        // keyword. Raw value and case name can't be taken as the same text.
        QTest::newRow("Priority") << rawValues<Priority>()
                                  << QStringList{"auto", "skip", "low", "normal", "high", "mustKnow"}
                                  << roundTrips<Priority>();
        QTest::newRow("MistakeType") << rawValues<MistakeType>()
                                     << QStringList{"conceptual", "factual", "incomplete", "calculation", "reading",
                                                    "terminology", "careless", "structure"}
                                     << roundTrips<MistakeType>();
    }
    void casesInDeclarationOrder() {
        QFETCH(QStringList, raw);
        QFETCH(QStringList, expected);
        QFETCH(bool, roundTrip);
        // A failed comparison ends the test function, so the round trip is looked at only once the
        // lists agree.
        QCOMPARE(raw, expected);
        QVERIFY(roundTrip);
    }

    // Parsing is exact; only the record readers substitute a case.
    void parsingIsExactAndReadersFallBack() {
        QCOMPARE(parseEnum<BlockType>(QStringLiteral("recall")), BlockType::recall);
        // Three near misses of "recall": another capital, a trailing space and a null string. None
        // may parse, so parseEnum neither trims nor ignores case.
        for (const QString& text : {QStringLiteral("Recall"), QStringLiteral("recall "), QString()})
            QVERIFY2(!parseEnum<BlockType>(text), qPrintable(text));
        // This is the wording lowercaseLabel() gives for the case, not its raw value "takeHome".
        // Label texts can't be fed back into the parser.
        QVERIFY(!parseEnum<ExamType>(QStringLiteral("take-home")));

        // Matches no raw value in any of the enumerations read below, so each reader has to use
        // its fallback. The fallback is chosen per type and isn't simply the first case:
        // shortAnswer is the fifth question type and other the last material kind, while direct is
        // the first tone.
        const QString unknown = QStringLiteral("Unknown");
        QCOMPARE(readQuestionType(unknown), QuestionType::shortAnswer);
        QCOMPARE(readBlockType(unknown), BlockType::learn);
        QCOMPARE(readMaterialKind(unknown), MaterialKind::other);
        QCOMPARE(readStrictness(unknown), Strictness::fair);
        QCOMPARE(readTone(unknown), Tone::direct);
        QCOMPARE(readDepth(unknown), Depth::standard);
        QCOMPARE(readLearningOrder(unknown), LearningOrder::recallFirst);
        QCOMPARE(readEnergy(unknown), Energy::normal);
        QCOMPARE(readGeneratedKind(unknown), GeneratedKind::summary);
        QCOMPARE(readExamType(unknown), ExamType::written);
        QCOMPARE(readPriority(unknown), Priority::auto_);
        // A stored mistake tag that is no case is listed under its own text.
        QCOMPARE(mistakeLabel(QStringLiteral("spelling")), QStringLiteral("spelling"));
        // A known tag gets its label text instead, so the function takes both kinds of stored text
        // and returns something to show for each.
        QCOMPARE(mistakeLabel(QStringLiteral("careless")), QStringLiteral("Careless slip"));
    }

    void aiFreeBlocksAndClosedQuestions() {
        // Going through all cases, instead of asking about three of them, means a new block type
        // that needs no AI changes this list and fails the test.
        QList<BlockType> withoutAI;
        for (BlockType t : allCases<BlockType>())
            if (!needsAI(t)) withoutAI << t;
        // The other seven of the ten block types need AI. The parentheses around the list keep the
        // macro from taking the commas inside the braces as separators between its arguments.
        QCOMPARE(withoutAI, (QList<BlockType>{BlockType::flashcards, BlockType::review, BlockType::pause}));

        QList<QuestionType> closed;
        for (QuestionType t : allCases<QuestionType>())
            if (isClosedType(t)) closed << t;
        // Filling in a blank and calculation don't count as closed, nor do short answers, open
        // questions, finding the mistake and case studies: five of the eleven types are closed.
        QCOMPARE(closed, (QList<QuestionType>{QuestionType::multipleChoice, QuestionType::multiSelect,
                                              QuestionType::trueFalse, QuestionType::matching,
                                              QuestionType::ordering}));
    }

    // English texts (no translation is loaded here), the keys of every lookup.
    void labelTexts() {
        // label() is overloaded on the enumeration, so one name serves each type here. The lines
        // below take samples from the types; they don't cover each case.
        QCOMPARE(Enums::label(Depth::deep), QStringLiteral("Deep"));
        QCOMPARE(Enums::label(QuestionType::caseStudy), QStringLiteral("Case"));
        // The label can be another word than the raw value, here "pause".
        QCOMPARE(Enums::label(BlockType::pause), QStringLiteral("Break"));
        QCOMPARE(Enums::label(MaterialKind::image), QStringLiteral("Photo / scan"));
        QCOMPARE(Enums::label(Tone::socratic), QStringLiteral("Socratic (asks back)"));
        QCOMPARE(Enums::label(LearningOrder::problemsFirst), QStringLiteral("Straight to problems"));
        QCOMPARE(Enums::label(GeneratedKind::comparisonTable), QStringLiteral("Comparison table"));
        QCOMPARE(Enums::label(ExamType::written), QStringLiteral("Written exam"));
        // Written without a capital, unlike the texts from label().
        QCOMPARE(lowercaseLabel(ExamType::takeHome), QStringLiteral("take-home"));
        QCOMPARE(Enums::label(Priority::mustKnow), QStringLiteral("Must-know"));
        QCOMPARE(Enums::label(MistakeType::reading), QStringLiteral("Misread the question"));
        // shortLabel() is a separate, shorter text for a mistake type; changing label() alone
        // doesn't cover it.
        QCOMPARE(shortLabel(MistakeType::factual), QStringLiteral("Facts"));
        // The promise of no tokens has to agree with needsAI(), which the test above expects to be
        // false for flashcards.
        QCOMPARE(Enums::blurb(BlockType::flashcards),
                 QStringLiteral("Spaced-repetition cards. Graded on this computer, costs no tokens."));
    }
};

// Nothing here needs a GUI, so the test runs with a core application only.
QTEST_GUILESS_MAIN(EnumsTest)
#include "test_enums.moc"
