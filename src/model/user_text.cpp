/*
 * Guards supplied names before they are put into interface text. The isolating path walks the text
 * once, keeping count of the isolates still open; the shortening path measures in characters, and
 * the file name path strips direction marks before it shortens.
 */
#include "model/user_text.h"

#include "model/text_length.h"

namespace {

constexpr char16_t kFirstStrongIsolate = 0x2068;
constexpr char16_t kPopIsolate = 0x2069;

bool opensIsolate(char16_t c) { return c >= 0x2066 && c <= 0x2068; }

bool isDirectionControl(char16_t c) {
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString isolated(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QChar(kFirstStrongIsolate);
    // Counts isolates opened inside the text and not yet closed. For "a", U+2067, "b" it ends at
    // 1, so two U+2069 are appended: one for the inner isolate, one for the outer.
    qsizetype open = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (opensIsolate(c)) {
            ++open;
        } else if (c == kPopIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        out += ch;
    }
    out += QString(open + 1, QChar(kPopIsolate));
    return out;
}

QString shownName(const QString& name)
{
    // Every user-perceived character is at least one UTF-16 unit: a name no
    // longer than the limit in units is shown whole without counting.
    if (name.size() <= kMaxShownNameCharacters)
        return name;
    // More than 300 units can still be at most 300 characters, as with emoji of two units each; an
    // unchanged size means nothing was cut, so no "…" is added.
    const QString start = textWithin(name, kMaxShownNameCharacters);
    return start.size() == name.size() ? name : start + QChar(0x2026);
}

QString shownFileName(const QString& fileName)
{
    QString plain = fileName;
    plain.removeIf([](QChar c) { return isDirectionControl(c.unicode()); });
    return shownName(plain);
}
