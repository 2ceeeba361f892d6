// Local grading of closed questions: normalising, the fraction of each type,
// and the grade written into the answer.
#include "study_ai/grading.h"

#include "model/question.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// The cases all go through StudyAI::gradeLocally, which writes its result into the Answer it is
// given, so the tests read score, awards, feedback and mistake types back from that object. Qt
// Test runs the private slots and calls a slot once for each row of the _data slot with the same
// name.
class LocalGradingTest : public QObject {
    Q_OBJECT
private slots:
    void fractions_data()
    {
        // The column names and types must match the QFETCH lines in fractions(), because Qt looks
        // the values up by name while the test runs.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("fraction");

        const QStringList abc{"Alpha", "Beta", "Gamma"};
        // Outer blanks, capitals and the closing full stop don't count, but the next row shows
        // that a doubled blank between words does.
        QTest::newRow("case and full stop") << "multipleChoice" << QStringList{"mitochondria"} << QStringList{" Mitochondria."} << "" << 1.0;
        QTest::newRow("two blanks inside") << "multipleChoice" << QStringList{"cell wall"} << QStringList{"cell  wall"} << "" << 0.0;
        // With nothing selected the typed text is compared: "(B)\n" loses its brackets, line break
        // and capital, which leaves "b".
        QTest::newRow("empty selection: typed text") << "multipleChoice" << QStringList{"b"} << QStringList{} << "(B)\n" << 1.0;
        QTest::newRow("only the first choice counts") << "multipleChoice" << QStringList{"b"} << QStringList{"a", "b"} << "" << 0.0;
        QTest::newRow("true/false") << "trueFalse" << QStringList{"True"} << QStringList{"false"} << "" << 0.0;
        QTest::newRow("inner symbols stay") << "trueFalse" << QStringList{"x+y"} << QStringList{"x + y"} << "" << 0.0;
        QTest::newRow("all three") << "multiSelect" << abc << QStringList{"gamma", "alpha", "beta"} << "" << 1.0;
        // Wrong choices are taken off the right ones before dividing by the accepted count: (3 -
        // 1) / 3. The next row gives (1 - 1) / 3 = 0, and two wrong choices alone would give a
        // negative value, which is held at 0.
        QTest::newRow("three and a wrong one") << "multiSelect" << abc << QStringList{"alpha", "beta", "gamma", "delta"} << "" << 2.0 / 3;
        QTest::newRow("one right, one wrong") << "multiSelect" << abc << QStringList{"alpha", "delta"} << "" << 0.0;
        QTest::newRow("only wrong, never below 0") << "multiSelect" << abc << QStringList{"delta", "epsilon"} << "" << 0.0;
        // "alpha" and "Alpha." are equal once normalised and count as one right choice, so the
        // result is 1/3 and not 2/3.
        QTest::newRow("the same choice twice") << "multiSelect" << abc << QStringList{"alpha", "Alpha."} << "" << 1.0 / 3;
        QTest::newRow("nothing accepted") << "multiSelect" << QStringList{} << QStringList{"alpha"} << "" << 0.0;
        // Entries are compared position by position and divided by the accepted length: "1" and
        // "2" match, "4" stands where "3" belongs, and the fourth is absent, giving 2/4.
        QTest::newRow("order, shorter list") << "ordering" << QStringList{"1", "2", "3", "4"} << QStringList{"1", "2", "4"} << "" << 0.5;
        // Only the second position matches, giving 1/2. The extra third entry costs nothing.
        QTest::newRow("order, longer list") << "ordering" << QStringList{"1", "2"} << QStringList{"2", "2", "1"} << "" << 0.5;
        QTest::newRow("order, nothing accepted") << "ordering" << QStringList{} << QStringList{"1"} << "" << 0.0;
        QTest::newRow("matching pairs by position") << "matching" << QStringList{"a => 1", "b => 2"} << QStringList{"a => 2", "B => 2"} << "" << 0.5;
        // For a type that isn't graded by choices the selection is ignored: the matching "paris"
        // earns nothing because the typed "London" is what gets compared.
        QTest::newRow("open type: typed text") << "fillBlank" << QStringList{"Paris"} << QStringList{"paris"} << "London" << 0.0;
        QTest::newRow("unknown type: typed text") << "essayX" << QStringList{"Paris"} << QStringList{} << "paris!" << 1.0;
    }
    void fractions()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, accepted);
        QFETCH(QStringList, selected);
        QFETCH(QString, text);
        QFETCH(double, fraction);
        // Each row runs at two maxima, so that a grade written as a bare fraction instead of
        // points times fraction would fail at 2.
        for (double points : {1.0, 2.0}) {
            Question q;
            q.setTypeRaw(type);

            q.setAnswer(accepted);
            // Without a marking scheme the maximum is 1, so the scheme is set only for the other
            // value.
            if (points != 1.0) q.setMarkingScheme({SchemePoint{QUuid::createUuid(), "All", points}});
            Answer a(text);
            a.setSelected(selected);
            StudyAI::gradeLocally(q, a);
            QCOMPARE(a.maxScore(), points);
            // QCOMPARE compares doubles approximately, so fractions such as 2.0 / 3 need not agree
            // to the last bit.
            QCOMPARE(a.score(), points * fraction);
            QCOMPARE(a.awards().size(), 1);
            QCOMPARE(a.awards().first().awarded, points * fraction);
            QCOMPARE(a.awards().first().max, points);
            QCOMPARE(a.gradedBy(), QStringLiteral("local"));
        }
    }

    // A true-or-false question without options of its own shows the
    // interface's "True" and "False": the word chosen in the interface's
    // language is the same answer as the English one stored. Options of the
    // question's own are taken as written.
    void trueFalseInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<double>("fraction");
        QTest::newRow("shown word, English stored") << QStringList{} << QStringList{"True"} << "Waar" << 1.0;
        // The equality works both ways: a stored "Waar" also accepts the English word.
        QTest::newRow("shown word, shown word stored") << QStringList{} << QStringList{"Waar"} << "True" << 1.0;
        QTest::newRow("the other word") << QStringList{} << QStringList{"True"} << "Onwaar" << 0.0;
        // "True" isn't among the question's own options, so it is not mapped to "Yes" and earns
        // nothing.
        QTest::newRow("own options as written") << QStringList{"Yes", "No"} << QStringList{"Yes"} << "True" << 0.0;
    }
    void trueFalseInTheInterfaceLanguage()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, accepted);
        QFETCH(QString, chosen);
        QFETCH(double, fraction);
        struct Dutch : QTranslator {
            bool isEmpty() const override { return false; }
            QString translate(const char*, const char* source, const char*, int) const override
            {
                const QByteArray id(source);
                // A null string tells Qt that there is no translation, and the source text is then
                // used. Context is ignored, so the two words are translated wherever they are
                // looked up.
                return id == "True" ? QStringLiteral("Waar") : id == "False" ? QStringLiteral("Onwaar") : QString();
            }
        } dutch;
        QCoreApplication::installTranslator(&dutch);
        Question q;
        q.setTypeRaw("trueFalse");
        q.setOptions(options);
        q.setAnswer(accepted);
        Answer a;
        a.setSelected({chosen});
        StudyAI::gradeLocally(q, a);
        // Removed before the comparison, because a failing QCOMPARE returns from the function at
        // once.
        QCoreApplication::removeTranslator(&dutch);
        QCOMPARE(a.score(), fraction);
    }

    void gradeFields()
    {
        Question q;
        q.setTypeRaw("ordering");
        q.setAnswer({"Prophase", "Metaphase", "Anaphase", "Telophase"});
        q.setExplanation("PMAT.");
        Answer a;
        a.setSelected({"prophase", "metaphase", "telophase"});
        StudyAI::gradeLocally(q, a);
        QCOMPARE(a.score(), 0.5);
        // Two of four positions match, hence 0.5 of 1. The comment lists the accepted answers as
        // stored, not in normalised form. The extra parentheses keep the commas inside the braces
        // from splitting the macro's arguments.
        QCOMPARE(a.awards(), (QList<PointAward>{{"Correct answer", 0.5, 1, "Expected: Prophase, Metaphase, Anaphase, Telophase"}}));
        // The question's explanation becomes the feedback when the answer isn't fully right. The
        // second grading below shows it gone again at full score.
        QCOMPARE(a.feedback(), QStringLiteral("PMAT."));
        QCOMPARE(a.mistakeTypes(), QStringList{"factual"});

        // A right answer clears what an earlier grade left.
        a.setSelected(q.answer());
        StudyAI::gradeLocally(q, a);
        QCOMPARE(a.score(), 1.0);
        QCOMPARE(a.awards(), (QList<PointAward>{{"Correct answer", 1, 1, "Correct"}}));
        QCOMPARE(a.feedback(), QString());
        QCOMPARE(a.mistakeTypes(), QStringList{});

        // Nothing accepted: the comment says so instead of an empty "Expected: ".
        Question open;
        open.setTypeRaw("trueFalse");
        Answer b;
        b.setSelected({"True"});
        StudyAI::gradeLocally(open, b);
        QCOMPARE(b.score(), 0.0);
        QCOMPARE(b.awards().first().comment, QStringLiteral("This question has no accepted answer to compare with."));
    }
};

// Creates a QCoreApplication without a GUI, which is enough for installing translators.
QTEST_GUILESS_MAIN(LocalGradingTest)
#include "test_local_grading.moc"
