#pragma once
// How the self-tests write their lines: the value formats, and the lines that
// show records (files read, course details, tests, the map, AI usage, quiz
// questions and grades).
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>

class AIUsage;
class Answer;
class Concept;
class Exam;
class Material;
class Question;
class Subject;
class Topic;

// Whole seconds since the timer started, the fraction dropped.
inline qint64 wholeSeconds(const QElapsedTimer& timer) { return timer.elapsed() / 1000; }
inline QString secondsText(const QElapsedTimer& timer) { return QString::number(wholeSeconds(timer)); }

inline QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// A share (0.25) as whole percent (25), the fraction dropped.
inline qint64 percentOf(double share) { return qint64(std::trunc(share * 100)); }

// A floating-point value in its shortest form, always with a fraction ("10.0", "5.5").
QString decimalText(double value);

// ---- quiz ----

// Whether the field still shows plain-text maths (· ⋅ × ÷ ≤ ≥ ≠ √ ² ³ θ) once
// every inline formula ($…$) is taken out.
bool hasPlainMaths(const QString& field);

// ---- import and course setup ----

// The header, one line per imported file (with its paired answer key or
// exam), a warning per file with little or no text, and the total line.
QStringList importLines(const QList<Material*>& imported, const Subject& subject);
// "setup (Ns, decision): name · code · lang xx · term · scale 10.0 pass 5.5".
QString setupLine(const QString& seconds, const QString& decision, const Subject& subject);
// "  test: title · type · date confirmed=… · 25% · 120m · aids: … · pass: … · retake=…".
QString examLine(const Exam& exam);
// "map (Ns, B batch call(s)): T topics, C concepts, F cards".
QString mapLine(const QString& seconds, qsizetype batches, const Subject& subject);
// "  order. name (weight%): concept, concept".
QString topicLine(const Topic& topic);
// "usage task: model N tokens, Mms".
QString setupUsageLine(const AIUsage& row);

// The sum of the rows' total tokens.
qint64 totalTokens(const QList<AIUsage*>& rows);

// ---- full self-test ----

// "  - name: first key point | second key point".
QString conceptLine(const Concept& concept_);
// "  [type] first 90 characters of the prompt → first 60 of the first accepted answer".
QString questionLine(const Question& question);
// "usage task: provider/model in N+cached N out N · Nms · ok true".
QString fullUsageLine(const AIUsage& row);
