.pragma library

// The function codes of the mouse's buttons: what each menu entry writes, and which
// entry a stored code shows. A code is four bytes [type, b1, b2, b3].

var KEYBOARD = 0
var MOUSE = 1
var MEDIA = 2
var COMBO = 3
var MACRO = 4
var FIRE = 5
var LED = 6

// The category menu; `string` is the language string that replaces the text.
var categories = [
    { text: "KEYBOARD", string: 46 },
    { text: "MOUSE", string: 47 },
    { text: "MEDIA", string: 48 },
    { text: "COMBO KEY", string: 49 },
    { text: "MACRO", string: 50 },
    { text: "FIRE KEY", string: 93 },
    { text: "LED CONTROL", string: 111 },
]

var TRIPLE_CLICK = 5

var mouseActions = [
    { text: "LEFT", string: 51, code: [0x01, 0x00, 0xF0, 0x00] },
    { text: "RIGHT", string: 52, code: [0x01, 0x00, 0xF1, 0x00] },
    { text: "MIDDLE", string: 53, code: [0x01, 0x00, 0xF2, 0x00] },
    { text: "BACKWARD", string: 54, code: [0x01, 0x00, 0xF3, 0x00] },
    { text: "FORWARD", string: 55, code: [0x01, 0x00, 0xF4, 0x00] },
    { text: "TRIPLE CLICK", string: 94, code: [0x0A, 0xF0, 0x21, 0x03] },
    { text: "DPI +", string: 115, code: [0x07, 0x00, 0x01, 0x00] },
    { text: "DPI -", string: 116, code: [0x07, 0x00, 0x02, 0x00] },
    { text: "DPI SWITCH", string: 95, code: [0x07, 0x00, 0x03, 0x00] },
    { text: "SCROLL UP", string: 109, code: [0x04, 0x00, 0x01, 0x00] },
    { text: "SCROLL DOWN", string: 110, code: [0x04, 0x00, 0x02, 0x00] },
]

// Consumer-page usages, sent low byte first.
var mediaKeys = [
    { text: "NEXT TRACK", string: 56, usage: 0x00B5 },
    { text: "PREVIOUS TRACK", string: 57, usage: 0x00B6 },
    { text: "STOP", string: 58, usage: 0x00B7 },
    { text: "PLAY / PAUSE", string: 59, usage: 0x00CD },
    { text: "MUTE", string: 60, usage: 0x00E2 },
    { text: "VOLUME UP", string: 61, usage: 0x00E9 },
    { text: "VOLUME DOWN", string: 62, usage: 0x00EA },
    { text: "MEDIA SELECT", string: 63, usage: 0x0183 },
    { text: "MAIL", string: 64, usage: 0x018A },
    { text: "CALCULATOR", string: 65, usage: 0x0192 },
    { text: "MY COMPUTER", string: 66, usage: 0x0194 },
    { text: "WWW SEARCH", string: 67, usage: 0x0221 },
    { text: "WWW HOME", string: 68, usage: 0x0223 },
    { text: "WWW BACK", string: 69, usage: 0x0224 },
    { text: "WWW FORWARD", string: 70, usage: 0x0225 },
    { text: "WWW STOP", string: 71, usage: 0x0226 },
    { text: "WWW REFRESH", string: 72, usage: 0x0227 },
    { text: "WWW FAVORITES", string: 73, usage: 0x022A },
]

// Entry 0 is no modifier; entry k sets bit k - 1 of the mask.
var modifiers = ["×", "KEY【 L Ctrl 】", "KEY【 L Shift 】", "KEY【 L Alt 】", "KEY【 L Win 】",
                 "KEY【 R Ctrl 】", "KEY【 R Shift 】", "KEY【 R Alt 】", "KEY【 R Win 】"]

// The buttons a rapid fire can repeat.
var fireButtons = [
    { text: "LEFT", string: 51, code: 0xF0 },
    { text: "RIGHT", string: 52, code: 0xF1 },
    { text: "MIDDLE", string: 53, code: 0xF2 },
    { text: "BACKWARD", string: 54, code: 0xF3 },
    { text: "FORWARD", string: 55, code: 0xF4 },
]

var playModes = [
    { text: "NORMAL PLAY", string: 96 },
    { text: "ALWAYS REPEAT", string: 98 },
    { text: "REPEAT ON PRESSED", string: 99 },
]

var LEFT_CLICK = mouseActions[0].code
var LED_CONTROL = [0x0B, 0x00, 0x00, 0x00]
var NONE = [0x00, 0x00, 0x00, 0x00]
var MACRO_SLOTS = 12
var FIRE_COUNT_DEFAULT = 10

function sameCode(a, b) {
    return a[0] === b[0] && a[1] === b[1] && a[2] === b[2] && a[3] === b[3]
}

// A language string, or the built-in text where the language has none.
function text(entry, strings) {
    const translated = strings ? strings[entry.string] : undefined
    return translated ? translated : entry.text
}

// Slider position 7 is the fastest (byte 10), 0 the slowest (255). A slider with no
// position sends the slowest speed: the formula would give 290, which is no byte.
function speedByte(position) {
    if (position < 0 || position > 7)
        return 255
    return (7 - position) * 35 + 10
}

function speedPosition(byte) {
    return 7 - Math.round((Math.max(byte, 10) - 10) / 35)
}

function lowestBit(mask) {
    for (let bit = 0; bit < 8; ++bit) {
        if (mask & (1 << bit))
            return bit + 1
    }
    return 0
}

function indexOfCode(list, code) {
    for (let i = 0; i < list.length; ++i) {
        if (sameCode(list[i].code, code))
            return i
    }
    return -1
}

// What the controls show for a code. `category` is -1 when no menu knows the code;
// the code is then kept as it is.
function decode(code) {
    const type = code[0], b1 = code[1], b2 = code[2], b3 = code[3]
    switch (type) {
    case 0x00:
        if (b1 === 0 && b2 !== 0 && b3 === 0)
            return { category: KEYBOARD, key: b2 }
        return { category: COMBO, modifier: lowestBit(b1), key2: b2, key3: b3 }
    case 0x01:
        if (b1 === 0 && b2 !== 0 && b3 === 0)
            return { category: MOUSE, mouse: b2 >= 0xF0 && b2 <= 0xF4 ? b2 - 0xF0 : -1 }
        break
    case 0x03:
        if (b1 === 0 && b2 !== 0) {
            const usage = b2 | (b3 << 8)
            return { category: MEDIA, media: mediaKeys.findIndex(m => m.usage === usage) }
        }
        break
    case 0x04:
    case 0x07:
        // Scrolling and the three DPI actions; any other byte is a code of no entry.
        if (indexOfCode(mouseActions, code) >= 0)
            return { category: MOUSE, mouse: indexOfCode(mouseActions, code) }
        break
    case 0x09:
        return { category: MACRO, playMode: b1, macroId: b2 }
    case 0x0A:
        if (sameCode(code, mouseActions[TRIPLE_CLICK].code))
            return { category: MOUSE, mouse: TRIPLE_CLICK }
        return {
            category: FIRE,
            fireButton: b1 >= 0xF0 && b1 <= 0xF4 ? b1 - 0xF0 : -1,
            fireKey: b1 >= 0xF0 && b1 <= 0xF4 ? 0 : b1,
            speed: speedPosition(b2),
            count: b3,
        }
    case 0x0B:
        if (b1 === 0 && b2 === 0 && b3 === 0)
            return { category: LED }
        break
    }
    return { category: -1 }
}

function keyboardCode(usage) {
    return [0x00, 0x00, usage & 0xFF, 0x00]
}

function mediaCode(index) {
    const usage = mediaKeys[index].usage
    return [0x03, 0x00, usage & 0xFF, usage >> 8]
}

function comboCode(modifier, key2, key3) {
    return [0x00, modifier > 0 ? 1 << (modifier - 1) : 0, key2 & 0xFF, key3 & 0xFF]
}

function macroCode(playMode, macroId) {
    return [0x09, playMode & 0xFF, macroId & 0xFF, 0x00]
}

function fireCode(source, speed, count) {
    return [0x0A, source & 0xFF, speedByte(speed), Math.max(0, Math.min(255, count))]
}

// The device macro indexes (macro ID - 1) that buttons of the matrix play.
function macroIndexesInUse(matrix) {
    const used = []
    for (const code of matrix) {
        if (code[0] === 0x09 && code[3] === 0x00 && code[2] >= 1)
            used.push(code[2] - 1)
    }
    return used
}

// The lowest macro index no button plays, or -1 when all are taken.
function freeMacroIndex(matrix) {
    const used = macroIndexesInUse(matrix)
    for (let i = 0; i < MACRO_SLOTS; ++i) {
        if (used.indexOf(i) < 0)
            return i
    }
    return -1
}

// Reads a stored key matrix value: a number 0 to 255, anything else 0.
function byteOf(value) {
    const number = Number(value)
    return Number.isInteger(number) && number >= 0 && number <= 255 ? number : 0
}

// Four bytes from a list of stored values; a short or missing list is padded with 0.
function codeOf(values) {
    const list = values || []
    return [byteOf(list[0]), byteOf(list[1]), byteOf(list[2]), byteOf(list[3])]
}
