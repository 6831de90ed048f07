// The interface sounds: the files decoded into memory, the mixer that plays the
// effects, the music decoded as it loops, and which sound plays when. Tests never reach an audio device (the
// test environment names no sound server), so the tests read the mix themselves, as an output would.

#include "DataRoot.h"
#include "app/myQQuickView.h"
#include "sound/MusicLoop.h"
#include "sound/PcmSound.h"
#include "sound/SoundEffects.h"
#include "sound/SoundMixer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A RIFF/WAVE file written field by field, independently of the reader.
QByteArray wave(int channels, int rate, int bits, const QByteArray& samples, int formatCode = 1)
{
    auto u16 = [](int v) {
        QByteArray b(2, 0);
        qToLittleEndian<quint16>(quint16(v), b.data());
        return b;
    };
    auto u32 = [](qint64 v) {
        QByteArray b(4, 0);
        qToLittleEndian<quint32>(quint32(v), b.data());
        return b;
    };
    const int align = channels * bits / 8;
    const QByteArray fmt =
        u16(formatCode) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(bits);
    const QByteArray body =
        "WAVE" + QByteArray("fmt ") + u32(fmt.size()) + fmt + "data" + u32(samples.size()) + samples;
    return "RIFF" + u32(body.size()) + body;
}

QByteArray int16s(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values) {
        char b[2];
        qToLittleEndian<qint16>(qint16(v), b);
        bytes.append(b, 2);
    }
    return bytes;
}

std::shared_ptr<const PcmSound> sound(int rate, int channels, std::vector<int16_t> samples)
{
    auto s = std::make_shared<PcmSound>();
    s->rate = rate;
    s->channels = channels;
    s->samples = std::move(samples);
    return s;
}

// Reads frames of the mix as an output would.
std::vector<int16_t> pull(SoundMixer& mixer, qsizetype frames)
{
    std::vector<int16_t> out(size_t(frames * mixer.channels()));
    const qint64 got = mixer.read(reinterpret_cast<char*>(out.data()), frames * mixer.frameBytes());
    out.resize(size_t(std::max<qint64>(got, 0) / qint64(sizeof(int16_t))));
    return out;
}

// The view's data root with the shipped sound files in it.
void installSounds(const DataRoot& root)
{
    QDir().mkpath(root.path("modules/media"));
    const QDir media(DataRoot::sourceModules() + "/media");
    for (const QString& name : media.entryList(QDir::Files)) {
        QFile file(media.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        root.write("modules/media/" + name, file.readAll());
    }
}

} // namespace

class tst_Sound : public QObject
{
    Q_OBJECT

private slots:
    void waveFiles_data();
    void waveFiles();
    void shippedMusicDecodes();
    void notASoundDecodesToNothing();
    void mixerResamplesAndSums();
    void musicIsDecodedAsItLoops();

    void nothingBeforeTheFirstSound();
    void playRequests_data();
    void playRequests();
    void aClickAgainStartsFromItsBeginning();
    void startupSoundHandsOverToTheMusic();
    void clearingStopsEverything();
};

void tst_Sound::waveFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<int>>("samples");

    QTest::newRow("16-bit mono") << wave(1, 22050, 16, int16s({0, 1000, -32768, 32767})) << 22050 << 1
                                 << QList<int>{0, 1000, -32768, 32767};
    QTest::newRow("16-bit stereo") << wave(2, 44100, 16, int16s({1, -1, 2, -2})) << 44100 << 2
                                   << QList<int>{1, -1, 2, -2};
    QTest::newRow("8-bit is unsigned")
        << wave(1, 8000, 8, QByteArray("\x00\x80\xff", 3)) << 8000 << 1 << QList<int>{-32768, 0, 32512};
    // A data chunk cut off by the end of the file keeps its whole frames.
    QByteArray cut = wave(2, 22050, 16, int16s({5, 6, 7, 8}));
    cut.chop(3);
    QTest::newRow("cut short") << cut << 22050 << 2 << QList<int>{5, 6};
    // An unknown chunk of odd size is padded to even before the next.
    QByteArray padded = wave(1, 22050, 16, int16s({9}));
    padded.insert(12, QByteArray("LIST\x03\x00\x00\x00xyz\x00", 12));
    QTest::newRow("odd chunk skipped") << padded << 22050 << 1 << QList<int>{9};

    QTest::newRow("compressed") << wave(1, 22050, 16, int16s({1}), 2) << 0 << 0 << QList<int>{};
    QTest::newRow("24-bit") << wave(1, 22050, 24, QByteArray(3, 1)) << 0 << 0 << QList<int>{};
    QTest::newRow("no channels") << wave(0, 22050, 16, int16s({1})) << 0 << 0 << QList<int>{};
    QTest::newRow("rate 0") << wave(1, 0, 16, int16s({1})) << 0 << 0 << QList<int>{};
    QByteArray noFormat = wave(1, 22050, 16, int16s({1}));
    noFormat.remove(12, 24);
    QTest::newRow("data without format") << noFormat << 0 << 0 << QList<int>{};
    QByteArray overlong = wave(1, 22050, 16, int16s({1}));
    overlong[16] = char(0xf0); // the format chunk claims to run past the end
    QTest::newRow("chunk past the end") << overlong << 0 << 0 << QList<int>{};
    QTest::newRow("header only") << QByteArray("RIFF\0\0\0\0WAVE", 12) << 0 << 0 << QList<int>{};
    QTest::newRow("not RIFF") << QByteArray("RIFX") + wave(1, 22050, 16, int16s({1})).mid(4) << 0 << 0
                              << QList<int>{};
}

void tst_Sound::waveFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(QList<int>, samples);
    const PcmSound decoded = PcmSound::fromWave(file);
    QCOMPARE(decoded.isEmpty(), samples.isEmpty());
    QList<int> got(decoded.samples.begin(), decoded.samples.end());
    QCOMPARE(got, samples);
    if (!samples.isEmpty()) {
        QCOMPARE(decoded.rate, rate);
        QCOMPARE(decoded.channels, channels);
    }
}

void tst_Sound::shippedMusicDecodes()
{
    const PcmSound music = PcmSound::fromFile(DataRoot::sourceModules() + "/media/00.mp3");
    QCOMPARE(music.rate, 22050);
    QCOMPARE(music.channels, 1);
    // 192,470 bytes at 64 kbit/s: about 24 seconds.
    QVERIFY2(music.frames() > 23 * 22050 && music.frames() < 25 * 22050,
             qPrintable(QString::number(music.frames())));
    const auto loud = std::count_if(music.samples.begin(), music.samples.end(),
                                    [](int16_t s) { return std::abs(s) > 1000; });
    QVERIFY(loud > qsizetype(music.samples.size()) / 10);
    const PcmSound click = PcmSound::fromFile(DataRoot::sourceModules() + "/media/04.wav");
    QCOMPARE(click.frames(), 771);
}

void tst_Sound::notASoundDecodesToNothing()
{
    QVERIFY(PcmSound::fromMpeg(QByteArray(5000, 'x')).isEmpty());
    QVERIFY(PcmSound::fromMpeg(QByteArray()).isEmpty());
    QVERIFY(PcmSound::fromFile("/nonexistent/00.mp3").isEmpty());
    QVERIFY(PcmSound::fromFile(QDir::tempPath()).isEmpty()); // a folder
}

void tst_Sound::mixerResamplesAndSums()
{
    SoundMixer mixer(3, 44100, 2);
    QVERIFY(pull(mixer, 4).empty()); // silence is no data: the output may rest
    // Half the output rate, mono: every other output frame lies halfway between two
    // samples, and both sides carry it.
    mixer.start(0, sound(22050, 1, {0, 100, 200}));
    std::vector<int16_t> mix = pull(mixer, 6);
    QCOMPARE(mix, (std::vector<int16_t>{0, 0, 50, 50, 100, 100, 150, 150, 200, 200, 100, 100}));
    QVERIFY(!mixer.isPlaying(0));

    // Two voices add up; the sum saturates rather than wrapping round. A mono mixer
    // takes a stereo sound's first channel.
    mixer.start(1, sound(44100, 2, {30000, -30000, 10, 20}));
    mixer.start(2, sound(44100, 2, {10000, -10000, 1, 2}));
    mix = pull(mixer, 2);
    QCOMPARE(mix, (std::vector<int16_t>{32767, -32768, 11, 22}));
    SoundMixer mono(1, 22050, 1);
    mono.start(0, sound(22050, 2, {7, -7, 8, -8}));
    QCOMPARE(pull(mono, 2), (std::vector<int16_t>{7, 8}));
}

void tst_Sound::musicIsDecodedAsItLoops()
{
    const QByteArray mp3 = PcmSound::readFile(DataRoot::sourceModules() + "/media/00.mp3");
    QTemporaryDir dir;
    const auto file = [&](const QString& name, const QByteArray& bytes) {
        QFile out(dir.filePath(name));
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return out.fileName();
    };
    struct Case
    {
        QString path;
        PcmSound whole; // what one round is, decoded at once
    };
    const QByteArray cut = mp3.left(mp3.size() / 3); // ends inside a frame
    const QByteArray click = wave(1, 22050, 16, int16s({1, 2, 3}));
    const Case cases[]{
        {file("00.mp3", mp3), PcmSound::fromMpeg(mp3)},
        {file("cut.mp3", cut), PcmSound::fromMpeg(cut)},
        {file("short.wav", click), PcmSound::fromWave(click)},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<MusicLoop> music = MusicLoop::fromFile(c.path);
        QVERIFY2(music, qPrintable(c.path));
        QCOMPARE(music->rate(), c.whole.rate);
        QCOMPARE(music->channels(), c.whole.channels);
        // Round after round, each the whole sound sample for sample, the next straight
        // after: three rounds and a little, read in pieces as a stream reads.
        const qsizetype length = c.whole.frames();
        const qsizetype extra = std::min<qsizetype>(5, length - 1);
        const qsizetype total = 3 * length + extra;
        std::vector<int16_t> heard(size_t(total * c.whole.channels));
        for (qsizetype at = 0; at < total;) {
            const qsizetype piece = std::min<qsizetype>(1000, total - at);
            QCOMPARE(music->read(heard.data() + at * c.whole.channels, piece), piece);
            at += piece;
        }
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i] != c.whole.samples[i % c.whole.samples.size()])
                QFAIL(qPrintable(QStringLiteral("%1: sample %2").arg(c.path).arg(i)));
        QCOMPARE(music->position(), extra);
        // Started again midway: from its beginning.
        music->rewind();
        QCOMPARE(music->position(), 0);
        int16_t first = 0;
        QCOMPARE(music->read(&first, 1), 1);
        QCOMPARE(first, c.whole.samples[0]);
    }
    QCOMPARE(PcmSound::fromMpeg(mp3).frames(),
             PcmSound::fromFile(DataRoot::sourceModules() + "/media/00.mp3").frames());
    // Nothing that could be heard: no music at all.
    QVERIFY(!MusicLoop::fromFile(file("noise.mp3", QByteArray(5000, 'x'))));
    QVERIFY(!MusicLoop::fromFile(file("empty.mp3", {})));
    QVERIFY(!MusicLoop::fromFile(file("empty.wav", wave(1, 22050, 16, {}))));
    QVERIFY(!MusicLoop::fromFile(dir.filePath("missing.mp3")));
}

void tst_Sound::nothingBeforeTheFirstSound()
{
    DataRoot root;
    installSounds(root);
    myQQuickView view;
    QVERIFY(!view.sounds().effects() && !view.sounds().music());
    view.playMedia_Index(4);
    QTRY_VERIFY(view.sounds().isPlaying(4));
    QVERIFY(view.sounds().effects());
}

void tst_Sound::playRequests_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("calls"); // indexes for playMedia_Index, "b" for playMedia_Background
    QTest::addColumn<QList<int>>("playing");

    QTest::newRow("each index its sound") << true << "0,1,2,3,4" << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("5 and 255 do nothing") << true << "5,255" << QList<int>{};
    QTest::newRow("disabled plays nothing") << false << "0,1,2,3,4" << QList<int>{};
    QTest::newRow("the music plays anyway when asked directly") << false << "b" << QList<int>{0};
}

void tst_Sound::playRequests()
{
    QFETCH(bool, enabled);
    QFETCH(QString, calls);
    QFETCH(QList<int>, playing);
    DataRoot root;
    installSounds(root);
    myQQuickView view;
    view.setEnableAudio(enabled);
    for (const QString& call : calls.split(QLatin1Char(','))) {
        if (call == QLatin1String("b"))
            view.playMedia_Background();
        else
            view.playMedia_Index(uchar(call.toInt()));
    }
    SoundEffects& sounds = view.sounds();
    // Decoded off the GUI thread: the music takes longest.
    QTRY_VERIFY(
        std::all_of(playing.begin(), playing.end(), [&](int index) { return sounds.isPlaying(index); }));
    QTest::qWait(20);
    for (int index = 0; index < SoundEffects::kSounds; ++index) {
        QCOMPARE(sounds.source(index), playing.contains(index) ? SoundEffects::fileOf(index) : QUrl());
        QCOMPARE(sounds.isPlaying(index), playing.contains(index));
    }
}

void tst_Sound::aClickAgainStartsFromItsBeginning()
{
    DataRoot root;
    installSounds(root);
    myQQuickView view;
    SoundEffects& sounds = view.sounds();
    view.playMedia_Index(4);
    QTRY_VERIFY(sounds.isPlaying(4));
    pull(*sounds.effects(), 400);
    QVERIFY(sounds.effects()->position(4) > 100);
    view.playMedia_Index(4);
    QCOMPARE(sounds.effects()->position(4), 0.0);
    QVERIFY(sounds.isPlaying(4));
}

void tst_Sound::startupSoundHandsOverToTheMusic()
{
    DataRoot root;
    installSounds(root);
    myQQuickView view;
    SoundEffects& sounds = view.sounds();
    view.playMedia_Index(1);
    QTRY_VERIFY(sounds.isPlaying(1));
    QVERIFY(!sounds.isPlaying(0));
    // 30,869 frames at 22,050 Hz: 61,738 at the mix's rate, then a little more.
    pull(*sounds.effects(), 61738 + 10);
    QVERIFY(!sounds.isPlaying(1));
    QTRY_VERIFY(sounds.isPlaying(0));
    QCOMPARE(sounds.source(0), SoundEffects::fileOf(0));
    // The music plays in its own format, and loops: after all of it, it plays on
    // from its beginning.
    MusicLoop& music = *sounds.music();
    QCOMPARE(music.rate(), 22050);
    QCOMPARE(music.channels(), 1);
    const qsizetype length = PcmSound::fromFile("modules/media/00.mp3").frames();
    std::vector<int16_t> heard(size_t(length + 1000));
    QCOMPARE(music.read(heard.data(), length + 1000), length + 1000);
    QCoreApplication::processEvents();
    QVERIFY(sounds.isPlaying(0));
    QCOMPARE(music.position(), 1000);

    // Cleared before its end, the start-up sound hands over to nothing.
    view.playMedia_Index(1);
    QTRY_VERIFY(sounds.isPlaying(1));
    view.clearAllMedia();
    pull(*sounds.effects(), 61738 + 10);
    QTest::qWait(20);
    QVERIFY(!sounds.isPlaying(0));
}

void tst_Sound::clearingStopsEverything()
{
    DataRoot root;
    installSounds(root);
    myQQuickView view;
    SoundEffects& sounds = view.sounds();
    view.playMedia_Index(1);
    view.playMedia_Index(0);
    QTRY_VERIFY(sounds.isPlaying(0) && sounds.isPlaying(1));
    view.clearAllMedia();
    for (int index = 0; index < SoundEffects::kSounds; ++index) {
        QCOMPARE(sounds.source(index), QUrl());
        QVERIFY(!sounds.isPlaying(index));
    }
    QVERIFY(pull(*sounds.effects(), 100).empty());
    // Played again, the music starts from its beginning.
    int16_t sample[100];
    QCOMPARE(sounds.music()->read(sample, 100), 100);
    view.playMedia_Index(0);
    QVERIFY(sounds.isPlaying(0));
    QCOMPARE(sounds.music()->position(), 0);
    view.clearAllMedia();
    // Switching off keeps what plays; only clearing stops it.
    view.playMedia_Index(3);
    QTRY_VERIFY(sounds.isPlaying(3));
    view.setEnableAudio(false);
    QCOMPARE(sounds.source(3), SoundEffects::fileOf(3));
    QVERIFY(sounds.isPlaying(3));
}

QTEST_MAIN(tst_Sound)
#include "tst_sound.moc"
