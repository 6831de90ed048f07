// The interface sounds on a machine without an audio device: which player is asked
// to play what, and that nothing exists before the first sound.

#include "DataRoot.h"
#include "app/myQQuickView.h"
#include "sound/SoundEffects.h"

#include <QMediaPlayer>
#include <QTest>

class tst_Sound : public QObject
{
    Q_OBJECT

private slots:
    void nothingBeforeTheFirstSound();
    void playRequests_data();
    void playRequests();
    void clearingStopsEverything();
};

void tst_Sound::nothingBeforeTheFirstSound()
{
    DataRoot root;
    myQQuickView view;
    QVERIFY(view.findChildren<QMediaPlayer*>().isEmpty());
    view.playMedia_Index(4);
    QCOMPARE(view.findChildren<QMediaPlayer*>().size(), 1);
}

void tst_Sound::playRequests_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("calls"); // indexes for playMedia_Index, "b" for playMedia_Background
    QTest::addColumn<QList<int>>("playing");

    QTest::newRow("each index its player") << true << "0,1,2,3,4" << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("5 and 255 do nothing") << true << "5,255" << QList<int>{};
    QTest::newRow("disabled plays nothing") << false << "0,1,2,3,4" << QList<int>{};
    QTest::newRow("the music plays anyway when asked directly") << false << "b" << QList<int>{0};
    QTest::newRow("a click again, from its beginning") << true << "4,4" << QList<int>{4};
}

void tst_Sound::playRequests()
{
    QFETCH(bool, enabled);
    QFETCH(QString, calls);
    QFETCH(QList<int>, playing);
    DataRoot root;
    myQQuickView view;
    view.setEnableAudio(enabled);
    for (const QString& call : calls.split(QLatin1Char(','))) {
        if (call == QLatin1String("b"))
            view.playMedia_Background();
        else
            view.playMedia_Index(uchar(call.toInt()));
    }
    QTest::qWait(50); // let the backend try (and fail) to find an audio device
    for (int index = 0; index < SoundEffects::kSounds; ++index) {
        const QUrl expected = playing.contains(index) ? SoundEffects::fileOf(index) : QUrl();
        QCOMPARE(view.sounds().source(index), expected);
    }
}

void tst_Sound::clearingStopsEverything()
{
    DataRoot root;
    myQQuickView view;
    view.playMedia_Index(1);
    view.playMedia_Index(0);
    view.clearAllMedia();
    for (int index = 0; index < SoundEffects::kSounds; ++index)
        QCOMPARE(view.sounds().source(index), QUrl());
    // Switching off keeps what plays; only clearing stops it.
    view.playMedia_Index(3);
    view.setEnableAudio(false);
    QCOMPARE(view.sounds().source(3), SoundEffects::fileOf(3));
}

QTEST_MAIN(tst_Sound)
#include "tst_sound.moc"
