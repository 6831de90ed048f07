#pragma once

#include <QByteArray>
#include <QString>

// Every file the program stores (settings, profiles, macros, imports and exports) is
// written through here. The new content goes completely to a temporary file beside the
// target, every write is checked, and only then is it renamed over the target, so the
// target is at every moment either the old file, byte for byte, or the complete new
// one. On any failure (full disk, read-only folder, a target that is a folder) the
// temporary file is removed, the target is left as it was, a debug line says why and
// the call returns false.
namespace FileReplace {

bool write(const QString& target, const QByteArray& content);

// Puts a copy of source in the place of target, through write().
bool copyOver(const QString& source, const QString& target);

// The largest file copyOver takes: far above any profile or macro, and a bound on
// what a mistaken choice of file can make the program read into memory.
inline constexpr qint64 kMaxCopy = 64 * 1024 * 1024;

// The settings class keeps the files it read in a per-process cache and trusts it while
// a file's size and modification time (to the millisecond) are unchanged, so a file
// replaced within the same millisecond by one of the same size would still be read as
// the old one. write() gives every file it replaces a modification time later than any
// earlier write.
void markReplaced(const QString& path);

} // namespace FileReplace
