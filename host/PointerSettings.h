#pragma once

#include <QString>
#include <memory>

// The desktop's pointer settings, in the units Windows uses: mouse speed 1 .. 20,
// wheel scroll lines, double-click time in milliseconds, acceleration on or off.
// One implementation per platform; each call says whether the desktop took it.
class PointerSettings
{
public:
    virtual ~PointerSettings() = default;

    virtual bool setMouseSpeed(int speed) = 0;
    virtual bool setWheelScrollLines(int lines) = 0;
    virtual bool setDoubleClickTime(int milliseconds) = 0;
    virtual bool acceleration(bool& on) = 0;
    virtual bool setAcceleration(bool on) = 0;

    // Which settings this desktop lets a program change, and the desktop's name, for
    // saying why a setting it lacks is switched off.
    virtual bool supportsMouseSpeed() const = 0;
    virtual bool supportsWheelScrollLines() const = 0;
    virtual bool supportsDoubleClickTime() const = 0;
    virtual QString desktopName() const = 0;

    // Windows: the system settings. Linux: GNOME's settings on a GNOME desktop (or
    // without a display when their schema is installed), else the X server's pointer
    // control; with neither, settings that no desktop takes.
    static std::unique_ptr<PointerSettings> create();
};

#ifndef Q_OS_WIN
// The Linux implementations, chosen by create() and used by tests directly.
std::unique_ptr<PointerSettings> createGnomePointerSettings(); // null without the schema
std::unique_ptr<PointerSettings> createX11PointerSettings();   // null without a display
#endif
