#pragma once

#include <QStringList>

// The t6ctl command: parses the arguments (the program name first) and runs the
// command. Exit status 0 on success, 1 when the mouse fails (not found, no answer),
// 2 on a usage error; results on standard output, problems on standard error.
namespace Ctl {

inline constexpr int kDeviceFailure = 1;
inline constexpr int kUsageError = 2;

int run(const QStringList& arguments);

} // namespace Ctl
