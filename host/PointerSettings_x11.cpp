// Pointer settings on other X11 desktops: the X server's pointer control. Speed is the
// acceleration factor (speed / 10); acceleration on means it applies only to motion
// beyond a threshold of 4 pixels (the X default), off means it applies to all motion,
// a plain speed factor. Scroll lines and double-click time are no X settings.

#include "PointerSettings.h"

#include <X11/Xlib.h>

namespace {

constexpr int kThreshold = 4;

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
    bool setAcceleration(bool on) override
    {
        XChangePointerControl(m_display, False, True, 0, 0, on ? kThreshold : 0);
        return XSync(m_display, False) != 0;
    }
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
