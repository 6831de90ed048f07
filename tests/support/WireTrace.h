#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One line of the wire trace as the tests read it back from the file.
struct TraceLine
{
    double ms = 0;
    QString channel; // cmd or ntf
    QString call;    // open, close, set-feature, get-feature, write, read
    QByteArray bytes;
    bool failed = false;
    QString text;
};

// Parses a trace file; lines that do not have the trace's format are returned with an
// empty call so that a format test can catch them.
QList<TraceLine> readTrace(const QString& fileName);

// The lines of one call kind, in order.
QList<TraceLine> callsOf(const QList<TraceLine>& lines, const QString& channel, const QString& call);
