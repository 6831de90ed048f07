#pragma once

#include <QVariantMap>
#include <memory>

class PointerSettings;
class ProfileStore;

// The sensor page's pointer settings: slider positions 0 .. 10 kept in the current
// profile and applied to the desktop as Windows counts them (speed 2p or 1, p + 1
// scroll lines, 900 - 70p ms double-click). Positions above 10 are taken as 10, so
// no desktop ever gets a value outside its range.
class PointerControl
{
public:
    static constexpr uint kMaxPosition = 10;

    PointerControl(ProfileStore& profiles, std::unique_ptr<PointerSettings> desktop);
    ~PointerControl();

    void setCursorSpeed(uint cursorSpeed);
    void setVerticalScrollLines(uint lines);
    void setDoubleClickSpeed(uint speed);
    void setAcceleration(bool acceleration);
    bool getAcceleration();
    // Which of the three sliders the desktop takes: cursorSpeed, verticalScrollLines,
    // doubleClickSpeed (bools), and desktop (its name).
    QVariantMap supports() const;

private:
    ProfileStore& m_profiles;
    std::unique_ptr<PointerSettings> m_desktop;
};
