#pragma once
// The most text read from one course file. Every reader counts what it adds,
// however it comes about (a run of text, a space element that stands for a
// thousand spaces, a page, a slide), so a small hostile file cannot grow into
// an unbounded amount of memory. A file that holds more is read up to the
// limit and its text ends with a note that says so.

#include <QString>
#include <QStringView>

namespace MaterialReading {

// More than a 3,000-page textbook holds; 20 MB of memory.
inline constexpr qsizetype kMaxTextCharacters = 10'000'000;

// The line that ends the text of a file that was not read to its end, and
// the sentence in it.
QString cutNote();
QString cutSentence();

// A text that was not read whole, ended with the note that says what was
// left out; as it is when the note is empty.
QString withNote(QString text, const QString& note);

// A file's text as it is read, never longer than its limit.
class BoundedText {
public:
    explicit BoundedText(qsizetype limit = kMaxTextCharacters) : limit_(limit) {}

    void append(QStringView text);
    void append(QChar c, qsizetype count = 1);

    // True once something did not fit: readers stop there.
    bool isFull() const { return cut_; }
    qsizetype remaining() const { return limit_ - text_.size(); }
    const QString& text() const { return text_; }
    void chopTrailing(QChar c);

    // The text, followed by the note when something was cut.
    QString finish() &&;
    // The text, followed by `note` (which tells of any cut) in brackets.
    QString finish(const QString& note) &&;

private:
    static constexpr qsizetype kSmallText = 1 << 20;
    void makeRoom(qsizetype more);

    QString text_;
    qsizetype limit_;
    bool cut_ = false;
};

// `text` cut to `limit` characters with the note, or as it is when it fits.
QString limitedText(QString text, qsizetype limit = kMaxTextCharacters);

}  // namespace MaterialReading
