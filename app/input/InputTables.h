#pragma once

#include <QtGlobal>
#include <map>

// The fixed translation tables of the input capture: a physical key (set-1 scan code
// and extended flag) becomes a Windows virtual-key code, which becomes a USB HID
// keyboard usage; a mouse message becomes a button code.
namespace InputTables {

// Key: scan code x 256, plus 1 for an extended (E0) key. Value: virtual-key code.
const std::map<quint16, quint8>& scanTable();

// Virtual-key code to USB usage. The backslash key (OEM_5) gives 0x31 or, with the
// layout flag, 0x32.
std::map<quint8, quint8> usageTable(bool layoutFlag);

struct Button
{
    quint8 code; // 0: not reported
    bool isDown;
};
// Mouse messages 0x0201 (left down) .. 0x0208 (middle up); others report nothing.
Button mouseButton(uint message);

// The X server's key numbering: X keycode minus 8 is the Linux input (evdev) code.
// Turns it into the scan code and extended flag the tables above take; false for a
// key that has no set-1 scan code here.
bool scanFromEvdev(uint evdevCode, uint& scanCode, bool& extended);

} // namespace InputTables
