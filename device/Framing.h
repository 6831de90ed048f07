#pragma once

#include <QtGlobal>
#include <array>
#include <atomic>
#include <cstdint>

class QString;

// Command block and answer block, 8 bytes each:
//   byte 0     command code (0x00..0x14 set commands and handshake, 0x80..0x94 get commands)
//   bytes 1-6  parameters, unused ones 0x00
//   byte 7     checksum of the plain block: ~(byte0 + ... + byte6) & 0xFF
// The answer block puts its fields at the positions each command names; byte 0 and
// the answer's checksum are never checked.
using Block = std::array<uchar, 8>;

// A feature report on the command interface: report ID 0x00, then the block.
struct FeatureReport
{
    uchar reportId = 0;
    Block block{};

    uchar* bytes() { return &reportId; }
    const uchar* bytes() const { return &reportId; }
};
static_assert(sizeof(FeatureReport) == 9, "a feature report is the report ID and one 8-byte block");

// Checksum of a command block: the 8-bit complement of the sum of cmd[0..6].
uchar hidCS(const uchar* cmd);

// Reversible scrambling of an 8-byte block with the secrecy code. Only code[1..6]
// take part; code[0] and code[7] are ignored.
void USBDataEncryption(uchar FIFOBuf[], const uchar SecrecyCode[]);
void USBDataDecipher(uchar FIFOBuf[], const uchar SecrecyCode[]);

// The process-wide secrecy code: bytes 1..6 are the six ASCII characters of the
// configured code of the current device, bytes 0 and 7 stay 0. The handshake writes
// it on the GUI thread while a pool task may be scrambling with it, so it is kept in
// one atomic word and always read as a whole.
class SecrecyCode
{
public:
    static std::array<uchar, 8> bytes();
    // Stores the code when it has exactly six characters; returns whether it did.
    static bool store(const QString& sixCharacters);
    static void clear();

private:
    static std::atomic<std::uint64_t> s_word;
};
