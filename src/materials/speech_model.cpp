/*
 * Finds a complete speech model on disk, turns its file paths into a PocketSphinx decoder, and
 * tidies the decoder's raw hypotheses into sentences. The functions share no state; a SpeechModel
 * carries the paths from lookup to decoder.
 */
#include "materials/speech_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <pocketsphinx.h>

std::optional<SpeechModel> installedSpeechModel(const QString& language)
{
    if (language.isEmpty())
        return std::nullopt;
    const QDir root(QStringLiteral(TOLVI_POCKETSPHINX_MODELDIR));
    // Sorted by name, so the first complete match wins: with "en-gb" and "en-us" both installed,
    // "en" gives "en-gb".
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The hyphen keeps "en" from matching a folder such as "eng-x".
        if (name.compare(language, Qt::CaseInsensitive) != 0
            && !name.startsWith(language + QLatin1Char('-'), Qt::CaseInsensitive))
            continue;
        const QDir folder(root.filePath(name));
        const QStringList dictionaries = folder.entryList({QStringLiteral("*.dict")}, QDir::Files, QDir::Name);
        const QString acoustic = folder.filePath(name);
        const QString languageModel = folder.filePath(name + QStringLiteral(".lm.bin"));
        // An incomplete folder is passed over, so a later match can still serve.
        if (dictionaries.isEmpty() || !QFileInfo(acoustic).isDir() || !QFileInfo::exists(languageModel))
            continue;
        return SpeechModel{QFile::encodeName(acoustic), QFile::encodeName(languageModel),
                           QFile::encodeName(folder.filePath(dictionaries.first()))};
    }
    return std::nullopt;
}

QString baseLanguage(const QString& code)
{
    return code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

ps_decoder_s* makeSpeechDecoder(const SpeechModel& model)
{
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", model.acoustic.constData(), "-lm",
                                   model.languageModel.constData(), "-dict", model.dictionary.constData(), "-logfn",
                                   "/dev/null", nullptr);
    if (!config)
        return nullptr;
    ps_decoder_t* decoder = ps_init(config);
    // The decoder holds its own reference to the configuration, so this one is released whether or
    // not loading succeeded.
    cmd_ln_free_r(config);
    return decoder;
}

QString spokenSentence(const char* hypothesis)
{
    QString text = QString::fromUtf8(hypothesis ? hypothesis : "").simplified();
    // Returning here keeps text[0] within bounds and avoids a lone full stop.
    if (text.isEmpty())
        return text;
    text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}
