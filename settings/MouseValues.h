#pragma once

#include <QObject>
#include <QVariantList>

// The user's values of the sensor and lighting settings and the bytes the mouse takes
// for them: DPI values per sensor type, report-rate choices, lighting effects with the
// brightness and speed bytes of each slider position. The scene reaches it through the
// view; anything else that sends these settings uses the same tables.
class MouseValues : public QObject
{
    Q_OBJECT

public:
    static constexpr int kStages = 8;
    static constexpr int kSliderPositions = 8;
    static constexpr int kRateChoices = 4;
    static constexpr uchar kStageOff = 0x80;

    using QObject::QObject;

    // DPI: the values a stage's menu offers for a sensor type (0 = stage off, where the
    // type allows it), the values shown before the device is read, and the byte of a
    // value (0x80, stage off, for 0, for a value the type does not offer and for an
    // unknown type).
    Q_INVOKABLE static QVariantList dpiMenu(int sensorType);
    Q_INVOKABLE static QVariantList dpiDefaults(int sensorType);
    Q_INVOKABLE static int dpiByte(int sensorType, int value);
    // The byte of each value; always eight, missing values off.
    Q_INVOKABLE static QVariantList dpiBytes(int sensorType, const QVariantList& values);

    // Report rate: list position 0 .. 3 (125, 250, 500, 1000 Hz) and its byte.
    Q_INVOKABLE static int rateByte(int position);
    Q_INVOKABLE static int ratePosition(int byte);
    Q_INVOKABLE static QStringList rateNames();

    // Lighting: the ten effects (code = list position + 1), each a map with its text,
    // language string, and which of speed, brightness and palette it uses.
    Q_INVOKABLE static QVariantList effects();
    Q_INVOKABLE static int brightnessByte(int position);
    // The speed byte of an effect code, 0 for an effect without speed.
    Q_INVOKABLE static int speedByte(int effect, int position);
    // What lighting sends: [effect code, option 1 (brightness), option 2 (speed)], an
    // option 0 where the effect does not use its slider, and 0, 0, 0 when the lighting
    // is off (or the code is no effect).
    Q_INVOKABLE static QVariantList lightingBytes(bool power, int effect, int brightnessPosition,
                                                  int speedPosition);
};
