import QtQuick

// The key and button names of the interface, both ways, and logByte. The names are
// those macro files hold, the same as the macro encoder's; usage 0x32 (the
// non-US hash key) has none.
Item {
    id: keyCodes

    visible: false

    readonly property var keycode2str: buildKeyNames()
    readonly property var str2keycode: invert(keycode2str)
    readonly property var mousecode2str: ({ 0xF0: "MS-L", 0xF1: "MS-R", 0xF2: "MS-M", 0xF3: "MS-B4", 0xF4: "MS-B5" })
    readonly property var str2mousecode: invert(mousecode2str)

    function buildKeyNames() {
        const names = {}
        const run = (first, list) => list.forEach((name, i) => names[first + i] = name)
        run(0x04, "ABCDEFGHIJKLMNOPQRSTUVWXYZ".split(""))
        run(0x1E, ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"])
        run(0x28, ["Enter", "Esc", "Back", "Tab", "Space", "- _", "= +", "[ {", "] }"])
        run(0x31, ["\\ |"])
        run(0x33, ["; :", "' \"", "` ~", ", <", ". >", "/ ?", "Caps"])
        run(0x3A, ["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"])
        run(0x46, ["Prt", "Scr", "Pau", "Ins", "Hom", "PgU", "Del", "End", "PgD", "►", "◄", "▼", "▲"])
        run(0x53, ["Num", "KP /", "KP *", "KP -", "KP +", "KP Enter", "KP 1", "KP 2", "KP 3", "KP 4", "KP 5",
                   "KP 6", "KP 7 ", "KP 8", "KP 9", "KP 0", "KP ."])
        run(0x64, ["Eur 2", "App", "Power", "KP ="])
        run(0x68, ["F13", "F14", "F15", "F16", "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"])
        run(0x85, ["Keypad"])
        run(0x87, ["Int'l 1", "Intl'2", "Int'l 2", "Int'l 4", "Int'l 5"])
        run(0x90, ["Lang 1", "Lang 2"])
        run(0xE0, ["L Ctrl", "L Shift", "L Alt", "L Win", "R Ctrl", "R Shift", "R Alt", "R Win"])
        return names
    }

    function invert(table) {
        const inverse = {}
        for (const code in table) {
            inverse[table[code]] = Number(code)
        }
        return inverse
    }

    // Only the table's own entries: "constructor" or "toString" are no key names.
    function own(table, key) {
        return Object.prototype.hasOwnProperty.call(table, key) ? table[key] : undefined
    }

    function strTokeycode(str) {
        return own(str2keycode, str)
    }

    function keycodeTostr(keycode) {
        return own(keycode2str, keycode)
    }

    function strTomousecode(str) {
        return own(str2mousecode, str)
    }

    function mousecodeTostr(mousecode) {
        return own(mousecode2str, mousecode)
    }

    // 1 + the number of the lowest set bit among bits 0 to 7 of the value taken as
    // unsigned; 0 when none is set.
    function logByte(intByte) {
        const value = intByte >>> 0
        for (let bit = 0; bit < 8; ++bit) {
            if (value & (1 << bit)) {
                return bit + 1
            }
        }
        return 0
    }
}
