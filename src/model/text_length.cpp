#include "model/text_length.h"

#include <QFile>
#include <QTextBoundaryFinder>

qsizetype characterCount(const QString& text)
{
    // Below U+0300 no character joins its neighbour except a line feed after a
    // carriage return, so most texts are counted without the boundary finder.
    qsizetype joined = 0;
    bool simple = true;
    for (qsizetype i = 0; i < text.size() && simple; ++i) {
        const char16_t c = text.at(i).unicode();
        simple = c < 0x300;
        if (c == u'\n' && i > 0 && text.at(i - 1) == QLatin1Char('\r'))
            ++joined;
    }
    if (simple)
        return text.size() - joined;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString firstCharacters(const QString& text, qsizetype n)
{
    if (n <= 0)
        return {};
    // The boundaries are found in a window at the start of the text, so that
    // cutting a long text costs what the cut keeps; the window grows only
    // for characters made of many code units.
    for (qsizetype window = n * 4 + 16;; window *= 4) {
        const bool whole = window >= text.size();
        const QString part = whole ? text : text.left(window);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
        qsizetype position = 0;
        for (qsizetype i = 0; i < n && position != -1; ++i)
            position = finder.toNextBoundary();
        if (whole)
            return position == -1 ? text : text.left(position);
        // A boundary at the window's end may not be one in the whole text.
        if (position != -1 && position < part.size())
            return text.left(position);
    }
}

QString textWithin(const QString& text, qsizetype n)
{
    if (n <= 0)
        return {};
    // Every character is at least one UTF-16 unit and every code point at most two.
    if (text.size() <= n)
        return text;
    const qsizetype maxPoints = n * kCodePointsPerCharacter;
    qsizetype units = 0;
    for (qsizetype points = 0; units < text.size() && points < maxPoints; ++points)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate() ? 2 : 1;
    if (units >= text.size())
        return firstCharacters(text, n);
    // A cut inside a character goes back to where it starts, unless it is the first one.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.left(units + 64));
    finder.setPosition(units);
    if (!finder.isAtBoundary()) {
        const qsizetype start = finder.toPreviousBoundary();
        if (start > 0)
            units = start;
    }
    return firstCharacters(text.left(units), n);
}

QString lastCharacters(const QString& text, qsizetype n)
{
    if (n <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype position = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        position = finder.toPreviousBoundary();
        if (position == -1)
            return text;
    }
    return text.mid(position);
}

QString fileNameWithin(const QString& fileName, qsizetype maxBytes)
{
    const auto bytes = [](const QString& text) { return QFile::encodeName(text).size(); };
    if (bytes(fileName) <= maxBytes)
        return fileName;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 && fileName.size() - dot <= 17 ? fileName.mid(dot) : QString();
    const QString base = fileName.chopped(extension.size());
    const qsizetype room = maxBytes - bytes(extension);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, base);
    qsizetype end = 0;
    for (qsizetype next = finder.toNextBoundary(); next != -1; next = finder.toNextBoundary()) {
        if (bytes(base.left(next)) > room)
            break;
        end = next;
    }
    return base.left(end) + extension;
}
