#pragma once
// Dictation: the microphone turned into live text while the student speaks.
// PocketSphinx transcribes on this computer, on a thread of the dictation's
// own; partial results replace each other in `text` after whatever stood
// there when the recording began. Nothing is stored and no AI is involved.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QThread;

// Where dictation gets its sound: the microphone, or whatever a test puts in
// its place. Sound is 16 kHz mono signed 16-bit samples in native byte order.
class DictationAudioSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether there is anything to record from.
    virtual bool isAvailable() const = 0;
    // Begins delivering sound. On failure returns the message the student
    // sees and delivers nothing.
    virtual std::optional<QString> start() = 0;
    virtual void stop() = 0;

signals:
    void sound(const QByteArray& samples);
    // No more sound will come (a recording has come to its end).
    void ended();
};

// The default audio input of this computer.
std::unique_ptr<DictationAudioSource> makeMicrophoneSource();

class SpeechSession;

class Dictation : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString prefix READ prefix NOTIFY prefixChanged)

public:
    // Records from the microphone.
    explicit Dictation(QObject* parent = nullptr);
    // Records from `source`, kept for the dictation's life.
    explicit Dictation(std::unique_ptr<DictationAudioSource> source, QObject* parent = nullptr);
    ~Dictation() override;

    // The text that stood before the recording, then the best transcription so far.
    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isRecording() const { return m_isRecording; }
    // The message to show under the control, if any.
    std::optional<QString> error() const { return m_error; }
    QString errorText() const { return m_error.value_or(QString()); }
    // What stood in `text` when the current recording began, and one space
    // (empty when `text` was empty).
    QString prefix() const { return m_prefix; }

    // Stops when recording; otherwise starts recording in `language` (a
    // two-letter study-language code; empty means English).
    void toggleRecording(const QString& language);
    // Ends the current recording, if any; `text` keeps what was recognised.
    void stopRecording();

signals:
    void textChanged();
    void isRecordingChanged();
    void errorChanged();
    void prefixChanged();

private:
    void startRecording(const QString& language);
    void setRecording(bool recording);
    void setError(const std::optional<QString>& error);
    void setPrefix(const QString& prefix);
    void dropSession();
    void onResult(const QString& transcription, bool isFinal);

    QString m_text;
    bool m_isRecording = false;
    std::optional<QString> m_error;
    std::unique_ptr<DictationAudioSource> m_source;
    QThread* m_thread = nullptr;  // where the transcription runs, kept for the dictation's life
    SpeechSession* m_session = nullptr;  // the running transcription, living on m_thread
    quint64 m_generation = 0;  // counts the recordings started and dropped
    QMetaObject::Connection m_tap;  // sound of the source into the session
    QMetaObject::Connection m_tapEnd;
    QString m_prefix;
};
