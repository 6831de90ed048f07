// Pointer settings on Windows: SystemParametersInfoW, every change saved to the user
// profile and announced to all windows.

#include "PointerSettings.h"

#include <windows.h>

namespace {

constexpr UINT kSaveAndAnnounce = SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;

class WindowsPointerSettings final : public PointerSettings
{
public:
    bool setMouseSpeed(int speed) override
    {
        // The speed travels in the pointer parameter as a plain number.
        return SystemParametersInfoW(SPI_SETMOUSESPEED, 0,
                                     reinterpret_cast<PVOID>(static_cast<INT_PTR>(speed)), kSaveAndAnnounce);
    }
    bool setWheelScrollLines(int lines) override
    {
        return SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, UINT(lines), nullptr, kSaveAndAnnounce);
    }
    bool setDoubleClickTime(int milliseconds) override
    {
        return SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, UINT(milliseconds), nullptr, kSaveAndAnnounce);
    }
    bool acceleration(bool& on) override
    {
        int mouse[3] = {};
        if (!SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0))
            return false;
        on = mouse[2] != 0;
        return true;
    }
    bool setAcceleration(bool on) override
    {
        // Both thresholds stay as they are; only the level changes.
        int mouse[3] = {};
        if (!SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0))
            return false;
        mouse[2] = on ? 1 : 0;
        return SystemParametersInfoW(SPI_SETMOUSE, 0, mouse, kSaveAndAnnounce);
    }
    bool supportsMouseSpeed() const override { return true; }
    bool supportsWheelScrollLines() const override { return true; }
    bool supportsDoubleClickTime() const override { return true; }
    QString desktopName() const override { return QStringLiteral("Windows"); }
};

} // namespace

std::unique_ptr<PointerSettings> PointerSettings::create()
{
    return std::make_unique<WindowsPointerSettings>();
}
