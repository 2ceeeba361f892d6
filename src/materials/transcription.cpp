// Transcription of recordings: FFmpeg's libraries decode the sound of any
// common audio or video file to 16 kHz mono, PocketSphinx turns it into words.

#include "materials/material_error.h"
#include "materials/recognition.h"
#include "materials/speech_model.h"
#include "materials/worker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <pocketsphinx.h>
}

#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kSampleRate = 16000;

MaterialError unreadableRecording()
{
    return MaterialError(localizedText("The recording couldn't be read."));
}

// FFmpeg's free functions take the address of a pointer and null it. These deleters pass their own
// copy, which is enough for unique_ptr.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct ResamplerFreer {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// Converts decoded frames to 16 kHz mono and hands the samples on.
class Resampler {
public:
    // Only a reference to sink is kept, so the callback must outlive this object; decodeAudio's
    // parameter does.
    Resampler(AVCodecContext* codec, const std::function<void(const int16_t*, qsizetype)>& sink) : sink_(sink)
    {
        AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
        AVChannelLayout input;
        // A stream may give a channel count but no layout. The converter needs one to mix down, so
        // the usual layout for the count is taken, with at least one channel: 2 gives stereo, 0
        // gives mono.
        if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || codec->ch_layout.nb_channels == 0)
            av_channel_layout_default(&input, std::max(1, codec->ch_layout.nb_channels));
        else
            av_channel_layout_copy(&input, &codec->ch_layout);
        SwrContext* context = nullptr;
        const int rc = swr_alloc_set_opts2(&context, &mono, AV_SAMPLE_FMT_S16, kSampleRate, &input,
                                           codec->sample_fmt, codec->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&input);
        // Owned before the check, so a context that fails to initialise is freed when the
        // constructor throws.
        context_.reset(context);
        if (rc < 0 || swr_init(context) < 0)
            throw unreadableRecording();
    }

    // A null frame flushes: no input goes in, and the samples the converter still holds come out.
    void convert(const AVFrame* frame)
    {
        const int in = frame ? frame->nb_samples : 0;
        // An upper bound that includes samples held from earlier calls; swr_convert returns the
        // true number. 1024 samples at 48 kHz make about 341 at 16 kHz.
        const int capacity = swr_get_out_samples(context_.get(), in);
        if (capacity <= 0)
            return;
        buffer_.resize(size_t(capacity));
        uint8_t* out = reinterpret_cast<uint8_t*>(buffer_.data());
        const int produced = swr_convert(context_.get(), &out, capacity,
                                         frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, in);
        if (produced > 0)
            sink_(buffer_.data(), produced);
    }

private:
    std::unique_ptr<SwrContext, ResamplerFreer> context_;
    std::vector<int16_t> buffer_;
    const std::function<void(const int16_t*, qsizetype)>& sink_;
};

}  // namespace

namespace MaterialReading {

// Samples reach sink on the calling thread, in the order they are decoded and in runs of varying
// length. The pointer leads into a buffer that the next run overwrites, so sink must use or copy
// the samples before it returns.
void decodeAudio(const QString& path, const std::function<void(const int16_t*, qsizetype)>& sink)
{
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    // Only the local file itself may be opened, never a network address or another protocol.
    const QByteArray location = "file:" + QFile::encodeName(QFileInfo(path).absoluteFilePath());
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    const int rc = avformat_open_input(&opened, location.constData(), nullptr, &options);
    // Opening leaves the entries it did not use in the dictionary, so it is freed whether or not
    // the call worked.
    av_dict_free(&options);
    if (rc < 0)
        throw unreadableRecording();
    std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        throw unreadableRecording();

    const AVCodec* decoder = nullptr;
    const int stream = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder)
        throw MaterialError(localizedText("The recording has no sound that can be read."));
    std::unique_ptr<AVCodecContext, CodecFreer> codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), format->streams[stream]->codecpar) < 0
        || avcodec_open2(codec.get(), decoder, nullptr) < 0)
        throw unreadableRecording();

    Resampler resampler(codec.get(), sink);
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    // One packet can hold several frames, and the decoder may refuse a new packet while frames
    // wait to be fetched, so it is emptied after each one it accepts.
    auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            resampler.convert(frame.get());
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) == 0)
            drain();
        av_packet_unref(packet.get());
    }
    // The end needs two flushes in this order: the null packet brings out frames the codec
    // delayed, then the null frame brings out what the resampler kept. Without them the last
    // moment of sound could be missing.
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    resampler.convert(nullptr);
}

QString recordingText(const QString& path)
{
    // Recordings are transcribed with the US English model, whatever their language.
    const std::optional<SpeechModel> model = installedSpeechModel(QStringLiteral("en-us"));
    ps_decoder_t* loaded = model ? makeSpeechDecoder(*model) : nullptr;
    if (!loaded)
        throw MaterialError(localizedText("Speech recognition isn't available. No speech model was found."));
    std::unique_ptr<ps_decoder_t, decltype(&ps_free)> decoder(loaded, &ps_free);

    // Each stretch of speech between pauses is decoded as one utterance.
    QStringList sentences;
    bool inUtterance = false;
    auto finishUtterance = [&] {
        ps_end_utt(decoder.get());
        const char* hypothesis = ps_get_hyp(decoder.get(), nullptr);
        if (hypothesis) {
            const QString text = spokenSentence(hypothesis);
            if (!text.isEmpty())
                sentences << text;
        }
    };
    ps_start_utt(decoder.get());
    decodeAudio(path, [&](const int16_t* samples, qsizetype count) {
        while (count > 0) {
            // The speech state is read once per piece, so a pause inside a long run is noticed
            // only if the pieces are small. 4096 samples are 256 ms; a run of 10,000 goes in as
            // 4096, 4096 and 1808.
            const qsizetype piece = std::min<qsizetype>(count, 4096);
            ps_process_raw(decoder.get(), samples, size_t(piece), FALSE, FALSE);
            samples += piece;
            count -= piece;
            // An utterance ends at the first piece without speech after one with it. Silence
            // before any speech leaves the current utterance open.
            const bool speaking = ps_get_in_speech(decoder.get());
            if (speaking) {
                inUtterance = true;
            } else if (inUtterance) {
                finishUtterance();
                ps_start_utt(decoder.get());
                inUtterance = false;
            }
        }
    });
    // An utterance is still open here; it holds the last words when the recording stops without a
    // pause.
    finishUtterance();
    return sentences.join(QLatin1Char(' '));
}

}  // namespace MaterialReading

QCoro::Task<QString> transcribe(QString path)
{
    return MaterialReading::detail::offThread(
        [path] { return MaterialReading::recordingText(path); });
}
