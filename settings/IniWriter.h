#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The text the settings class writes for a settings map in its INI format, produced
// here so that the program can write that text itself, completely and checked, and
// never through the settings class's own save, which on a full disk renames an empty
// file over the old one. The settings class reads it back as it would read its own.
//
// Layout: one "[section]" per first part of a key ("[General]" for keys without one),
// "key=value" lines beneath, sections and keys in name order. A list is its elements' texts
// joined by ", " ("@Invalid()" when empty); a text holding ',', ';' or '=', or starting
// or ending with a space, is quoted; control characters, '"' and '\' are escaped; a
// value of another kind (a one-element list, for one) is "@Variant(...)" of its
// serialized bytes.
namespace IniWriter {

// Keys are "section/name".
QByteArray encode(const QVariantMap& values);

} // namespace IniWriter
