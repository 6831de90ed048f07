// System-wide input on Windows: the low-level keyboard and mouse hooks. Windows calls
// them on the thread that installed them, through its message loop.

#include "GlobalInputHook.h"

#include <windows.h>

namespace {

GlobalInputHook* s_hook = nullptr;
HHOOK s_keyboard = nullptr;
HHOOK s_mouse = nullptr;

LRESULT CALLBACK keyboardProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (s_hook && nCode >= 0) {
        const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const bool isDown = nCode == HC_ACTION && (wParam == WM_KEYDOWN || wParam == WM_SYSKEYDOWN);
        s_hook->keyEvent(info->scanCode, info->flags, isDown);
    }
    return CallNextHookEx(s_keyboard, nCode, wParam, lParam);
}

LRESULT CALLBACK mouseProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (s_hook && nCode >= 0) {
        const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        s_hook->mouseMessage(UINT(wParam), info->pt.x, info->pt.y);
    }
    return CallNextHookEx(s_mouse, nCode, wParam, lParam);
}

void removeHooks()
{
    if (s_keyboard)
        UnhookWindowsHookEx(s_keyboard);
    if (s_mouse)
        UnhookWindowsHookEx(s_mouse);
    s_keyboard = s_mouse = nullptr;
    s_hook = nullptr;
}

class WindowsInputSource final : public InputSource
{
public:
    ~WindowsInputSource() override { removeHooks(); }
    const char* name() const override { return "windows"; }
};

} // namespace

std::unique_ptr<InputSource> InputSource::createGlobal(GlobalInputHook& hook)
{
    removeHooks();
    const HMODULE module = GetModuleHandleW(nullptr);
    s_keyboard = SetWindowsHookExW(WH_KEYBOARD_LL, keyboardProc, module, 0);
    s_mouse = SetWindowsHookExW(WH_MOUSE_LL, mouseProc, module, 0);
    if (!s_keyboard || !s_mouse) {
        removeHooks();
        return nullptr;
    }
    s_hook = &hook;
    return std::make_unique<WindowsInputSource>();
}
