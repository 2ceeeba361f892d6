/*
 * Builds a ready-made study session on the linear algebra demo course and stores it, with fixed
 * texts, marks and times. The short form of seed reads the language from the launch arguments and
 * calls the long one, which finds the course, fills the area concept, and then creates the
 * session, its blocks, and the questions with their answers, linking each to its parent. Dutch
 * texts come from one numbered table. translate follows the links and swaps texts through that
 * same table, so it has to run after the linking and before the save. startIndex carries the
 * opening question from seed to quizStartIndex.
 */
#include "preview_session.h"

#include "demo_library.h"

#include "model/clock.h"
#include "model/localization.h"
#include "model/model_context.h"
#include "model/question.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/study_session.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <QStringList>

namespace PreviewSession {

namespace {

// Counted from 0. It keeps its earlier value when seed returns early for lack of a demo course.
int startIndex = 0;

// The texts of the preview table, Dutch first; their rows are numbered from 1.
const QList<std::pair<QString, QString>>& table() {
    // Rows are used by position: 1 to 8 are prompts, 9 to 21 marking criteria, 22 a model answer
    // and 23 a student's answer. A row added in the middle shifts the numbers used in seed, so add
    // new ones at the end. The Dutch text is also the lookup key for translation and must stay
    // unique.
    static const QList<std::pair<QString, QString>> rows{
        {QStringLiteral("Wat is het inproduct van twee vectoren?"), QStringLiteral("What is the dot product of two vectors?")},
        {QStringLiteral("Bereken de hoek tussen (1, 0) en (1, 1)."), QStringLiteral("Find the angle between (1, 0) and (1, 1).")},
        {QStringLiteral("Gegeven **u** = (2, −1, 3) en **v** = (1, 4, k). Voor welke waarde van k staan **u** en **v** "
                        "loodrecht op elkaar? Leg uit waarom."),
         QStringLiteral("Given **u** = (2, −1, 3) and **v** = (1, 4, k). For which value of k are **u** and **v** "
                        "perpendicular? Explain why.")},
        {QStringLiteral("Projecteer (3, 4) op (1, 0)."), QStringLiteral("Project (3, 4) onto (1, 0).")},
        {QStringLiteral("Leg de ongelijkheid van Cauchy-Schwarz uit."), QStringLiteral("Explain the Cauchy-Schwarz inequality.")},
        {QStringLiteral("Vind de fout in deze berekening."), QStringLiteral("Find the mistake in this calculation.")},
        {QStringLiteral("Is {(1, 1), (1, −1)} een orthogonale basis?"), QStringLiteral("Is {(1, 1), (1, −1)} an orthogonal basis?")},
        {QStringLiteral("Een kracht verplaatst een doos. Bereken de arbeid."),
         QStringLiteral("A force moves a box. Calculate the work done.")},
        {QStringLiteral("Definitie"), QStringLiteral("Definition")},
        {QStringLiteral("Notatie"), QStringLiteral("Notation")},
        {QStringLiteral("Formule"), QStringLiteral("Formula")},
        {QStringLiteral("Invullen"), QStringLiteral("Substitution")},
        {QStringLiteral("Antwoord"), QStringLiteral("Answer")},
        {QStringLiteral("Loodrecht betekent **u** · **v** = 0"), QStringLiteral("Perpendicular means **u** · **v** = 0")},
        {QStringLiteral("Inproduct correct opgesteld: 2·1 + (−1)·4 + 3·k"),
         QStringLiteral("Dot product set up correctly: 2·1 + (−1)·4 + 3·k")},
        {QStringLiteral("Opgelost: −2 + 3k = 0, dus k = 2/3"), QStringLiteral("Solved: −2 + 3k = 0, so k = 2/3")},
        {QStringLiteral("Redenering uitgelegd"), QStringLiteral("Reasoning explained")},
        {QStringLiteral("Ongelijkheid"), QStringLiteral("Inequality")},
        {QStringLiteral("Gelijkheid"), QStringLiteral("Equality case")},
        {QStringLiteral("Fout gevonden"), QStringLiteral("Mistake found")},
        {QStringLiteral("Opzet"), QStringLiteral("Setup")},
        {QStringLiteral("Loodrecht ⇔ **u** · **v** = 0. 2·1 + (−1)·4 + 3k = −2 + 3k = 0, dus k = 2/3."),
         QStringLiteral("Perpendicular ⇔ **u** · **v** = 0. 2·1 + (−1)·4 + 3k = −2 + 3k = 0, so k = 2/3.")},
        {QStringLiteral("Loodrecht betekent dat het inproduct nul is. **u** · **v** = 2 + 4 + 3k = 0, dus k = −2."),
         QStringLiteral("Perpendicular means the dot product is zero. **u** · **v** = 2 + 4 + 3k = 0, so k = −2.")},
    };
    return rows;
}

// Turns the row number into a list index: dutch(3) reads index 2. Valid numbers run from 1 to the
// size of the table, as at() does no clamping.
QString dutch(int row) { return table().at(row - 1).first; }

const QString kAreaConcept = QStringLiteral("De determinant als oppervlaktefactor");
const QString kGrader = QStringLiteral("claude/sonnet");
// Stands in for answer texts that are not spelled out. It is not in the table, so translation
// leaves it as it is.
const QString kEllipsis = QStringLiteral("\u2026");

// The explanation of the area concept: a sentence, the formula, a sentence
// about the sign and a plot.
QString explanation(const QString& opening, const QString& sign, const QString& squareLabel, const QString& areaLabel,
                    const QString& caption) {
    // The determinant is 2·1 − 1·0 = 2, and the unit square is carried to the parallelogram
    // spanned by the columns (2, 0) and (1, 1). The plot below repeats this matrix and the
    // callers' labels state the area 2, so all of them have to change together.
    const QString formula =
        QStringLiteral(R"($$A = \begin{pmatrix} 2 & 1 \\ 0 & 1 \end{pmatrix} \qquad \det A = 2\cdot 1 - 1\cdot 0 = \mathbf{2}$$)");
    // The three-argument form of arg fills all places in one pass, so a percent sign inside a
    // label is not taken for another place. The texts land inside JSON strings without escaping
    // and must therefore contain no double quotes or backslashes.
    const QString plot = QStringLiteral(R"({"matrix":[[2,1],[0,1]],"x":[-1,4],"y":[-1,2.6],"squareLabel":"%1",)"
                                        R"("areaLabel":"%2","caption":"%3"})")
                             .arg(squareLabel, areaLabel, caption);
    // The blank lines make each part a Markdown block of its own and put the plot fence at the
    // start of a line, where it is recognised.
    return QStringList{opening, formula, sign, QStringLiteral("```plot\n") + plot + QStringLiteral("\n```")}.join(
        QStringLiteral("\n\n"));
}

struct BlockRow {
    BlockType type;
    qint64 minutes;
    QStringList concepts;  // names; "*area" the area concept, "*dot" the dot-product concepts
};

struct QuestionRow {
    QuestionType type;
    int prompt;            // row of the table
    QString conceptName;
    QList<QString> scheme; // criteria, one point each
};

// Accepts the course name in both languages, since the demo library may already be in English. If
// several courses carry such a name, the one created first is taken. Returns null if there is
// none.
Subject* demoCourse(ModelContext& context) {
    FetchDescriptor<Subject> oldestFirst;
    oldestFirst.predicate = [](const Subject& s) {
        return s.name() == QLatin1String("Lineaire Algebra") || s.name() == QLatin1String("Linear Algebra");
    };
    oldestFirst.sortBy = [](const Subject& a, const Subject& b) { return a.createdAt() < b.createdAt(); };
    oldestFirst.limit = 1;
    const QList<Subject*> found = context.fetch(oldestFirst);
    return found.isEmpty() ? nullptr : found.first();
}

// Returns the concepts of the first topic with either name. An empty list is not an error: the
// quiz block and its questions are then created without concept IDs.
QList<Concept*> dotProductConcepts(const Subject& course) {
    for (const Topic* t : course.sortedTopics())
        if (t->name() == QLatin1String("Het inproduct") || t->name() == QLatin1String("The dot product"))
            return t->sortedConcepts();
    return {};
}

} // namespace

int quizStartIndex() { return startIndex; }

QHash<QString, QString> previewTranslations() {
    QHash<QString, QString> out;
    for (const auto& [nl, en] : table()) out.insert(nl, en);
    return out;
}

// Callers pass the Dutch name whatever language the library is in. The name itself and its
// translation are both tried, and a name without a translation is compared only as given. Callers
// must handle null.
Concept* findDemoConcept(const QString& name, const Subject& subject) {
    const auto translation = demoTranslations().constFind(name);
    for (const Topic* t : subject.sortedTopics())
        for (Concept* c : t->sortedConcepts())
            if (c->name() == name || (translation != demoTranslations().cend() && c->name() == *translation)) return c;
    return nullptr;
}

StudySession* seed(ModelContext& context, const QString& kind) {
    return seed(context, kind, QCoreApplication::arguments().contains(QStringLiteral("--demo-site")));
}

StudySession* seed(ModelContext& context, const QString& kind, bool english) {
    Subject* course = demoCourse(context);
    // Leaves before anything is inserted or changed, so the caller can treat null as "no preview".
    if (!course) return nullptr;
    const bool quiz = kind == QLatin1String("quiz");
    const bool learn = kind == QLatin1String("learn");
    const bool report = kind == QLatin1String("report");
    const QList<Concept*> dot = dotProductConcepts(*course);

    Concept* area = findDemoConcept(kAreaConcept, *course);
    // A missing area concept does not stop the preview. Its texts and ID are left out and the rest
    // of the session is still built.
    if (area) {
        area->setKeyPoints({QStringLiteral("det van een 2×2-matrix is ad − bc"),
                            QStringLiteral("det A = 0 betekent: niet inverteerbaar"),
                            QStringLiteral("|det A| is de factor waarmee oppervlakte verandert"),
                            QStringLiteral("Het teken van det A geeft de oriëntatie")});
        area->setExplanation(explanation(
            QStringLiteral("Een 2×2-matrix $A$ verplaatst elk punt in het vlak. Het eenheidsvierkant wordt daarbij een "
                           "parallellogram. De determinant zegt hoeveel keer zo groot dat parallellogram is."),
            QStringLiteral(R"(Is $\det A$ negatief, dan klapt de figuur om en draait de oriëntatie. Is $\det A = 0$, dan )"
                           R"(valt alles op één lijn en is $A$ niet inverteerbaar.)"),
            QStringLiteral("vierkant: 1"), QStringLiteral("opp.: 2"),
            QStringLiteral("A rekt het vierkant in de breedte en schuift het scheef. De oppervlakte verdubbelt, precies "
                           "det A = 2.")));
    }

    auto* session = context.insert(new StudySession());
    session->setPlannedMinutes(55);
    session->setSubjectNames({course->name()});
    session->setProfileName(context.activeProfile()->name());
    session->setGoal(localizedText("Tonight's plan"));
    // The start lies in the past so that the session looks under way. For the quiz, 1458 seconds
    // is 24 min 18 s; the four blocks before it are planned at 6 + 5 + 5 + 5 = 21 minutes, which
    // puts the session 3 min 18 s into the quiz block.
    session->setStartedAt(Clock::now().addSecs(report ? -3120 : learn ? -1862 : -1458));
    QStringList sessionIDs;
    for (const Concept* c : dot) sessionIDs << c->idText();
    if (area) sessionIDs << area->idText();
    session->setConceptIDs(sessionIDs);

    const QString areaKey = QStringLiteral("*area");
    const QString dotKey = QStringLiteral("*dot");
    const QList<BlockRow> blocks{
        {BlockType::recall, 6, {areaKey}},          {BlockType::learn, 5, {QStringLiteral("Rijoperaties")}},
        {BlockType::quiz, 5, {QStringLiteral("Pivot")}}, {BlockType::flashcards, 5, {}},
        {BlockType::quiz, 15, {dotKey}},            {BlockType::pause, 5, {}},
        {BlockType::learn, 8, {areaKey}},           {BlockType::flashcards, 6, {}},
        {BlockType::workedProblem, 6, {QStringLiteral("Rang")}},
        {BlockType::quiz, 5, {QStringLiteral("Eigenvector")}},
        {BlockType::recall, 4, {QStringLiteral("Diagonaliseren")}}, {BlockType::review, 4, {}},
    };
    // Block orders count from 0, so 4 is the fifth block and 6 the seventh. 99 lies beyond the
    // last order, 11, so that every block compares as earlier and becomes "done".
    const qint64 current = quiz ? 4 : learn ? 6 : 99;
    StudyBlock* quizBlock = nullptr;
    for (qint64 order = 0; order < blocks.size(); ++order) {
        const BlockRow& row = blocks[order];
        auto* block = context.insert(new StudyBlock(row.type, order, row.minutes));
        QStringList ids;
        // Turns the names of the row into concept IDs. The two starred keys stand for concepts
        // found earlier, and a name that is not found is dropped, so a block may end up with fewer
        // IDs or none.
        for (const QString& name : row.concepts) {
            if (name == areaKey) {
                if (area) ids << area->idText();
            } else if (name == dotKey) {
                for (const Concept* c : dot) ids << c->idText();
            } else if (const Concept* c = findDemoConcept(name, *course)) {
                ids << c->idText();
            }
        }
        block->setConceptIDs(ids);
        block->setState(order < current ? QStringLiteral("done") : order == current ? QStringLiteral("active")
                                                                                   : QStringLiteral("pending"));
        if (order == 0) {
            // The two bold phrases are searched for literally in translate. A change of wording
            // here needs the same change there, or the English preview keeps the Dutch text.
            block->setAiText(QStringLiteral("**|det A| is de factor waarmee oppervlakte verandert**: ") + kEllipsis
                             + QStringLiteral("\n\n**Het teken van det A geeft de oriëntatie**: ") + kEllipsis);
            block->setUserText(kEllipsis);
        }
        block->setSession(session);
        // The questions below are attached to this block in every kind of preview. If the block
        // rows are reordered, this 4 and the one used for the current block must both follow.
        if (order == 4) quizBlock = block;
    }

    const QList<QuestionRow> questions{
        {QuestionType::shortAnswer, 1, QStringLiteral("Definitie"), {dutch(9), dutch(10)}},
        {QuestionType::calculation, 2, QStringLiteral("Hoek tussen vectoren"), {dutch(11), dutch(12), dutch(13)}},
        {QuestionType::open, 3, QStringLiteral("Orthogonaliteit"), {dutch(14), dutch(15), dutch(16), dutch(17)}},
        {QuestionType::calculation, 4, QStringLiteral("Projectie op een vector"), {dutch(11), dutch(13)}},
        {QuestionType::open, 5, QStringLiteral("Cauchy-Schwarz"), {dutch(18), dutch(19)}},
        {QuestionType::findTheMistake, 6, QStringLiteral("Definitie"), {dutch(20)}},
        {QuestionType::trueFalse, 7, QStringLiteral("Orthogonaliteit"), {dutch(13)}},
        {QuestionType::caseStudy, 8, QStringLiteral("Projectie op een vector"), {dutch(21), dutch(13)}},
    };
    // One entry for each question from the fifth on, read at i − 4. A ninth question would need a
    // fifth entry here.
    const QStringList reportMistakes{QStringLiteral("calculation"), QStringLiteral("incomplete"),
                                     QStringLiteral("incomplete"), QStringLiteral("terminology")};
    for (int i = 0; i < questions.size(); ++i) {
        const QuestionRow& row = questions[i];
        auto* question = context.insert(new Question(row.type, dutch(row.prompt), i));
        // Inside this loop the name hides the bool parameter english, which is used again after
        // the loop. Matching on both names lets the Dutch row find its concept in an English
        // library.
        const QString english = demoTranslation(row.conceptName);
        for (const Concept* c : dot)
            if (c->name() == row.conceptName || c->name() == english) {
                question->setConceptIDs({c->idText()});
                break;
            }
        QList<SchemePoint> scheme;
        for (const QString& criterion : row.scheme) scheme.append(SchemePoint{QUuid::createUuid(), criterion, 1});
        question->setMarkingScheme(scheme);
        if (i == 2) question->setAnswer({dutch(22)});
        // (1, 1) · (1, −1) = 0: the basis is orthogonal. The card shows the
        // interface's own "True", which the grader takes for this word.
        if (i == 6) question->setAnswer({QStringLiteral("True")});
        question->setBlock(quizBlock);

        // Outside the report only questions 0 to 3 get an answer; the others stay open.
        if (i >= 4 && !report) continue;
        auto* answer = context.insert(new Answer(i == 2 ? dutch(23) : kEllipsis));
        // Question 3 has an answer in every preview, but outside the report it gets no grader,
        // awards or score, which leaves it waiting for its grade.
        if (i != 3 || report) {
            answer->setGradedBy(kGrader);
            QList<PointAward> awards;
            if (i == 2) {
                // The student's text takes (−1)·4 as +4 and so finds 2 + 4 + 3k = 0, k = −2, where
                // −2 + 3k = 0 gives k = 2/3. The awards add up to 1 + 0 + 0.5 + 0.5 = 2 out of 4.
                // They index four criteria, so the scheme of this question must keep four.
                awards = {{scheme[0].criterion, 1, 1, {}},
                          {scheme[1].criterion, 0, 1, QStringLiteral("You wrote +4. The second term is (−1)·4, so it should be −4.")},
                          {scheme[2].criterion, 0.5, 1, QStringLiteral("Right method, wrong number because of the sign. Half a point.")},
                          {scheme[3].criterion, 0.5, 1, {}}};
                answer->setMistakeTypes({QStringLiteral("calculation")});
            } else {
                for (const SchemePoint& p : scheme) awards.append({p.criterion, p.points, p.points, {}});
                if (report && i >= 4) answer->setMistakeTypes({reportMistakes[i - 4]});
            }
            answer->setAwards(awards);
            double max = 0, awarded = 0;
            for (const SchemePoint& p : scheme) max += p.points;
            for (const PointAward& a : awards) awarded += a.awarded;
            answer->setMaxScore(max);
            // In the report the last four questions score one point below the sum of their awards:
            // question 4 with two criteria gets 1 of 2, question 5 with one criterion gets 0 of 1.
            // Each needs at least one criterion, or the score would drop below zero.
            answer->setScore(awarded - (report && i >= 4 ? 1 : 0));
        }
        answer->setQuestion(question);
    }

    if (report) session->setEndedAt(Clock::now());
    // Index 2 is the third question, the one with the half marks and the comments. Other kinds
    // reset the value, so an earlier quiz preview leaves no trace.
    startIndex = quiz ? 2 : 0;
    // The parameter decides here, as the string of the same name ended with the loop. Translating
    // before the save means the session is stored once, in its final language.
    if (english) translate(*session, area);
    context.trySave();
    return session;
}

void translate(StudySession& session, Concept* areaConcept) {
    const QHash<QString, QString> english = previewTranslations();
    // A text without a table entry is returned unchanged. That keeps the ellipsis, the answer
    // "True" and texts that are already English.
    const auto tr = [&english](const QString& text) { return english.value(text, text); };
    if (areaConcept) {
        areaConcept->setKeyPoints({QStringLiteral("det of a 2×2 matrix is ad − bc"),
                                   QStringLiteral("det A = 0 means: not invertible"),
                                   QStringLiteral("|det A| is the factor by which area changes"),
                                   QStringLiteral("The sign of det A gives the orientation")});
        areaConcept->setExplanation(explanation(
            QStringLiteral("A 2×2 matrix $A$ moves every point in the plane. The unit square becomes a parallelogram. "
                           "The determinant says how many times larger that parallelogram is."),
            QStringLiteral(R"(If $\det A$ is negative, the shape flips over and the orientation turns. If $\det A = 0$, )"
                           R"(everything falls onto one line and $A$ is not invertible.)"),
            QStringLiteral("square: 1"), QStringLiteral("area: 2"),
            QStringLiteral("A stretches the square sideways and shears it. The area doubles, exactly det A = 2.")));
    }
    for (StudyBlock* block : session.blocks()) {
        // The block text was put together from pieces and is no table row, so a lookup of the
        // whole text would miss. Its phrases are replaced one by one.
        QString text = block->aiText();
        text.replace(QStringLiteral("is de factor waarmee oppervlakte verandert"),
                     QStringLiteral("is the factor by which area changes"));
        text.replace(QStringLiteral("Het teken van det A geeft de oriëntatie"),
                     QStringLiteral("The sign of det A gives the orientation"));
        block->setAiText(text);
        for (Question* q : block->questions()) {
            q->setPrompt(tr(q->prompt()));
            // The lists are changed as local copies and handed back through the setters; without
            // that step the question would keep its Dutch texts.
            QStringList answers = q->answer();
            for (QString& a : answers) a = tr(a);
            q->setAnswer(answers);
            QList<SchemePoint> scheme = q->markingScheme();
            for (SchemePoint& p : scheme) p.criterion = tr(p.criterion);
            q->setMarkingScheme(scheme);
            for (Answer* a : q->answers()) {
                a->setText(tr(a->text()));
                QList<PointAward> awards = a->awards();
                // Only the criterion needs a lookup, because seed already writes the comments of
                // the awards in English. Criteria are translated here as well as in the marking
                // scheme, so the two keep the same wording.
                for (PointAward& award : awards) award.criterion = tr(award.criterion);
                a->setAwards(awards);
            }
        }
    }
}

} // namespace PreviewSession
