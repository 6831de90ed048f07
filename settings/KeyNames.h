#pragma once

#include <QHash>
#include <QString>

// The key-name table: the names that macro action strings and the scene's key-code
// strings carry ("L Ctrl", "KP 1", "MS-L") and the one-byte code of each: USB HID
// keyboard usages 4 .. 231 and the mouse's own button codes 240 .. 244.
namespace KeyNames {

// Fills the process-wide table anew; building it again gives the same table.
void build();

// The code of name (compared exactly), 0 when it is not a key name.
uchar code(const QString& name);

const QHash<QString, uchar>& table();

} // namespace KeyNames
