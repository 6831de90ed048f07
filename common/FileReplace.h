#pragma once

#include <QString>

namespace FileReplace {

// Puts a copy of source in the place of target. The copy is written to a temporary
// file beside the target and renamed over it, so the target is at every moment either
// the old file or the complete new one. On failure the target is left as it was and a
// debug line says why.
bool copyOver(const QString& source, const QString& target);

// The settings class keeps the files it read in a per-process cache and trusts it while
// a file's size and modification time (to the millisecond) are unchanged, so a file
// replaced within the same millisecond by one of the same size would still be read as
// the old one. A file written without the settings class gets a modification time
// later than any earlier write; copyOver does it itself.
void markReplaced(const QString& path);

} // namespace FileReplace
