/*
 * Turns the option text into a VirtualOptions value, starting from the struct's defaults and
 * overriding one field per recognised item. Each item is trimmed and split at its first '='; the
 * key picks the field, and numeric values go through parseInt's range check. Unknown keys and
 * rejected values only add a message to errors when one is given, so parsing never stops early.
 */
#include "VirtualOptions.h"

namespace {

// Writes out only when the whole text is an integer within low..high inclusive; otherwise out
// keeps its earlier value, so "stages=9" leaves the previous or default stage count.
bool parseInt(const QString& text, int low, int high, int& out)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace

VirtualOptions VirtualOptions::parse(const QString& text, QStringList* errors)
{
    VirtualOptions options;
    const auto fail = [errors](const QString& item, const QString& why) {
        if (errors)
            errors->append(QStringLiteral("virtual mouse option \"%1\": %2").arg(item, why));
    };
    // SkipEmptyParts drops the empty items of "a,,b" or a trailing comma; repeated keys are not
    // merged, so the last valid one wins.
    for (const QString& rawItem : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = rawItem.trimmed();
        // Only the first '=' splits, so "state=a=b" gives the file "a=b".
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString key = (eq < 0 ? item : item.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
        bool ok = true;
        // Flag keys such as absent or hang ignore any value after '=', so "absent=0" still sets
        // the flag.
        if (key == QLatin1String("sensor"))
            ok = parseInt(value, 0, 3, options.sensor);
        else if (key == QLatin1String("stages"))
            ok = parseInt(value, 1, 8, options.stages);
        else if (key == QLatin1String("logoled")) {
            int flag = 0;
            ok = parseInt(value, 0, 1, flag);
            if (ok)
                options.logoLed = flag == 1;
        } else if (key == QLatin1String("code")) {
            // Only the length is checked; any six characters are taken as the code.
            ok = value.size() == 6;
            if (ok)
                options.code = value;
        } else if (key == QLatin1String("state")) {
            ok = !value.isEmpty();
            options.stateFile = value;
        } else if (key == QLatin1String("absent"))
            options.absent = true;
        else if (key == QLatin1String("noaccess"))
            options.noAccess = true;
        else if (key == QLatin1String("noack"))
            options.noAck = true;
        else if (key == QLatin1String("hang"))
            options.hang = true;
        else if (key == QLatin1String("unplug-after"))
            ok = parseInt(value, 0, 1 << 30, options.unplugAfter);
        else if (key == QLatin1String("latency"))
            ok = parseInt(value, 0, 10000, options.latencyMs);
        else if (key == QLatin1String("1") || key == QLatin1String("on"))
            ; // T6CONFIG_VIRTUAL_MOUSE=1 just turns it on
        else {
            fail(item, QStringLiteral("unknown option"));
            // Skips the bad-value check, so an unknown item is reported once.
            continue;
        }
        if (!ok)
            fail(item, QStringLiteral("bad value"));
    }
    return options;
}
