/*
 * Emulates the mouse's command set on top of the shared protocol peer, keeping every setting in
 * one MouseMemory value. Construction fills that memory with factory values and then overlays
 * whatever the state file holds. The base class asks payloadLength how to treat each set command,
 * hands the finished command to apply, and asks answer for get commands, which read the same
 * fields back. After each applied change, memoryChanged rewrites the whole state file from the
 * kFields offset table, and deserialize reads that table back.
 */
#include "MouseFirmware.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Factory DPI codes per sensor type: the first four stages as the sensor page shows
// them before reading (500/1000/1500/2000 and so on), the rest off (0x80).
constexpr std::array<std::array<uchar, 8>, 4> kFactoryDpi{{
    {0x02, 0x04, 0x06, 0x08, 0x80, 0x80, 0x80, 0x80},
    {0x04, 0x0A, 0x0E, 0x4E, 0x80, 0x80, 0x80, 0x80},
    {0x04, 0x08, 0x46, 0x4A, 0x80, 0x80, 0x80, 0x80},
    {0x09, 0x13, 0x27, 0x67, 0x80, 0x80, 0x80, 0x80},
}};

// Red, green, blue, magenta, cyan, yellow, white, orange.
constexpr std::array<uchar, 24> kFactoryColours{
    0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF,
    0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x00,
};

// Buttons 0..15: left, right, middle, forward, backward, DPI switch, LED control,
// DPI switch, vendor function 05, three media keys, two unassigned, scroll up, down.
constexpr std::array<uchar, 64> kFactoryKeyMatrix{
    0x01, 0x00, 0xF0, 0x00, 0x01, 0x00, 0xF1, 0x00, 0x01, 0x00, 0xF2, 0x00, 0x01, 0x00, 0xF4, 0x00,
    0x01, 0x00, 0xF3, 0x00, 0x07, 0x00, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x07, 0x00, 0x03, 0x00,
    0x05, 0x00, 0x03, 0x00, 0x03, 0x00, 0x8A, 0x01, 0x03, 0x00, 0x23, 0x02, 0x03, 0x00, 0x94, 0x01,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x01, 0x00, 0x04, 0x00, 0x02, 0x00,
};

// Locates one MouseMemory member as a raw byte range, so the state file can be written and read
// without per-field code.
struct Field
{
    const char* name;
    std::size_t offset;
    std::size_t size;
};

// Builds a Field from the member's offsetof and sizeof, so the table stays right if a member's
// size changes; it is undefined right after the table.
#define T6_FIELD(name, member)                                                                               \
    Field                                                                                                    \
    {                                                                                                        \
        name, offsetof(MouseMemory, member), sizeof(MouseMemory::member)                                     \
    }
// The state file's lines, in file order.
const std::array<Field, 13> kFields{
    T6_FIELD("reportRate", reportRate),
    T6_FIELD("sensorType", sensorType),
    T6_FIELD("functionOptions", functionOptions),
    T6_FIELD("ledFunction", ledFunction),
    T6_FIELD("dpiStage", dpiStage),
    T6_FIELD("stageCount", stageCount),
    T6_FIELD("dpiCodes", dpiCodes),
    T6_FIELD("rgbEffect", rgbEffect),
    T6_FIELD("lightingColours", lightingColours),
    T6_FIELD("stageColours", stageColours),
    T6_FIELD("stageColourIds", stageColourIds),
    T6_FIELD("keyMatrix", keyMatrix),
    T6_FIELD("macros", macros),
};
#undef T6_FIELD

// Bulk lengths of the set commands that carry a payload.
int colourTableLength(uchar type)
{
    // Type 2 is the 4-byte stage colour id table and types 0 and 1 are 24-byte tables of eight RGB
    // triples. Any other type gives -1, which payloadLength and answer treat as an unknown
    // command.
    return type == 2 ? 4 : (type < 2 ? 24 : -1);
}

// Storage matching colourTableLength for the same type. Callers check that length first, so the
// nullptr case is never copied into or out of.
uchar* colourTable(MouseMemory& m, uchar type)
{
    switch (type) {
    case 0:
        return m.lightingColours.data();
    case 1:
        return m.stageColours.data();
    case 2:
        return m.stageColourIds.data();
    default:
        return nullptr;
    }
}

// Reports are 32 bytes and the version read answers 01 05. The code is converted as Latin-1, and
// the base keeps only its first six bytes.
VirtualFirmware::Settings mouseSettings(const VirtualOptions& options)
{
    VirtualFirmware::Settings settings;
    settings.code = options.code.toLatin1();
    settings.reportLength = 32;
    settings.noAck = options.noAck;
    settings.hang = options.hang;
    settings.latencyMs = options.latencyMs;
    settings.unplugAfter = options.unplugAfter;
    settings.version = {0x01, 0x05};
    return settings;
}

} // namespace

// m{} zeroes everything first, so the macros and the LED function types not set here start as
// zeros. The sensor is clamped to 0..3 only to pick a row of kFactoryDpi: sensor 7 gets row 3's
// codes, while sensorType keeps 7.
MouseMemory MouseMemory::factory(const VirtualOptions& options)
{
    MouseMemory m{};
    m.reportRate = 0x02; // 500 Hz
    m.sensorType = static_cast<uchar>(options.sensor);
    m.functionOptions = {0x00, 0x00};
    m.ledFunction[0][0] = options.logoLed ? 0x00 : 0x01;
    m.dpiStage = 2;
    m.stageCount = static_cast<uchar>(options.stages);
    m.dpiCodes = kFactoryDpi[std::clamp(options.sensor, 0, 3)];
    m.rgbEffect = {0x03, 0x00, 0x05}; // breathing, middle speed
    m.lightingColours = kFactoryColours;
    m.stageColours = kFactoryColours;
    m.stageColourIds = {0x10, 0x32, 0x54, 0x76};
    m.keyMatrix = kFactoryKeyMatrix;
    return m;
}

// Fields that the file names correctly replace factory values; all others stay factory. Loading
// does not rewrite the file, which changes only on the first set command or setMemory.
MouseFirmware::MouseFirmware(const VirtualOptions& options)
    : VirtualFirmware(mouseSettings(options)), m_memory(MouseMemory::factory(options)),
      m_stateFile(options.stateFile)
{
    if (m_stateFile.isEmpty())
        return;
    QFile file(m_stateFile);
    if (file.open(QIODevice::ReadOnly))
        deserialize(file.readAll(), m_memory);
}

// Returns a copy taken under the base class's mutex, so it never sees a half-applied command.
MouseMemory MouseFirmware::memory() const
{
    std::lock_guard lock(m_mutex);
    return m_memory;
}

// Also rewrites the state file, holding the lock as memoryChanged expects.
void MouseFirmware::setMemory(const MouseMemory& memory)
{
    std::lock_guard lock(m_mutex);
    m_memory = memory;
    memoryChanged();
}

// 0 means the block alone carries the command and is applied at once; a positive length makes the
// base collect that many bytes from output reports first; -1 drops the block without
// acknowledgement. Example: 10H with type 1 and length byte 24 gives 24, but type 1 with length
// byte 4 gives -1.
int MouseFirmware::payloadLength(const Block& command) const
{
    switch (command[0]) {
    case 0x01: // report rate
    case 0x03: // function options
    case 0x07: // LED indicator function
    case 0x0B: // current DPI stage
    case 0x0D: // RGB effect
        return 0;
    // A block announcing a payload names its length, which must be the command's.
    case 0x10: {
        const int length = colourTableLength(command[1]);
        return length >= 0 && command[2] == length ? length : -1;
    }
    case 0x11:
        // The payload holds the eight DPI codes; byte 1 is the stage count, which apply takes from
        // the block.
        return command[2] == 8 ? 8 : -1;
    case 0x12: // 64 bytes as 0x40, in 8-byte rows
        return command[1] == 0x01 && command[2] == 0x40 && command[3] == 0x08 ? 64 : -1;
    case 0x13:
        // Macro numbers run 1..12, and each payload is 128 bytes, announced as 0x80.
        return command[1] >= 1 && command[1] <= 12 && command[2] == 0x80 ? 128 : -1;
    default:
        return -1;
    }
}

// Runs with the lock held. The base passes exactly payloadLength bytes, because it appends no more
// than are still wanted, so each copy below matches its table's size.
void MouseFirmware::apply(const Block& c, const QByteArray& payload)
{
    MouseMemory& m = m_memory;
    const auto* p = reinterpret_cast<const uchar*>(payload.constData());
    switch (c[0]) {
    case 0x01:
        m.reportRate = c[1];
        break;
    case 0x03: // the sensor type byte names the hardware and is not taken
        m.reportRate = c[2];
        m.functionOptions = {c[3], c[4]};
        break;
    case 0x07:
        // An unknown LED type changes nothing, though the block was already acknowledged.
        if (c[1] < m.ledFunction.size())
            m.ledFunction[c[1]] = {c[2], c[3], c[4]};
        break;
    case 0x0B:
        m.dpiStage = c[1];
        break;
    case 0x0D:
        m.rgbEffect = {c[1], c[2], c[3]};
        break;
    case 0x10:
        // payload.size() equals colourTableLength for c[1], the only length payloadLength
        // accepted.
        std::memcpy(colourTable(m, c[1]), p, payload.size());
        break;
    case 0x11:
        m.stageCount = c[1];
        std::memcpy(m.dpiCodes.data(), p, m.dpiCodes.size());
        break;
    case 0x12:
        std::memcpy(m.keyMatrix.data(), p, m.keyMatrix.size());
        break;
    case 0x13:
        // payloadLength has already limited c[1] to 1..12; the macro table is 0-based.
        std::memcpy(m.macros[c[1] - 1].data(), p, 128);
        break;
    default:
        break;
    }
}

// Each get code is its set code with bit 7 set, for example 81H reads what 01H wrote. answer[0] is
// already the code, and the base adds the checksum. Returning false makes the base answer all
// zeros. Filling bulk makes the base send the answer unscrambled and then the bytes as 32-byte
// input reports: 92H gives two, and 90H type 2 gives one report of 4 bytes padded with zeros.
bool MouseFirmware::answer(const Block& c, Reply& reply)
{
    MouseMemory& m = m_memory;
    auto& a = reply.answer;
    const auto bulk = [&reply](const uchar* bytes, int n) {
        reply.bulk = QByteArray(reinterpret_cast<const char*>(bytes), n);
    };
    switch (c[0]) {
    case 0x81:
        a[1] = m.reportRate;
        return true;
    case 0x83:
        // The sensor type is reported though 03H never writes it.
        a[1] = m.sensorType;
        a[2] = m.reportRate;
        a[3] = m.functionOptions[0];
        a[4] = m.functionOptions[1];
        return true;
    case 0x87:
        if (c[1] >= m.ledFunction.size())
            return false;
        std::copy(m.ledFunction[c[1]].begin(), m.ledFunction[c[1]].end(), a.begin() + 2);
        return true;
    case 0x8B:
        a[1] = m.dpiStage;
        return true;
    case 0x8D:
        std::copy(m.rgbEffect.begin(), m.rgbEffect.end(), a.begin() + 1);
        return true;
    case 0x90:
        if (colourTableLength(c[1]) < 0)
            return false;
        bulk(colourTable(m, c[1]), colourTableLength(c[1]));
        return true;
    case 0x91:
        a[1] = m.stageCount;
        bulk(m.dpiCodes.data(), 8);
        return true;
    case 0x92:
        bulk(m.keyMatrix.data(), 64);
        return true;
    case 0x93:
        if (c[1] < 1 || c[1] > 12)
            return false;
        bulk(m.macros[c[1] - 1].data(), 128);
        return true;
    default:
        return false;
    }
}

// Called after every applied set command and from setMemory, lock held. QSaveFile replaces the
// file only when commit succeeds, so an interrupted write leaves the old file; a file that cannot
// be opened is skipped.
void MouseFirmware::memoryChanged()
{
    if (m_stateFile.isEmpty())
        return;
    QSaveFile file(m_stateFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(serialize(m_memory));
        file.commit();
    }
}

// Copies each field's raw bytes as space-separated hex, one line per field in kFields order, after
// a header line. Example: functionOptions {0x40, 0x00} becomes "functionOptions = 40 00".
QByteArray MouseFirmware::serialize(const MouseMemory& memory)
{
    QByteArray text = "# virtual T6 mouse memory: name = bytes in hexadecimal\n";
    const auto* base = reinterpret_cast<const char*>(&memory);
    for (const Field& field : kFields)
        text +=
            QByteArray(field.name) + " = " + QByteArray(base + field.offset, field.size).toHex(' ') + '\n';
    return text;
}

// Lines starting with # or lacking '=' are skipped, as are unknown names. A repeated name is
// applied again, so the last good line wins. Fields absent from the text keep their current
// values.
void MouseFirmware::deserialize(const QByteArray& text, MouseMemory& memory)
{
    auto* base = reinterpret_cast<char*>(&memory);
    for (const QByteArray& rawLine : text.split('\n')) {
        const qsizetype eq = rawLine.indexOf('=');
        if (rawLine.startsWith('#') || eq < 0)
            continue;
        const QByteArray name = rawLine.left(eq).trimmed();
        const QByteArray hex = rawLine.mid(eq + 1).trimmed();
        for (const Field& field : kFields) {
            if (name != field.name)
                continue;
            const QByteArray bytes = QByteArray::fromHex(hex);
            // A value of n bytes must be exactly 3n-1 characters, two hex digits per byte with
            // single separators. For dpiStage, "02" is taken, but "2" decodes to one byte at the
            // wrong length and is skipped.
            if (std::size_t(bytes.size()) == field.size && hex.size() == qsizetype(3 * field.size - 1))
                std::memcpy(base + field.offset, bytes.constData(), field.size);
        }
    }
}
