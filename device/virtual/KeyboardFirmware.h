#pragma once

#include "VirtualFirmware.h"

#include <QByteArray>
#include <QHash>
#include <array>

// What the keyboard commands set. Indexed tables (macros, pictures, colours) hold only
// what has been written; unwritten entries read as zeros.
struct KeyboardMemory
{
    uchar reportRate = 0x01;
    uchar profile = 0;
    std::array<uchar, 4> options{};
    std::array<uchar, 4> sensitivity{};
    std::array<uchar, 2> indicatorLight{};
    std::array<uchar, 6> ledType{}; // option, effect, speed, light, color, direction
    uchar mode = 0;
    QByteArray keyMatrix = QByteArray(512, '\0');
    QByteArray keyOnOff = QByteArray(21, '\0');
    QHash<uchar, QByteArray> macros;   // 192 bytes each
    QHash<uchar, QByteArray> pictures; // 512 bytes each
    QHash<uchar, std::array<uchar, 3>> colours;
};

// The companion keyboard (64-byte reports), so that its command set can be tested end
// to end. The link never searches for it by itself.
class KeyboardFirmware final : public VirtualFirmware
{
public:
    KeyboardFirmware();

    KeyboardMemory memory() const;
    void setMemory(const KeyboardMemory& memory);

protected:
    int payloadLength(const Block& command) const override;
    void apply(const Block& command, const QByteArray& payload) override;
    bool answer(const Block& command, Reply& reply) override;

private:
    KeyboardMemory m_memory;
};
