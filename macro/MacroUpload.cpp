/*
 * Encodes a stored macro and sends it to a macro slot of the connected device, with one path for
 * the mouse and one for the keyboard. Each path loads the macro's lines from the store and encodes
 * them for the current device. It warns when the stream exceeds the slot size, then copies at most
 * that many bytes into a zero-filled buffer for the HID command. resendIfBound maps a store index
 * to a slot and picks the path from the device type. Without a HID link the encoding still runs
 * but nothing is sent.
 */
#include "MacroUpload.h"

#include "MacroEncoder.h"
#include "MacroName.h"
#include "MacroStore.h"
#include "common/Dialogs.h"
#include "device/Hid_Thread.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

MacroUpload::MacroUpload(const MacroStore& store, const QStringList& messageStrings)
    : m_store(store), m_messageStrings(messageStrings)
{}

uint MacroUpload::currentDevice() const
{
    // Without a device link, encoding is done as for device 1, the value resendIfBound treats as
    // the mouse.
    return m_hid ? m_hid->currentDevice() : 1;
}

QList<uchar> MacroUpload::encode(const QStringList& macros) const
{
    return MacroEncoder::encode(macros, currentDevice());
}

void MacroUpload::toMouse(const QVariant& macroId, const QString& name) const
{
    if (!MacroName::isSafe(name))
        return;
    QList<uchar> stream = encode(m_store.load(name));
    if (stream.size() > kMouseBytes)
        Dialogs::warning(
            QCoreApplication::translate("myQQuickView", "MACRO"),
            QCoreApplication::translate("myQQuickView", "Out of memory,\nsome command line has been cut."));
    const uint repeat = m_store.repeat(name);
    // The first two stream bytes carry the store's repeat count, high byte first: a count of 300
    // becomes 0x01, then 0x2C.
    stream[0] = uchar((repeat >> 8) & 0xFF);
    stream[1] = uchar(repeat & 0xFF);
    std::array<uchar, kMouseBytes> buffer{};
    // Bytes past the slot size are dropped after the warning, and a shorter stream leaves the rest
    // of the buffer zero.
    std::copy_n(stream.begin(), std::min<qsizetype>(stream.size(), kMouseBytes), buffer.begin());
    if (m_hid)
        m_hid->hid_13H_SetMacroKey(uchar(macroId.toInt() & 0xFF), buffer.data());
}

void MacroUpload::toKeyboard(const QVariant& macroId, const QString& name) const
{
    if (!MacroName::isSafe(name))
        return;
    const QList<uchar> stream = encode(m_store.load(name));
    if (stream.size() > kKeyboardBytes)
        Dialogs::warning(QStringLiteral("%1").arg(m_messageStrings.value(0)),
                         QStringLiteral("%1").arg(m_messageStrings.value(1)));
    std::array<uchar, kKeyboardBytes> buffer{};
    std::copy_n(stream.begin(), std::min<qsizetype>(stream.size(), kKeyboardBytes), buffer.begin());
    if (m_hid)
        m_hid->hid_11H_SetMacroKey(uchar(macroId.toInt() & 0xFF), buffer.data());
}

void MacroUpload::resendIfBound(const QString& name) const
{
    const int index = m_store.index(name);
    if (index < 0 || !m_hid)
        return;
    const uint device = m_hid->currentDevice();
    // Keyboard slots take the store index itself as macro ID, for indexes 0 to 34. Mouse slot IDs
    // start at one, so mouse index 3 goes out as ID 4, and only indexes 0 to 11 are sent. Any
    // other index or device sends nothing.
    if (device == 0 && index <= 34)
        toKeyboard(index, name);
    else if (device == 1 && index <= 11)
        toMouse(index + 1, name);
}
