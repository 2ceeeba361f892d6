// Text files and text bytes to text: byte order mark, UTF-8, Latin-1.

#include "materials/text_extraction.h"

#include <QFile>
#include <QStringConverter>

namespace {

constexpr qint64 kPieceBytes = 1 << 20;

// True when the bytes end inside a UTF-8 sequence (its lead byte promises
// more bytes than follow it).
bool endsMidSequence(const QByteArray& bytes)
{
    qsizetype i = bytes.size();
    int continuation = 0;
    while (i > 0 && continuation < 4 && (uchar(bytes[i - 1]) & 0xC0) == 0x80) {
        --i;
        ++continuation;
    }
    if (i == 0)
        return continuation > 0;
    const uchar lead = uchar(bytes[i - 1]);
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length > continuation + 1;
}

// The file decoded from its start piece by piece until the limit is reached;
// absent when the decoder finds bytes it cannot decode.
std::optional<QString> decodeFile(QFile& file, QStringDecoder decoder, qsizetype limit, bool checkEnding)
{
    file.seek(0);
    MaterialReading::BoundedText out(limit);
    QByteArray last;
    while (!out.isFull()) {
        const QByteArray piece = file.read(kPieceBytes);
        if (piece.isEmpty())
            break;
        out.append(QString(decoder(piece)));
        if (decoder.hasError())
            return std::nullopt;
        last = piece;
    }
    if (!out.isFull() && !file.atEnd())
        return std::nullopt;  // a read error
    if (checkEnding && !out.isFull() && endsMidSequence(last))
        return std::nullopt;
    return std::move(out).finish();
}

}  // namespace

namespace MaterialReading {

QString plainText(const QByteArray& bytes)
{
    if (const auto encoding = QStringConverter::encodingForData(bytes)) {
        auto decoder = QStringDecoder(*encoding);
        QString text = decoder(bytes);
        if (!decoder.hasError())
            return text;
    }
    if (auto text = utf8Text(bytes))
        return *text;
    return QString::fromLatin1(bytes);
}

std::optional<QString> utf8Text(const QByteArray& bytes)
{
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> readTextFile(const QString& path, TextFallback fallback, qsizetype limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    if (fallback == TextFallback::latin1) {
        if (const auto encoding = QStringConverter::encodingForData(file.peek(4))) {
            if (auto text = decodeFile(file, QStringDecoder(*encoding), limit, false))
                return text;
        }
    }
    if (auto text = decodeFile(file, QStringDecoder(QStringDecoder::Utf8), limit, true))
        return text;
    if (fallback == TextFallback::empty)
        return QString();
    return decodeFile(file, QStringDecoder(QStringDecoder::Latin1), limit, false).value_or(QString());
}

}  // namespace MaterialReading
