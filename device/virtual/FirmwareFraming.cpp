/*
 * Implements the device-side checksum and the reversible scramble of 8-byte blocks. Each scramble
 * step has an exact inverse: the disjoint swaps and the XOR undo themselves, a 3-bit right
 * rotation reverses the left one, and the byte-wise addition wraps modulo 256 and is undone by
 * subtraction.
 */
#include "FirmwareFraming.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace FirmwareFraming {

namespace {

constexpr char kKey[] = "VeLmOrKa";
constexpr std::pair<int, int> kExchanges[] = {{0, 5}, {1, 4}, {2, 7}, {3, 6}};

std::uint64_t asNumber(const Bytes& b)
{
    std::uint64_t n = 0;
    // b[0] becomes the most significant byte, so asBytes(asNumber(b)) gives b back.
    for (uchar byte : b)
        n = (n << 8) | byte;
    return n;
}

Bytes asBytes(std::uint64_t n)
{
    Bytes b{};
    for (int i = 7; i >= 0; --i, n >>= 8)
        b[i] = uchar(n & 0xFF);
    return b;
}

uchar keyByte(int i)
{
    const auto k = uchar(kKey[i]);
    // The two nibbles change places: 0x4A becomes 0xA4.
    return uchar((k << 4) | (k >> 4));
}

void exchange(Bytes& b)
{
    for (const auto& [x, y] : kExchanges)
        std::swap(b[x], b[y]);
}

void mixCode(Bytes& b, const Code& code)
{
    for (int i = 1; i <= 6; ++i)
        b[i] ^= code[i - 1];
}

} // namespace

uchar checksum(const Bytes& block)
{
    unsigned sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += block[i];
    // Bytes b0 to b6 summing to 0x10 give 0xEF; b7 is not summed.
    return uchar(~sum & 0xFF);
}

void scramble(Bytes& block, const Code& code)
{
    exchange(block);
    mixCode(block, code);
    const std::uint64_t n = asNumber(block);
    block = asBytes((n << 3) | (n >> 61));
    for (int i = 0; i < 8; ++i)
        block[i] = uchar(block[i] + keyByte(i));
}

void unscramble(Bytes& block, const Code& code)
{
    for (int i = 0; i < 8; ++i)
        block[i] = uchar(block[i] - keyByte(i));
    const std::uint64_t n = asNumber(block);
    block = asBytes((n >> 3) | (n << 61));
    mixCode(block, code);
    exchange(block);
}

Code codeOf(const char* sixCharacters)
{
    Code code{};
    // A shorter string leaves the remaining code bytes zero; a longer one is cut to six.
    std::memcpy(code.data(), sixCharacters, std::min<std::size_t>(std::strlen(sixCharacters), 6));
    return code;
}

} // namespace FirmwareFraming
