// Picks the Linux pointer settings: GNOME's on a GNOME desktop, else the X server's,
// else GNOME's when only their schema is there, else none.

#include "PointerSettings.h"

#include <QString>

namespace {

class NoPointerSettings final : public PointerSettings
{
public:
    bool setMouseSpeed(int) override { return false; }
    bool setWheelScrollLines(int) override { return false; }
    bool setDoubleClickTime(int) override { return false; }
    bool acceleration(bool&) override { return false; }
    bool setAcceleration(bool) override { return false; }
    bool supportsMouseSpeed() const override { return false; }
    bool supportsWheelScrollLines() const override { return false; }
    bool supportsDoubleClickTime() const override { return false; }
    QString desktopName() const override { return QString(); }
};

} // namespace

std::unique_ptr<PointerSettings> PointerSettings::create()
{
    const bool gnomeDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME"));
    if (gnomeDesktop)
        if (auto gnome = createGnomePointerSettings())
            return gnome;
    if (auto x11 = createX11PointerSettings())
        return x11;
    if (auto gnome = createGnomePointerSettings())
        return gnome;
    return std::make_unique<NoPointerSettings>();
}
