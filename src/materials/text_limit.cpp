/*
 * Collects text under a character limit and marks it when something was dropped. An append copies
 * what fits and sets cut_ if anything is left over; later appends then do nothing. finish moves
 * the text out and adds the bracketed note, which comes on top of the limit.
 */
#include "materials/text_limit.h"

#include <algorithm>

namespace MaterialReading {

QString cutSentence()
{
    return QStringLiteral("The rest of this file wasn't read: it holds more text than can be read at once.");
}

QString cutNote()
{
    return withNote({}, cutSentence());
}

QString withNote(QString text, const QString& note)
{
    if (!note.isEmpty())
        text += QStringLiteral("\n\n[") + note + QLatin1Char(']');
    return text;
}

void BoundedText::makeRoom(qsizetype more)
{
    // A long text gets its whole room at once, so it is never copied as it
    // grows: the pages of the room are only used as they are written.
    const qsizetype needed = text_.size() + more;
    // The extra room lets finish add the cut note without copying the text again.
    if (needed > kSmallText && text_.capacity() < needed)
        text_.reserve(limit_ + cutNote().size());
}

void BoundedText::append(QStringView text)
{
    if (cut_)
        return;
    makeRoom(std::min(text.size(), remaining()));
    const qsizetype room = remaining();
    // Filling the room exactly is no cut: with a limit of 10, the eleventh character sets cut_.
    if (text.size() > room) {
        // A surrogate pair is never split.
        qsizetype keep = room;
        // With a limit of 5 and an emoji in places 5 and 6, 4 characters stay.
        if (keep > 0 && text.at(keep - 1).isHighSurrogate())
            --keep;
        text_.append(text.first(keep));
        cut_ = true;
        return;
    }
    text_.append(text);
}

void BoundedText::append(QChar c, qsizetype count)
{
    if (cut_ || count <= 0)
        return;
    const qsizetype fits = std::min(count, remaining());
    makeRoom(fits);
    text_.append(QString(fits, c));
    cut_ = fits < count;
}

void BoundedText::chopTrailing(QChar c)
{
    while (text_.endsWith(c))
        text_.chop(1);
}

QString BoundedText::finish() &&
{
    return std::move(*this).finish(cut_ ? cutSentence() : QString());
}

QString BoundedText::finish(const QString& note) &&
{
    text_ = withNote(std::move(text_), note);
    // Gives back room that is mostly empty, such as 10 million characters reserved for 2 million.
    if (text_.capacity() > 2 * text_.size() + kSmallText)
        text_.squeeze();
    return std::move(text_);
}

QString limitedText(QString text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    BoundedText bounded(limit);
    bounded.append(text);
    return std::move(bounded).finish();
}

}  // namespace MaterialReading
