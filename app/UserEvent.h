#pragma once

#include <QEvent>

// A posted request to the host window. The only request in use is kStartScene.
class UserEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = QEvent::User; // 1000
    static constexpr int kStartScene = 2177;            // 0x881: start the QML scene

    explicit UserEvent(int requestCode) : QEvent(kType), m_requestCode(requestCode) {}
    int requestCode() const { return m_requestCode; }

private:
    int m_requestCode;
};
