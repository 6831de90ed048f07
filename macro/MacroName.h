#pragma once

#include <QString>

// Macro names become file names (./modules/macro/ + name + .bin), so a name must name
// exactly one file inside the macro folder on every platform the program runs on.
namespace MacroName {

// False for an empty name, a path separator, "..", a control character (NUL included),
// a character Windows file names cannot hold, a trailing dot or blank, a device name
// (CON, NUL, COM1 ...), and a name too long for a file name.
bool isSafe(const QString& name);

// The macro file of a safe name; empty for any other.
QString fileOf(const QString& name);

} // namespace MacroName
