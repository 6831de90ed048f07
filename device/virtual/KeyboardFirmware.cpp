/*
 * Simulates the keyboard's memory behind the virtual-firmware base. payloadLength tells which set
 * blocks carry a bulk payload and how large it is, apply stores a set block and its payload into
 * KeyboardMemory, and answer fills a reply to a get block from that same memory. memory() and
 * setMemory() copy the whole state under the mutex.
 */
#include "KeyboardFirmware.h"

#include <algorithm>

namespace {

VirtualFirmware::Settings keyboardSettings()
{
    VirtualFirmware::Settings settings;
    settings.reportLength = 64;
    // Read through 80H this gives "2.10": 0x02 prints as "2" and 0x10 as the two hex digits "10".
    settings.version = {0x02, 0x10};
    return settings;
}

QByteArray entry(const QHash<uchar, QByteArray>& table, uchar index, int size)
{
    // An index never written reads as size zero bytes, for example 192 for an unset macro.
    return table.value(index, QByteArray(size, '\0'));
}

} // namespace

KeyboardFirmware::KeyboardFirmware() : VirtualFirmware(keyboardSettings()) {}

KeyboardMemory KeyboardFirmware::memory() const
{
    std::lock_guard lock(m_mutex);
    return m_memory;
}

void KeyboardFirmware::setMemory(const KeyboardMemory& memory)
{
    std::lock_guard lock(m_mutex);
    m_memory = memory;
}

int KeyboardFirmware::payloadLength(const Block& c) const
{
    switch (c[0]) {
    case 0x01: // report rate
    case 0x02: // current profile
    case 0x03: // options
    case 0x04: // button sensitivity
    case 0x07: // indicator light
    case 0x08: // LED type
    case 0x09: // mode
    case 0x13: // recovery
    case 0x14: // colour
        return 0;
    // A block announcing a payload names its length (in bytes, or in 64-byte reports).
    case 0x0D:
        // Any other report count in byte 3 gives -1, the same as an unknown command.
        return c[3] == 8 ? 512 : -1;
    case 0x0E:
        return c[3] == 21 ? 21 : -1;
    case 0x11:
        return c[3] == 3 ? 192 : -1;
    case 0x12:
        return c[3] == 8 ? 512 : -1;
    default:
        return -1;
    }
}

void KeyboardFirmware::apply(const Block& c, const QByteArray& payload)
{
    KeyboardMemory& m = m_memory;
    switch (c[0]) {
    case 0x01:
        m.reportRate = c[1];
        break;
    case 0x02:
        m.profile = c[1];
        break;
    case 0x03:
        m.options = {c[1], c[2], c[3], c[4]};
        break;
    case 0x04:
        m.sensitivity = {c[1], c[2], c[3], c[4]};
        break;
    case 0x07:
        m.indicatorLight = {c[1], c[2]};
        break;
    case 0x08:
        // Stores the six bytes after the command, option included, in ledType.
        std::copy(c.begin() + 1, c.begin() + 7, m.ledType.begin());
        break;
    case 0x09:
        m.mode = c[1];
        break;
    case 0x0D:
        m.keyMatrix = payload;
        break;
    case 0x0E:
        m.keyOnOff = payload;
        break;
    case 0x11:
        m.macros.insert(c[2], payload);
        break;
    case 0x12:
        m.pictures.insert(c[2], payload);
        break;
    case 0x13:
        if (c[1] == 0xFF)
            m = KeyboardMemory{};
        break;
    case 0x14:
        m.colours.insert(c[2], {c[3], c[4], c[5]});
        break;
    default:
        break;
    }
}

bool KeyboardFirmware::answer(const Block& c, Reply& reply)
{
    const KeyboardMemory& m = m_memory;
    auto& a = reply.answer;
    switch (c[0]) {
    case 0x81:
        a[1] = m.reportRate;
        return true;
    case 0x82:
        a[1] = m.profile;
        return true;
    case 0x83:
        std::copy(m.options.begin(), m.options.end(), a.begin() + 1);
        return true;
    case 0x84:
        std::copy(m.sensitivity.begin(), m.sensitivity.end(), a.begin() + 1);
        return true;
    case 0x88:
        // ledType[0], the option, is not answered; bytes 1 to 5 go to answer bytes 2 to 6.
        std::copy(m.ledType.begin() + 1, m.ledType.end(), a.begin() + 2);
        return true;
    case 0x89:
        a[1] = m.mode;
        return true;
    case 0x8D:
        reply.bulk = m.keyMatrix;
        return true;
    case 0x8E:
        reply.bulk = m.keyOnOff;
        return true;
    case 0x91:
        reply.bulk = entry(m.macros, c[2], 192);
        return true;
    case 0x92:
        reply.bulk = entry(m.pictures, c[2], 512);
        return true;
    case 0x94: {
        // A colour index never set answers black.
        const auto rgb = m.colours.value(c[2], {0, 0, 0});
        std::copy(rgb.begin(), rgb.end(), a.begin() + 3);
        return true;
    }
    default:
        // False for any other command code, including every set code.
        return false;
    }
}
