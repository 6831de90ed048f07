#pragma once

#include <QUrl>

// The address the logo opens. Only a web address (http, https) or the program's own
// help page goes to the desktop's opener; the help page's relative address is made
// absolute against the data root. Anything else (other schemes, other local files,
// which an opener may run) gives an invalid address.
namespace WebAddress {

inline constexpr const char* kHelpPage = "file:modules/help/index.html";

QUrl toOpen(const QString& address);

} // namespace WebAddress
