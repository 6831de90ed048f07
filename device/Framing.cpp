/*
 * Scrambles and unscrambles the 8-byte command block with the secrecy code, and computes its
 * checksum. Encryption swaps byte pairs, XORs bytes 1..6 with the code, rotates the whole block
 * left by 3 bits and adds a nibble-swapped key byte by byte; deciphering undoes these steps in
 * reverse order. SecrecyCode keeps the six code characters in one atomic word, which bytes()
 * unpacks for each scrambling call.
 */
#include "Framing.h"

#include <QString>
#include <utility>

namespace {

// The scrambling key "VeLmOrKa" with the two nibbles of every byte exchanged.
constexpr std::array<uchar, 8> swappedKey()
{
    constexpr char key[] = "VeLmOrKa";
    std::array<uchar, 8> s{};
    for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<uchar>(key[i]);
        s[i] = static_cast<uchar>((k << 4) | (k >> 4));
    }
    return s;
}
constexpr std::array<uchar, 8> kKey = swappedKey();

// The four swapped pairs are disjoint, so a second call restores the block; deciphering relies on
// this.
void exchangePairs(uchar* b)
{
    std::swap(b[0], b[5]);
    std::swap(b[1], b[4]);
    std::swap(b[2], b[7]);
    std::swap(b[3], b[6]);
}

void mixCode(uchar* b, const uchar* code)
{
    for (int i = 1; i <= 6; ++i)
        b[i] ^= code[i];
}

} // namespace

// For example, 0x81 followed by six zero bytes sums to 0x81, which gives the checksum 0x7E.
uchar hidCS(const uchar* cmd)
{
    unsigned sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += cmd[i];
    return static_cast<uchar>(~sum & 0xFF);
}

void USBDataEncryption(uchar FIFOBuf[], const uchar SecrecyCode[])
{
    uchar* b = FIFOBuf;
    exchangePairs(b);
    mixCode(b, SecrecyCode);
    // Rotate left by 3 bits as one 64-bit number, b[0] most significant.
    const uchar first = b[0];
    // Running upward reads each b[i + 1] before it is overwritten; first keeps the original b[0]
    // for the wrap, so b[0] = 0x20 puts 1 into the low bits of b[7].
    for (int i = 0; i < 7; ++i)
        b[i] = static_cast<uchar>((b[i] << 3) | (b[i + 1] >> 5));
    b[7] = static_cast<uchar>((b[7] << 3) | (first >> 5));
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<uchar>(b[i] + kKey[i]);
}

void USBDataDecipher(uchar FIFOBuf[], const uchar SecrecyCode[])
{
    uchar* b = FIFOBuf;
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<uchar>(b[i] - kKey[i]);
    // Rotate right by 3 bits, the inverse of the rotation above.
    const uchar last = b[7];
    // Running downward reads each b[i - 1] before it is overwritten.
    for (int i = 7; i > 0; --i)
        b[i] = static_cast<uchar>((b[i] >> 3) | (b[i - 1] << 5));
    b[0] = static_cast<uchar>((b[0] >> 3) | (last << 5));
    mixCode(b, SecrecyCode);
    exchangePairs(b);
}

std::atomic<std::uint64_t> SecrecyCode::s_word{0};

std::array<uchar, 8> SecrecyCode::bytes()
{
    const std::uint64_t word = s_word.load();
    std::array<uchar, 8> code{};
    for (int i = 0; i < 8; ++i)
        code[i] = static_cast<uchar>(word >> (8 * i));
    return code;
}

bool SecrecyCode::store(const QString& sixCharacters)
{
    if (sixCharacters.size() != 6)
        return false;
    const QByteArray ascii = sixCharacters.toLatin1();
    std::uint64_t word = 0;
    // Character i goes to byte i + 1, so bytes 0 and 7 stay 0; a code of the wrong length leaves
    // the stored word unchanged.
    for (int i = 0; i < 6; ++i)
        word |= std::uint64_t(static_cast<uchar>(ascii[i])) << (8 * (i + 1));
    s_word.store(word);
    return true;
}

void SecrecyCode::clear()
{
    s_word.store(0);
}
