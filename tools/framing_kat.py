#!/usr/bin/env python3
"""Writes the known-answer table of the command block framing:

    python3 tools/framing_kat.py > tests/data/framing_kat.txt

Each line: plain block (8 hex bytes, byte 7 the checksum of bytes 0..6), the secrecy
code's six characters, and the block as it goes on the wire when scrambling is on.
Worked out here from the protocol's description, as 64-bit arithmetic, independently
of the program's and the virtual mouse's implementations, which the tests check
against this table.
"""

KEY = b"VeLmOrKa"
SWAPS = [(0, 5), (1, 4), (2, 7), (3, 6)]


def checksum(seven):
    return (~sum(seven)) & 0xFF


def scramble(block, code):
    b = list(block)
    for x, y in SWAPS:
        b[x], b[y] = b[y], b[x]
    for i in range(1, 7):
        b[i] ^= code[i - 1]
    word = int.from_bytes(bytes(b), "big")
    word = ((word << 3) | (word >> 61)) & 0xFFFFFFFFFFFFFFFF
    b = list(word.to_bytes(8, "big"))
    for i in range(8):
        swapped = ((KEY[i] << 4) | (KEY[i] >> 4)) & 0xFF
        b[i] = (b[i] + swapped) & 0xFF
    return bytes(b)


def blocks():
    """Plain blocks: varied codes, every position touched, the extremes."""
    sevens = [
        [0] * 7,
        [0xFF] * 7,
        [0x81, 0, 0, 0, 0, 0, 0],
        [0x03, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00],
        [0x00, 0x12, 0x34, 0x56, 0x78, 0x00, 0x00],
        [0x0B, 0x05, 0, 0, 0, 0, 0],
        [0x11, 0x08, 0x08, 0, 0, 0, 0],
        [0x12, 0x01, 0x40, 0x08, 0, 0, 0],
        [0x13, 0x0C, 0x80, 0, 0, 0, 0],
        [0x0D, 0x0A, 0xFF, 0x1E, 0, 0, 0],
        [0x10, 0x01, 0x18, 0, 0, 0, 0],
        [0x93, 0x01, 0, 0, 0, 0, 0],
        [0x80, 0, 0, 0, 0, 0, 0],
        [0x94, 0x07, 0, 0, 0, 0, 0],
    ]
    # One set bit at each position of the seven, and one cleared bit in all-ones.
    for position in range(7):
        for bit in (0x01, 0x80):
            seven = [0] * 7
            seven[position] = bit
            sevens.append(seven)
        seven = [0xFF] * 7
        seven[position] = 0x7F
        sevens.append(seven)
    # A pseudo-random spread (a fixed linear congruential sequence).
    state = 12345
    for _ in range(12):
        seven = []
        for _ in range(7):
            state = (state * 1103515245 + 12345) & 0x7FFFFFFF
            seven.append((state >> 16) & 0xFF)
        sevens.append(seven)
    return [bytes(s + [checksum(s)]) for s in sevens]


def main():
    codes = [b"582017", b"000000", b"zzzzzz", b"a1B2c3", b"999999"]
    print("# plain block            code   scrambled block")
    for n, block in enumerate(blocks()):
        code = codes[n % len(codes)]
        print(block.hex(" "), code.decode(), scramble(block, code).hex(" "))
    # The all-ones block also as it leaves with every code (the checksum byte itself
    # is scrambled like the rest).
    for code in codes:
        block = bytes([0xFF] * 7 + [checksum([0xFF] * 7)])
        print(block.hex(" "), code.decode(), scramble(block, code).hex(" "))


if __name__ == "__main__":
    main()
