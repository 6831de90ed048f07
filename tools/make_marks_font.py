#!/usr/bin/env python3
"""Draws modules/fonts/t6marks.ttf: the two lenticular brackets U+3010 and U+3011 that
the interface's texts put around values ("KEY【 PRESS ANY 】"), in a font of our own.

Latin interface fonts lack them, and Qt would otherwise load a whole CJK font as the
fallback for these two glyphs (about 3 MB resident). The outlines are drawn here, not
taken from any font. Needs python3-fonttools; run from the repository root:
python3 tools/make_marks_font.py
"""

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

UNITS = 1000
ASCENT, DESCENT = 880, -120

# The left bracket hugs the right of its full-width cell (the text follows it); its
# thick stem narrows to points at both ends. The right bracket is its mirror image.
LEFT = [(840, -100), (590, -100), (480, 80), (480, 620), (590, 800), (840, 800),
        (770, 690), (740, 560), (740, 140), (770, 10)]


def glyph(points):
    pen = TTGlyphPen(None)
    pen.moveTo(points[0])
    for point in points[1:]:
        pen.lineTo(point)
    pen.closePath()
    return pen.glyph()


def main():
    right = [(UNITS - x, y) for x, y in reversed(LEFT)]
    builder = FontBuilder(UNITS, isTTF=True)
    builder.setupGlyphOrder([".notdef", "bracketleft", "bracketright"])
    builder.setupCharacterMap({0x3010: "bracketleft", 0x3011: "bracketright"})
    builder.setupGlyf({".notdef": TTGlyphPen(None).glyph(), "bracketleft": glyph(LEFT),
                       "bracketright": glyph(right)})
    builder.setupHorizontalMetrics({".notdef": (500, 0), "bracketleft": (UNITS, 480),
                                    "bracketright": (UNITS, UNITS - 840)})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT)
    builder.setupNameTable({"familyName": "T6 Marks", "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=DESCENT, usWinAscent=ASCENT,
                     usWinDescent=-DESCENT)
    builder.setupPost()
    builder.save("modules/fonts/t6marks.ttf")


if __name__ == "__main__":
    main()
