#pragma once

#include "WireTrace.h"
#include "device/Framing.h"
#include "device/virtual/FirmwareFraming.h"

#include <algorithm>

// The tests read and build command blocks with the device's own framing, never with the
// link's: a fault in the link's scrambling or checksum must show, not cancel out.

// The six characters of the secrecy code the link holds now.
inline FirmwareFraming::Code currentCode()
{
    FirmwareFraming::Code code{};
    const auto secrecy = SecrecyCode::bytes();
    std::copy_n(secrecy.begin() + 1, 6, code.begin());
    return code;
}

// The plain block of a set-feature call on the wire (after the report ID).
inline Block unscrambled(const TraceLine& setFeature, const FirmwareFraming::Code& code = currentCode())
{
    Block block{};
    std::copy_n(setFeature.bytes.constBegin() + 1, 8, block.begin());
    FirmwareFraming::unscramble(block, code);
    return block;
}

inline Block scrambled(Block plain, const FirmwareFraming::Code& code = currentCode())
{
    FirmwareFraming::scramble(plain, code);
    return plain;
}

inline uchar checksumOf(const Block& block)
{
    return FirmwareFraming::checksum(block);
}
