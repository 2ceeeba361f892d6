#pragma once
// The twelve study enumerations. Records store a case by its raw value text;
// parsing an unknown text yields nothing, and each record reader applies its
// own fallback (`readX`).
#include <QList>
#include <QString>
#include <optional>

// Raw value, parsing and the list of cases, shared by every study enumeration.
template <class E> struct EnumCases;  // specialised below: static const QList<std::pair<E, const char*>>& all()

template <class E> QList<E> allCases() { QList<E> out; for (const auto& c : EnumCases<E>::all()) out << c.first; return out; }
namespace Enums {
template <class E> QString rawValue(E e) { for (const auto& c : EnumCases<E>::all()) if (c.first == e) return QString::fromLatin1(c.second); return {}; }
}
template <class E> std::optional<E> parseEnum(const QString& raw) { for (const auto& c : EnumCases<E>::all()) if (raw == QLatin1String(c.second)) return c.first; return std::nullopt; }

enum class QuestionType { multipleChoice, multiSelect, trueFalse, fillBlank, shortAnswer, open, matching, ordering, calculation, findTheMistake, caseStudy };
template <> struct EnumCases<QuestionType> { static const QList<std::pair<QuestionType, const char*>>& all(); };
// Reads a stored text, falling back to `shortAnswer`.
inline QuestionType readQuestionType(const QString& raw) { return parseEnum<QuestionType>(raw).value_or(QuestionType::shortAnswer); }

enum class BlockType { recall, learn, explainBack, quiz, flashcards, workedProblem, practiceExam, tutor, review, pause };
template <> struct EnumCases<BlockType> { static const QList<std::pair<BlockType, const char*>>& all(); };
// Reads a stored text, falling back to `learn`.
inline BlockType readBlockType(const QString& raw) { return parseEnum<BlockType>(raw).value_or(BlockType::learn); }

enum class MaterialKind { slides, lectureNotes, textbook, summary, practiceExam, answerKey, assignment, ownNotes, image, audio, video, webPage, courseGuide, other };
template <> struct EnumCases<MaterialKind> { static const QList<std::pair<MaterialKind, const char*>>& all(); };
// Reads a stored text, falling back to `other`.
inline MaterialKind readMaterialKind(const QString& raw) { return parseEnum<MaterialKind>(raw).value_or(MaterialKind::other); }

enum class Strictness { lenient, fair, examiner };
template <> struct EnumCases<Strictness> { static const QList<std::pair<Strictness, const char*>>& all(); };
// Reads a stored text, falling back to `fair`.
inline Strictness readStrictness(const QString& raw) { return parseEnum<Strictness>(raw).value_or(Strictness::fair); }

enum class Tone { direct, friendly, socratic, coach };
template <> struct EnumCases<Tone> { static const QList<std::pair<Tone, const char*>>& all(); };
// Reads a stored text, falling back to `direct`.
inline Tone readTone(const QString& raw) { return parseEnum<Tone>(raw).value_or(Tone::direct); }

enum class Depth { brief, standard, deep };
template <> struct EnumCases<Depth> { static const QList<std::pair<Depth, const char*>>& all(); };
// Reads a stored text, falling back to `standard`.
inline Depth readDepth(const QString& raw) { return parseEnum<Depth>(raw).value_or(Depth::standard); }

enum class LearningOrder { recallFirst, explanationFirst, examplesFirst, problemsFirst };
template <> struct EnumCases<LearningOrder> { static const QList<std::pair<LearningOrder, const char*>>& all(); };
// Reads a stored text, falling back to `recallFirst`.
inline LearningOrder readLearningOrder(const QString& raw) { return parseEnum<LearningOrder>(raw).value_or(LearningOrder::recallFirst); }

enum class Energy { low, normal, high };
template <> struct EnumCases<Energy> { static const QList<std::pair<Energy, const char*>>& all(); };
// Reads a stored text, falling back to `normal`.
inline Energy readEnergy(const QString& raw) { return parseEnum<Energy>(raw).value_or(Energy::normal); }

enum class GeneratedKind { summary, cheatSheet, studyList, mindMap, glossary, formulaSheet, timeline, comparisonTable };
template <> struct EnumCases<GeneratedKind> { static const QList<std::pair<GeneratedKind, const char*>>& all(); };
// Reads a stored text, falling back to `summary`.
inline GeneratedKind readGeneratedKind(const QString& raw) { return parseEnum<GeneratedKind>(raw).value_or(GeneratedKind::summary); }

enum class ExamType { written, multipleChoice, oral, practical, essay, takeHome, presentation, assignment };
template <> struct EnumCases<ExamType> { static const QList<std::pair<ExamType, const char*>>& all(); };
// Reads a stored text, falling back to `written`.
inline ExamType readExamType(const QString& raw) { return parseEnum<ExamType>(raw).value_or(ExamType::written); }

enum class Priority { auto_,  // raw value "auto"
    skip, low, normal, high, mustKnow };
template <> struct EnumCases<Priority> { static const QList<std::pair<Priority, const char*>>& all(); };
// Reads a stored text, falling back to `auto`.
inline Priority readPriority(const QString& raw) { return parseEnum<Priority>(raw).value_or(Priority::auto_); }

enum class MistakeType { conceptual, factual, incomplete, calculation, reading, terminology, careless, structure };
template <> struct EnumCases<MistakeType> { static const QList<std::pair<MistakeType, const char*>>& all(); };

bool isClosedType(QuestionType t);
bool needsAI(BlockType t);
// The labels as they read inside a sentence ("deep depth", "quiz + flashcards"),
// each a text of its own: lower-casing a translated label would also lower a
// German noun.
QString lowercaseLabel(ExamType t);  // localized
QString lowercaseLabel(BlockType t);  // localized
QString lowercaseLabel(Tone t);  // localized
QString lowercaseLabel(Depth t);  // localized
QString lowercaseLabel(LearningOrder t);  // localized
QString shortLabel(MistakeType t);  // localized
// A stored mistake tag: its label when it is a raw value, else the text itself.
QString mistakeLabel(const QString& raw);

// The display texts of the enumerations.
namespace Enums {
QString label(QuestionType v);  // English; screens look it up
QString label(BlockType v);  // English; screens look it up
QString label(MaterialKind v);  // English; screens look it up
QString label(Tone v);  // localized
QString label(Depth v);  // localized
QString label(LearningOrder v);  // localized
QString label(GeneratedKind v);  // localized
QString label(ExamType v);  // localized
QString label(Priority v);  // localized
QString label(MistakeType v);  // localized
QString blurb(BlockType t);  // English; screens look it up
}
