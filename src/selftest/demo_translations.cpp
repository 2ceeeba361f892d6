// The English variant of the demo library ("--demo-site").
#include "demo_library.h"

#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/study_session.h"
#include "model/subject.h"

// The key is the whole text, so "Deeltoets", "Deeltoets 1" and "Deeltoets 2" each need an entry.
// Two keys share the value "Final exam", so the table can't be turned round to get the old names
// back. The returned reference stays valid while the program runs normally.
const QHash<QString, QString>& demoTranslations() {
    // Built once (a function-local static is initialised exactly once, even
    // when first reached from two places) and never changed.
    static const QHash<QString, QString> table{
        {"Lineaire Algebra", "Linear Algebra"},
        {"Statistiek 1", "Statistics 1"},
        {"Wirtschaftsinformatik und Datenmodellierung", "Databases and Data Modelling"},
        {"Tentamen", "Final exam"},
        {"Deeltoets", "Midterm"},
        {"Deeltoets 1", "Midterm 1"},
        {"Deeltoets 2", "Midterm 2"},
        {"Klausur", "Final exam"},
        {"Gauss-Jordan eliminatie", "Gauss-Jordan elimination"},
        {"Het inproduct", "The dot product"},
        {"Determinanten", "Determinants"},
        {"Eigenwaarden", "Eigenvalues"},
        {"Kansverdelingen", "Probability distributions"},
        {"Betrouwbaarheidsintervallen", "Confidence intervals"},
        {"Normalisatie", "Normalisation"},
        {"Rijoperaties", "Row operations"},
        {"Gereduceerde trapvorm", "Reduced row echelon form"},
        {"Rang", "Rank"},
        {"Stelsels oplossen", "Solving systems"},
        {"Definitie", "Definition"},
        {"Orthogonaliteit", "Orthogonality"},
        {"Projectie op een vector", "Projection onto a vector"},
        {"Hoek tussen vectoren", "Angle between vectors"},
        {"2×2 en 3×3", "2×2 and 3×3"},
        {"Cofactor-ontwikkeling", "Cofactor expansion"},
        {"De determinant als oppervlaktefactor", "The determinant as an area factor"},
        {"Rijreductie", "Row reduction"},
        {"Product-regel", "Product rule"},
        {"Inverteerbaarheid", "Invertibility"},
        {"Regel van Cramer", "Cramer's rule"},
        {"Karakteristieke vergelijking", "Characteristic equation"},
        {"Diagonaliseren", "Diagonalisation"},
        {"Eigenruimte", "Eigenspace"},
        {"Algebraïsche multipliciteit", "Algebraic multiplicity"},
        {"Symmetrische matrices", "Symmetric matrices"},
        {"Normale verdeling", "Normal distribution"},
        {"Binomiale verdeling", "Binomial distribution"},
        {"Verwachtingswaarde", "Expected value"},
        {"95%-interval", "95% interval"},
        {"Dritte Normalform", "Third normal form"},
        {"HC05 Inproduct en projecties.pdf", "Lecture 5 – Dot product and projections.pdf"},
        {"College 6 opname.m4a", "Lecture 6 recording.m4a"},
        {"Oefententamen 2024.pdf", "Practice exam 2024.pdf"},
        {"Antwoorden 2024.pdf", "Answers 2024.pdf"},
        {"Aantekeningen HC5.jpg", "Notes lecture 5.jpg"},
        {"Hoorcolleges", "Lectures"},
        {"Oefententamens", "Practice exams"},
        {"Eigen aantekeningen", "My notes"},
    };
    return table;
}

// The text is its own default, so a name without an entry, such as "Pivot", passes through
// unchanged. No English value is also a key, so looking up an already translated name changes
// nothing.
QString demoTranslation(const QString& text) { return demoTranslations().value(text, text); }

namespace {

// Order and count stay the same, as a text without an entry is copied rather than dropped.
QStringList translated(const QStringList& texts) {
    QStringList out;
    out.reserve(texts.size());
    for (const QString& t : texts) out << demoTranslation(t);
    return out;
}

// "Name (3)": the name before the last " (" changes, the card's number stays.
QString translatedFront(const QString& front) {
    // Searching from the end keeps a bracket within the name itself from being taken for the card
    // number. "Rang (3)" is cut at 4: "Rang" becomes "Rank", and " (3)" is put back.
    const qsizetype cut = front.lastIndexOf(QLatin1String(" ("));
    // A front without a number is returned as it is, without a lookup.
    if (cut < 0) return front;
    return demoTranslation(front.left(cut)) + front.mid(cut);
}

// Each non-empty line on its own; blank lines disappear.
QString translatedBack(const QString& back) {
    // A card's back is its concept's key points joined by line breaks, so each line is a key of
    // its own; the whole back would not be found once it had two lines.
    return translated(back.split(QLatin1Char('\n'), Qt::SkipEmptyParts)).join(QLatin1Char('\n'));
}

} // namespace

// Goes through the store type by type, because names are copied as text into key points, cards and
// sessions, and renaming one object does not reach the copies. The loops don't depend on each
// other's results, so their order is free.
void translateDemoLibrary(ModelContext& context) {
    for (Subject* s : context.fetch<Subject>()) {
        s->setName(demoTranslation(s->name()));
        s->setLanguage(QStringLiteral("en"));
        // The term is not looked up: any term that is set gets this fixed text, and a course
        // without one stays without.
        if (!s->term().isEmpty()) s->setTerm(QStringLiteral("Term 2, 2026–27"));
    }
    for (Exam* e : context.fetch<Exam>()) e->setTitle(demoTranslation(e->title()));
    for (Topic* t : context.fetch<Topic>()) t->setName(demoTranslation(t->name()));
    for (Concept* c : context.fetch<Concept>()) {
        c->setName(demoTranslation(c->name()));
        // Key points are separate copies of text, so the new concept name above does not change
        // them.
        c->setKeyPoints(translated(c->keyPoints()));
    }
    for (Flashcard* f : context.fetch<Flashcard>()) {
        // Only the front carries a card number, which is why front and back take different paths.
        f->setFront(translatedFront(f->front()));
        f->setBack(translatedBack(f->back()));
    }
    for (Material* m : context.fetch<Material>()) {
        // The links between an exam and its answer key use ids, so new filenames do not break
        // them.
        m->setFilename(demoTranslation(m->filename()));
        // The folder path is looked up as one whole text; a nested path would need an entry of its
        // own.
        m->setFolderPath(demoTranslation(m->folderPath()));
        // The error text is in English but describes a failure, so the file is given the status of
        // the mapped files and its error is cleared. Its extracted text stays as it was.
        if (m->status() == QLatin1String("failed")) {
            m->setStatus(QStringLiteral("mapped"));
            m->setError(QString());
        }
    }
    // Uses the same table as the course names above, so a session still names its course by the
    // same text afterwards.
    for (StudySession* s : context.fetch<StudySession>()) s->setSubjectNames(translated(s->subjectNames()));
}
