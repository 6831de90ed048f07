// Pointer settings on other X11 desktops: the X server's pointer control. Speed is the
// acceleration factor (speed / 10). The server has no switch for acceleration apart
// from its threshold, which is the user's own setting and is left as it is, so
// acceleration is reported (threshold above 0) but not set. Scroll lines and
// double-click time are no X settings.

#include "PointerSettings.h"

#include <X11/Xlib.h>

namespace {

class X11PointerSettings final : public PointerSettings
{
public:
    explicit X11PointerSettings(Display* display) : m_display(display) {}
    ~X11PointerSettings() override { XCloseDisplay(m_display); }

    bool setMouseSpeed(int speed) override
    {
        XChangePointerControl(m_display, True, False, speed, 10, 0);
        return XSync(m_display, False) != 0;
    }
    bool setWheelScrollLines(int) override { return false; }
    bool setDoubleClickTime(int) override { return false; }
    bool acceleration(bool& on) override
    {
        int numerator = 0, denominator = 0, threshold = 0;
        XGetPointerControl(m_display, &numerator, &denominator, &threshold);
        on = threshold != 0;
        return true;
    }
    bool setAcceleration(bool) override { return false; }
    bool supportsMouseSpeed() const override { return true; }
    bool supportsWheelScrollLines() const override { return false; }
    bool supportsDoubleClickTime() const override { return false; }
    QString desktopName() const override { return QStringLiteral("X11"); }

private:
    Display* m_display;
};

} // namespace

std::unique_ptr<PointerSettings> createX11PointerSettings()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    return std::make_unique<X11PointerSettings>(display);
}
