#pragma once
// Text recognition in pictures (Tesseract) and transcription of recordings
// (PocketSphinx), both on this computer.

#include <QCoroTask>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

// The text recognised in an image: one line per recognised text line, joined
// with "\n"; empty when there is none. Runs off the calling thread.
QCoro::Task<QString> ocr(QImage image);

// The transcription of an audio or video file. Runs off the calling thread.
QCoro::Task<QString> transcribe(QString path);

namespace MaterialReading {

// Blocking forms of the calls above. Throw MaterialError.
QString imageText(const QImage& image);
// Recognition that asks `stop` between words (from this thread) and gives up
// when it answers true: nothing then.
std::optional<QString> imageText(const QImage& image, const std::function<bool()>& stop);
QString recordingText(const QString& path);

// The recognition languages installed (Tesseract codes such as "eng", "nld"),
// English first; all of them are used together.
QStringList ocrLanguages();

// Decodes the sound of any common audio or video file to 16 kHz mono signed
// 16-bit samples, handed to sink in pieces as they are decoded. Throws
// MaterialError when the file has no sound that can be decoded.
void decodeAudio(const QString& path, const std::function<void(const int16_t*, qsizetype)>& sink);

}  // namespace MaterialReading
