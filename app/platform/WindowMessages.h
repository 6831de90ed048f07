#pragma once

#include <QByteArray>
#include <QString>

class QCoreApplication;
class QWidget;

// A block of bytes sent to a top-level window of this program, found by its title:
// WM_COPYDATA on Windows; on Linux a local socket named after the window title.
struct CopyData
{
    quint32 dwData = 0;
    quint32 cbData = 0; // the length the sender claims
    QByteArray lpData;  // the bytes that arrived
};

namespace WindowMessages {

inline constexpr quint32 kTextMessage = 0x250F;

using Callback = void (*)(const CopyData& data, QWidget* context);

// Starts receiving: every block that reaches a window of this program calls callback
// with the context. The context's window title names the receiver on Linux.
void setCopyDataCallback(Callback callback, QCoreApplication* app, QWidget* context);
void removeCopyDataCallback();

// Delivers a block to the first top-level window titled title, unless that window is
// exclude. Within this program the callback runs before this returns.
bool sendTextToWindow(const QString& title, const CopyData& data, QWidget* exclude = nullptr);

// The text of a block that is a text message: dwData kTextMessage, UTF-8 up to the first
// NUL and never beyond cbData, whose length is exactly cbData. Null when it is not one.
QString textOf(const CopyData& data);

// A text as sent: UTF-8 without terminator.
CopyData textMessage(const QString& text);

// Where a window titled title receives blocks from other processes (Linux: the local
// socket's name; a block is dwData and cbData as little-endian 32-bit numbers, then
// the bytes).
QString channelName(const QString& title);

} // namespace WindowMessages
