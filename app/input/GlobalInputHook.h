#pragma once

#include <QtGlobal>
#include <array>
#include <map>
#include <memory>

class InputSource;

// Captures every key and mouse button of the desktop, not only of our window, and
// hands each change on as a USB usage code (keys) or button code (0xF0 left, 0xF1
// right, 0xF2 middle). It never consumes input. The platform's source feeds key
// events as set-1 scan codes with Windows' flag bits and mouse buttons as Windows'
// message numbers; everything else is decided here, the same on every platform.
class GlobalInputHook
{
public:
    using KeyboardCallback = void (*)(uchar usage, bool isDown, void* context);
    using MouseCallback = void (*)(uchar button, bool isDown, int x, int y, void* context);

    // Flag bits of a key event.
    static constexpr uint kExtended = 0x01; // an E0 key
    static constexpr uint kAltDown = 0x20;  // Alt was held

    // Builds the tables and installs the platform's source (unless installSource is
    // false, for feeding events by hand).
    explicit GlobalInputHook(bool layoutFlag, bool installSource = true);
    ~GlobalInputHook();

    void setKeyboardCallback(KeyboardCallback callback, void* context);
    void setMouseCallback(MouseCallback callback, void* context);

    // What the platform sources call.
    void keyEvent(uint scanCode, uint flags, bool isDown);
    void mouseMessage(uint message, int x, int y);

    // Which source delivers events ("x11", "windows", "focus", or "none").
    const char* sourceName() const;

private:
    std::map<quint8, quint8> m_usages;
    std::array<quint8, 256> m_keyState{};
    KeyboardCallback m_keyboard = nullptr;
    void* m_keyboardContext = nullptr;
    MouseCallback m_mouse = nullptr;
    void* m_mouseContext = nullptr;
    std::unique_ptr<InputSource> m_source;
};

// Where key and button events come from on this platform.
class InputSource
{
public:
    virtual ~InputSource() = default;
    virtual const char* name() const = 0;

    // The system-wide source of the platform, or null when there is none.
    static std::unique_ptr<InputSource> createGlobal(GlobalInputHook& hook);
    // Keys and buttons that reach this program's windows, for desktops that give no
    // system-wide input.
    static std::unique_ptr<InputSource> createFocused(GlobalInputHook& hook);
};
