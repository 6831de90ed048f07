#include "GlobalInputHook.h"

#include "InputTables.h"

GlobalInputHook::GlobalInputHook(bool layoutFlag, bool installSource)
    : m_usages(InputTables::usageTable(layoutFlag))
{
    if (!installSource)
        return;
    m_source = InputSource::createGlobal(*this);
    if (!m_source)
        m_source = InputSource::createFocused(*this);
}

GlobalInputHook::~GlobalInputHook() = default;

const char* GlobalInputHook::sourceName() const
{
    return m_source ? m_source->name() : "none";
}

void GlobalInputHook::setKeyboardCallback(KeyboardCallback callback, void* context)
{
    m_keyboard = callback;
    m_keyboardContext = context;
}

void GlobalInputHook::setMouseCallback(MouseCallback callback, void* context)
{
    m_mouse = callback;
    m_mouseContext = context;
}

void GlobalInputHook::keyEvent(uint scanCode, uint flags, bool isDown)
{
    const uint scan = scanCode > 255 ? 0 : scanCode;
    const quint16 key = quint16(scan * 256 + (flags & kExtended));
    const auto& scans = InputTables::scanTable();
    const auto found = scans.find(key);
    quint8 virtualKey = found == scans.end() ? 0 : found->second;
    // Two keys are told apart by their flags rather than their scan code.
    if (scan == 0x46 && (flags & kExtended))
        virtualKey = 0x13; // Ctrl+Break: Pause
    if (scan == 0x54 && (flags & kAltDown))
        virtualKey = 0x2C; // Alt+Print Screen (SysRq): Print Screen
    if (virtualKey == 0)
        return;
    const auto usage = m_usages.find(virtualKey);
    if (usage == m_usages.end() || usage->second == 0)
        return;
    // Each usage alternates down and up: auto-repeat is reported once, and a release
    // whose press was not seen is not reported.
    quint8& state = m_keyState[usage->second];
    if (state == quint8(isDown))
        return;
    state = quint8(isDown);
    if (m_keyboard)
        m_keyboard(usage->second, isDown, m_keyboardContext);
}

void GlobalInputHook::mouseMessage(uint message, int x, int y)
{
    const InputTables::Button button = InputTables::mouseButton(message);
    if (button.code != 0 && m_mouse)
        m_mouse(button.code, button.isDown, x, y, m_mouseContext);
}
