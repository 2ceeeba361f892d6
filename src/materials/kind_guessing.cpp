/*
 * Guesses what a course file is and which language a subject's texts are in, from keyword tables
 * and the CLD2 detector. guessMaterialKind asks matchMaterialKind about the file name alone, then
 * about the folder names from the inside outwards, and last about name and text together, stopping
 * at the first telling answer. Within matchMaterialKind the first matching rule wins, so the order
 * of the rules settles overlaps. lectureNotes doubles as the answer for "nothing matched", and
 * guessMaterialKind relies on that. The language guess gives a code only when the sample is long
 * enough and one language clearly leads.
 */
#include "materials/kind_guessing.h"

#include "model/text_length.h"
#include "model/localization.h"

#include <QStringView>

#include <cld2/public/compact_lang_det.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

using Words = std::initializer_list<const char16_t*>;

// Keyword tables, lower case and precomposed, each tried in its order.
constexpr Words kCourseGuideWords{u"studiehandleiding", u"handleiding", u"course guide", u"course manual",
                                  u"studiewijzer", u"modulewijzer", u"course outline", u"syllabus",
                                  u"modulhandbuch", u"guide du cours"};
// Tried before the exam words, so "Exam 2023 answers.pdf" becomes an answer key although it also
// contains "exam".
constexpr Words kAnswerKeyWords{u"answer key", u"answers", u"antwoord", u"uitwerking", u"solutions",
                                u"solution", u"oplossing", u"correctievoorschrift", u"nakijk", u"model answer",
                                u"lösung", u"corrigé", u"correction", u"soluciones", u"soluzioni"};
constexpr Words kExamWords{u"exam", u"tentamen", u"toets", u"midterm", u"final", u"proeftentamen",
                           u"oefententamen", u"practice test", u"resit", u"hertentamen", u"klausur",
                           u"examen", u"prüfung", u"partiel", u"esame", u"past paper"};
// Tried before the lecture words: "Werkcollege 3.pdf" contains "college" as well, but becomes an
// assignment and not slides.
constexpr Words kExerciseWords{u"werkcollege", u"exercise", u"oefening", u"opdracht", u"assignment", u"homework",
                               u"huiswerk", u"tutorial", u"practicum", u"übung", u"exercice"};
constexpr Words kSummaryWords{u"samenvatting", u"summary", u"zusammenfassung", u"résumé", u"resumen"};
constexpr Words kBookWords{u"book", u"boek", u"reader", u"textbook", u"chapter", u"hoofdstuk"};
constexpr Words kNotesWords{u"notes", u"aantekeningen", u"notities"};
constexpr Words kSlideDeckExtensions{u"pptx", u"key", u"ppt"};
constexpr Words kLectureWords{u"slides", u"sheets", u"lecture", u"college", u"hoorcollege", u"vorlesung"};
constexpr Words kImageExtensions{u"png", u"jpg", u"jpeg", u"heic", u"gif", u"webp", u"tiff"};
constexpr Words kAudioExtensions{u"mp3", u"m4a", u"wav", u"aac", u"caf"};
constexpr Words kVideoExtensions{u"mp4", u"mov", u"m4v"};
constexpr Words kExamPaperPhrases{u"question 1", u"vraag 1", u"points)", u"punten)", u"time allowed", u"tijdsduur"};
constexpr Words kBookPhrases{u"chapter", u"hoofdstuk", u"isbn"};

constexpr int kKindTextCharacters = 3000;
constexpr int kLanguageCharactersPerText = 2000;
constexpr int kLanguageCharacters = 20000;
// The sample must be longer than this; exactly 200 characters still gives no language.
constexpr int kLanguageMinimumCharacters = 200;
constexpr int kLanguageMinimumPercent = 60;

// Finds a word anywhere, also inside a longer one ("toets" in "deeltoets"). The comparison is
// case-sensitive, so the haystack has to be folded first.
bool containsAny(const QString& haystack, Words words)
{
    return std::any_of(words.begin(), words.end(),
                       [&](const char16_t* word) { return haystack.contains(QStringView(word)); });
}

// Compares the whole value, as extensions need: "keys" does not count as "key".
bool equalsAny(const QString& value, Words words)
{
    return std::any_of(words.begin(), words.end(), [&](const char16_t* word) { return value == QStringView(word); });
}

// Lower case and precomposed, so that names written decomposed match the tables too.
QString folded(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C).toLower();
}

}  // namespace

MaterialKind matchMaterialKind(const QString& name, const QString& text, bool isFolder)
{
    using Rule = std::pair<Words, MaterialKind>;
    const QString n = folded(name);
    const qsizetype dot = n.lastIndexOf(QLatin1Char('.'));
    // A name without a dot leaves this empty, which equals no entry of the extension tables.
    const QString e = dot < 0 ? QString() : n.mid(dot + 1);

    for (const auto& [words, kind] : {Rule{kCourseGuideWords, MaterialKind::courseGuide},
                                      Rule{kAnswerKeyWords, MaterialKind::answerKey},
                                      Rule{kExamWords, MaterialKind::practiceExam},
                                      Rule{kExerciseWords, MaterialKind::assignment},
                                      Rule{kSummaryWords, MaterialKind::summary}})
        if (containsAny(n, words))
            return kind;
    if (isFolder && containsAny(n, kBookWords))
        return MaterialKind::textbook;  // book words count only for folders
    if (containsAny(n, kNotesWords))
        return MaterialKind::ownNotes;
    if (equalsAny(e, kSlideDeckExtensions) || containsAny(n, kLectureWords))
        return MaterialKind::slides;
    // Has to stay ahead of the extension and text rules, so that a folder is never classed as an
    // image, audio or video.
    if (isFolder)
        return MaterialKind::lectureNotes;  // a folder name that says nothing
    for (const auto& [extensions, kind] : {Rule{kImageExtensions, MaterialKind::image},
                                           Rule{kAudioExtensions, MaterialKind::audio},
                                           Rule{kVideoExtensions, MaterialKind::video}})
        if (equalsAny(e, extensions))
            return kind;

    // Reached only when a file's name and extension say nothing. With empty text no phrase matches
    // and the result is lectureNotes, which is how guessMaterialKind asks about a name alone.
    const QString t = folded(firstCharacters(text, kKindTextCharacters));
    for (const auto& [words, kind] : {Rule{kAnswerKeyWords, MaterialKind::answerKey},
                                      Rule{kExamPaperPhrases, MaterialKind::practiceExam},
                                      Rule{kBookPhrases, MaterialKind::textbook}})
        if (containsAny(t, words))
            return kind;
    return MaterialKind::lectureNotes;
}

MaterialKind guessMaterialKind(const QString& fileName, const QString& text, const QString& folderPath)
{
    const MaterialKind byName = matchMaterialKind(fileName, QString(), false);
    // Any other kind is a clear statement by the file name and outranks the folders.
    if (byName != MaterialKind::image && byName != MaterialKind::lectureNotes)
        return byName;
    // A folder decides the kind of a photo or of a file whose name says nothing,
    // searching from the innermost folder outwards.
    const QStringList folders = folderPath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // For "Exams/2023" and "IMG_1.jpg", "2023" says nothing, then "Exams" makes the photo a
    // practice exam.
    for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
        const MaterialKind byFolder = matchMaterialKind(*it, QString(), true);
        if (byFolder != MaterialKind::lectureNotes)
            return byFolder;
    }
    if (byName == MaterialKind::image)
        return MaterialKind::image;
    // The text is consulted last, because folder names are taken as the stronger hint.
    return matchMaterialKind(fileName, text, false);
}

std::optional<QString> detectStudyLanguage(const QStringList& texts)
{
    QStringList pieces;
    pieces.reserve(texts.size());
    // The cap per text keeps one long book from outweighing the rest; the total cap then leaves
    // room for about ten full pieces.
    for (const QString& text : texts)
        pieces << firstCharacters(text, kLanguageCharactersPerText);
    const QString sample = firstCharacters(pieces.join(QLatin1Char('\n')), kLanguageCharacters);
    if (characterCount(sample) <= kLanguageMinimumCharacters)
        return std::nullopt;

    const QByteArray utf8 = sample.toUtf8();
    CLD2::Language languages[3];
    int percents[3] = {0, 0, 0};
    double scores[3];
    int textBytes = 0;
    bool reliable = false;
    int validBytes = 0;
    // The third argument marks the sample as plain text, so angle brackets in it are not treated
    // as HTML tags.
    const CLD2::Language top = CLD2::ExtDetectLanguageSummaryCheckUTF8(
        utf8.constData(), int(utf8.size()), true, nullptr, 0, languages, percents, scores, nullptr, &textBytes,
        &reliable, &validBytes);
    // The leading share must exceed the minimum: 60 percent is refused, 61 passes.
    if (top == CLD2::UNKNOWN_LANGUAGE || !reliable || percents[0] <= kLanguageMinimumPercent)
        return std::nullopt;

    // Two letters drop a script suffix, so "zh-Hant" becomes "zh".
    QString code = QString::fromLatin1(CLD2::LanguageCode(top)).left(2).toLower();
    // CLD2 keeps the older codes of Hebrew and Norwegian Bokmål.
    if (code == u"iw")
        code = QStringLiteral("he");
    else if (code == u"no")
        code = QStringLiteral("nb");
    // Checked after the older codes are replaced, since the list is searched for the final code.
    if (!studyLanguageCodes().contains(code))
        return std::nullopt;
    return code;
}
