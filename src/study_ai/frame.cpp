/*
 * Builds the text that goes to the model and reads the JSON that comes back. systemPrompt
 * assembles the coach's rules, language and session notes, while conceptsBlock and fileBlock
 * render records for the user prompt; makeRequest and run or runJSON then send both through
 * aiAccess. systemPrompt and conceptsBlock share sessionNotes and must see the same list within
 * one request, since the second may send only ids whose notes the first spells out. The field
 * readers turn a missing or mistyped answer value into nullopt, so callers choose their own
 * default.
 */
#include "study_ai/frame.h"

#include "model/text_length.h"
#include "model/app_settings.h"
#include "model/material.h"
#include "model/study_map.h"
#include "model/study_profile.h"
#include "model/subject.h"

#include <QCollator>
#include <QJsonArray>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace StudyAI {

// Holds plain pointers that systemPrompt and conceptsBlock dereference, so a concept has to leave
// this list before it is destroyed.
QList<Concept*> sessionNotes;

namespace {

QString toneLabel(const QString& tone)
{
    if (tone == QLatin1String("friendly")) return QStringLiteral("Friendly");
    if (tone == QLatin1String("socratic")) return QStringLiteral("Socratic (asks back)");
    if (tone == QLatin1String("coach")) return QStringLiteral("Coach (pushes you)");
    // Any unrecognised tone reads as Direct, so an unknown stored value still gives a complete
    // prompt.
    return QStringLiteral("Direct");
}

QString depthWord(const QString& depth)
{
    if (depth == QLatin1String("brief")) return QStringLiteral("brief");
    if (depth == QLatin1String("deep")) return QStringLiteral("deep");
    return QStringLiteral("standard");
}

const QString& formulaRule()
{
    // The raw literal lets the LaTeX backslashes reach the model as written. Its leading space
    // separates the rule from the sentence before it in systemPrompt.
    static const QString text = QString::fromUtf8(
        R"TXT( Write every mathematical symbol or expression in LaTeX, also short ones and also inside questions, answer options, flashcards and key points: $…$ inline, $$…$$ on its own line (e.g. $u \cdot v < 0$, $\theta > 90^\circ$, $x^2$, $\sqrt{2}$, $A^{-1}$). Never write maths with plain characters like ·, ², √, ≤ outside $…$. Chemistry: $\ce{H2O}$, $\ce{2H2 + O2 -> 2H2O}$.)TXT");
    return text;
}

QString visualsRule(const QString& visuals)
{
    QString rule = QStringLiteral("\nVISUALS: people learn better with a picture. ");
    if (visuals == QLatin1String("always"))
        rule += QStringLiteral("Add one visual to every explanation.");
    else
        rule += QStringLiteral("When a picture makes the idea clearer (a structure, process, comparison, relation, "
                               "anything spatial or mathematical), add one visual.");
    // A raw literal keeps backslash-n as two characters, so withBreaks has to turn them into real
    // line breaks for the list items and the fenced block rules to stand on their own lines.
    rule += withBreaks(
        R"TXT(\n- Maths (functions, vectors, points, shapes, a 2×2 matrix as a transformation): a ```plot block with JSON, e.g. {"functions":[{"f":"x^2-1","label":"f"}],"vectors":[{"to":[2,1],"label":"v"}],"points":[{"at":[1,2],"label":"P"}],"polygons":[{"points":[[0,0],[1,0],[0,1]]}],"matrix":[[2,0],[0,1]],"x":[-4,4],"y":[-3,3],"caption":"…"} (all keys optional). The app draws it exactly, so use the real numbers from the notes.\n- Structure, process, comparison, timeline: a ```mermaid block (flowchart LR, mindmap, timeline or sequenceDiagram), at most 10 nodes, short labels in the course language, no styling.\nOnly show what the notes support. When asked for JSON, put the visual inside the relevant text field.)TXT");
    return rule;
}

} // namespace

QString systemPrompt(const StudyProfile* profile, const QString& language)
{
    QString prompt = QStringLiteral("You are Tolvi Study, a study coach for a university student.");
    if (profile) {
        prompt += QStringLiteral(" Tone: ") + toneLabel(profile->toneRaw()) + QStringLiteral(". Depth: ")
                  + depthWord(profile->depthRaw()) + QLatin1Char('.');
        QStringList aids;
        if (profile->useExamples()) aids << QStringLiteral("a concrete example");
        if (profile->useAnalogies()) aids << QStringLiteral("an analogy");
        if (profile->useMnemonics()) aids << QStringLiteral("a mnemonic");
        if (!aids.isEmpty())
            prompt += QStringLiteral(" Where it helps, add ") + aids.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    prompt += QStringLiteral(" Write in ") + languageName(language)
              + QStringLiteral(", also when the student writes in another language. Be correct and concise; no "
                               "filler, no preamble.");
    prompt += formulaRule();
    // Without a profile no visuals are requested, which is how grading gets a plain system prompt.
    // Every stored value other than "off" adds the rule, and every one other than "always" gets
    // its conditional wording.
    const QString visuals = profile ? profile->visuals() : QStringLiteral("off");
    if (visuals != QLatin1String("off"))
        prompt += visualsRule(visuals);
    // Appended last, after all the rules, and independent of the profile: a grading prompt built
    // with a null profile carries the session notes too.
    if (!sessionNotes.isEmpty())
        prompt += QStringLiteral("\n\nCOURSE NOTES for this session (ground truth; ids in brackets):\n")
                  + notesBlock(sessionNotes);
    return prompt;
}

QString studyLanguage(const Subject* subject, const AppSettings* settings)
{
    if (subject && !subject->language().isEmpty()) return subject->language();
    if (settings) return settings->studyLanguage();
    return QStringLiteral("en");
}

QString languageName(const QString& code)
{
    const QLocale locale(code.isEmpty() ? QStringLiteral("en") : code);
    const QLocale::Language language = locale.language();
    // QLocale falls back to the C locale for a code it does not know, and that locale's language
    // name would be "C", which is no language to ask the model for.
    if (language == QLocale::C || language == QLocale::AnyLanguage) return QStringLiteral("English");
    return QLocale::languageToString(language);
}

QString shortID(const QUuid& id)
{
    return uuidText(id).left(8);
}

QString noteLine(const Concept& c)
{
    const QString line = QStringLiteral("- [") + shortID(c.id()) + QStringLiteral("] ") + c.promptLine();
    // mid(2) drops the "- " of the finished line so that the topic can go in front of the id: "-
    // [1A2B3C4D] Osmosis" in topic Cells becomes "- (Cells) [1A2B3C4D] Osmosis".
    if (const Topic* topic = c.topic())
        return QStringLiteral("- (") + topic->name() + QStringLiteral(") ") + line.mid(2);
    return line;
}

QString notesBlock(const QList<Concept*>& concepts)
{
    QStringList lines;
    for (const Concept* c : concepts) lines << noteLine(*c);
    return lines.join(QLatin1Char('\n'));
}

QString conceptsBlock(const QList<Concept*>& concepts)
{
    // Without session notes the system prompt holds no notes to refer to, so the full lines are
    // needed.
    if (sessionNotes.isEmpty()) return notesBlock(concepts);
    QSet<QUuid> noted;
    for (const Concept* c : sessionNotes) noted.insert(c->id());
    QStringList items;
    for (const Concept* c : concepts) {
        // One concept outside the session notes switches the whole block to full lines. With A and
        // B noted, asking for A and B gives two short references, while asking for A and C gives
        // full lines for both.
        if (!noted.contains(c->id())) return notesBlock(concepts);
        items << QLatin1Char('[') + shortID(c->id()) + QStringLiteral("] ") + c->name();
    }
    return QStringLiteral("Concepts (see COURSE NOTES): ") + items.join(QStringLiteral(", "));
}

MaterialsByID materialsByID(const Subject* subject)
{
    MaterialsByID byID;
    if (!subject) return byID;
    // QHash::insert replaces the value of a key that is already there, so the contains check is
    // what lets the first material with an id win.
    for (Material* m : subject->materials())
        if (!byID.contains(m->idText())) byID.insert(m->idText(), m);
    return byID;
}

QString kindText(const Material& material)
{
    return Enums::rawValue(material.kind());
}

QString fileBlock(const Material& material, const MaterialsByID& byID)
{
    const QString kind = kindText(material);
    QString block = QStringLiteral("=== FILE: ") + material.displayPath() + QStringLiteral(" (") + kind
                    + QStringLiteral(") ===\n") + material.effectiveText();
    if (kind == QLatin1String("practiceExam") || kind == QLatin1String("assignment")) {
        // value gives null for an id that is not in the map, so a missing link just leaves the
        // answers out. The kind is checked as well, because a link to a material that is not an
        // answer key must not be presented as answers.
        const Material* key = byID.value(material.linkedMaterialID());
        if (key && key->kindRaw() == QLatin1String("answerKey"))
            block += QStringLiteral("\n=== ANSWERS FOR THIS FILE: ") + key->displayPath() + QStringLiteral(" ===\n")
                     + firstCharacters(key->effectiveText(), 20000);
    }
    return block;
}

void sortByDisplayPath(QList<Material*>& materials)
{
    // The C locale collates by code point and ignores the numeric mode.
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
    QCollator collator(locale);
    // Compares digit runs by value, so "week 2" sorts before "week 10"; plain text order would put
    // "week 10" first.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(materials.begin(), materials.end(), [&](const Material* a, const Material* b) {
        return collator.compare(a->displayPath(), b->displayPath()) < 0;
    });
}

// ---- requests and answers ----

AIRequest makeRequest(AITask task, const QString& system, const QString& prompt, std::optional<QString> schema)
{
    AIRequest request;
    request.task = task;
    request.system = system;
    request.prompt = prompt;
    request.schema = std::move(schema);
    return request;
}

QCoro::Task<AIResponse> run(AIRequest request, CancelToken cancel)
{
    // The token travels inside the request, so it replaces whatever token the request already had.
    request.cancel = std::move(cancel);
    co_return co_await aiAccess().run(std::move(request));
}

QCoro::Task<JSONAnswer> runJSON(AIRequest request, CancelToken cancel)
{
    request.cancel = std::move(cancel);
    co_return co_await aiAccess().runJSON(std::move(request));
}

std::optional<QString> stringField(const QJsonObject& object, const QString& key)
{
    return jsonString(object.value(key));
}

std::optional<double> numberField(const QJsonObject& object, const QString& key)
{
    return jsonNumber(object.value(key));
}

std::optional<qint64> integerField(const QJsonObject& object, const QString& key)
{
    return jsonInteger(object.value(key));
}

std::optional<bool> boolField(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (!v.isBool()) return std::nullopt;
    return v.toBool();
}

std::optional<QStringList> stringListField(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (!v.isArray()) return std::nullopt;
    QStringList out;
    for (const QJsonValue& item : v.toArray()) {
        // One element of another type rejects the whole list instead of being dropped, so a caller
        // never works with a silently shortened list. An empty array is still a present, empty
        // list.
        if (!item.isString()) return std::nullopt;
        out << item.toString();
    }
    return out;
}

std::optional<QList<QJsonObject>> objectListField(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (!v.isArray()) return std::nullopt;
    QList<QJsonObject> out;
    for (const QJsonValue& item : v.toArray()) {
        if (!item.isObject()) return std::nullopt;
        out << item.toObject();
    }
    return out;
}

QString withBreaks(const char* text)
{
    // The search text is a backslash followed by n, written with an escaped backslash. LaTeX
    // commands that start with n would be split by this, so such text must not pass through here.
    return QString::fromUtf8(text).replace(QLatin1String("\\n"), QLatin1String("\n"));
}

QString pointsText(double value)
{
    const double magnitude = std::fabs(value);
    // Zero needs its own test because it lies below the lower bound. Values outside the range use
    // the 'g' format, which may choose an exponent, and get no ".0" since that could land after
    // the exponent.
    const bool plain = value == 0 || (magnitude >= 1e-4 && magnitude < 9007199254740992.0);
    QString text = QString::number(value, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
    // The shortest form of 2 is "2", which becomes "2.0"; 2.5 already has its point and stays as
    // it is.
    if (plain && !text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

} // namespace StudyAI
