/*
 * Builds the short texts of a study planner's day page from an exam, plan items, usage windows and
 * plain numbers. Lines made of optional fragments collect them in a list and join them with one
 * shared separator, so an absent fragment leaves no stray dot. Functions that take `now` use it
 * for the hour or for comparing calendar days, both in local time, while the countdowns come from
 * the exam's own daysUntil(). No call leaves state behind for the next, so the functions can be
 * called in any order.
 */
#include "today_texts.h"

#include "model/localization.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <unicode/unum.h>

namespace TodayTexts {

namespace {
const QString kDot = QStringLiteral(" \u00B7 ");
}

// ICU reports through `status` and needs it set to a non-failure value before each call. The
// formatter belongs to this function and is closed before the result is judged, so a failed format
// does not leak it.
std::optional<QString> spelledOut(qint64 n, const QString& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.toUtf8();
    UNumberFormat* format = unum_open(UNUM_SPELLOUT, nullptr, 0, name.constData(), nullptr, &status);
    if (U_FAILURE(status) || !format) return std::nullopt;
    UChar buffer[256];
    // Opening can leave a warning here, for instance when ICU falls back to another locale.
    // U_FAILURE does not count that as an error, and the reset makes the later check speak of the
    // formatting alone.
    status = U_ZERO_ERROR;
    const int32_t length = unum_formatInt64(format, n, buffer, 256, nullptr, &status);
    unum_close(format);
    // ICU returns the length it needs even when the buffer is too small, so the length is checked
    // before it is used to read the buffer.
    if (U_FAILURE(status) || length <= 0 || length > 256) return std::nullopt;
    // The explicit length means no terminating zero is needed, and QString copies the units out of
    // the local buffer. UChar and QChar are both 16-bit UTF-16 units.
    return QString(reinterpret_cast<const QChar*>(buffer), length);
}

QString interfaceLocaleName() {
    // An override that is present but empty counts as no override.
    if (const auto code = interfaceLanguageOverride(); code && !code->isEmpty()) return *code;
    const QStringList preferred = QLocale().uiLanguages();
    return preferred.isEmpty() ? QStringLiteral("en") : preferred.first();
}

QString greetingLine(const Exam* nearest, const QDateTime& now) {
    // An exam without a subject has no name to put in the sentence, so it gets the greeting by
    // hour, like no exam at all.
    if (nearest && nearest->subject()) {
        const qint64 days = nearest->daysUntil();
        const QString name = nearest->subject()->name();
        if (days == 0) return localizedText("Your %1 exam is today.").arg(name);
        if (days == 1) return localizedText("Your %1 exam is tomorrow.").arg(name);
        QString count = QString::number(days);
        // 0 and 1 have returned above, so words serve 2 to 20: 12 becomes "Twelve" in English, 21
        // stays "21". The first letter is raised because the count opens the sentence. If ICU has
        // no words, the digits stay.
        if (days >= 0 && days <= 20) {
            if (const auto words = spelledOut(days, interfaceLocaleName()); words && !words->isEmpty())
                count = words->left(1).toUpper() + words->mid(1);
        }
        // Both values go in with one arg call, so a subject name that itself contains "%1" is not
        // filled in again.
        return localizedText("%1 days until your %2 exam.").arg(count, name);
    }
    // Each bound belongs to the later greeting: 5:59 is still late night, 6:00 is morning, 12:00
    // afternoon and 18:00 evening.
    const int hour = now.toLocalTime().time().hour();
    if (hour < 6) return localizedText("Late night.");
    if (hour < 12) return localizedText("Good morning.");
    if (hour < 18) return localizedText("Good afternoon.");
    return localizedText("Good evening.");
}

QString summaryLine(const Exam* nearest, qint64 totalMinutes, const QDateTime& now) {
    QString line;
    if (totalMinutes <= 0)
        line = localizedText("Nothing planned for today.");
    else if (now.toLocalTime().time().hour() >= 16)
        line = localizedText("Tonight is %n minutes.", totalMinutes);
    else
        line = localizedText("Today is %n minutes.", totalMinutes);
    if (nearest && nearest->subject()) {
        const Topic* weakest = nullptr;
        double lowest = 0;
        for (const Topic* t : nearest->subject()->sortedTopics()) {
            // A topic without concepts is never named, however low its mastery.
            if (t->concepts().isEmpty()) continue;
            const double m = t->mastery(now);
            // The strict comparison keeps the first of equal topics: masteries 0.4, 0.2, 0.2 pick
            // the second. `!weakest` accepts the first candidate, as `lowest` has no meaning until
            // then.
            if (!weakest || m < lowest) weakest = t, lowest = m;
        }
        // This sentence follows whichever text was chosen above, also "Nothing planned for today."
        if (weakest) line += QLatin1Char(' ') + localizedText("%1 needs the most work.").arg(weakest->name());
    }
    return line;
}

bool isReviewOfAll(const Planner::Item& item) {
    return item.kind == BlockType::flashcards && item.conceptIDs.isEmpty();
}

QString subjectLabel(const Planner::Item& item) {
    return isReviewOfAll(item) ? localizedText("All subjects") : item.subjectName;
}

QString blockDetailLabel(const Planner::Item& item, qint64 dueCount) {
    if (item.kind == BlockType::flashcards) return localizedText("%1 due").arg(dueCount);
    // An item without a detail shows its whole label instead.
    return item.detail.isEmpty() ? item.label : item.detail;
}

QString blockSubtitle(const Planner::Item& item, qint64 dueCount) {
    // There is no default branch, so a compiler that checks enum switches can point out a newly
    // added kind. A value outside the list ends in the empty string below.
    switch (item.kind) {
    case BlockType::recall: return localizedText("write what you remember");
    case BlockType::learn: return localizedText("only the parts you missed");
    case BlockType::explainBack: return localizedText("explain it in your own words");
    case BlockType::quiz: return localizedText("questions, graded per point");
    case BlockType::flashcards: return localizedText("%1 due").arg(dueCount);
    case BlockType::workedProblem: return localizedText("step by step, then one yourself");
    case BlockType::practiceExam: return localizedText("timed, like the real test");
    case BlockType::tutor: return localizedText("ask anything");
    case BlockType::review: return localizedText("your mistakes");
    case BlockType::pause: return localizedText("break");
    }
    return {};
}

QString blockTitle(const Planner::Item& item, qint64 dueCount) {
    const QString kind = localizedText(Enums::label(item.kind));
    // The due count of flashcards is shown by blockSubtitle, so their title is the kind alone.
    if (item.kind == BlockType::flashcards) return kind;
    return kind + kDot + blockDetailLabel(item, dueCount);
}

QString examDetailLine(const Exam& exam, const QLocale& locale) {
    QStringList parts;
    if (exam.subject() && !exam.subject()->name().isEmpty()) parts << exam.subject()->name();
    const QString type = lowercaseLabel(exam.type());
    if (!type.isEmpty()) parts << type;
    // The grade, not the date, decides between the two forms: a graded exam shows its day, one
    // without a grade shows the countdown.
    if (exam.realGrade()) {
        // The conversion comes before date(), because an instant late in the evening in UTC can
        // already fall on the next local day.
        const QDate day = exam.date().toLocalTime().date();
        parts << localizedText("graded %1").arg(locale.toString(day, QStringLiteral("MMM d")));
    } else {
        const qint64 d = exam.daysUntil();
        parts << (d == 0 ? localizedText("today") : d == 1 ? localizedText("tomorrow") : localizedText("in %n days", d));
    }
    return parts.join(kDot);
}

QString compactWhen(qint64 days) {
    return days == 0 ? localizedText("today") : localizedText("in %n days", days);
}

QString formatGrade(double grade, const QLocale& locale) { return locale.toString(grade, 'f', 1); }

std::optional<qint64> wholePercent(double fraction) {
    // Rounding comes before the range check, so the check sees the very value that is cast: 0.125
    // gives 12.5 and then 13, and -0.125 gives -13.
    const double p = std::round(fraction * 100.0);
    // 2^63 itself is out of range; every double below it converts exactly.
    if (!std::isfinite(p) || std::abs(p) >= 9223372036854775808.0) return std::nullopt;
    return qint64(p);
}

QString connectionLabel(bool connected, const std::optional<ProviderConfig>& lastProvider) {
    if (!connected) return localizedText("Not connected");
    return localizedText("%1 connected").arg(lastProvider ? providerFamilyName(*lastProvider) : localizedText("AI"));
}

QString windowName(const QString& kind) {
    if (kind == QLatin1String("five_hour") || kind == QLatin1String("primary")) return localizedText("5-hour window");
    return localizedText("This week");
}

QString resetTimeLabel(const QDateTime& at, const QDateTime& now, const QLocale& locale) {
    const QDateTime local = at.toLocalTime();
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    // Calendar days are compared, not a span of 24 hours: at 23:50 a reset at 00:10 already gets
    // its weekday.
    if (local.date() == now.toLocalTime().date()) return time;
    return locale.toString(local.date(), QStringLiteral("ddd")) + QLatin1Char(' ') + time;
}

QString windowFigures(const PlanUsage::Window& window, const QDateTime& now, const QLocale& locale) {
    QStringList parts;
    // The test is whether a percentage exists, not whether it is above zero, so an unused window
    // still shows "0%".
    if (const auto p = wholePercent(window.utilization)) parts << QString::number(*p) + QLatin1Char('%');
    if (window.resetsAt && window.resetsAt->isValid())
        parts << localizedText("resets %1").arg(resetTimeLabel(*window.resetsAt, now, locale));
    return parts.join(kDot);
}

QString spendLine(double spend, double limit, const QLocale& locale) {
    const auto dollars = [&](double v, int digits) {
        return std::isfinite(v) ? QStringLiteral("$") + locale.toString(v, 'f', digits) : QStringLiteral("\u2013");
    };
    // The limit keeps its cents when it has them: $2.50, not $3.
    const bool whole = std::isfinite(limit) && std::abs(limit - std::round(limit)) < 0.005;
    return dollars(spend, 2) + QLatin1Char(' ') + localizedText("of") + QLatin1Char(' ') + dollars(limit, whole ? 0 : 2);
}

QString tokensLabel(qint64 tokens) {
    if (tokens < 1000) return QString::number(tokens);
    // Integer division cuts off rather than rounds: 1999 gives "1k".
    return QString::number(tokens / 1000) + QLatin1Char('k');
}

} // namespace TodayTexts
