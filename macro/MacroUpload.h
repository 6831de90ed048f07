#pragma once

#include <QStringList>
#include <QVariant>

class Hid_Thread;
class MacroStore;

// Sends a stored macro to the device under a macro ID: the mouse keeps 128 bytes per
// macro and plays it config/repeat times, the keyboard keeps 192 bytes. A longer
// macro is cut after a warning.
class MacroUpload
{
public:
    static constexpr int kMouseBytes = 128;
    static constexpr int kKeyboardBytes = 192;

    MacroUpload(const MacroStore& store, const QStringList& messageStrings);
    void setHid(Hid_Thread* hid) { m_hid = hid; }

    QList<uchar> encode(const QStringList& macros) const;
    void toMouse(const QVariant& macroId, const QString& name) const;
    void toKeyboard(const QVariant& macroId, const QString& name) const;
    // After a save: a macro bound to a slot of the current device is sent again.
    void resendIfBound(const QString& name) const;

private:
    uint currentDevice() const;

    const MacroStore& m_store;
    const QStringList& m_messageStrings;
    Hid_Thread* m_hid = nullptr;
};
