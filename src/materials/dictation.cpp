/*
 * Turns sound into live text by passing buffers from an audio source to a PocketSphinx decoder on
 * a worker thread and taking transcriptions back as signals. A start picks a speech model, fixes
 * the prefix, creates and connects a SpeechSession on the worker thread, and starts the source
 * last. Buffers and results cross between the threads as queued signals, so the decoder is used on
 * the worker thread alone. A user's stop, a failed decoder and a final result all end in
 * stopRecording, which drops the session.
 */
#include "materials/dictation.h"

#include "materials/speech_model.h"
#include "model/localization.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMediaDevices>
#include <QStringList>
#include <QThread>

extern "C" {
#include <pocketsphinx.h>
}

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace {

constexpr int kSampleRate = 16000;

// The model for `language`, else the model of the default language.
std::optional<SpeechModel> recogniserFor(const QString& language)
{
    const QString wanted = language.isEmpty() ? QStringLiteral("en") : baseLanguage(language);
    if (auto model = installedSpeechModel(wanted))
        return model;
    // The fallback follows the system locale, not the English that stands in for an empty
    // `language`. When that has no model either, the empty result makes startRecording show an
    // error.
    return installedSpeechModel(baseLanguage(QLocale().name()));
}

}  // namespace

// One recording's transcription. Lives on the dictation's thread: sound is
// queued to it, results go back as signals. The decoder is loaded with the
// first sound so that starting never waits for it.
class SpeechSession : public QObject {
    Q_OBJECT
public:
    explicit SpeechSession(SpeechModel model) : m_model(std::move(model)) {}
    // Runs on the dictation's thread through deleteLater, so the decoder is not freed in the
    // middle of a feed.
    ~SpeechSession() override
    {
        if (m_decoder)
            ps_free(m_decoder);
    }

    // Set from the dictation's thread when the recording stops: sound still
    // queued is then passed over.
    std::atomic<bool> cancelled{false};

    void feed(const QByteArray& samples)
    {
        if (cancelled || m_done || !ready())
            return;
        const auto* data = reinterpret_cast<const int16_t*>(samples.constData());
        // The length is counted in samples, not bytes: 3200 bytes are 1600 samples, a tenth of a
        // second at 16 kHz.
        ps_process_raw(m_decoder, data, size_t(samples.size()) / sizeof(int16_t), FALSE, FALSE);
        // Each stretch of speech between pauses is one sentence.
        const bool speaking = ps_get_in_speech(m_decoder);
        if (speaking) {
            // Remembers that speech was heard, so that a long pause closes one utterance and not a
            // new one for each silent buffer.
            m_inSpeech = true;
        } else if (m_inSpeech) {
            closeUtterance();
            // The decoder takes sound only inside an open utterance, so the next one begins at
            // once.
            ps_start_utt(m_decoder);
            m_inSpeech = false;
        }
        // Finished sentences plus the one still being spoken: with "hello there" closed and "how"
        // under way, the result is "hello there how". The unfinished part stays out of m_sentences
        // because the decoder may still revise it.
        QStringList shown = m_sentences;
        const QString current = spokenSentence(ps_get_hyp(m_decoder, nullptr));
        if (!current.isEmpty())
            shown << current;
        const QString transcription = shown.join(QLatin1Char(' '));
        // Silent buffers leave the transcription as it was and send nothing.
        if (transcription != m_lastShown) {
            m_lastShown = transcription;
            emit result(transcription, false);
        }
    }

    void finish()
    {
        if (cancelled || m_done || !ready())
            return;
        // No utterance is open after this, so feed must not reach the decoder again.
        m_done = true;
        closeUtterance();
        // Sent even when the text has not changed, since the final flag is what ends the
        // recording.
        emit result(m_sentences.join(QLatin1Char(' ')), true);
    }

signals:
    void result(const QString& transcription, bool isFinal);
    void failed();

private:
    bool ready()
    {
        if (m_decoder)
            return true;
        if (m_broken)
            return false;
        m_decoder = makeSpeechDecoder(m_model);
        if (!m_decoder || ps_start_utt(m_decoder) < 0) {
            m_broken = true;
            emit failed();
            return false;
        }
        return true;
    }

    void closeUtterance()
    {
        ps_end_utt(m_decoder);
        const QString text = spokenSentence(ps_get_hyp(m_decoder, nullptr));
        if (!text.isEmpty())
            m_sentences << text;
    }

    SpeechModel m_model;
    ps_decoder_t* m_decoder = nullptr;
    bool m_broken = false;
    bool m_done = false;
    bool m_inSpeech = false;
    QStringList m_sentences;
    QString m_lastShown;
};

namespace {

// The default audio input. Sound comes in the device's format when it cannot
// give 16 kHz mono directly, and is then mixed down and resampled here.
class MicrophoneSource : public DictationAudioSource {
public:
    bool isAvailable() const override { return !QMediaDevices::defaultAudioInput().isNull(); }

    std::optional<QString> start() override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull())
            return localizedText("No microphone was found.");
        QAudioFormat wanted;
        wanted.setSampleRate(kSampleRate);
        wanted.setChannelCount(1);
        wanted.setSampleFormat(QAudioFormat::Int16);
        m_format = device.isFormatSupported(wanted) ? wanted : device.preferredFormat();
        // The carried position, sample and bytes belong to the previous recording's stream and
        // format.
        m_position = 0;
        m_previous = 0;
        m_pending.clear();
        m_input = std::make_unique<QAudioSource>(device, m_format);
        QIODevice* stream = m_input->start();
        if (!stream || m_input->error() != QAudio::NoError) {
            m_input.reset();
            return localizedText("The microphone couldn't be started.");
        }
        connect(stream, &QIODevice::readyRead, this, [this, stream] { deliver(stream->readAll()); });
        return std::nullopt;
    }

    void stop() override
    {
        if (m_input)
            m_input->stop();
        m_input.reset();
    }

private:
    void deliver(const QByteArray& bytes)
    {
        // A buffer may end inside a frame, so the remainder waits for the next one. With 4-byte
        // frames, 10 bytes give 2 frames and leave 2 bytes pending.
        m_pending += bytes;
        const int frameBytes = m_format.bytesPerFrame();
        if (frameBytes <= 0)
            return;
        const qsizetype frames = m_pending.size() / frameBytes;
        if (frames == 0)
            return;
        if (m_format.sampleRate() == kSampleRate && m_format.channelCount() == 1
            && m_format.sampleFormat() == QAudioFormat::Int16) {
            emit sound(m_pending.left(frames * frameBytes));
        } else {
            emit sound(resampled(frames));
        }
        m_pending.remove(0, frames * frameBytes);
    }

    // The pending frames mixed to mono and linearly resampled to 16 kHz. The
    // position and last sample carry over from one buffer to the next.
    QByteArray resampled(qsizetype frames)
    {
        const int channels = m_format.channelCount();
        const int sampleBytes = m_format.bytesPerSample();
        std::vector<float> mono(size_t(frames), 0.0f);
        for (qsizetype f = 0; f < frames; ++f) {
            const char* frame = m_pending.constData() + f * m_format.bytesPerFrame();
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += m_format.normalizedSampleValue(frame + c * sampleBytes);
            mono[size_t(f)] = sum / float(channels);
        }
        const double step = double(m_format.sampleRate()) / kSampleRate;
        QByteArray out;
        const auto last = double(frames - 1);
        // Interpolation needs the sample after the position, so the loop stops before the last
        // frame. At 48 kHz the step is 3: four frames yield one sample at position 0, and position
        // 3 is left for the next buffer.
        while (m_position < last) {
            const auto i = qsizetype(std::floor(m_position));
            const double fraction = m_position - double(i);
            // Position -1 is the last sample of the previous buffer. The loop ends at frames - 1
            // or later, so the carried position cannot fall below -1.
            const float a = i < 0 ? m_previous : mono[size_t(i)];
            const float b = mono[size_t(i + 1)];
            const double value = std::clamp(a + (b - a) * fraction, -1.0, 1.0);
            const auto sample = int16_t(std::lround(value * 32767));
            out.append(reinterpret_cast<const char*>(&sample), sizeof sample);
            m_position += step;
        }
        // Makes the position relative to the next buffer: 3 after four frames becomes -1.
        m_position -= double(frames);
        m_previous = mono.back();
        return out;
    }

    std::unique_ptr<QAudioSource> m_input;
    QAudioFormat m_format;
    QByteArray m_pending;
    double m_position = 0;
    float m_previous = 0;
};

}  // namespace

std::unique_ptr<DictationAudioSource> makeMicrophoneSource()
{
    return std::make_unique<MicrophoneSource>();
}

Dictation::Dictation(QObject* parent) : Dictation(makeMicrophoneSource(), parent) {}

Dictation::Dictation(std::unique_ptr<DictationAudioSource> source, QObject* parent)
    : QObject(parent), m_source(std::move(source)), m_thread(new QThread(this))
{
    m_thread->setObjectName(QStringLiteral("dictation"));
    m_thread->start();
}

Dictation::~Dictation()
{
    // Must come before quit: the session is handed to deleteLater here, and the thread still
    // carries out deferred deletions as it finishes.
    stopRecording();
    m_thread->quit();
    m_thread->wait();
}

void Dictation::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void Dictation::setRecording(bool recording)
{
    if (m_isRecording == recording)
        return;
    m_isRecording = recording;
    emit isRecordingChanged();
}

void Dictation::setError(const std::optional<QString>& error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorChanged();
}

void Dictation::setPrefix(const QString& prefix)
{
    if (m_prefix == prefix)
        return;
    m_prefix = prefix;
    emit prefixChanged();
}

void Dictation::toggleRecording(const QString& language)
{
    if (m_isRecording) {
        stopRecording();
        return;
    }
    setError(std::nullopt);
    if (!m_source->isAvailable()) {
        setError(localizedText("No microphone was found."));
        return;
    }
    startRecording(language);
}

void Dictation::startRecording(const QString& language)
{
    const std::optional<SpeechModel> model = recogniserFor(language);
    if (!model) {
        setError(localizedText("Speech recognition isn't available for this language."));
        return;
    }
    // Fixed once per recording, because each result replaces the one before it after this prefix.
    // "Chapter 1" becomes "Chapter 1 ", and "cells divide" then shows as "Chapter 1 cells divide".
    setPrefix(m_text.isEmpty() ? QString() : m_text + QLatin1Char(' '));

    auto* session = new SpeechSession(*model);
    session->moveToThread(m_thread);
    m_session = session;
    // Results still queued from an earlier recording are recognised by their
    // generation and passed over.
    const quint64 generation = ++m_generation;
    connect(session, &SpeechSession::result, this, [this, generation](const QString& transcription, bool isFinal) {
        if (generation == m_generation)
            onResult(transcription, isFinal);
    });
    connect(session, &SpeechSession::failed, this, [this, generation] {
        if (generation == m_generation)
            stopRecording();
    });
    m_tap = connect(m_source.get(), &DictationAudioSource::sound, session, &SpeechSession::feed);
    // MicrophoneSource does not emit `ended`, so a microphone recording keeps its last partial
    // result when it is stopped.
    m_tapEnd = connect(m_source.get(), &DictationAudioSource::ended, session, &SpeechSession::finish);

    if (const std::optional<QString> failure = m_source->start()) {
        // Nothing of this attempt may stay behind, or the next one would feed
        // every buffer twice.
        dropSession();
        setError(failure);
        return;
    }
    setRecording(true);
}

void Dictation::stopRecording()
{
    if (!m_isRecording)
        return;
    m_source->stop();
    dropSession();
    setRecording(false);
}

void Dictation::dropSession()
{
    disconnect(m_tap);
    disconnect(m_tapEnd);
    // Outdates results already queued: a recording started as generation 1 is dropped at 2, and
    // the next one starts as 3.
    ++m_generation;
    if (m_session) {
        // Set before deleteLater, so that buffers queued ahead of the deletion are skipped quickly
        // instead of decoded.
        m_session->cancelled = true;
        disconnect(m_session, nullptr, this, nullptr);
        m_session->deleteLater();
        m_session = nullptr;
    }
}

void Dictation::onResult(const QString& transcription, bool isFinal)
{
    // The transcription covers the whole recording so far, so the text is rebuilt from the prefix,
    // not appended to.
    setText(m_prefix + transcription);
    if (isFinal)
        stopRecording();
}

#include "dictation.moc"
