#pragma once
// Recorded speech in place of the microphone: a sentence spoken by espeak-ng
// and made 16 kHz mono by sox, played to dictation a buffer at a time.
#include "materials/dictation.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

// Plays 16 kHz mono samples as if they came from the microphone, a buffer
// of 1024 frames at a time, and then reports their end. Its first `failures`
// starts fail.
class RecordingSource : public DictationAudioSource {
public:
    explicit RecordingSource(QByteArray samples, int intervalMs = 0) : m_samples(std::move(samples))
    {
        m_timer.setInterval(intervalMs);
        connect(&m_timer, &QTimer::timeout, this, &RecordingSource::next);
    }

    bool available = true;
    int failures = 0;
    int listenersAtStart = -1;  // receivers of the sound when the last start succeeded

    bool isAvailable() const override { return available; }

    std::optional<QString> start() override
    {
        if (failures > 0) {
            --failures;
            return QStringLiteral("The microphone couldn't be started.");
        }
        listenersAtStart = receivers(SIGNAL(sound(QByteArray)));
        m_offset = 0;
        m_timer.start();
        return std::nullopt;
    }

    void stop() override { m_timer.stop(); }
    bool isPlaying() const { return m_timer.isActive(); }

private:
    void next()
    {
        constexpr qsizetype kBuffer = 1024 * 2;
        if (m_offset >= m_samples.size()) {
            m_timer.stop();
            emit ended();
            return;
        }
        emit sound(m_samples.mid(m_offset, kBuffer));
        m_offset += kBuffer;
    }

    QByteArray m_samples;
    qsizetype m_offset = 0;
    QTimer m_timer;
};

// The samples of a 16-bit PCM WAV file.
inline QByteArray wavSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (id == "data")
            return bytes.mid(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return {};
}

// `sentence` spoken at 140 words a minute, as 16 kHz mono samples, made in
// `dir`; empty when espeak-ng or sox is missing or fails.
inline QByteArray spokenSamples(const QString& dir, const QString& sentence)
{
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
    if (espeak.isEmpty() || sox.isEmpty())
        return {};
    const QString spoken = dir + QStringLiteral("/spoken.wav");
    const QString wav = dir + QStringLiteral("/speech.wav");
    if (QProcess::execute(espeak, {QStringLiteral("-s"), QStringLiteral("140"), QStringLiteral("-w"), spoken, sentence})
            != 0
        || QProcess::execute(sox, {spoken, QStringLiteral("-r"), QStringLiteral("16000"), QStringLiteral("-c"),
                                   QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"), wav})
               != 0)
        return {};
    return wavSamples(wav);
}
