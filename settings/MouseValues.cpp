/*
 * Holds the fixed tables that turn sensor and lighting choices into the bytes the mouse receives,
 * plus lookups over them. DPI calls use sensor() to pick the table for a sensor type. Report-rate
 * calls turn a list position into a single set bit and back. Lighting calls use effect() and
 * position() to reach the effect and slider tables. All functions are static and keep no state.
 * Out-of-range input either gives empty lists, zeros or the stage-off byte, or is clamped into
 * range.
 */
#include "MouseValues.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <span>

namespace {

// A DPI byte: bit 7 stage off, bit 6 doubled, bits 0..5 n; the value is n x 250
// (types 0, 1), n x 125 (type 2) or (n + 1) x 100 (type 3), doubled by bit 6.
struct Dpi
{
    int value;
    uchar byte;
};

constexpr std::array<Dpi, 12> kType0{{{250, 0x01},
                                      {500, 0x02},
                                      {750, 0x03},
                                      {1000, 0x04},
                                      {1250, 0x05},
                                      {1500, 0x06},
                                      {1750, 0x07},
                                      {2000, 0x08},
                                      {2500, 0x45},
                                      {3000, 0x46},
                                      {3500, 0x47},
                                      {4000, 0x48}}};
constexpr std::array<Dpi, 11> kType1{{{500, 0x02},
                                      {1000, 0x04},
                                      {1750, 0x07},
                                      {2000, 0x08},
                                      {2500, 0x0A},
                                      {3000, 0x0C},
                                      {3500, 0x0E},
                                      {4000, 0x48},
                                      {5000, 0x4A},
                                      {6000, 0x4C},
                                      {7000, 0x4E}}};
constexpr std::array<Dpi, 10> kType2{{{250, 0x02},
                                      {500, 0x04},
                                      {750, 0x06},
                                      {1000, 0x08},
                                      {1250, 0x0A},
                                      {1500, 0x46},
                                      {1750, 0x47},
                                      {2000, 0x48},
                                      {2500, 0x4A},
                                      {2750, 0x4B}}};
constexpr std::array<Dpi, 18> kType3{{{200, 0x01},
                                      {400, 0x03},
                                      {600, 0x05},
                                      {800, 0x07},
                                      {1000, 0x09},
                                      {1200, 0x0B},
                                      {1400, 0x0D},
                                      {1600, 0x0F},
                                      {1800, 0x11},
                                      {2000, 0x13},
                                      {2400, 0x17},
                                      {2800, 0x1B},
                                      {3200, 0x1F},
                                      {4000, 0x27},
                                      {4800, 0x2F},
                                      {6000, 0x5D},
                                      {8000, 0x67},
                                      {10000, 0x71}}};

struct Sensor
{
    // Points into the constexpr tables above, which last for the whole program, so the span always
    // refers to live data.
    std::span<const Dpi> values;
    bool canSwitchOff;        // the menu offers 0 first
    std::array<int, 4> shown; // stages 1 to 4 before the device is read; the rest 0
};

const std::array<Sensor, 4> kSensors{{
    {kType0, true, {500, 1000, 1500, 2000}},
    {kType1, true, {1000, 2500, 3500, 7000}},
    {kType2, true, {500, 1000, 1500, 2500}},
    {kType3, false, {1000, 2000, 4000, 8000}},
}};

const Sensor* sensor(int type)
{
    // An unknown type gives null, and each DPI function below checks for null before use.
    return type >= 0 && type < int(kSensors.size()) ? &kSensors[type] : nullptr;
}

// Lighting. A speed class is the speed byte of each slider position, fastest last.
using Positions = std::array<uchar, MouseValues::kSliderPositions>;
constexpr Positions kBrightness{0, 45, 80, 115, 150, 185, 220, 255};
constexpr Positions kSpeedSlow{10, 9, 7, 6, 5, 4, 2, 1};
constexpr Positions kSpeedFlip{20, 19, 17, 16, 14, 13, 11, 10};
constexpr Positions kSpeedYoyo{15, 14, 12, 11, 9, 8, 6, 5};
constexpr Positions kSpeedSpot{30, 29, 27, 26, 24, 23, 21, 20};

struct Effect
{
    const char* text;
    int string;             // language string of the text
    const Positions* speed; // null: the effect has no speed
    bool brightness;
    bool palette;
};

const std::array<Effect, 10> kEffects{{
    {"STATIC", 13, nullptr, true, true},
    {"TWINKLING", 88, nullptr, true, false},
    {"BREATHING", 14, &kSpeedSlow, false, true},
    {"NEON", 20, &kSpeedSlow, false, false},
    {"WAVE", 15, &kSpeedSlow, true, false},
    {"GLIDING", 89, nullptr, false, false},
    {"FINGER MOVING", 90, nullptr, true, false},
    {"VERTICAL FLIPPING", 91, &kSpeedFlip, true, false},
    {"YO-YO", 92, &kSpeedYoyo, true, true},
    {"SPOTLIGHT", 24, &kSpeedSpot, true, true},
}};

const Effect* effect(int code)
{
    // Effect codes are 1-based: code 1 is kEffects[0] and code 10 is the last entry, while 0 and
    // anything above 10 give null.
    return code >= 1 && code <= int(kEffects.size()) ? &kEffects[code - 1] : nullptr;
}

int position(int value)
{
    // Slider positions outside 0 .. 7 are pulled to the nearest end, so position 9 reads the last
    // entry of a table.
    return std::clamp(value, 0, MouseValues::kSliderPositions - 1);
}

} // namespace

QVariantList MouseValues::dpiMenu(int sensorType)
{
    QVariantList menu;
    if (const Sensor* s = sensor(sensorType)) {
        // Type 3 has canSwitchOff false, so its menu starts at 200 rather than 0.
        if (s->canSwitchOff)
            menu.append(0);
        for (const Dpi& dpi : s->values)
            menu.append(dpi.value);
    }
    return menu;
}

QVariantList MouseValues::dpiDefaults(int sensorType)
{
    QVariantList values;
    if (const Sensor* s = sensor(sensorType))
        for (int value : s->shown)
            values.append(value);
    // Pads the list to kStages entries. A known type gives its four shown values followed by four
    // zeros; an unknown type gives eight zeros.
    while (values.size() < kStages)
        values.append(0);
    return values;
}

int MouseValues::dpiByte(int sensorType, int value)
{
    // Only exact matches count: a value between two entries, such as 600 for type 0, gets
    // kStageOff just as 0 does.
    if (const Sensor* s = sensor(sensorType))
        for (const Dpi& dpi : s->values)
            if (dpi.value == value)
                return dpi.byte;
    return kStageOff;
}

QVariantList MouseValues::dpiBytes(int sensorType, const QVariantList& values)
{
    QVariantList bytes;
    for (int stage = 0; stage < kStages; ++stage)
        bytes.append(dpiByte(sensorType, values.value(stage, 0).toInt()));
    return bytes;
}

int MouseValues::rateByte(int position)
{
    // Position 0 gives 0x08 and position 3 gives 0x01; an out-of-range position is clamped first.
    return 0x01 << (kRateChoices - 1 - std::clamp(position, 0, kRateChoices - 1));
}

int MouseValues::ratePosition(int byte)
{
    int lowest = 0; // 1-based number of the lowest set bit, 0 for none
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1 << bit)) {
            lowest = bit + 1;
            break;
        }
    // Reverses rateByte through the lowest set bit: 0x08 gives 4 - 4 = 0 and 0x01 gives 3. A byte
    // of 0 gives 4, which is clamped to 3. A byte whose lowest set bit is above 0x08 gives a
    // negative value, which is clamped to 0.
    return std::clamp(kRateChoices - lowest, 0, kRateChoices - 1);
}

QStringList MouseValues::rateNames()
{
    // The order matches list positions 0 .. 3 as used by rateByte and ratePosition.
    return {QStringLiteral("125 Hz"), QStringLiteral("250 Hz"), QStringLiteral("500 Hz"),
            QStringLiteral("1000 Hz")};
}

QVariantList MouseValues::effects()
{
    QVariantList list;
    // The list follows kEffects order, so an entry's index plus one is its effect code. "speed"
    // only tells whether the effect has a speed table.
    for (const Effect& e : kEffects)
        list.append(QVariantMap{{QStringLiteral("text"), QString::fromLatin1(e.text)},
                                {QStringLiteral("string"), e.string},
                                {QStringLiteral("speed"), e.speed != nullptr},
                                {QStringLiteral("brightness"), e.brightness},
                                {QStringLiteral("palette"), e.palette}});
    return list;
}

int MouseValues::brightnessByte(int position)
{
    return kBrightness[::position(position)];
}

int MouseValues::speedByte(int effectCode, int position)
{
    const Effect* e = effect(effectCode);
    return e && e->speed ? (*e->speed)[::position(position)] : 0;
}

QVariantList MouseValues::lightingBytes(bool power, int effectCode, int brightnessPosition, int speedPosition)
{
    const Effect* e = effect(effectCode);
    if (!power || !e)
        return {0, 0, 0};
    // For example, BREATHING (code 3) at speed position 7 gives [3, 0, 1]: it takes no brightness,
    // and the last kSpeedSlow entry is 1.
    return {effectCode, e->brightness ? brightnessByte(brightnessPosition) : 0,
            speedByte(effectCode, speedPosition)};
}
