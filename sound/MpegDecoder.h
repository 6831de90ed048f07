#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>

struct mpg123_handle_struct;

// MPEG audio (the background music is an MP3) through libmpg123, fed piece by piece
// from a file held in memory and asked for signed 16-bit samples at the stream's own
// rate and channel count. A stream that changes its format midway ends at the change.
class MpegDecoder
{
public:
    explicit MpegDecoder(QByteArray file);
    ~MpegDecoder();
    MpegDecoder(const MpegDecoder&) = delete;
    MpegDecoder& operator=(const MpegDecoder&) = delete;

    // False when the file holds no MPEG audio the library can decode.
    bool isValid() const { return m_rate > 0; }
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }
    // The length the file's header and size promise, in frames; 0 when unknown.
    qsizetype estimatedFrames() const;

    // Decodes up to `frames` frames into `out`; fewer only at the end of the sound, 0
    // there (and after an error).
    qsizetype read(int16_t* out, qsizetype frames);
    // From the beginning again, as decoded the first time. False if it cannot be.
    bool rewind();

private:
    struct HandleDeleter
    {
        void operator()(mpg123_handle_struct* handle) const;
    };

    bool open();
    bool feedMore();

    QByteArray m_file;
    qsizetype m_fed = 0;
    std::unique_ptr<mpg123_handle_struct, HandleDeleter> m_handle;
    int m_rate = 0;
    int m_channels = 0;
    bool m_ended = false;
};
