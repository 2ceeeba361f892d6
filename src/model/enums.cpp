/*
 * Gives the program's enums their two kinds of text: fixed identifiers, held in the EnumCases
 * tables, and wording for people, returned by the label functions. Each table pairs an enumerator
 * with its identifier, and the wording can change without touching that identifier. The label
 * functions are plain switches over the enum and share no state with the tables, so a new
 * enumerator has to be added to its table and to each switch that covers it. Two small predicates
 * sort question and block types, and mistakeLabel() goes from raw text back through an enum to a
 * label.
 */
#include "enums.h"
#include "localization.h"

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The identifiers are spelled out by hand because C++ gives no names for enumerators at
// run time; an enumerator left out here would compile without complaint and simply be absent from
// the list.
const QList<std::pair<QuestionType, const char*>>& EnumCases<QuestionType>::all() {
    static const QList<std::pair<QuestionType, const char*>> cases{{QuestionType::multipleChoice, "multipleChoice"}, {QuestionType::multiSelect, "multiSelect"}, {QuestionType::trueFalse, "trueFalse"}, {QuestionType::fillBlank, "fillBlank"}, {QuestionType::shortAnswer, "shortAnswer"}, {QuestionType::open, "open"}, {QuestionType::matching, "matching"}, {QuestionType::ordering, "ordering"}, {QuestionType::calculation, "calculation"}, {QuestionType::findTheMistake, "findTheMistake"}, {QuestionType::caseStudy, "caseStudy"}};
    return cases;
}
// QT_TRID_NOOP only marks the text for the translation tools and yields it unchanged, so this
// returns the English wording itself. The labels for BlockType and MaterialKind work the same way,
// while the later ones in this file go through localizedText().
QString Enums::label(QuestionType v) {
    // There is no default branch on purpose of checking: a compiler that warns about unhandled
    // enumerators can then point at this switch when a type is added.
    switch (v) {
    case QuestionType::multipleChoice: return QStringLiteral(QT_TRID_NOOP("Multiple choice"));
    case QuestionType::multiSelect: return QStringLiteral(QT_TRID_NOOP("Multiple answers"));
    case QuestionType::trueFalse: return QStringLiteral(QT_TRID_NOOP("True / false"));
    case QuestionType::fillBlank: return QStringLiteral(QT_TRID_NOOP("Fill in the blank"));
    case QuestionType::shortAnswer: return QStringLiteral(QT_TRID_NOOP("Short answer"));
    case QuestionType::open: return QStringLiteral(QT_TRID_NOOP("Open question"));
    case QuestionType::matching: return QStringLiteral(QT_TRID_NOOP("Matching"));
    case QuestionType::ordering: return QStringLiteral(QT_TRID_NOOP("Put in order"));
    case QuestionType::calculation: return QStringLiteral(QT_TRID_NOOP("Calculation"));
    case QuestionType::findTheMistake: return QStringLiteral(QT_TRID_NOOP("Find the mistake"));
    case QuestionType::caseStudy: return QStringLiteral(QT_TRID_NOOP("Case"));
    }
    // Reached only by a value outside the listed cases, such as one cast from a stray integer; the
    // result is then a null QString, which also tests as empty.
    return {};
}

// Some identifiers occur in more than one enum: practiceExam is both a BlockType and a
// MaterialKind. An identifier therefore means something only together with its enum type.
const QList<std::pair<BlockType, const char*>>& EnumCases<BlockType>::all() {
    static const QList<std::pair<BlockType, const char*>> cases{{BlockType::recall, "recall"}, {BlockType::learn, "learn"}, {BlockType::explainBack, "explainBack"}, {BlockType::quiz, "quiz"}, {BlockType::flashcards, "flashcards"}, {BlockType::workedProblem, "workedProblem"}, {BlockType::practiceExam, "practiceExam"}, {BlockType::tutor, "tutor"}, {BlockType::review, "review"}, {BlockType::pause, "pause"}};
    return cases;
}
QString Enums::label(BlockType v) {
    switch (v) {
    case BlockType::recall: return QStringLiteral(QT_TRID_NOOP("Recall"));
    case BlockType::learn: return QStringLiteral(QT_TRID_NOOP("Learn"));
    case BlockType::explainBack: return QStringLiteral(QT_TRID_NOOP("Explain back"));
    case BlockType::quiz: return QStringLiteral(QT_TRID_NOOP("Quiz"));
    case BlockType::flashcards: return QStringLiteral(QT_TRID_NOOP("Flashcards"));
    case BlockType::workedProblem: return QStringLiteral(QT_TRID_NOOP("Worked problem"));
    case BlockType::practiceExam: return QStringLiteral(QT_TRID_NOOP("Practice exam"));
    case BlockType::tutor: return QStringLiteral(QT_TRID_NOOP("Tutor chat"));
    case BlockType::review: return QStringLiteral(QT_TRID_NOOP("Review mistakes"));
    // The wording differs from the identifier here: pause is shown as "Break", so a label can't be
    // used to find the enumerator again.
    case BlockType::pause: return QStringLiteral(QT_TRID_NOOP("Break"));
    }
    return {};
}

// Fourteen kinds, with other as an ordinary entry of the table rather than a fallback: nothing
// here maps an unknown identifier to it.
const QList<std::pair<MaterialKind, const char*>>& EnumCases<MaterialKind>::all() {
    static const QList<std::pair<MaterialKind, const char*>> cases{{MaterialKind::slides, "slides"}, {MaterialKind::lectureNotes, "lectureNotes"}, {MaterialKind::textbook, "textbook"}, {MaterialKind::summary, "summary"}, {MaterialKind::practiceExam, "practiceExam"}, {MaterialKind::answerKey, "answerKey"}, {MaterialKind::assignment, "assignment"}, {MaterialKind::ownNotes, "ownNotes"}, {MaterialKind::image, "image"}, {MaterialKind::audio, "audio"}, {MaterialKind::video, "video"}, {MaterialKind::webPage, "webPage"}, {MaterialKind::courseGuide, "courseGuide"}, {MaterialKind::other, "other"}};
    return cases;
}
QString Enums::label(MaterialKind v) {
    switch (v) {
    case MaterialKind::slides: return QStringLiteral(QT_TRID_NOOP("Slides"));
    case MaterialKind::lectureNotes: return QStringLiteral(QT_TRID_NOOP("Lecture notes"));
    case MaterialKind::textbook: return QStringLiteral(QT_TRID_NOOP("Textbook"));
    case MaterialKind::summary: return QStringLiteral(QT_TRID_NOOP("Summary"));
    case MaterialKind::practiceExam: return QStringLiteral(QT_TRID_NOOP("Practice exam"));
    case MaterialKind::answerKey: return QStringLiteral(QT_TRID_NOOP("Answer key"));
    case MaterialKind::assignment: return QStringLiteral(QT_TRID_NOOP("Assignment"));
    case MaterialKind::ownNotes: return QStringLiteral(QT_TRID_NOOP("Own notes"));
    // One kind covers both photos and scans, which is why the label is wider than the identifier
    // image.
    case MaterialKind::image: return QStringLiteral(QT_TRID_NOOP("Photo / scan"));
    case MaterialKind::audio: return QStringLiteral(QT_TRID_NOOP("Audio"));
    case MaterialKind::video: return QStringLiteral(QT_TRID_NOOP("Video"));
    case MaterialKind::webPage: return QStringLiteral(QT_TRID_NOOP("Web page"));
    case MaterialKind::courseGuide: return QStringLiteral(QT_TRID_NOOP("Course guide"));
    case MaterialKind::other: return QStringLiteral(QT_TRID_NOOP("Other"));
    }
    return {};
}

// This enum and Energy have a table in this file but no label function beside it, unlike the other
// ten.
const QList<std::pair<Strictness, const char*>>& EnumCases<Strictness>::all() {
    static const QList<std::pair<Strictness, const char*>> cases{{Strictness::lenient, "lenient"}, {Strictness::fair, "fair"}, {Strictness::examiner, "examiner"}};
    return cases;
}

const QList<std::pair<Tone, const char*>>& EnumCases<Tone>::all() {
    static const QList<std::pair<Tone, const char*>> cases{{Tone::direct, "direct"}, {Tone::friendly, "friendly"}, {Tone::socratic, "socratic"}, {Tone::coach, "coach"}};
    return cases;
}
// From here on the labels pass through localizedText() at each call and nothing is cached in the
// function, so a caller that keeps the returned string keeps the wording it got at that moment.
QString Enums::label(Tone v) {
    switch (v) {
    case Tone::direct: return localizedText("Direct");
    case Tone::friendly: return localizedText("Friendly");
    case Tone::socratic: return localizedText("Socratic (asks back)");
    case Tone::coach: return localizedText("Coach (pushes you)");
    }
    return {};
}

// Listed from brief to deep, so code that walks the table meets the depths in rising order.
const QList<std::pair<Depth, const char*>>& EnumCases<Depth>::all() {
    static const QList<std::pair<Depth, const char*>> cases{{Depth::brief, "brief"}, {Depth::standard, "standard"}, {Depth::deep, "deep"}};
    return cases;
}
QString Enums::label(Depth v) {
    switch (v) {
    case Depth::brief: return localizedText("Brief");
    case Depth::standard: return localizedText("Standard");
    case Depth::deep: return localizedText("Deep");
    }
    return {};
}

const QList<std::pair<LearningOrder, const char*>>& EnumCases<LearningOrder>::all() {
    static const QList<std::pair<LearningOrder, const char*>> cases{{LearningOrder::recallFirst, "recallFirst"}, {LearningOrder::explanationFirst, "explanationFirst"}, {LearningOrder::examplesFirst, "examplesFirst"}, {LearningOrder::problemsFirst, "problemsFirst"}};
    return cases;
}
// The text describes the whole sequence where the identifier names only its start: recallFirst
// becomes "Recall first, then explain".
QString Enums::label(LearningOrder v) {
    switch (v) {
    case LearningOrder::recallFirst: return localizedText("Recall first, then explain");
    case LearningOrder::explanationFirst: return localizedText("Explanation first");
    case LearningOrder::examplesFirst: return localizedText("Examples first");
    case LearningOrder::problemsFirst: return localizedText("Straight to problems");
    }
    return {};
}

// The identifiers low, normal and high also occur in the Priority table, where they belong to
// different enumerators.
const QList<std::pair<Energy, const char*>>& EnumCases<Energy>::all() {
    static const QList<std::pair<Energy, const char*>> cases{{Energy::low, "low"}, {Energy::normal, "normal"}, {Energy::high, "high"}};
    return cases;
}

// summary is also a MaterialKind identifier; there it stands for a kind of material, here for a
// generated one, and the two enums don't convert into each other.
const QList<std::pair<GeneratedKind, const char*>>& EnumCases<GeneratedKind>::all() {
    static const QList<std::pair<GeneratedKind, const char*>> cases{{GeneratedKind::summary, "summary"}, {GeneratedKind::cheatSheet, "cheatSheet"}, {GeneratedKind::studyList, "studyList"}, {GeneratedKind::mindMap, "mindMap"}, {GeneratedKind::glossary, "glossary"}, {GeneratedKind::formulaSheet, "formulaSheet"}, {GeneratedKind::timeline, "timeline"}, {GeneratedKind::comparisonTable, "comparisonTable"}};
    return cases;
}
QString Enums::label(GeneratedKind v) {
    switch (v) {
    case GeneratedKind::summary: return localizedText("Summary");
    case GeneratedKind::cheatSheet: return localizedText("Cheat sheet");
    case GeneratedKind::studyList: return localizedText("Study list");
    case GeneratedKind::mindMap: return localizedText("Mind map");
    case GeneratedKind::glossary: return localizedText("Glossary");
    case GeneratedKind::formulaSheet: return localizedText("Formula sheet");
    case GeneratedKind::timeline: return localizedText("Timeline");
    case GeneratedKind::comparisonTable: return localizedText("Comparison table");
    }
    return {};
}

// multipleChoice is shared with QuestionType and assignment with MaterialKind, so the enum type
// has to be known before such an identifier is looked up.
const QList<std::pair<ExamType, const char*>>& EnumCases<ExamType>::all() {
    static const QList<std::pair<ExamType, const char*>> cases{{ExamType::written, "written"}, {ExamType::multipleChoice, "multipleChoice"}, {ExamType::oral, "oral"}, {ExamType::practical, "practical"}, {ExamType::essay, "essay"}, {ExamType::takeHome, "takeHome"}, {ExamType::presentation, "presentation"}, {ExamType::assignment, "assignment"}};
    return cases;
}
// Some of these labels carry the word "exam" and others don't, so text built around them can't
// count on it. lowercaseLabel() below gives the forms without it.
QString Enums::label(ExamType v) {
    switch (v) {
    case ExamType::written: return localizedText("Written exam");
    case ExamType::multipleChoice: return localizedText("Multiple choice");
    case ExamType::oral: return localizedText("Oral exam");
    case ExamType::practical: return localizedText("Practical");
    case ExamType::essay: return localizedText("Essay");
    case ExamType::takeHome: return localizedText("Take-home");
    case ExamType::presentation: return localizedText("Presentation");
    case ExamType::assignment: return localizedText("Assignment");
    }
    return {};
}

const QList<std::pair<Priority, const char*>>& EnumCases<Priority>::all() {
    // The enumerator is auto_ because auto is a C++ keyword, but its identifier is plain "auto".
    // Code that derives the identifier from the enumerator's spelling would get the wrong text.
    static const QList<std::pair<Priority, const char*>> cases{{Priority::auto_, "auto"}, {Priority::skip, "skip"}, {Priority::low, "low"}, {Priority::normal, "normal"}, {Priority::high, "high"}, {Priority::mustKnow, "mustKnow"}};
    return cases;
}
QString Enums::label(Priority v) {
    switch (v) {
    case Priority::auto_: return localizedText("Auto");
    case Priority::skip: return localizedText("Skip");
    case Priority::low: return localizedText("Low");
    case Priority::normal: return localizedText("Normal");
    case Priority::high: return localizedText("High");
    case Priority::mustKnow: return localizedText("Must-know");
    }
    return {};
}

// The table that mistakeLabel() relies on through its enum type; shortLabel() and label() cover
// the same eight cases with different wording.
const QList<std::pair<MistakeType, const char*>>& EnumCases<MistakeType>::all() {
    static const QList<std::pair<MistakeType, const char*>> cases{{MistakeType::conceptual, "conceptual"}, {MistakeType::factual, "factual"}, {MistakeType::incomplete, "incomplete"}, {MistakeType::calculation, "calculation"}, {MistakeType::reading, "reading"}, {MistakeType::terminology, "terminology"}, {MistakeType::careless, "careless"}, {MistakeType::structure, "structure"}};
    return cases;
}
// The full wording for a mistake, a phrase that can stand by itself; shortLabel() has the one-word
// forms.
QString Enums::label(MistakeType v) {
    switch (v) {
    case MistakeType::conceptual: return localizedText("Misunderstood concept");
    case MistakeType::factual: return localizedText("Wrong fact");
    case MistakeType::incomplete: return localizedText("Incomplete");
    case MistakeType::calculation: return localizedText("Calculation mistake");
    case MistakeType::reading: return localizedText("Misread the question");
    case MistakeType::terminology: return localizedText("Wrong term");
    case MistakeType::careless: return localizedText("Careless slip");
    case MistakeType::structure: return localizedText("Weak structure");
    }
    return {};
}

// True for the five types where the answer is chosen, paired or ordered from given items. The
// other six, from fillBlank to caseStudy, fall to the default branch. That branch also takes any
// type added later, and it silences the compiler's warning about unhandled cases, so a new closed
// type must be listed here by hand.
bool isClosedType(QuestionType t) {
    switch (t) {
    case QuestionType::multipleChoice: case QuestionType::multiSelect: case QuestionType::trueFalse:
    case QuestionType::matching: case QuestionType::ordering: return true;
    default: return false;
    }
}

// Written as a list of exceptions: three of the ten block types give false and the other seven
// true. A block type added later counts as needing AI until it is excluded here.
bool needsAI(BlockType t) { return t != BlockType::flashcards && t != BlockType::review && t != BlockType::pause; }

// The longer description of a block, as opposed to its short label. These are plain literals that
// don't pass through localizedText(), so the English text is what the caller receives. The
// flashcards text says they cost no tokens, which has to stay in step with needsAI().
QString Enums::blurb(BlockType t) {
    switch (t) {
    case BlockType::recall: return QStringLiteral("Write down everything you know first. You only get explanations for what you missed.");
    case BlockType::learn: return QStringLiteral("Short explanation of a concept at your chosen depth.");
    case BlockType::explainBack: return QStringLiteral("Explain it in your own words; the AI checks what's missing or wrong.");
    case BlockType::quiz: return QStringLiteral("A batch of questions, graded per point.");
    case BlockType::flashcards: return QStringLiteral("Spaced-repetition cards. Graded on this computer, costs no tokens.");
    case BlockType::workedProblem: return QStringLiteral("A problem solved step by step, then one for you.");
    case BlockType::practiceExam: return QStringLiteral("Timed exam in the real format, reviewed afterwards.");
    case BlockType::tutor: return QStringLiteral("Free chat about the current topic.");
    case BlockType::review: return QStringLiteral("Go back over the questions you got wrong.");
    case BlockType::pause: return QStringLiteral("Step away. Water, stretch, no screen.");
    }
    return {};
}

// Not simply label() in lower case: "Written exam" becomes "written" and "Oral exam" becomes
// "oral". Having its own text also lets a translation use a different form inside a sentence,
// where lowering letters by code could be wrong, as with German nouns.
QString lowercaseLabel(ExamType t) {
    switch (t) {
    case ExamType::written: return localizedText("written");
    case ExamType::multipleChoice: return localizedText("multiple choice");
    case ExamType::oral: return localizedText("oral");
    case ExamType::practical: return localizedText("practical");
    case ExamType::essay: return localizedText("essay");
    case ExamType::takeHome: return localizedText("take-home");
    case ExamType::presentation: return localizedText("presentation");
    case ExamType::assignment: return localizedText("assignment");
    }
    return {};
}

// The English text here matches the block's label apart from the capital, so a change of wording
// there needs the same change here. Unlike that label, this one is passed through localizedText().
QString lowercaseLabel(BlockType t) {
    switch (t) {
    case BlockType::recall: return localizedText("recall");
    case BlockType::learn: return localizedText("learn");
    case BlockType::explainBack: return localizedText("explain back");
    case BlockType::quiz: return localizedText("quiz");
    case BlockType::flashcards: return localizedText("flashcards");
    case BlockType::workedProblem: return localizedText("worked problem");
    case BlockType::practiceExam: return localizedText("practice exam");
    case BlockType::tutor: return localizedText("tutor chat");
    case BlockType::review: return localizedText("review mistakes");
    case BlockType::pause: return localizedText("break");
    }
    return {};
}

// Keeps the explanation in brackets, so socratic gives "socratic (asks back)"; a sentence built
// around it must leave room for that.
QString lowercaseLabel(Tone t) {
    switch (t) {
    case Tone::direct: return localizedText("direct");
    case Tone::friendly: return localizedText("friendly");
    case Tone::socratic: return localizedText("socratic (asks back)");
    case Tone::coach: return localizedText("coach (pushes you)");
    }
    return {};
}

// The overloads of lowercaseLabel() are told apart by the enum type alone, so the argument must be
// the enum value, not its identifier.
QString lowercaseLabel(Depth t) {
    switch (t) {
    case Depth::brief: return localizedText("brief");
    case Depth::standard: return localizedText("standard");
    case Depth::deep: return localizedText("deep");
    }
    return {};
}

// recallFirst contains a comma, which matters when the result is joined with others into a
// comma-separated list.
QString lowercaseLabel(LearningOrder t) {
    switch (t) {
    case LearningOrder::recallFirst: return localizedText("recall first, then explain");
    case LearningOrder::explanationFirst: return localizedText("explanation first");
    case LearningOrder::examplesFirst: return localizedText("examples first");
    case LearningOrder::problemsFirst: return localizedText("straight to problems");
    }
    return {};
}

// Mostly one-word names for the same cases as label(): "Wrong fact" becomes "Facts" and "Misread
// the question" becomes "Reading". Only incomplete has the same English text in both.
QString shortLabel(MistakeType t) {
    switch (t) {
    case MistakeType::conceptual: return localizedText("Concept");
    case MistakeType::factual: return localizedText("Facts");
    case MistakeType::incomplete: return localizedText("Incomplete");
    case MistakeType::calculation: return localizedText("Calculation");
    case MistakeType::reading: return localizedText("Reading");
    case MistakeType::terminology: return localizedText("Terminology");
    case MistakeType::careless: return localizedText("Careless");
    case MistakeType::structure: return localizedText("Structure");
    }
    return {};
}

// Takes text rather than an enum value, so it also accepts text that names no known mistake. If
// raw parses to careless the result is "Careless slip"; if parseEnum() finds no match, raw comes
// back unchanged, so an unfamiliar value stays visible and an empty one stays empty.
QString mistakeLabel(const QString& raw) {
    if (auto m = parseEnum<MistakeType>(raw)) return Enums::label(*m);
    return raw;
}
