#pragma once

#include "device/Hid_Thread.h"

#include <QTimer>
#include <QWidget>
#include <memory>

class DeviceChangeNotifier;
class Ui_Controler;
class myQQuickView;

// The host window: holds the QML view and the device link, and re-checks the mouse
// 2048 ms after the last device-change notice of a burst.
class Widget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDetectionDelayMs = 2048;

    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

    Hid_Thread& hid() { return m_hid; }
    Ui_Controler* controller() const { return m_controller; }
    myQQuickView* view() const;

    // Asks the scene to initialise and, one event later, to run.
    void startUI();

public slots:
    void checkDevice();
    // A device arrived or left: (re)start the detection timer.
    void deviceChanged();

protected:
    void customEvent(QEvent* event) override;

private:
    QTimer m_detectionTimer;
    Ui_Controler* m_controller;
    Hid_Thread m_hid;
    std::unique_ptr<DeviceChangeNotifier> m_notifier;
};
