#pragma once
// The installed PocketSphinx speech models, shared by the transcription of
// recordings and live dictation.
#include <QByteArray>
#include <QString>
#include <optional>

struct ps_decoder_s;

// The files of one installed language: the folder "<name>" (e.g. "en-us")
// under the model folder holds the acoustic model "<name>", the language model
// "<name>.lm.bin" and a pronunciation dictionary.
struct SpeechModel {
    QByteArray acoustic;
    QByteArray languageModel;
    QByteArray dictionary;
};

// The model installed for a language code ("en" finds "en-us"), if any.
std::optional<SpeechModel> installedSpeechModel(const QString& language);

// "pt-BR", "en_US" → "pt", "en".
QString baseLanguage(const QString& code);

// A decoder for the model (quiet, no log file), or nullptr when it cannot be loaded.
ps_decoder_s* makeSpeechDecoder(const SpeechModel& model);

// One utterance as the student sees it: capitalised, ending with a full stop.
QString spokenSentence(const char* hypothesis);
