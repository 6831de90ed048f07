#pragma once

#include <QString>
#include <QStringList>

// Options of the virtual T6 mouse, given as a comma-separated list of key=value items
// (flags without a value) in T6CONFIG_VIRTUAL_MOUSE or --virtual-mouse=...
struct VirtualOptions
{
    int sensor = 0;                          // sensor=0..3: sensor type the mouse reports
    int stages = 8;                          // stages=1..8: DPI stages the mouse supports
    bool logoLed = true;                     // logoled=0|1: whether the logo LED works
    QString code = QStringLiteral("582017"); // code=XXXXXX: the mouse's secrecy code
    QString stateFile;                       // state=FILE: memory loaded at start, saved after every change
    bool absent = false;                     // absent: not enumerated
    bool noAccess = false;                   // noaccess: enumerated, but opening is refused (permissions)
    bool noAck = false;                      // noack: never sends the acknowledgement report
    bool hang = false;                       // hang: input reports never arrive
    int unplugAfter = -1;                    // unplug-after=N: pulled out right after its N-th command block
    int latencyMs = 0;                       // latency=MS: added to every report

    // Unknown keys and bad values are reported in errors (when given) and ignored.
    static VirtualOptions parse(const QString& text, QStringList* errors = nullptr);
};
