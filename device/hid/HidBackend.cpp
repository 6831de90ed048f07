/*
 * Picks the virtual mouse or hidapi from the environment and the command line, and keeps the
 * chosen backend in a mutex-guarded process-wide pointer. Virtual-mouse options come from the
 * environment value first, then from each --virtual-mouse= argument, all joined by commas.
 */
#include "HidBackend.h"

#include "HidapiBackend.h"
#include "device/virtual/VirtualHid.h"

#include <QMutex>

namespace {

const QString kOption = QStringLiteral("--virtual-mouse");

QMutex s_mutex;
std::shared_ptr<HidApi> s_current;

QString virtualOptionText(const QStringList& arguments)
{
    QStringList parts;
    if (qEnvironmentVariableIsSet("T6CONFIG_VIRTUAL_MOUSE"))
        parts << qEnvironmentVariable("T6CONFIG_VIRTUAL_MOUSE");
    for (const QString& argument : arguments)
        if (argument.startsWith(kOption + QLatin1Char('=')))
            parts << argument.mid(kOption.size() + 1);
    return parts.join(QLatin1Char(','));
}

} // namespace

bool HidBackend::virtualRequested(const QStringList& arguments)
{
    // A variable that is set but empty still counts as a request.
    if (qEnvironmentVariableIsSet("T6CONFIG_VIRTUAL_MOUSE"))
        return true;
    for (const QString& argument : arguments)
        if (argument == kOption || argument.startsWith(kOption + QLatin1Char('=')))
            return true;
    return false;
}

std::shared_ptr<HidApi> HidBackend::select(const QStringList& arguments, QStringList* warnings)
{
    std::shared_ptr<HidApi> api;
    if (virtualRequested(arguments))
        api = std::make_shared<VirtualHid>(VirtualOptions::parse(virtualOptionText(arguments), warnings));
    else
        api = std::make_shared<HidapiBackend>();
    setCurrent(api);
    return api;
}

std::shared_ptr<HidApi> HidBackend::current()
{
    {
        // The lock is released before select(), because select() takes the same non-recursive
        // mutex again in setCurrent().
        QMutexLocker lock(&s_mutex);
        if (s_current)
            return s_current;
    }
    return select({});
}

void HidBackend::setCurrent(std::shared_ptr<HidApi> api)
{
    QMutexLocker lock(&s_mutex);
    s_current = std::move(api);
}
