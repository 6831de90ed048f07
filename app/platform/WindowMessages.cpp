// The parts of the window message that are the same on every platform.

#include "WindowMessages.h"

QString WindowMessages::textOf(const CopyData& data)
{
    if (data.dwData != kTextMessage)
        return {};
    QByteArray bytes = data.lpData.left(qsizetype(data.cbData));
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    if (bytes.size() != qsizetype(data.cbData))
        return {};
    // Its UTF-8 form must be the bytes sent: bytes that are not UTF-8 would be shown
    // with replacement characters, which are longer.
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return {};
    return text.isNull() ? QStringLiteral("") : text; // an empty text is still a text
}

CopyData WindowMessages::textMessage(const QString& text)
{
    CopyData data;
    data.dwData = kTextMessage;
    data.lpData = text.toUtf8();
    data.cbData = quint32(data.lpData.size());
    return data;
}
