/*
 * Only the exact help-page text, after trimming, becomes a local file, made absolute against the
 * current directory. Anything else must parse in strict mode, have an http or https scheme in any
 * case, and name a host.
 */
#include "WebAddress.h"

#include <QDir>

namespace WebAddress {

QUrl toOpen(const QString& address)
{
    const QString text = address.trimmed();
    if (text == QLatin1String(kHelpPage))
        return QUrl::fromLocalFile(
            QDir::current().absoluteFilePath(QStringLiteral("modules/help/index.html")));
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
        !url.host().isEmpty())
        return url;
    return {};
}

} // namespace WebAddress
