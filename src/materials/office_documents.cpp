// Readers for ZIP-based office documents (PPTX slides, DOCX, ODT), rich text
// and the format sniffing of documentText.

#include "materials/material_error.h"
#include "materials/text_extraction.h"
#include "materials/text_limit.h"
#include "materials/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringConverter>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Elements are recognised by namespace and local name, so the prefix a document chooses does not
// matter. Word and drawing markup each come in a transitional and a strict namespace, and both
// must be accepted.
const QString kWordML = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kWordMLStrict = QStringLiteral("http://purl.oclc.org/ooxml/wordprocessingml/main");
const QString kDrawingML = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString kDrawingMLStrict = QStringLiteral("http://purl.oclc.org/ooxml/drawingml/main");
const QString kMarkupCompat = QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006");
const QString kOdfText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kOdfOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");

MaterialError wrongFormat()
{
    return MaterialError(localizedText("The document couldn't be opened because it isn't in the correct format."));
}

// The text read from a document part; a part that is not XML at all is an error.
QString finished(const QXmlStreamReader& reader, MaterialReading::BoundedText out)
{
    // Text read before the XML broke off is kept; only an error with nothing read throws. Valid
    // XML without text gives an empty result and no error.
    if (reader.hasError() && out.text().isEmpty())
        throw wrongFormat();
    // Each closed paragraph adds a newline, including the last one.
    out.chopTrailing(QLatin1Char('\n'));
    return std::move(out).finish();
}

bool isWord(const QXmlStreamReader& reader)
{
    const auto ns = reader.namespaceUri();
    return ns == kWordML || ns == kWordMLStrict;
}

// The slide number of a slide part: all digits of its base name as one decimal number.
qint64 slideNumber(const QString& entryName)
{
    // "slide12.xml" gives 12, so that slide 2 sorts before slide 10, which plain text order would
    // reverse. A name without digits, or with a number too large for 64 bits, gives 0 and sorts
    // first.
    QString digits;
    for (const QChar c : QFileInfo(entryName).completeBaseName())
        if (c.isDigit())
            digits.append(c);
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok ? number : 0;
}

// ----- rich text -----

class RtfReader {
public:
    static constexpr qsizetype kRunBytes = 1 << 20;

    RtfReader(const QByteArray& data, qsizetype limit) : data_(data), out_(limit) {}

    // Goes through the bytes once. Plain characters collect in bytes_ and are decoded together,
    // while control words act on the state or add text directly. It ends at the end of the data or
    // as soon as the output is full.
    QString read()
    {
        while (pos_ < data_.size() && !out_.isFull()) {
            const char c = data_[pos_++];
            if (c == '{') {
                flushBytes();
                // The group starts with a copy of the current state, so a skipped group also skips
                // the groups inside it, and its settings end at the closing brace.
                stack_.push_back(state_);
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                flushBytes();
                // A closing brace too many is ignored and leaves the state as it is.
                if (!stack_.empty()) {
                    state_ = stack_.back();
                    stack_.pop_back();
                }
                groupStart_ = false;
                continue;
            }
            // True only for what directly follows an opening brace, the one place where
            // controlWord treats a word as the name of a destination.
            const bool atGroupStart = groupStart_;
            groupStart_ = false;
            if (c == '\\') {
                controlSequence(atGroupStart);
                continue;
            }
            // Line breaks in the file only wrap the source; real ones come from control words such
            // as \par.
            if (c == '\r' || c == '\n')
                continue;
            emitByte(char(c));
        }
        flushBytes();
        out_.chopTrailing(QLatin1Char('\n'));
        return std::move(out_).finish();
    }

private:
    struct State {
        bool skip = false;
        int unicodeSkip = 1;
    };

    void controlSequence(bool atGroupStart)
    {
        if (pos_ >= data_.size())
            return;
        const char c = data_[pos_];
        // The cast matters: passing a negative char to isalpha is undefined, and bytes above 127
        // are negative where char is signed.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        QByteArray word;
        while (pos_ < data_.size() && std::isalpha(static_cast<unsigned char>(data_[pos_])))
            word.append(data_[pos_++]);
        bool hasParam = false;
        int param = 0;
        const qsizetype paramStart = pos_;
        if (pos_ < data_.size() && (data_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(data_[pos_])))) {
            ++pos_;
            while (pos_ < data_.size() && std::isdigit(static_cast<unsigned char>(data_[pos_])))
                ++pos_;
            // A number too large for an int, or a lone "-", leaves hasParam false and param 0, and
            // the word is handled as if it had no number.
            param = data_.mid(paramStart, pos_ - paramStart).toInt(&hasParam);
        }
        // One space ends a control word and is not text; a second one would be.
        if (pos_ < data_.size() && data_[pos_] == ' ')
            ++pos_;
        controlWord(word, hasParam, param, atGroupStart);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\': case '{': case '}': emitByte(c); break;
        case '~': emitText(QString(QChar(0x00A0))); break;
        case '_': emitText(QStringLiteral("-")); break;
        case '\n': case '\r': emitText(QStringLiteral("\n")); break;
        case '*': state_.skip = true; break;  // an optional destination this reader does not know
        // A byte given as two hex digits: \'e9 is byte 233, "é" in code page 1252. It goes through
        // emitByte and not straight to the output, so that the two bytes of an East Asian
        // character are decoded together.
        case '\'': {
            if (pos_ + 2 <= data_.size()) {
                bool ok = false;
                const int byte = data_.mid(pos_, 2).toInt(&ok, 16);
                pos_ += 2;
                if (ok)
                    emitByte(char(byte));
            }
            break;
        }
        default: break;
        }
    }

    void controlWord(const QByteArray& word, bool hasParam, int param, bool atGroupStart)
    {
        // Groups whose content is not body text. "fldinst" is listed but "fldrslt" is not, so a
        // field shows its result and not its instruction.
        static const QSet<QByteArray> skippedDestinations{
            "fonttbl", "colortbl", "stylesheet", "info", "pict", "listtable", "listoverridetable",
            "revtbl", "rsidtbl", "generator", "themedata", "colorschememapping", "datastore",
            "latentstyles", "xmlnstbl", "filetbl", "fldinst", "objdata", "header", "footer",
            "headerl", "headerr", "headerf", "footerl", "footerr", "footerf", "bkmkstart", "bkmkend"};
        if (atGroupStart && skippedDestinations.contains(word)) {
            state_.skip = true;
            return;
        }
        if (word == "bin") {
            flushBytes();
            // Without the jump, braces and backslashes among the binary bytes would be read as
            // markup. A negative length counts as 0, so reading never moves backwards, and one
            // past the end makes the main loop stop.
            pos_ += std::max(0, param);  // binary data is never text
            return;
        }
        if (word == "ansicpg" && hasParam) {
            codePage_ = param;
            return;
        }
        if (word == "uc" && hasParam) {
            state_.unicodeSkip = std::max(0, param);
            return;
        }
        if (word == "u" && hasParam) {
            const int code = param < 0 ? param + 65536 : param;
            emitText(QString(QChar(char16_t(code))));
            pendingSkip_ = state_.unicodeSkip;
            return;
        }
        // Table rows come out as lines with a tab after each cell. A control word found neither
        // here nor above has no effect, and the text after it is kept.
        static const QHash<QByteArray, QString> replacements{
            {"par", QStringLiteral("\n")}, {"line", QStringLiteral("\n")},
            {"sect", QStringLiteral("\n")}, {"page", QStringLiteral("\n")},
            {"row", QStringLiteral("\n")}, {"tab", QStringLiteral("\t")},
            {"cell", QStringLiteral("\t")}, {"emdash", QString(QChar(0x2014))},
            {"endash", QString(QChar(0x2013))}, {"bullet", QString(QChar(0x2022))},
            {"lquote", QString(QChar(0x2018))}, {"rquote", QString(QChar(0x2019))},
            {"ldblquote", QString(QChar(0x201C))}, {"rdblquote", QString(QChar(0x201D))},
            {"emspace", QStringLiteral(" ")}, {"enspace", QStringLiteral(" ")}};
        const auto it = replacements.find(word);
        if (it != replacements.end())
            emitText(*it);
    }

    // Characters after a \u that stand in for it in older readers are dropped.
    bool consumeSkip()
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return true;
        }
        return false;
    }

    void emitByte(char byte)
    {
        if (consumeSkip() || state_.skip)
            return;
        bytes_.append(byte);
        // A long run of plain text is counted as it goes, not decoded whole at its end.
        if (bytes_.size() >= kRunBytes)
            flushBytes();
    }

    void emitText(const QString& text)
    {
        if (consumeSkip() || state_.skip)
            return;
        // Bytes still waiting come before this text, so they have to be written out first.
        flushBytes();
        out_.append(text);
    }

    void flushBytes()
    {
        if (bytes_.isEmpty())
            return;
        out_.append(decode(bytes_));
        bytes_.clear();
    }

    QString decode(const QByteArray& bytes) const
    {
        QByteArray name;
        // The East Asian pages and UTF-8 have names of their own; others follow the pattern, so
        // 1251 becomes "windows-1251". Where Qt has no such converter, Latin-1 gives one character
        // for each byte.
        switch (codePage_) {
        case 932: name = "Shift_JIS"; break;
        case 936: name = "GBK"; break;
        case 949: name = "windows-949"; break;
        case 950: name = "Big5"; break;
        case 65001: name = "UTF-8"; break;
        default: name = "windows-" + QByteArray::number(codePage_); break;
        }
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
        return QString::fromLatin1(bytes);
    }

    // Held by reference, so the byte array must outlive the reader.
    const QByteArray& data_;
    qsizetype pos_ = 0;
    State state_;
    std::vector<State> stack_;
    bool groupStart_ = false;
    int pendingSkip_ = 0;
    // Used until \ansicpg names another page. It is not part of State, so closing a group does not
    // undo it.
    int codePage_ = 1252;
    // Raw bytes in the document's code page, not yet decoded.
    QByteArray bytes_;
    MaterialReading::BoundedText out_;
};

// The runs of one slide joined with spaces.
void readSlide(const QByteArray& slideXml, MaterialReading::BoundedText& out)
{
    QXmlStreamReader reader(slideXml);
    // Starts afresh for each slide, so no space is put before the slide's first run although the
    // output may already hold earlier slides.
    bool first = true;
    // atEnd is also true after an XML error. A damaged slide therefore gives the text up to the
    // damage, and no error is thrown.
    while (!reader.atEnd() && !out.isFull()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"t"
            && (reader.namespaceUri() == kDrawingML || reader.namespaceUri() == kDrawingMLStrict)) {
            if (!first)
                out.append(QLatin1Char(' '));
            first = false;
            out.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
}

// A document is read from at most this much of its file.
constexpr qint64 kMaxDocumentBytes = 64LL * 1024 * 1024;

}  // namespace

namespace MaterialReading {

namespace {

// The text of a document that is not an archive: rich text, HTML or plain text.
QString unpackedDocumentText(const QByteArray& bytes, const QString& extension, qsizetype limit)
{
    // The content is checked before the extension, so rich text saved under another extension is
    // still read as rich text.
    if (bytes.startsWith("{\\rtf"))
        return rtfText(bytes, limit);
    if (bytes.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        throw MaterialError(localizedText(
            "This is an old-format Word document, which can't be read here. Save it as .docx and add it again."));
    // Trimmed so that blank lines before the first tag do not hide it. A byte order mark is not
    // white space and needs its own test.
    const QByteArray head = bytes.left(1024).trimmed();
    if (extension == u"html" || extension == u"htm" || head.startsWith('<') || head.startsWith("\xEF\xBB\xBF<"))
        return htmlText(bytes, {}, limit);
    // Anything else is taken as plain text when it is text at all.
    const auto text = utf8Text(bytes);
    // A zero byte is valid UTF-8, so binary data could pass the first test; the second one catches
    // it.
    if (!text || bytes.contains('\0'))
        throw wrongFormat();
    return limitedText(*text, limit);
}

}  // namespace

QString docxText(const QByteArray& documentXml, qsizetype limit)
{
    QXmlStreamReader reader(documentXml);
    BoundedText out(limit);
    // Text is taken only from the text elements, and a newline is added when a paragraph closes. A
    // paragraph with "A", a tab element and "B" gives "A", a tab, "B" and a newline.
    while (!reader.atEnd() && !out.isFull()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (reader.namespaceUri() == kMarkupCompat && reader.name() == u"Fallback") {
                reader.skipCurrentElement();  // repeats the text of the chosen alternative
                continue;
            }
            // Passed by without skipping its content, so Word text nested inside a drawing is
            // still reached.
            if (!isWord(reader))
                continue;
            const auto name = reader.name();
            if (name == u"t")
                out.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
            else if (name == u"tab")
                out.append(QLatin1Char('\t'));
            else if (name == u"br" || name == u"cr")
                out.append(QLatin1Char('\n'));
            else if (name == u"delText" || name == u"instrText")
                reader.skipCurrentElement();
        } else if (reader.isEndElement() && isWord(reader) && reader.name() == u"p") {
            out.append(QLatin1Char('\n'));
        }
    }
    return finished(reader, std::move(out));
}

QString odfText(const QByteArray& contentXml, qsizetype limit)
{
    QXmlStreamReader reader(contentXml);
    BoundedText out(limit);
    // Text before the office body, such as in style definitions, is ignored while this is 0.
    int bodyDepth = 0;
    // A counter and not a flag, because a footnote holds paragraphs inside a paragraph: when the
    // inner one closes, the rest of the outer one still has to be read.
    int paragraphDepth = 0;
    while (!reader.atEnd() && !out.isFull()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (reader.namespaceUri() == kOdfOffice) {
                if (name == u"body")
                    ++bodyDepth;
                else if (name == u"annotation")
                    reader.skipCurrentElement();
                continue;
            }
            if (reader.namespaceUri() != kOdfText || bodyDepth == 0)
                continue;
            if (name == u"p" || name == u"h") {
                ++paragraphDepth;
            } else if (name == u"s") {
                bool ok = false;
                // OpenDocument writes repeated spaces as one element with a count. A count of 3
                // gives three spaces, a missing, zero or negative one gives one, and 5000 is held
                // to 1000.
                const int count = reader.attributes().value(kOdfText, QStringLiteral("c")).toInt(&ok);
                // Counted against the document's limit like any other text.
                out.append(QLatin1Char(' '), ok && count > 0 ? std::min(count, 1000) : 1);
            } else if (name == u"tab") {
                out.append(QLatin1Char('\t'));
            } else if (name == u"line-break") {
                out.append(QLatin1Char('\n'));
            } else if (name == u"tracked-changes" || name == u"note-citation") {
                // Tracked changes hold deleted text, and a note citation is only the note's
                // number. skipCurrentElement also consumes the end tag, so the depth counters stay
                // balanced.
                reader.skipCurrentElement();
            }
        } else if (reader.isEndElement()) {
            if (reader.namespaceUri() == kOdfOffice && reader.name() == u"body") {
                --bodyDepth;
            } else if (reader.namespaceUri() == kOdfText && (reader.name() == u"p" || reader.name() == u"h")) {
                --paragraphDepth;
                out.append(QLatin1Char('\n'));
            }
        } else if (reader.isCharacters() && paragraphDepth > 0) {
            // Text stands directly in the paragraph here, not in run elements as in Word, so white
            // space between paragraphs has to be kept out by the depth.
            out.append(reader.text());
        }
    }
    return finished(reader, std::move(out));
}

QString slideText(const QByteArray& slideXml, qsizetype limit)
{
    BoundedText out(limit);
    readSlide(slideXml, out);
    return std::move(out).finish();
}

QString rtfText(const QByteArray& rtf, qsizetype limit)
{
    return RtfReader(rtf, limit).read();
}

// Chooses the reader by what the file holds: a folder is rich text with attachments, a ZIP archive
// is told apart by the parts inside it, and the rest goes to unpackedDocumentText. The extension
// only helps to recognise HTML.
QString documentText(const QString& path, qsizetype limit)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        // A rich-text document with attachments is a folder holding TXT.rtf.
        QFile file(QDir(path).filePath(QStringLiteral("TXT.rtf")));
        if (!file.open(QIODevice::ReadOnly))
            throw wrongFormat();
        return rtfText(file.read(kMaxDocumentBytes), limit);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MaterialError(localizedText("The file couldn't be opened: ") + file.errorString());
    // peek leaves the position at the start, so the read further down still gets the first four
    // bytes.
    if (file.peek(4) == "PK\x03\x04") {
        file.close();
        const auto archive = ZipArchive::open(path);
        if (!archive)
            throw wrongFormat();
        if (archive->contains(QStringLiteral("word/document.xml")))
            return docxText(archive->read(QStringLiteral("word/document.xml")), limit);
        if (archive->contains(QStringLiteral("content.xml")))
            return odfText(archive->read(QStringLiteral("content.xml")), limit);
        throw wrongFormat();
    }
    // A document larger than any real one is read from its beginning, and its
    // text ends with the note of a cut file.
    const QByteArray bytes = file.read(kMaxDocumentBytes);
    // Asked before closing, because a closed file reports being at its end. A file of exactly the
    // maximum size does not count as cut.
    const bool fileCut = !file.atEnd();
    file.close();
    QString text = unpackedDocumentText(bytes, info.suffix().toLower(), limit);
    // The text limit may already have added the note, and it should not appear twice.
    if (fileCut && !text.endsWith(cutNote()))
        text += cutNote();
    return text;
}

}  // namespace MaterialReading

ExtractedText readSlides(const QString& path, qsizetype limit)
{
    const auto archive = ZipArchive::open(path);
    // An archive that cannot be opened gives empty text and 0 slides here, where documentText
    // throws.
    if (!archive)
        return {QString(), 0};
    const QString folder = QStringLiteral("ppt/slides/");
    QStringList slides;
    for (const QString& name : archive->names()) {
        if (!name.startsWith(folder))
            continue;
        const QString rest = name.mid(folder.size());
        // Keeps out parts in subfolders, such as "ppt/slides/_rels/slide1.xml.rels".
        if (!rest.contains(QLatin1Char('/')) && QFileInfo(rest).suffix() == u"xml")
            slides.append(name);
    }
    // The archive may list its parts in any order.
    std::stable_sort(slides.begin(), slides.end(), [](const QString& a, const QString& b) {
        return slideNumber(a) < slideNumber(b);
    });
    // One limit for all the slides together; slides past it are not read.
    MaterialReading::BoundedText out(limit);
    for (qsizetype i = 0; i < slides.size() && !out.isFull(); ++i) {
        if (i > 0)
            out.append(QLatin1Char('\n'));
        // Numbered by position and not by file name: "slide2.xml" and "slide5.xml" alone become
        // slides 1 and 2.
        out.append(QStringLiteral("--- slide %1 ---\n").arg(i + 1));
        readSlide(archive->read(slides[i]), out);
    }
    // The count covers all slides found, including those the limit left unread.
    return {std::move(out).finish(), int(slides.size())};
}
