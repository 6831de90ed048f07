// System-wide input on X11: XInput 2.2 raw key and button events on the root window,
// read on a connection of our own, so they arrive whichever window has the focus.

#include "GlobalInputHook.h"
#include "InputTables.h"

#include <QSocketNotifier>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace {

// The X server numbers keys as the Linux input code plus 8.
constexpr int kKeycodeOffset = 8;

class X11InputSource final : public InputSource
{
public:
    X11InputSource(GlobalInputHook& hook, Display* display, int opcode)
        : m_hook(hook), m_display(display), m_opcode(opcode),
          m_notifier(ConnectionNumber(display), QSocketNotifier::Read)
    {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
        XIEventMask mask;
        mask.deviceid = XIAllMasterDevices;
        mask.mask_len = sizeof bits;
        mask.mask = bits;
        XISelectEvents(m_display, DefaultRootWindow(m_display), &mask, 1);
        XFlush(m_display);
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { drain(); });
    }
    ~X11InputSource() override { XCloseDisplay(m_display); }

    const char* name() const override { return "x11"; }

private:
    void drain()
    {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            XGenericEventCookie* cookie = &event.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != m_opcode ||
                !XGetEventData(m_display, cookie))
                continue;
            const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
            switch (cookie->evtype) {
            case XI_RawKeyPress:
            case XI_RawKeyRelease:
                key(uint(raw->detail), cookie->evtype == XI_RawKeyPress);
                break;
            case XI_RawButtonPress:
            case XI_RawButtonRelease:
                button(raw->detail, cookie->evtype == XI_RawButtonPress);
                break;
            default:
                break;
            }
            XFreeEventData(m_display, cookie);
        }
    }

    void key(uint keycode, bool isDown)
    {
        uint scan = 0;
        bool extended = false;
        if (keycode >= kKeycodeOffset && InputTables::scanFromEvdev(keycode - kKeycodeOffset, scan, extended))
            m_hook.keyEvent(scan, extended ? GlobalInputHook::kExtended : 0, isDown);
    }

    void button(int x11Button, bool isDown)
    {
        // X buttons 1 left, 2 middle, 3 right; the wheel and side buttons are not reported.
        uint down = 0;
        switch (x11Button) {
        case 1:
            down = 0x0201;
            break;
        case 2:
            down = 0x0207;
            break;
        case 3:
            down = 0x0204;
            break;
        default:
            return;
        }
        Window root, child;
        int x = 0, y = 0, winX = 0, winY = 0;
        unsigned int buttons = 0;
        XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &x, &y, &winX, &winY, &buttons);
        m_hook.mouseMessage(isDown ? down : down + 1, x, y);
    }

    GlobalInputHook& m_hook;
    Display* m_display;
    int m_opcode;
    QSocketNotifier m_notifier;
};

} // namespace

std::unique_ptr<InputSource> InputSource::createGlobal(GlobalInputHook& hook)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int opcode = 0, event = 0, error = 0;
    int major = 2, minor = 2;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success || major * 100 + minor < 202) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<X11InputSource>(hook, display, opcode);
}
