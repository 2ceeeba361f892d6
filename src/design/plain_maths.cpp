/*
 * Copies a line of text and rewrites the maths between its delimiters as plain characters.
 * plainMathsLine finds the delimiters and hands what lies between them to a new Maths, a recursive
 * reader whose methods share one cursor and call each other: sequence reads atoms, an atom may be
 * a group, a command or a script, and the last two read their own arguments. The tables above the
 * class are fixed lookups that command and script consult.
 */
#include "plain_maths.h"

#include <QHash>

namespace {

// Keys are command names without their backslash. The punctuation keys serve escaped characters:
// "\%" arrives here as "%". The table is built at the first call and shared from then on.
const QHash<QString, QString> &symbols() {
    static const QHash<QString, QString> table{
        {"cdot", "·"}, {"times", "×"}, {"div", "÷"}, {"pm", "±"}, {"mp", "∓"}, {"le", "≤"}, {"leq", "≤"},
        {"ge", "≥"}, {"geq", "≥"}, {"ne", "≠"}, {"neq", "≠"}, {"approx", "≈"}, {"equiv", "≡"}, {"sim", "∼"},
        {"infty", "∞"}, {"to", "→"}, {"rightarrow", "→"}, {"leftarrow", "←"}, {"Rightarrow", "⇒"},
        {"Leftrightarrow", "⇔"}, {"iff", "⇔"}, {"implies", "⇒"}, {"mapsto", "↦"}, {"in", "∈"}, {"notin", "∉"},
        {"subset", "⊂"}, {"subseteq", "⊆"}, {"cup", "∪"}, {"cap", "∩"}, {"emptyset", "∅"}, {"forall", "∀"},
        {"exists", "∃"}, {"neg", "¬"}, {"land", "∧"}, {"lor", "∨"}, {"wedge", "∧"}, {"vee", "∨"}, {"sum", "Σ"},
        {"prod", "Π"}, {"int", "∫"}, {"oint", "∮"}, {"partial", "∂"}, {"nabla", "∇"}, {"circ", "∘"},
        {"bullet", "∙"}, {"ldots", "…"}, {"dots", "…"}, {"cdots", "⋯"}, {"perp", "⊥"}, {"parallel", "∥"},
        {"angle", "∠"}, {"degree", "°"}, {"prime", "′"}, {"langle", "⟨"}, {"rangle", "⟩"}, {"lvert", "|"},
        {"rvert", "|"}, {"vert", "|"}, {"mid", "|"}, {"Vert", "‖"}, {"|", "‖"}, {"{", "{"}, {"}", "}"},
        {"%", "%"}, {"$", "$"}, {"&", "&"}, {"#", "#"}, {"_", "_"}, {"alpha", "α"}, {"beta", "β"},
        {"gamma", "γ"}, {"delta", "δ"}, {"epsilon", "ε"}, {"varepsilon", "ε"}, {"zeta", "ζ"}, {"eta", "η"},
        {"theta", "θ"}, {"vartheta", "ϑ"}, {"iota", "ι"}, {"kappa", "κ"}, {"lambda", "λ"}, {"mu", "μ"},
        {"nu", "ν"}, {"xi", "ξ"}, {"pi", "π"}, {"rho", "ρ"}, {"sigma", "σ"}, {"tau", "τ"}, {"upsilon", "υ"},
        {"phi", "φ"}, {"varphi", "φ"}, {"chi", "χ"}, {"psi", "ψ"}, {"omega", "ω"}, {"Gamma", "Γ"},
        {"Delta", "Δ"}, {"Theta", "Θ"}, {"Lambda", "Λ"}, {"Xi", "Ξ"}, {"Pi", "Π"}, {"Sigma", "Σ"},
        {"Phi", "Φ"}, {"Psi", "Ψ"}, {"Omega", "Ω"}, {"sqrt", "√"},
    };
    return table;
}

// Commands whose argument is shown as it is.
bool keepsArgument(const QString &name) {
    static const QStringList names{"mathbf", "mathrm", "mathit", "mathsf", "mathtt", "mathcal", "mathbb",
                                   "boldsymbol", "text", "textbf", "textit", "textrm", "operatorname",
                                   "vec", "hat", "bar", "tilde", "dot", "ddot", "overline", "underline",
                                   "emph"};
    return names.contains(name);
}

// Spacing and sizing commands, shown as a space or nothing.
bool isSpacing(const QString &name) {
    static const QStringList names{",", ";", ":", "!", " ", "quad", "qquad", "enspace", "thinspace"};
    return names.contains(name);
}
// Just the command itself vanishes; the bracket it sizes stays in the input and is read as the
// next atom, so "\left(" gives "(".
bool isSilent(const QString &name) {
    static const QStringList names{"left", "right", "big", "Big", "bigg", "Bigg", "bigl", "bigr", "Bigl", "Bigr",
                                   "limits", "nolimits", "displaystyle", "textstyle"};
    return names.contains(name);
}

// The two strings are matched by position: "2" is at index 2 and so is "²". A character added to
// one needs its partner at the same place in the other, and it must be a single UTF-16 unit. A
// null QChar means there is no raised form.
QChar superscript(QChar c) {
    static const QString from = QStringLiteral("0123456789+-=()ni");
    static const QString to = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ⁿⁱ");
    const qsizetype at = from.indexOf(c);
    return at < 0 ? QChar() : to.at(at);
}
// No letters here, so the "n" of "x_n" gets a null QChar and script() writes it as a plain "xn".
QChar subscript(QChar c) {
    static const QString from = QStringLiteral("0123456789+-=()");
    static const QString to = QStringLiteral("₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎");
    const qsizetype at = from.indexOf(c);
    return at < 0 ? QChar() : to.at(at);
}

// Reads one piece of maths, once: the cursor is not rewound. It holds a view, so the source text
// must outlive it.
class Maths {
public:
    explicit Maths(QStringView source) : m_s(source) {}
    QString run() { return sequence(false); }

private:
    QStringView m_s;
    qsizetype m_at = 0;
    // Brace groups open at the moment, raised and lowered by group().
    int m_depth = 0;

    bool atEnd() const { return m_at >= m_s.size(); }

    // Text up to the end, or up to the closing brace of a group.
    QString sequence(bool inGroup) {
        QString out;
        while (!atEnd()) {
            const QChar c = m_s.at(m_at);
            if (c == u'}') {
                // The brace is consumed either way. Inside a group it ends the group; outside one
                // it is a stray and is dropped. A group left open simply ends with the text, so
                // "{ab" gives "ab".
                ++m_at;
                if (inGroup) return out;
                continue;
            }
            // atom() consumes at least one character, which is what brings this loop to an end.
            out += atom();
        }
        return out;
    }

    // One character, command or group.
    QString atom() {
        // Reads without a check: callers make sure that the cursor is not at the end.
        const QChar c = m_s.at(m_at++);
        if (c == u'{') return group();
        if (c == u'\\') return command();
        if (c == u'^' || c == u'_') return script(c == u'^');
        if (c == u'~') return QStringLiteral(" ");
        if (c == u'&') return QStringLiteral(" ");
        return c;
    }

    // The opening brace is already consumed when this is called. A 25th nested group is not
    // entered: the result is empty, the cursor stays just after the brace and the enclosing
    // sequence reads on from there, which bounds the recursion through braces.
    QString group() {
        if (++m_depth > 24) {
            --m_depth;
            return {};
        }
        QString inner = sequence(true);
        --m_depth;
        return inner;
    }

    // The argument of a command or a script: a group or one atom.
    QString argument() {
        while (!atEnd() && m_s.at(m_at) == u' ') ++m_at;
        if (atEnd()) return {};
        if (m_s.at(m_at) == u'{') {
            ++m_at;
            return group();
        }
        // This brace closes the enclosing group, so it is left for sequence(): in "{\sqrt}" the
        // root has an empty argument and the group still ends where it should.
        if (m_s.at(m_at) == u'}') return {};
        // Without braces the argument is a single atom, as in TeX: "\frac12" gives "1/2", and in
        // "x^10" just the 1 is raised.
        return atom();
    }

    // The backslash is already consumed. A name is a run of letters or one other character, so
    // "\alpha2" is "alpha" followed by a 2. A backslash at the very end yields nothing.
    QString command() {
        if (atEnd()) return {};
        QString name;
        if (m_s.at(m_at).isLetter()) {
            while (!atEnd() && m_s.at(m_at).isLetter()) name += m_s.at(m_at++);
        } else {
            name = m_s.at(m_at++);
        }
        if (name == QLatin1String("\\")) return QStringLiteral(" ");
        if (isSpacing(name)) return QStringLiteral(" ");
        if (isSilent(name)) return {};
        if (name == QLatin1String("frac") || name == QLatin1String("dfrac") || name == QLatin1String("tfrac")) {
            // Two declarators are initialised from left to right, so the numerator is read first.
            // Calling argument() twice within one sum would leave that order open.
            const QString over = argument(), under = argument();
            return wrapped(over) + QLatin1Char('/') + wrapped(under);
        }
        if (name == QLatin1String("sqrt")) return QStringLiteral("√") + wrapped(argument());
        if (keepsArgument(name)) return argument();
        if (name == QLatin1String("begin") || name == QLatin1String("end")) {
            // Called to move the cursor past the name, which would otherwise show up in the
            // result.
            argument();  // the environment's name
            return QStringLiteral(" ");
        }
        // Looked up last, after the commands that need handling of their own. Function names such
        // as "\sin" are not in the table and come out as "sin".
        const auto it = symbols().constFind(name);
        if (it != symbols().cend()) return *it;
        return name;
    }

    QString script(bool up) {
        // The script is mapped whole or not at all. "x^{2n}" gives "x²ⁿ", but the k of "x^{2k}"
        // has no raised form, so the result is "x^2k"; "x^{a+b}" gives "x^(a+b)". A subscript that
        // cannot be mapped follows its base directly: "x_{max}" gives "xmax".
        const QString arg = argument();
        QString mapped;
        for (const QChar c : arg) {
            const QChar m = up ? superscript(c) : subscript(c);
            if (m.isNull()) {
                mapped.clear();
                break;
            }
            mapped += m;
        }
        if (!mapped.isEmpty()) return mapped;
        if (up) return QLatin1Char('^') + wrapped(arg);
        return arg;
    }

    // A part of more than one character in brackets, so "a+b/2" keeps its sense.
    static QString wrapped(const QString &part) {
        // Letters, digits and dots need no brackets: "2.5" and "ab" stay as they are, while "a+b"
        // becomes "(a+b)" and "-1" becomes "(-1)". An inner fraction gets them too, giving
        // "(a/b)/c".
        const QString t = part.trimmed();
        if (t.size() <= 1) return t;
        for (const QChar c : t)
            if (!c.isLetterOrNumber() && c != u'.') return QLatin1Char('(') + t + QLatin1Char(')');
        return t;
    }
};

} // namespace

QString plainMathsLine(const QString &text) {
    QString out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        QString close;
        // Length of the opening delimiter found at i; 0 means an ordinary character.
        qsizetype open = 0;
        if (c == u'$') {
            // Checked before the single dollar, or "$$" would be taken for an empty "$…$".
            const bool display = i + 1 < n && text.at(i + 1) == u'$';
            close = display ? QStringLiteral("$$") : QStringLiteral("$");
            open = close.size();
        } else if (c == u'\\' && i + 1 < n && (text.at(i + 1) == u'(' || text.at(i + 1) == u'[')) {
            close = text.at(i + 1) == u'(' ? QStringLiteral("\\)") : QStringLiteral("\\]");
            open = 2;
        } else if (c == u'\\' && i + 1 < n && text.at(i + 1) == u'$') {
            // An escaped dollar opens no maths: "\$5" gives "$5".
            out += u'$';
            i += 2;
            continue;
        }
        if (open == 0) {
            out += c;
            ++i;
            continue;
        }
        // The search starts past the opening delimiter, which would otherwise match itself when
        // both are the same.
        const qsizetype end = text.indexOf(close, i + open);
        if (end < 0) {
            // An unmatched delimiter stays as written.
            out += text.mid(i);
            break;
        }
        // simplified() trims the ends and merges the spaces that commands and source leave side by
        // side: "a \quad b" gives "a b".
        out += Maths(QStringView(text).mid(i + open, end - i - open)).run().simplified();
        i = end + close.size();
    }
    return out;
}
