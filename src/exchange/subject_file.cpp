/*
 * Turns a subject into JSON text and back. Export runs makeDTO and then encode. Import runs
 * decode, which refuses malformed input by throwing ExchangeError, then bringIntoRange, which cuts
 * long texts and clamps numbers, and at last insertRecords, which makes the records. The DTO is
 * the form both directions share, and no record is made until it is complete. The importSubject
 * overloads that take a DTO expect one that bringIntoRange has already adjusted.
 */
#include "subject_file.h"

#include "exchange/log.h"
#include "model/clock.h"
#include "model/enums.h"
#include "model/generated.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"
#include "model/localization.h"
#include "model/text_length.h"
#include "model/user_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SubjectFile {
namespace {

// ---- writing ---------------------------------------------------------------------

QJsonValue number(double v, const QString& path) {
    // JSON has no form for NaN or infinity. Qt would write null in their place, and Obj::number
    // refuses null, so the export stops here instead of making a file that can't be read back.
    if (!std::isfinite(v))
        throw ExchangeError(QStringLiteral("The subject can't be written: \"%1\" is not a finite number.")
                                .arg(path).toStdString());
    return v;
}

QJsonObject examJson(const ExamDTO& e, const QString& path) {
    // An invalid date would be written as an empty text, which Obj::date refuses on reading.
    if (!e.date.isValid())
        throw ExchangeError(QStringLiteral("The subject can't be written: \"%1.date\" is not a valid date.")
                                .arg(path).toStdString());
    QJsonObject o;
    o[QLatin1String("title")] = e.title;
    // In UTC the text ends in "Z", and Obj::date insists on a zone. A test at 09:00 in a zone two
    // hours ahead is written as 07:00:00Z.
    o[QLatin1String("date")] = e.date.toUTC().toString(Qt::ISODate);
    o[QLatin1String("type")] = e.type;
    o[QLatin1String("weight")] = number(e.weight, path + QLatin1String(".weight"));
    o[QLatin1String("passRule")] = e.passRule;
    o[QLatin1String("allowedAids")] = e.allowedAids;
    o[QLatin1String("isRetake")] = e.isRetake;
    o[QLatin1String("durationMinutes")] = e.durationMinutes;
    // Without a grade the key is left out, so that reading gives back no value and not a grade of
    // 0.
    if (e.realGrade) o[QLatin1String("realGrade")] = number(*e.realGrade, path + QLatin1String(".realGrade"));
    return o;
}

QJsonObject conceptJson(const ConceptDTO& c) {
    QJsonObject o;
    o[QLatin1String("name")] = c.name;
    o[QLatin1String("keyPoints")] = QJsonArray::fromStringList(c.keyPoints);
    QJsonArray cards;
    for (const CardDTO& card : c.cards)
        cards.append(QJsonObject{{QLatin1String("front"), card.front}, {QLatin1String("back"), card.back}});
    o[QLatin1String("cards")] = cards;
    if (c.notes) o[QLatin1String("notes")] = *c.notes;
    o[QLatin1String("priority")] = c.priority;
    return o;
}

// The path is there for messages about numbers that can't be written. Concepts hold only texts, so
// conceptJson needs none.
QJsonObject topicJson(const TopicDTO& t, const QString& path) {
    QJsonObject o;
    o[QLatin1String("name")] = t.name;
    o[QLatin1String("summary")] = t.summary;
    o[QLatin1String("examWeight")] = number(t.examWeight, path + QLatin1String(".examWeight"));
    QJsonArray concepts;
    for (const ConceptDTO& c : t.concepts) concepts.append(conceptJson(c));
    o[QLatin1String("concepts")] = concepts;
    return o;
}

// For example, "exams" and 2 give "exams[2]", the same form of place that the reading side builds
// for its messages.
QString indexed(const char* key, qsizetype i) { return QStringLiteral("%1[%2]").arg(QLatin1String(key)).arg(i); }

// ---- reading ---------------------------------------------------------------------

[[noreturn]] void refuse(const QString& message) { throw ExchangeError(message.toStdString()); }

// The outermost object has an empty path, so its keys stand without a leading dot: "name" there,
// "exams[2].date" further in.
QString keyPath(const QString& parent, const char* key) {
    return parent.isEmpty() ? QString::fromLatin1(key) : parent + QLatin1Char('.') + QLatin1String(key);
}

[[noreturn]] void wrongType(const QString& path, const char* expected) {
    refuse(QStringLiteral("In this subject file, \"%1\" should be %2.").arg(path, QLatin1String(expected)));
}

// One JSON object of the file and its place in it ("exams[2]"), for messages.
class Obj {
public:
    // The type is checked before toObject(), which would turn any other value into an empty object
    // and make a wrong shape look like missing keys.
    Obj(const QJsonValue& v, QString path) : m_path(std::move(path)) {
        if (!v.isObject()) wrongType(m_path, "an object");
        m_o = v.toObject();
    }

    QJsonValue required(const char* key) const {
        // A missing key comes back as undefined and is told as missing. A null is returned as it
        // is and then fails the type check of the reader that asked for it.
        const QJsonValue v = m_o.value(QLatin1String(key));
        if (v.isUndefined()) refuse(QStringLiteral("This subject file is missing \"%1\".").arg(keyPath(m_path, key)));
        return v;
    }
    // An optional key: missing or null means no value.
    bool has(const char* key) const {
        // Asked before a reader such as number() or text(), since those refuse a missing or null
        // key. A value of the wrong type still counts as present here, and the reader then refuses
        // it.
        const QJsonValue v = m_o.value(QLatin1String(key));
        return !v.isUndefined() && !v.isNull();
    }

    QString text(const char* key) const {
        const QJsonValue v = required(key);
        if (!v.isString()) wrongType(keyPath(m_path, key), "text");
        return v.toString();
    }
    double number(const char* key) const {
        const QJsonValue v = required(key);
        if (!v.isDouble() || !std::isfinite(v.toDouble())) wrongType(keyPath(m_path, key), "a number");
        return v.toDouble();
    }
    qint64 wholeNumber(const char* key) const {
        const QJsonValue v = required(key);
        const double d = v.toDouble();
        // 90 and 90.0 both pass, 90.5 does not. A text gives d = 0, which would pass the
        // comparison with floor, so isDouble() has to be asked as well.
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d)) wrongType(keyPath(m_path, key), "a whole number");
        // Exact for integers written as such; far-out values are only kept in sign.
        if (std::abs(d) < 9.0e18) return v.toInteger(qint64(d));
        // Converting a double outside the range of qint64 (about 9.22e18 either way) is undefined
        // in C++, so such values become the end of the range. A duration of 1e30 turns into the
        // largest qint64, which bringIntoRange later clamps to kMaxDurationMinutes.
        return d < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    }
    bool flag(const char* key) const {
        const QJsonValue v = required(key);
        if (!v.isBool()) wrongType(keyPath(m_path, key), "true or false");
        return v.toBool();
    }
    QDateTime date(const char* key) const {
        // An internet date-time: date, "T", time, optional fraction, and a zone.
        static const QRegularExpression form(QStringLiteral(
            R"(^\d{4}-\d{2}-\d{2}[Tt]\d{2}:\d{2}:\d{2}(\.\d+)?([Zz]|[+-]\d{2}:\d{2})$)"));
        const QJsonValue v = required(key);
        // Stays invalid when the value is no text or has another form, so that each failure ends
        // in the one refusal below. The pattern checks the shape alone: a month 13 passes it and
        // is left to fromString. Upper case is needed because the pattern also takes "t" and "z".
        QDateTime t;
        if (v.isString() && form.match(v.toString()).hasMatch())
            t = QDateTime::fromString(v.toString().toUpper(), Qt::ISODateWithMs);
        // Only dates whose UTC form can be written back (years 1 to 9999) are taken.
        const int year = t.toUTC().date().year();
        // The year is the one after the change to UTC. 9999-12-31T23:30:00-01:00 falls in the year
        // 10000 there and is refused, although its own digits look in range.
        if (!t.isValid() || year < 1 || year > 9999)
            wrongType(keyPath(m_path, key), "a date and time such as 2026-06-19T07:00:00Z");
        return t;
    }
    QStringList texts(const char* key) const {
        QStringList out;
        const QJsonArray a = list(key);
        for (qsizetype i = 0; i < a.size(); ++i) {
            // The first entry that is not a text ends the reading, and the message names its
            // place, such as "topics[0].concepts[1].keyPoints[3]".
            if (!a[i].isString()) wrongType(QStringLiteral("%1[%2]").arg(keyPath(m_path, key)).arg(i), "text");
            out << a[i].toString();
        }
        return out;
    }
    // A list of objects, each read by `read(Obj)`.
    template <class T, class F>
    QList<T> objects(const char* key, F read) const {
        QList<T> out;
        const QJsonArray a = list(key);
        out.reserve(a.size());
        // Each element becomes an Obj that carries its own place, and `read` may call objects()
        // again on it. That is how nested places such as "topics[0].concepts[2].cards[5].front"
        // build up without any reader knowing where it stands.
        for (qsizetype i = 0; i < a.size(); ++i)
            out << read(Obj(a[i], QStringLiteral("%1[%2]").arg(keyPath(m_path, key)).arg(i)));
        return out;
    }

private:
    QJsonArray list(const char* key) const {
        // An empty list is accepted, a missing or null one is not: encode writes its lists even
        // when they have no entries.
        const QJsonValue v = required(key);
        if (!v.isArray()) wrongType(keyPath(m_path, key), "a list");
        return v.toArray();
    }

    QJsonObject m_o;
    QString m_path;
};

// The keys must match those of examJson. One that is written but not read here is ignored without
// a word; one that is required here but not written makes every exported file unreadable.
ExamDTO readExam(const Obj& o) {
    ExamDTO e;
    e.title = o.text("title");
    e.date = o.date("date");
    e.type = o.text("type");
    e.weight = o.number("weight");
    e.passRule = o.text("passRule");
    e.allowedAids = o.text("allowedAids");
    e.isRetake = o.flag("isRetake");
    e.durationMinutes = o.wholeNumber("durationMinutes");
    if (o.has("realGrade")) e.realGrade = o.number("realGrade");
    return e;
}

ConceptDTO readConcept(const Obj& o) {
    ConceptDTO c;
    c.name = o.text("name");
    c.keyPoints = o.texts("keyPoints");
    // CardDTO is filled by position, so the front has to come first, as it does in makeDTO.
    c.cards = o.objects<CardDTO>("cards", [](const Obj& card) { return CardDTO{card.text("front"), card.text("back")}; });
    if (o.has("notes")) c.notes = o.text("notes");
    c.priority = o.text("priority");
    return c;
}

TopicDTO readTopic(const Obj& o) {
    TopicDTO t;
    t.name = o.text("name");
    t.summary = o.text("summary");
    t.examWeight = o.number("examWeight");
    t.concepts = o.objects<ConceptDTO>("concepts", readConcept);
    return t;
}

// std::clamp needs `lo` to be no greater than `hi`. Where the grade scale is the upper end, it
// must therefore be settled first.
double clamped(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

// Refuses a file that brings more than a subject may, before any of it is read
// into values (the lists' lengths only: a wrong shape is told when it is read).
void checkCounts(const QJsonObject& file) {
    const auto tooMany = [](qsizetype count, qsizetype limit, const char* what) {
        if (count > limit)
            refuse(QStringLiteral("This subject file has %1 %2; a subject file may bring at most %3.")
                       .arg(count)
                       .arg(QLatin1String(what))
                       .arg(limit));
    };
    // toArray() gives an empty list for a missing key or another type, so a broken shape counts as
    // zero entries here.
    const auto array = [](const QJsonObject& o, const char* key) { return o.value(QLatin1String(key)).toArray(); };
    tooMany(array(file, "exams").size(), kMaxExams, "tests");
    tooMany(array(file, "docs").size(), kMaxDocs, "study documents");
    const QJsonArray topics = array(file, "topics");
    tooMany(topics.size(), kMaxTopics, "topics");
    // Concepts and cards are added up over the whole file, but for key points only the largest
    // count of a single concept is kept. Two concepts with 3 and 5 key points give points = 5, not
    // 8, because that limit holds for each concept by itself.
    qsizetype concepts = 0, cards = 0, points = 0;
    for (const QJsonValue& topic : topics) {
        const QJsonArray list = array(topic.toObject(), "concepts");
        concepts += list.size();
        for (const QJsonValue& c : list) {
            points = std::max(points, array(c.toObject(), "keyPoints").size());
            cards += array(c.toObject(), "cards").size();
        }
    }
    tooMany(concepts, kMaxConcepts, "concepts");
    tooMany(cards, kMaxCards, "flashcards");
    if (points > kMaxKeyPoints)
        refuse(QStringLiteral("A concept in this subject file has %1 key points; a concept may bring at most %2.")
                   .arg(points)
                   .arg(kMaxKeyPoints));
}

} // namespace

// ---- export ------------------------------------------------------------------------

SubjectDTO makeDTO(const Subject& subject, bool personal) {
    SubjectDTO dto;
    dto.format = QString::fromLatin1(kFormat);
    dto.name = subject.name();
    dto.language = subject.language();
    dto.term = subject.term();
    dto.courseCode = subject.courseCode();
    dto.gradeScaleMax = subject.gradeScaleMax();
    dto.passGrade = subject.passGrade();
    // A value left unset gets no key in the file, as the writers skip optional values that are
    // empty. Real grades and notes are held back from a share copy in the same way.
    if (personal) dto.targetGrade = subject.targetGrade();

    for (const Exam* e : subject.exams()) {
        // ExamDTO is filled by position, so the order here must follow its fields. The last one,
        // the real grade, starts empty and is set only for a personal copy.
        ExamDTO x{e->title(), e->date(), e->typeRaw(), e->weight(), e->passRule(), e->allowedAids(),
                  e->isRetake(), e->durationMinutes(), std::nullopt};
        if (personal) x.realGrade = e->realGrade();
        dto.exams << x;
    }
    // The file stores no position for topics and concepts. Their order in the lists is all that
    // carries it, and insertRecords passes each one's index on to the new record, so the sorted
    // lists are needed here.
    for (const Topic* t : subject.sortedTopics()) {
        TopicDTO topic{t->name(), t->summary(), t->examWeight(), {}};
        for (const Concept* c : t->sortedConcepts()) {
            ConceptDTO entry;
            entry.name = c->name();
            entry.keyPoints = c->keyPoints();
            for (const Flashcard* card : c->cards()) entry.cards << CardDTO{card->front(), card->back()};
            if (personal) entry.notes = c->notes();
            // readConcept requires a priority, so a share copy can't leave the key out as it does
            // with notes. It says "auto" in place of the student's own choice.
            entry.priority = personal ? c->priorityRaw() : QStringLiteral("auto");
            topic.concepts << entry;
        }
        dto.topics << topic;
    }
    for (const GeneratedDoc* d : subject.generated()) dto.docs << DocDTO{d->kindRaw(), d->title(), d->markdown()};
    return dto;
}

QByteArray encode(const SubjectDTO& dto) {
    // Any number that is not finite, or an invalid date, throws before bytes are made, so a caller
    // gets the whole text or nothing.
    QJsonObject o;
    o[QLatin1String("format")] = dto.format;
    o[QLatin1String("name")] = dto.name;
    o[QLatin1String("language")] = dto.language;
    o[QLatin1String("term")] = dto.term;
    o[QLatin1String("courseCode")] = dto.courseCode;
    o[QLatin1String("gradeScaleMax")] = number(dto.gradeScaleMax, QStringLiteral("gradeScaleMax"));
    o[QLatin1String("passGrade")] = number(dto.passGrade, QStringLiteral("passGrade"));
    if (dto.targetGrade) o[QLatin1String("targetGrade")] = number(*dto.targetGrade, QStringLiteral("targetGrade"));
    QJsonArray exams, topics, docs;
    for (qsizetype i = 0; i < dto.exams.size(); ++i) exams.append(examJson(dto.exams[i], indexed("exams", i)));
    for (qsizetype i = 0; i < dto.topics.size(); ++i) topics.append(topicJson(dto.topics[i], indexed("topics", i)));
    for (const DocDTO& d : dto.docs)
        docs.append(QJsonObject{{QLatin1String("kind"), d.kind},
                                {QLatin1String("title"), d.title},
                                {QLatin1String("markdown"), d.markdown}});
    o[QLatin1String("exams")] = exams;
    o[QLatin1String("topics")] = topics;
    o[QLatin1String("docs")] = docs;
    // QJsonObject keeps its keys sorted, so every object is written in key order.
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

QByteArray exportSubject(const Subject& subject, bool personal) { return encode(makeDTO(subject, personal)); }

QString fileName(const QString& subjectName) {
    QString name = subjectName;
    // A slash would split the name into a folder and a file: "Maths/Physics" becomes
    // "Maths-Physics".
    for (QChar& ch : name)
        if (ch == QLatin1Char('/') || ch.category() == QChar::Other_Control) ch = QLatin1Char('-');
    // A name that begins with "." would be a hidden file, and one of spaces
    // alone no name a student could find.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
    // The loop has taken dots and spaces off the front in whatever mix they came; this takes the
    // white space off the end. ". .Maths " becomes "Maths " and then "Maths", and "..." ends up
    // empty and gets the stand-by name.
    name = name.trimmed();
    if (name.isEmpty()) name = QStringLiteral("Untitled subject");
    const QString suffix = QLatin1String(kFileSuffix);
    // Room for the suffix is taken off the limit first, so a long name is shortened in front of
    // its suffix and the file can still be recognised.
    return fileNameWithin(name, kMaxFileNameBytes - suffix.size()) + suffix;
}

// ---- import ------------------------------------------------------------------------

QByteArray readFile(const QString& path) {
    // The error number is handed over right after the failed call, since later calls may overwrite
    // errno. This ends in refuse, which throws, so nothing after a call to it runs.
    const auto cannotRead = [](int error) {
        refuse(QStringLiteral("The file can't be read: %1.").arg(QString::fromLocal8Bit(std::strerror(error))));
    };
    // Not blocking: opening a pipe for reading would wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) cannotRead(errno);
    // Closes the descriptor on every way out, the exceptions from refuse included. It is made only
    // after open has succeeded, so there is always a descriptor to close.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // The open descriptor is asked and not the path, so the answer is about the very file that
    // gets read, even if the path has come to mean another one since.
    if (::fstat(fd, &info) != 0) cannotRead(errno);
    if (!S_ISREG(info.st_mode))
        refuse(QStringLiteral("This is not a file that can be read as a subject file (a folder, a pipe or a device)."));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Read up to one byte past the cap, whatever the size said: a file that
    // grows while it is read is stopped there too.
    QByteArray data;
    // The reported size only helps to allocate once. It is held to the cap, so a huge file does
    // not reserve memory for all of itself.
    data.reserve(qsizetype(std::min<qint64>(qint64(info.st_size), kMaxFileBytes) + 1));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt a read before any bytes arrive. That is no failure, so the read
        // is tried again; a result of 0 is the end of the file.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) cannotRead(errno);
        if (n == 0) break;
        data.append(buffer, qsizetype(n));
        if (data.size() > kMaxFileBytes)
            refuse(QStringLiteral("This file is too large to be a subject file (more than %1 MB).").arg(kMaxFileBytes >> 20));
    }
    return data;
}

SubjectDTO decode(const QByteArray& data) {
    // The bytes need not have come through readFile, so the cap is checked here too. The size in
    // the message is rounded up: 3 MB and one byte is told as 4 MB, which keeps a file just over
    // the cap from seeming to be within it.
    if (data.size() > kMaxFileBytes)
        refuse(QStringLiteral("This file is too large to be a subject file (%1 MB; at most %2 MB).")
                   .arg((data.size() + (1 << 20) - 1) >> 20)
                   .arg(kMaxFileBytes >> 20));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        refuse(QStringLiteral("This file is not a subject file: it is not valid JSON (%1 at byte %2).")
                   .arg(error.errorString())
                   .arg(error.offset));
    // A JSON list parses without error as well, and object() would then give an empty object and a
    // misleading message about a missing key.
    if (!doc.isObject()) refuse(QStringLiteral("This file is not a subject file: it does not hold a JSON object."));

    checkCounts(doc.object());
    const Obj o(doc.object(), QString());
    SubjectDTO dto;
    dto.format = o.text("format");
    dto.name = o.text("name");
    dto.language = o.text("language");
    dto.term = o.text("term");
    dto.courseCode = o.text("courseCode");
    dto.gradeScaleMax = o.number("gradeScaleMax");
    dto.passGrade = o.number("passGrade");
    if (o.has("targetGrade")) dto.targetGrade = o.number("targetGrade");
    dto.exams = o.objects<ExamDTO>("exams", readExam);
    dto.topics = o.objects<TopicDTO>("topics", readTopic);
    dto.docs = o.objects<DocDTO>("docs", [](const Obj& d) {
        return DocDTO{d.text("kind"), d.text("title"), d.text("markdown")};
    });
    return dto;
}

// Changes `dto` in place and returns the messages about texts that were cut. Numbers that are
// clamped and types that are replaced go without a message. Nothing is refused here: what decode
// accepted is made to fit.
QStringList bringIntoRange(SubjectDTO& dto) {
    // A name from a file is cut where the program's own fields stop taking
    // characters (a key point where a line field does): a name of megabytes
    // would hold up every list that shows it.
    qsizetype names = 0, points = 0, texts = 0;
    // The first test is a quick way out by size(), which counts UTF-16 units. A text above it may
    // still come back whole from textWithin, and then it is neither changed nor counted, so `cut`
    // holds only texts that really lost something.
    const auto fit = [](QString& text, qsizetype limit, qsizetype& cut) {
        if (text.size() <= limit) return;
        const QString start = textWithin(text, limit);
        if (start.size() == text.size()) return;
        text = start;
        ++cut;
    };
    const auto fitText = [&](QString& text, qsizetype limit = kMaxTextCharacters) { fit(text, limit, texts); };
    const auto fitName = [&](QString& text) { fit(text, kMaxNameCharacters, names); };
    // Pointers are listed because a list of QString values would hold copies, and the cuts would
    // be lost with them.
    for (QString* text : {&dto.name, &dto.language, &dto.term, &dto.courseCode}) fitName(*text);
    for (ExamDTO& e : dto.exams)
        for (QString* text : {&e.title, &e.passRule, &e.allowedAids}) fitName(*text);
    for (TopicDTO& t : dto.topics) {
        fitName(t.name);
        fitText(t.summary);
        for (ConceptDTO& c : t.concepts) {
            fitName(c.name);
            for (QString& point : c.keyPoints) fit(point, kMaxLineCharacters, points);
            if (c.notes) fitText(*c.notes);
            for (CardDTO& card : c.cards) {
                fitText(card.front);
                fitText(card.back);
            }
        }
    }
    for (DocDTO& d : dto.docs) {
        fitName(d.title);
        fitText(d.markdown, kMaxDocumentCharacters);
    }

    // A scale of zero or less would divide grades by nothing; such a file gets the default scale.
    if (!(dto.gradeScaleMax > 0)) dto.gradeScaleMax = Subject().gradeScaleMax();
    dto.gradeScaleMax = std::min(dto.gradeScaleMax, kMaxMagnitude);
    // The scale has its final value from here on, and the pass, target and real grades are all
    // measured against it. With a scale of 6, a pass grade of 10 becomes 6 and one of -1 becomes
    // 0.
    const double scale = dto.gradeScaleMax;
    dto.passGrade = clamped(dto.passGrade, 0, scale);
    if (dto.targetGrade) dto.targetGrade = clamped(*dto.targetGrade, 0, scale);
    for (ExamDTO& e : dto.exams) {
        // The text is read as an enum value and written back from it, so whatever the file said,
        // the DTO ends up with the enum's own text. That is why the type was not cut to length
        // above. Priorities and document kinds go the same way below.
        e.type = Enums::rawValue(readExamType(e.type));
        e.weight = clamped(e.weight, 0, kMaxMagnitude);
        // The type is named because the literal 0 is an int, and std::clamp can't deduce one type
        // from arguments that differ.
        e.durationMinutes = std::clamp<qint64>(e.durationMinutes, 0, kMaxDurationMinutes);
        if (e.realGrade) e.realGrade = clamped(*e.realGrade, 0, scale);
    }
    for (TopicDTO& t : dto.topics) {
        t.examWeight = clamped(t.examWeight, 0, kMaxMagnitude);
        for (ConceptDTO& c : t.concepts) c.priority = Enums::rawValue(readPriority(c.priority));
    }
    for (DocDTO& d : dto.docs) d.kind = Enums::rawValue(readGeneratedKind(d.kind));

    QStringList notes;
    // The two texts number their places differently: `one` has the limit as %1, `many` has the
    // count as %1 and the limit as %2. A count of 0 adds no message.
    const auto tell = [&notes](qsizetype count, const char* one, const char* many, qsizetype limit) {
        if (count == 1) notes << localizedText(one).arg(limit);
        if (count > 1) notes << localizedText(many).arg(count).arg(limit);
    };
    tell(names, QT_TRID_NOOP("A name or title in this subject file was longer than %1 characters; it was cut to fit."),
         QT_TRID_NOOP("%1 names or titles in this subject file were longer than %2 characters; they were cut to fit."),
         kMaxNameCharacters);
    tell(points, QT_TRID_NOOP("A key point in this subject file was longer than %1 characters; it was cut to fit."),
         QT_TRID_NOOP("%1 key points in this subject file were longer than %2 characters; they were cut to fit."),
         kMaxLineCharacters);
    // Documents have another limit than the other long texts but share their counter, so these
    // messages name no number of characters.
    if (texts == 1)
        notes << localizedText("A long text in this subject file (a summary, notes, a flashcard or a document) was cut to fit.");
    if (texts > 1)
        notes << localizedText("%1 long texts in this subject file (summaries, notes, flashcards or documents) were cut to fit.")
                     .arg(texts);
    return notes;
}

SubjectDTO readSubject(const QByteArray& data, QStringList* notes) {
    SubjectDTO dto = decode(data);
    const QStringList fitted = bringIntoRange(dto);
    for (const QString& note : fitted) qCInfo(lcExchange).noquote() << "Importing a subject file:" << note;
    // The messages are added to what the list already holds. With a null pointer they go to the
    // log alone.
    if (notes) *notes << fitted;
    return dto;
}

Subject* importSubject(const QByteArray& data, ModelContext& context, QStringList* notes) {
    // The whole file is read and checked before the first record is made.
    return importSubject(readSubject(data, notes), context);
}

namespace {

// Makes the records of `dto` in `context` (not saved) and returns the subject.
Subject* insertRecords(const SubjectDTO& dto, ModelContext& context, const Progress& progress) {
    // The subject comes first because the records below are tied to it, exams, topics and
    // documents directly, concepts through their topic and cards through their concept. A caller
    // whose save fails relies on those ties and removes only the subject.
    auto* subject = context.insert(new Subject(dto.name));
    subject->setLanguage(dto.language);
    subject->setTerm(dto.term);
    subject->setCourseCode(dto.courseCode);
    subject->setGradeScaleMax(dto.gradeScaleMax);
    subject->setPassGrade(dto.passGrade);
    // A share file has no target grade: the default one stays, within the file's scale.
    subject->setTargetGrade(clamped(dto.targetGrade.value_or(subject->targetGrade()), 0, dto.gradeScaleMax));

    for (const ExamDTO& x : dto.exams) {
        auto* exam = context.insert(new Exam(x.title, x.date));
        exam->setTypeRaw(x.type);
        exam->setWeight(x.weight);
        exam->setPassRule(x.passRule);
        exam->setAllowedAids(x.allowedAids);
        exam->setIsRetake(x.isRetake);
        exam->setDurationMinutes(x.durationMinutes);
        // A grade also settles the check below: with one, any date counts as confirmed. Without
        // one, local days are compared and not times, so a test from this morning still counts as
        // confirmed this evening.
        exam->setRealGrade(x.realGrade);
        // The file does not say whether a date was checked: one already past
        // for a test without a grade is most likely stale, and is shown for
        // checking.
        exam->setDateConfirmed(x.realGrade || x.date.toLocalTime().date() >= Clock::now().toLocalTime().date());
        exam->setSubject(subject);
    }
    for (qsizetype i = 0; i < dto.topics.size(); ++i) {
        // This only asks whether to go on, once for each topic, so the share done stays at 0 of 1;
        // the real counts come during the save. Nothing has been saved yet when a stop throws
        // here. An empty `progress` can't be called and is skipped.
        if (progress && !progress(0, 1)) throw ExchangeError("The import was stopped.");
        const TopicDTO& t = dto.topics[i];
        auto* topic = context.insert(new Topic(t.name, i));
        topic->setSummary(t.summary);
        topic->setExamWeight(t.examWeight);
        topic->setSubject(subject);
        for (qsizetype j = 0; j < t.concepts.size(); ++j) {
            const ConceptDTO& c = t.concepts[j];
            auto* record = context.insert(new Concept(c.name, j));
            record->setKeyPoints(c.keyPoints);
            // A share copy brings no notes, and the record then gets an empty text.
            record->setNotes(c.notes.value_or(QString()));
            record->setPriorityRaw(c.priority);
            record->setTopic(topic);
            for (const CardDTO& card : c.cards) context.insert(new Flashcard(card.front, card.back))->setConcept(record);
        }
    }
    for (const DocDTO& d : dto.docs) {
        // This constructor takes the kind as an enum value, so the text is read once more; exams
        // and concepts have setters for the raw text.
        auto* doc = context.insert(new GeneratedDoc(readGeneratedKind(d.kind), d.title, d.markdown));
        doc->setSubject(subject);
    }
    return subject;
}

} // namespace

Subject* importSubject(const SubjectDTO& dto, ModelContext& context) {
    // The empty progress means this import can't be stopped while the records are made.
    Subject* subject = insertRecords(dto, context, {});
    try {
        context.save();
    } catch (...) {
        // Nothing of the file stays behind, so a second try can't leave a half copy.
        // A save that broke on one record still wrote the others: they are taken out again.
        context.remove(subject);
        // A second failure is only logged, so that the caller gets the error of the first save,
        // which says what went wrong.
        if (!context.trySave())
            qCWarning(lcExchange) << "The part of a subject file written before a failed save is still stored";
        throw;
    }
    return subject;
}

Imported importSubject(const SubjectDTO& dto, const QString& storePath, const Progress& progress) {
    // The records made here belong to this writer and not to a context of the caller's, so the
    // result carries persistent IDs instead of pointers.
    const auto writer = ModelContext::openWriter(storePath);
    bool stopped = false;
    // Returning false breaks the save off, and that arrives below as a StoreError just as a real
    // failure does. `stopped` is what tells the two apart. Without a `progress` it stays false and
    // the save runs to its end.
    writer->setSaveProgress([&](qsizetype done, qsizetype total) {
        stopped = progress && !progress(done, total);
        return !stopped;
    });
    Subject* subject = insertRecords(dto, *writer, progress);
    try {
        writer->save();
    } catch (const StoreError&) {
        if (stopped) throw ExchangeError("The import was stopped.");
        // The callback is taken off before the clean-up is saved. Otherwise it could ask to stop
        // that save too and leave part of the file in the store.
        writer->setSaveProgress({});
        writer->remove(subject);
        if (!writer->trySave())
            qCWarning(lcExchange) << "The part of a subject file written before a failed save is still stored";
        throw;
    }
    Imported made;
    made.subjectID = subject->persistentID();
    // IDs are grouped under the name of the record's entity, and the first record of a kind
    // creates its list.
    const auto add = [&made](const Record* r) { made.rows[r->entity().name] << r->persistentID(); };
    add(subject);
    for (const Exam* e : subject->exams()) add(e);
    for (const GeneratedDoc* d : subject->generated()) add(d);
    // This walk must reach each kind of record that insertRecords makes; a kind added there but
    // not here would be absent from `rows`.
    for (const Topic* t : subject->topics()) {
        add(t);
        for (const Concept* c : t->concepts()) {
            add(c);
            for (const Flashcard* card : c->cards()) add(card);
        }
    }
    return made;
}

} // namespace SubjectFile
