#pragma once

#include <QList>
#include <QStringList>

// Turns a macro's action strings into the byte stream the device plays:
//   00 01                 play count, high byte first (the mouse upload stamps config/repeat)
//   per key action        1/81 (press/release, bits 0-6: wait after it in 10 ms) + key code
//   per wait, keyboard    7F 00 t(hi) t(lo), t = ms / 10
//   per wait, mouse       folded into the preceding key event (ms <= 1270, not first,
//                         not after a wait), short v 01 (1271..5100, v = (ms+10)/20),
//                         or long 00 01 v(hi) v(lo) (v = (max(ms,20)+10)/20)
//   00 00                 end mark
// Unknown key names, unknown tags and waits of 0 or that are not numbers are dropped.
namespace MacroEncoder {

// deviceIndex chooses the wait variant: 0 keyboard, 1 mouse; others drop every wait.
QList<uchar> encode(const QStringList& macros, uint deviceIndex);

} // namespace MacroEncoder
