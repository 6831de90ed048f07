/*
 * Applies the sensor page's pointer sliders: each setter clamps its position, stores it in the
 * current profile, saves, and then converts it to the desktop's units through PointerSettings.
 * Acceleration is only passed through to the desktop and never stored in the profile. Desktop
 * refusals are logged and otherwise ignored.
 */
#include "PointerControl.h"

#include "PointerSettings.h"
#include "settings/ProfileStore.h"

#include <QDebug>
#include <algorithm>

PointerControl::PointerControl(ProfileStore& profiles, std::unique_ptr<PointerSettings> desktop)
    : m_profiles(profiles), m_desktop(std::move(desktop))
{}

PointerControl::~PointerControl() = default;

void PointerControl::setCursorSpeed(uint cursorSpeed)
{
    const uint p = std::min(cursorSpeed, kMaxPosition);
    m_profiles.current().setValue(QStringLiteral("sensor/cursorSpeed_T6"), p);
    // Saved before the desktop call, so the profile keeps the position even when the desktop
    // refuses it.
    m_profiles.current().save();
    // Position 0 maps to 1 because the speed starts at 1: p=3 gives 6, p=10 gives 20.
    if (!m_desktop->setMouseSpeed(p == 0 ? 1 : int(2 * p)))
        qDebug("setCursorSpeed Failed");
}

void PointerControl::setVerticalScrollLines(uint lines)
{
    const uint p = std::min(lines, kMaxPosition);
    m_profiles.current().setValue(QStringLiteral("sensor/verticalScrollLines_T6"), p);
    m_profiles.current().save();
    // p=0 gives 1 line, p=10 gives 11.
    if (!m_desktop->setWheelScrollLines(int(p) + 1))
        qDebug("setVerticalScrollLines Failed");
}

void PointerControl::setDoubleClickSpeed(uint speed)
{
    const uint p = std::min(speed, kMaxPosition);
    m_profiles.current().setValue(QStringLiteral("sensor/doubleClickSpeed_T6"), p);
    m_profiles.current().save();
    // Higher positions mean faster clicks: p=0 gives 900 ms, p=10 gives 200 ms.
    if (!m_desktop->setDoubleClickTime(900 - 70 * int(p)))
        qDebug("setDoubleClickSpeed Failed");
}

void PointerControl::setAcceleration(bool acceleration)
{
    if (!m_desktop->setAcceleration(acceleration))
        qDebug("setAcceleration Failed");
}

QVariantMap PointerControl::supports() const
{
    return {{QStringLiteral("cursorSpeed"), m_desktop->supportsMouseSpeed()},
            {QStringLiteral("verticalScrollLines"), m_desktop->supportsWheelScrollLines()},
            {QStringLiteral("doubleClickSpeed"), m_desktop->supportsDoubleClickTime()},
            {QStringLiteral("desktop"), m_desktop->desktopName()}};
}

bool PointerControl::getAcceleration()
{
    bool on = false;
    // A failed read returns false, the same as acceleration off, so callers cannot tell the two
    // apart.
    if (!m_desktop->acceleration(on)) {
        qDebug("getAcceleration Failed");
        return false;
    }
    return on;
}
