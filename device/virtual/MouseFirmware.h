#pragma once

#include "VirtualFirmware.h"
#include "VirtualOptions.h"

#include <QString>
#include <array>

// Everything the mouse commands set, as the firmware keeps it.
struct MouseMemory
{
    uchar reportRate;                                // 01H, also the rate of 03H
    uchar sensorType;                                // fixed by the hardware; 83H ans[1]
    std::array<uchar, 2> functionOptions;            // 03H option1 (bit 6: scroll swap), option2
    std::array<std::array<uchar, 3>, 4> ledFunction; // 07H per type 0..3; type 0 option1 = 0: logo LED works
    uchar dpiStage;                                  // 0BH, 1-based
    uchar stageCount;                                // 11H byte 1, 91H ans[1]
    std::array<uchar, 8> dpiCodes;                   // 11H payload
    std::array<uchar, 3> rgbEffect;                  // 0DH effect, option1, option2
    std::array<uchar, 24> lightingColours;           // 10H type 0: 8 x R, G, B
    std::array<uchar, 24> stageColours;              // 10H type 1: 8 x R, G, B
    std::array<uchar, 4> stageColourIds;             // 10H type 2: 8 nibbles, low nibble first
    std::array<uchar, 64> keyMatrix;                 // 12H: 16 buttons x 4 bytes
    std::array<std::array<uchar, 128>, 12> macros;   // 13H macro 1..12

    static MouseMemory factory(const VirtualOptions& options);
    bool operator==(const MouseMemory&) const = default;
};

// The virtual mouse's firmware: command set of the T6 on top of the shared protocol peer.
class MouseFirmware final : public VirtualFirmware
{
public:
    explicit MouseFirmware(const VirtualOptions& options);

    MouseMemory memory() const;
    void setMemory(const MouseMemory& memory);

    // The state file: one "name = hex bytes" line per field. Lines that do not fit
    // are skipped; a missing or unreadable file leaves the memory as it is.
    static QByteArray serialize(const MouseMemory& memory);
    static void deserialize(const QByteArray& text, MouseMemory& memory);

protected:
    int payloadLength(const Block& command) const override;
    void apply(const Block& command, const QByteArray& payload) override;
    bool answer(const Block& command, Reply& reply) override;
    void memoryChanged() override;

private:
    MouseMemory m_memory;
    QString m_stateFile;
};
