#pragma once
// The subject file: one JSON object holding a course with its tests, its study
// map (topics, concepts, flashcard texts) and its study documents. It is written
// for classmates (the share form, without grades, notes or priorities) or as a
// personal full backup, and read back as a new subject. Nothing else reads or
// writes this format.
#include "model/errors.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

class ModelContext;
class Subject;

// A subject file that cannot be read (or a subject that cannot be written);
// the message says what is wrong in the program's words.
class ExchangeError : public std::runtime_error, public UserFacingError {
public:
    using std::runtime_error::runtime_error;
    QString message() const override { return QString::fromUtf8(what()); }
};

namespace SubjectFile {

inline constexpr const char* kFormat = "tolvi-study-subject/1";
inline constexpr const char* kFileSuffix = ".tolvistudy.json";
// Files larger than this are refused before they are parsed. Subject files are
// plain text; even a large course with long documents stays far below it.
inline constexpr qint64 kMaxFileBytes = 64ll * 1024 * 1024;
// What one subject file may bring: a file with more of any of these is
// refused before a record is made. A course the program builds has tens of
// topics and a few hundred concepts; these leave room for the largest.
inline constexpr qsizetype kMaxExams = 200;
inline constexpr qsizetype kMaxTopics = 1000;
inline constexpr qsizetype kMaxConcepts = 10000;        // in all its topics
inline constexpr qsizetype kMaxKeyPoints = 50;          // of one concept
inline constexpr qsizetype kMaxCards = 50000;           // in all its concepts
inline constexpr qsizetype kMaxDocs = 500;
// Longer texts are cut to fit (with a note): a topic's summary, a concept's
// notes and each side of a flashcard, and a study document.
inline constexpr qsizetype kMaxTextCharacters = 20000;
inline constexpr qsizetype kMaxDocumentCharacters = 500000;
// The longest test a file can set (30 days), and the largest weight or grade scale.
inline constexpr qint64 kMaxDurationMinutes = 30ll * 24 * 60;
inline constexpr double kMaxMagnitude = 1e6;

// The format's records: plain values, JSON key = field name. Optional fields
// are written only when they have a value and may be missing when reading.
struct CardDTO {
    QString front;
    QString back;
    bool operator==(const CardDTO&) const = default;
};

struct ConceptDTO {
    QString name;
    QStringList keyPoints;
    QList<CardDTO> cards;
    std::optional<QString> notes;   // personal files only
    QString priority;               // "auto" in share files
    bool operator==(const ConceptDTO&) const = default;
};

struct TopicDTO {
    QString name;
    QString summary;
    double examWeight = 0.5;
    QList<ConceptDTO> concepts;     // in study-map order
    bool operator==(const TopicDTO&) const = default;
};

struct ExamDTO {
    QString title;
    QDateTime date;
    QString type;
    double weight = 1;
    QString passRule;
    QString allowedAids;
    bool isRetake = false;
    qint64 durationMinutes = 120;
    std::optional<double> realGrade; // personal files only, when set
    bool operator==(const ExamDTO&) const = default;
};

struct DocDTO {
    QString kind;
    QString title;
    QString markdown;
    bool operator==(const DocDTO&) const = default;
};

struct SubjectDTO {
    QString format;
    QString name;
    QString language;
    QString term;
    QString courseCode;
    double gradeScaleMax = 10;
    double passGrade = 5.5;
    std::optional<double> targetGrade; // personal files only
    QList<ExamDTO> exams;
    QList<TopicDTO> topics;            // in study-map order
    QList<DocDTO> docs;
    bool operator==(const SubjectDTO&) const = default;
};

// The file's content for a subject: `personal` false gives the share form.
SubjectDTO makeDTO(const Subject& subject, bool personal);
// UTF-8 JSON, indented, keys sorted, dates as UTC date-times without fractions
// (2026-06-19T07:00:00Z). Throws ExchangeError for a number JSON cannot hold
// or a test without a valid date (the file would not read back).
QByteArray encode(const SubjectDTO& dto);
// Reads a subject file's bytes from disk: a regular file only (a pipe, a
// device or a folder is refused before anything is read; a link is followed
// to its file), and never more than kMaxFileBytes, whatever size the file
// says it has. Throws ExchangeError saying why.
QByteArray readFile(const QString& path);
// Reads a file into values, taking every value as written. Throws ExchangeError
// when the file is too large, not JSON, brings more than the counts above,
// lacks a required key or has a value of the wrong type (dates must be
// internet date-times with a zone).
SubjectDTO decode(const QByteArray& data);
// Brings the values that would upset the program into range: grade scale
// positive, grades within the scale, no negative weights or durations, unknown
// test types, priorities and document kinds read as the records' fallbacks,
// names, titles and other one-line fields cut to kMaxNameCharacters (key
// points to kMaxLineCharacters), and the longer texts to kMaxTextCharacters
// (documents to kMaxDocumentCharacters); every cut by characters and by code
// points (textWithin()).
// Returns what the student is told about it (a cut name), in the program's words.
QStringList bringIntoRange(SubjectDTO& dto);

// The subject written as a file (share form or personal backup); changes nothing.
QByteArray exportSubject(const Subject& subject, bool personal);
// Reads a subject file as a new subject in `context`, saves and returns it.
// Throws ExchangeError for a file it cannot read and StoreError when saving
// fails; either way nothing of the file is left in the context. What was
// changed to fit (see bringIntoRange) is logged and added to `notes`.
Subject* importSubject(const QByteArray& data, ModelContext& context, QStringList* notes = nullptr);
// The two steps of importSubject: reading the file into values brought into
// range (no store needed, so any thread may do it), then making and saving
// the records in `context`.
SubjectDTO readSubject(const QByteArray& data, QStringList* notes = nullptr);
Subject* importSubject(const SubjectDTO& dto, ModelContext& context);

// How an import goes: called with the records written so far of all;
// returning false stops it.
using Progress = std::function<bool(qsizetype done, qsizetype total)>;
// What an import into a store file made: the new subject's id and the ids of
// every new record by record type (for ModelContext::takeInStored).
struct Imported {
    qint64 subjectID = 0;
    QHash<QString, QList<qint64>> rows;
};
// Imports `dto` into the store file at `storePath`, which this process holds
// open, through a writer of its own (ModelContext::openWriter): for any
// thread but the GUI thread. Nothing is written unless all of it is. Throws
// ExchangeError when `progress` stopped it, and StoreError when saving failed.
Imported importSubject(const SubjectDTO& dto, const QString& storePath, const Progress& progress = {});

// The name a subject's file is saved under: its name followed by ".tolvistudy.json",
// with characters a file name cannot hold ("/" and control characters) replaced by "-",
// leading dots and spaces dropped (no hidden file), "Untitled subject" for a blank
// name, and a name too long for the file system shortened.
QString fileName(const QString& subjectName);

} // namespace SubjectFile
