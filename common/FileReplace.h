#pragma once

#include <QString>

namespace FileReplace {

// Puts a copy of source in the place of target. The copy is written to a temporary
// file beside the target and renamed over it, so the target is at every moment either
// the old file or the complete new one. On failure the target is left as it was and a
// debug line says why.
bool copyOver(const QString& source, const QString& target);

} // namespace FileReplace
