// HTML documents and web pages to plain text.

#include "materials/material_error.h"
#include "materials/text_extraction.h"
#include "materials/text_limit.h"
#include "materials/worker.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <libxml/HTMLparser.h>
#include <libxml/parser.h>

#include <memory>
#include <mutex>

namespace {

constexpr qint64 kMaxPageBytes = 20LL * 1024 * 1024;
constexpr int kPageTimeoutMs = 30000;

// Builds plain text from a libxml2 tree in one depth-first pass. Whitespace is held back in
// pendingSpace_ and written as one space only when a visible character follows on the same line,
// so "Hello,", a line break, two spaces and a bold "world" give "Hello, world". Text inside pre is
// copied as it stands.
class HtmlTextWriter {
public:
    explicit HtmlTextWriter(qsizetype limit) : out_(limit) {}

    // Visits node, its later siblings and, by recursion, their children, in document order; null
    // counts as an empty list. The calls nest as deep as the tree does. Once the limit cuts the
    // text, the loop ends at every level.
    void walk(xmlNode* node)
    {
        for (; node && !out_.isFull(); node = node->next) {
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                text(QString::fromUtf8(reinterpret_cast<const char*>(node->content)));
                continue;
            }
            if (node->type != XML_ELEMENT_NODE)
                continue;
            const QByteArray name = QByteArray(reinterpret_cast<const char*>(node->name)).toLower();
            if (skipped().contains(name))
                continue;
            if (name == "br") {
                out_.append(QLatin1Char('\n'));
                pendingSpace_ = false;
                continue;
            }
            const bool block = blocks().contains(name);
            if (block)
                newLine();
            if (name == "li") {
                out_.append(QStringLiteral("• "));
            } else if ((name == "td" || name == "th") && !text().isEmpty() && !text().endsWith(QLatin1Char('\n'))) {
                // Only between cells: the first cell of a row follows a line break and gets no
                // tab, so cells a and b give a, tab, b.
                out_.append(QLatin1Char('\t'));
                pendingSpace_ = false;
            }
            if (name == "pre")
                ++preDepth_;
            walk(node->children);
            if (name == "pre")
                --preDepth_;
            if (block)
                newLine();
        }
    }

    bool isEmpty() const { return text().trimmed().isEmpty(); }

    // The text; `note` (when given) follows it, unless the limit cut it first.
    QString result(const QString& note = {})
    {
        out_.chopTrailing(QLatin1Char('\n'));
        // A cut by the limit takes precedence: finish adds its own note and this one is dropped,
        // so the text doesn't end with two.
        if (!note.isEmpty() && !out_.isFull())
            return out_.text() + note;
        return std::move(out_).finish();
    }

private:
    static const QSet<QByteArray>& skipped()
    {
        static const QSet<QByteArray> set{"head", "script", "style", "noscript", "template",
                                          "iframe", "object", "embed", "svg", "canvas"};
        return set;
    }

    static const QSet<QByteArray>& blocks()
    {
        static const QSet<QByteArray> set{
            "p", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li", "ul", "ol", "dl", "dt", "dd",
            "tr", "table", "blockquote", "pre", "section", "article", "header", "footer", "nav",
            "aside", "main", "figure", "figcaption", "form", "fieldset", "address", "hr",
            "caption", "details", "summary"};
        return set;
    }

    const QString& text() const { return out_.text(); }

    // Breaks the line only if something stands on it, so a p inside a div gives one break and not
    // two.
    void newLine()
    {
        if (!text().isEmpty() && !text().endsWith(QLatin1Char('\n')))
            out_.append(QLatin1Char('\n'));
        pendingSpace_ = false;
    }

    void text(const QString& text)
    {
        if (preDepth_ > 0) {
            out_.append(text);
            return;
        }
        for (const QChar c : text) {
            // A no-break space counts as a visible character and is kept.
            if (c.isSpace() && c != QChar(0x00A0)) {
                pendingSpace_ = true;
                continue;
            }
            // No space is written at the start of the text, of a line or after a cell's tab.
            if (pendingSpace_ && !this->text().isEmpty() && !this->text().endsWith(QLatin1Char('\n'))
                && !this->text().endsWith(QLatin1Char('\t')))
                out_.append(QLatin1Char(' '));
            pendingSpace_ = false;
            out_.append(c);
        }
    }

    MaterialReading::BoundedText out_;
    bool pendingSpace_ = false;
    int preDepth_ = 0;
};

// libxml2 stops building the tree below this depth.
constexpr int kParserDepthLimit = 256;

struct ParsedHtml {
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document{nullptr, &xmlFreeDoc};
    bool tooDeep = false;
};

// Recovery mode keeps what it can of broken markup, and NONET stops the parser from fetching
// anything over the network. document stays null when no tree was built.
ParsedHtml parseHtml(const QByteArray& html, const QByteArray& encoding)
{
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    std::unique_ptr<htmlParserCtxt, decltype(&htmlFreeParserCtxt)> context(htmlNewParserCtxt(), &htmlFreeParserCtxt);
    if (!context)
        return {};
    ParsedHtml parsed;
    parsed.document.reset(htmlCtxtReadMemory(context.get(), html.constData(), int(html.size()), nullptr,
                                             encoding.isEmpty() ? nullptr : encoding.constData(), options));
    const xmlError* error = xmlCtxtGetLastError(context.get());
    // Other internal errors share this code, so the start of the message tells the depth limit
    // apart.
    parsed.tooDeep = error && error->code == XML_ERR_INTERNAL_ERROR && error->message
        && QByteArray(error->message).startsWith("Excessive depth");
    return parsed;
}

// A header of text/html; charset="utf-8" gives utf-8. One without a charset gives an empty array,
// which makes htmlText detect the encoding.
QByteArray charsetOf(const QByteArray& contentType)
{
    static const QRegularExpression pattern(QStringLiteral("charset\\s*=\\s*\"?([A-Za-z0-9._:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(QString::fromLatin1(contentType));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

}  // namespace

namespace MaterialReading {

QString htmlText(const QByteArray& html, const QByteArray& charset, qsizetype limit)
{
    static std::once_flag initialised;
    // libxml2's global setup has to be done once before several threads parse at the same time.
    std::call_once(initialised, [] { xmlInitParser(); });

    QByteArray encoding = charset;
    // A named charset wins. Without one, a byte order mark is left to the parser, and bytes that
    // are valid UTF-8 are declared as such, since libxml2 could otherwise take an unlabelled page
    // for Latin-1.
    if (encoding.isEmpty() && !QStringConverter::encodingForData(html)) {
        if (utf8Text(html))
            encoding = "UTF-8";  // else the page's own meta tag decides
    }
    ParsedHtml parsed = parseHtml(html, encoding);
    if (!parsed.document && !encoding.isEmpty())  // a charset libxml2 does not know
        parsed = parseHtml(html, {});
    if (!parsed.document)
        return {};
    HtmlTextWriter writer(limit);
    writer.walk(xmlDocGetRootElement(parsed.document.get()));
    if (!parsed.tooDeep)
        return writer.result();
    // The parser stops at its depth limit; what followed is lost, and the
    // student is told rather than handed part of the page as if it were all.
    const QString reason = QStringLiteral("its elements are nested more than %1 levels deep, deeper than can be read")
                               .arg(kParserDepthLimit);
    // With no text before the limit, a note alone would pass for the page's content, so the
    // reading fails instead.
    if (writer.isEmpty())
        throw MaterialError(localizedText("This page couldn't be read: ") + reason + QLatin1Char('.'));
    return writer.result(QStringLiteral("\n\n[The rest of this page wasn't read: ") + reason + QStringLiteral(".]"));
}

}  // namespace MaterialReading

QCoro::Task<QString> readWebPage(QUrl url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        throw MaterialError(localizedText("Only web addresses that begin with http:// or https:// can be read."));

    // Declared before reply, so it is destroyed after it; both live in the coroutine while it
    // waits.
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // Counts time without progress, not the whole download: a slow page that keeps sending may
    // take longer than 30 seconds.
    request.setTransferTimeout(kPageTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(10);
    std::unique_ptr<QNetworkReply> reply(network.get(request));

    bool tooLarge = false;
    QNetworkReply* raw = reply.get();
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw, &tooLarge](qint64 received, qint64 total) {
        // total is -1 when the length is unknown, and then received alone can stop the page. A
        // declared length over the limit stops it early.
        if (received > kMaxPageBytes || total > kMaxPageBytes) {
            tooLarge = true;
            raw->abort();
        }
    });
    co_await raw;

    // Checked before the reply's error: abort ends with OperationCanceledError, which would be
    // reported below as a timeout.
    if (tooLarge)
        throw MaterialError(localizedText("The page is too large to read (more than 20 MB)."));
    // Read before the general error, because a status such as 404 sets one too and the number says
    // more. Without an answer it is 0, and the error checks below decide.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400)
        throw MaterialError(localizedText("The page couldn't be loaded: the server answered with status %1.").arg(status));
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        throw MaterialError(localizedText("The page couldn't be loaded: it took too long to answer."));
    if (reply->error() != QNetworkReply::NoError)
        throw MaterialError(localizedText("The page couldn't be loaded: ") + reply->errorString());

    const QByteArray body = reply->readAll();
    const QByteArray charset = charsetOf(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray());
    // Parsing a large page here would hold up the calling thread. The lambda has its own copies of
    // both byte arrays.
    auto reading = MaterialReading::detail::offThread(
        [body, charset] { return MaterialReading::htmlText(body, charset); });
    co_return co_await reading;
}
