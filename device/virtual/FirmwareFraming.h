#pragma once

#include <QtGlobal>
#include <array>

// The device's side of the command block framing, as the mouse's firmware does it:
// written on its own from the protocol's description (the block as one 64-bit number),
// not with the program's framing, so that the virtual mouse and the tests' decoders are
// a second, independent implementation that the link is checked against.
//
//   checksum   ~(b0 + ... + b6) & 0xFF
//   scramble   exchange b0<->b5, b1<->b4, b2<->b7, b3<->b6; b1..b6 ^= code[0..5];
//              rotate the 64-bit big-endian number left by 3; add "VeLmOrKa" with each
//              byte's nibbles exchanged, byte by byte
//   unscramble the same steps undone in reverse order
namespace FirmwareFraming {

using Bytes = std::array<uchar, 8>;
using Code = std::array<uchar, 6>; // the six characters of the secrecy code

uchar checksum(const Bytes& block);
void scramble(Bytes& block, const Code& code);
void unscramble(Bytes& block, const Code& code);
Code codeOf(const char* sixCharacters);

} // namespace FirmwareFraming
