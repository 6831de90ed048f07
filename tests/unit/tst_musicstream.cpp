// The music's and the effects' streams, heard through a real sound server: a PulseAudio
// of the test's own with a null output in the sounds' format, whose monitor is recorded
// back. The recording shows what a person would hear: the music looping sample for
// sample with no gap, and silence soon after a stop, not the two seconds the stream
// holds; each click whole, also after the effects' stream ran dry.

#include "sound/EffectsStream.h"
#include "sound/MusicStream.h"
#include "sound/SoundMixer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kRate = 22050;

class SoundServer
{
public:
    SoundServer()
    {
        const QString binary = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (binary.isEmpty() || !m_dir.isValid())
            return;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        m_server.setProcessEnvironment(environment);
        // As root it complains of being root, and of a client that leaves: not ours to show.
        m_server.setStandardOutputFile(QProcess::nullDevice());
        m_server.setStandardErrorFile(QProcess::nullDevice());
        m_server.start(binary, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                                QStringLiteral("-n"), QStringLiteral("--log-level=0"),
                                QStringLiteral("--load=module-null-sink sink_name=music rate=%1 channels=1 "
                                               "format=s16le")
                                    .arg(kRate),
                                QStringLiteral("--load=module-native-protocol-unix")});
        const QString socket = m_dir.filePath(QStringLiteral("pulse/native"));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && !QFile::exists(socket))
            QTest::qWait(20);
        if (QFile::exists(socket))
            m_address = QStringLiteral("unix:") + socket;
        // The streams of this process go to it.
        if (!m_address.isEmpty())
            qputenv("PULSE_SERVER", m_address.toLocal8Bit());
    }
    ~SoundServer()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(3000))
            m_server.kill();
    }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_address;
};

// A ramp of distinct values: every sample tells where in the sound it is.
std::shared_ptr<const PcmSound> ramp(int frames)
{
    auto sound = std::make_shared<PcmSound>();
    sound->rate = kRate;
    sound->channels = 1;
    for (int i = 0; i < frames; ++i)
        sound->samples.push_back(int16_t(i - frames / 2));
    return sound;
}

std::vector<int16_t> samplesOf(const QByteArray& bytes)
{
    std::vector<int16_t> samples(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

// The server's monitor of the null output, recorded from when it first delivers.
class Recording
{
public:
    Recording()
    {
        m_process.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=music.monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                         QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=20")});
        if (!m_process.waitForStarted(5000))
            return;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000 && (m_bytes += m_process.readAllStandardOutput()).isEmpty())
            QTest::qWait(20);
    }
    ~Recording()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }
    bool isRecording() const { return !m_bytes.isEmpty(); }
    std::vector<int16_t> heard()
    {
        m_bytes += m_process.readAllStandardOutput();
        return samplesOf(m_bytes);
    }

private:
    QProcess m_process;
    QByteArray m_bytes;
};

// Counts the reads of the mix that found nothing to play.
class CountingMixer : public SoundMixer
{
public:
    using SoundMixer::SoundMixer;
    std::atomic<int> emptyReads{0};

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 read = SoundMixer::readData(data, maxSize);
        if (read == 0)
            ++emptyReads;
        return read;
    }
};

} // namespace

class tst_MusicStream : public QObject
{
    Q_OBJECT
private slots:
    void withoutServerNothingIsHeard();
    void loopsWithoutGapAndStopsAtOnce();
    void effectsAreHeardWholeAndRestBetween();
    // Last: after it, no server is asked for a while.
    void aServerThatNeverAnswersIsGivenUpOn();
};

void tst_MusicStream::withoutServerNothingIsHeard()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/no-sound-server");
    const std::unique_ptr<MusicStream> music = MusicStream::open();
    QVERIFY(!music->start(MusicLoop::fromSound(ramp(100))));
    QVERIFY(!music->start(nullptr)); // no music: nothing to play
    music->stop();
}

void tst_MusicStream::loopsWithoutGapAndStopsAtOnce()
{
    const SoundServer server;
    if (server.address().isEmpty())
        QSKIP("no PulseAudio server could be started here");

    Recording recording;
    QVERIFY2(recording.isRecording(), "parec");

    const int frames = 3 * kRate / 10; // 0.3 s, shorter than the stream's buffer
    const std::unique_ptr<MusicStream> music = MusicStream::open();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(music->start(MusicLoop::fromSound(ramp(frames))));
    QTest::qWait(1500);
    music->stop();
    const qint64 playedMs = clock.elapsed();
    QTest::qWait(1000);

    const std::vector<int16_t> heard = recording.heard();
    const auto first = std::find_if(heard.begin(), heard.end(), [](int16_t s) { return s != 0; });
    const auto last = std::find_if(heard.rbegin(), heard.rend(), [](int16_t s) { return s != 0; }).base();
    QVERIFY2(first < last, "nothing was heard");
    // From its beginning, then each sample the next of the loop, around its end too.
    // (The server may render the first milliseconds before the monitor follows.)
    QVERIFY2(*first + frames / 2 < kRate / 20, qPrintable(QString::number(*first)));
    int wraps = 0;
    for (auto it = first; it + 1 < last; ++it) {
        const int step = *(it + 1) - *it;
        if (step == -(frames - 1))
            ++wraps;
        else
            QVERIFY2(
                step == 1,
                qPrintable(
                    QStringLiteral("sample %1: %2 then %3").arg(it - heard.begin()).arg(*it).arg(*(it + 1))));
    }
    QVERIFY2(wraps >= 3, qPrintable(QString::number(wraps)));
    // Heard about as long as it played: a stop does not play out the buffered seconds.
    const qint64 heardMs = qint64(last - first) * 1000 / kRate;
    QVERIFY2(heardMs < playedMs + 400,
             qPrintable(QStringLiteral("heard %1 ms of %2").arg(heardMs).arg(playedMs)));
}

void tst_MusicStream::effectsAreHeardWholeAndRestBetween()
{
    const SoundServer server;
    if (server.address().isEmpty())
        QSKIP("no PulseAudio server could be started here");
    Recording recording;
    QVERIFY2(recording.isRecording(), "parec");

    const int frames = kRate / 10;
    CountingMixer mixer(5, kRate, 1);
    QSignalSpy ended(&mixer, &SoundMixer::ended);
    const std::unique_ptr<EffectsStream> effects = EffectsStream::open(mixer, 100);
    QVERIFY(effects && effects->isOpen());
    mixer.start(2, ramp(frames));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 3000);
    // Dry: the server stops asking, so the mix is not read again until a sound starts.
    QTest::qWait(300);
    const int emptyReads = mixer.emptyReads;
    QTest::qWait(700);
    QCOMPARE(mixer.emptyReads, emptyReads);
    mixer.start(4, ramp(frames));
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 3000);
    QTest::qWait(500);

    // Each click to its last sample and in order: a run rising by one to the ramp's end.
    // (As with the music, the server may render the first milliseconds of a stream that
    // starts before the monitor follows; no more than that may be missing.)
    const std::vector<int16_t> heard = recording.heard();
    int whole = 0;
    for (size_t end = 1; end < heard.size(); ++end) {
        if (heard[end] != frames - 1 - frames / 2)
            continue;
        size_t start = end;
        while (start > 0 && heard[start - 1] == heard[start] - 1)
            --start;
        if (heard[start] + frames / 2 < kRate / 40)
            ++whole;
    }
    QCOMPARE(whole, 2);
}

void tst_MusicStream::aServerThatNeverAnswersIsGivenUpOn()
{
    // A socket that takes connections (the kernel queues them) and never says a word.
    QTemporaryDir dir;
    const QByteArray path = dir.filePath(QStringLiteral("native")).toLocal8Bit();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listener >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(path.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QVERIFY(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0);
    QVERIFY(::listen(listener, 8) == 0);
    qputenv("PULSE_SERVER", "unix:" + path);

    SoundMixer mixer(5, kRate, 1);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!EffectsStream::open(mixer, 100));
    QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    // Every further sound would wait as long again: none is asked for a while.
    clock.restart();
    QVERIFY(!MusicStream::open()->start(MusicLoop::fromSound(ramp(100))));
    QVERIFY(!EffectsStream::open(mixer, 100));
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
    ::close(listener);
}

QTEST_GUILESS_MAIN(tst_MusicStream)
#include "tst_musicstream.moc"
