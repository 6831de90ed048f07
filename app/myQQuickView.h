#pragma once

#include <QQuickWidget>

class Hid_Thread;

// The QML view: a child widget of the host window, published to the scene as ui_View.
// Its slots are the whole native interface of the user interface.
class myQQuickView : public QQuickWidget
{
    Q_OBJECT

public:
    explicit myQQuickView(QWidget* parent = nullptr);
    ~myQQuickView() override;

    Hid_Thread* hidThread = nullptr;

    // Calls into the scene's root functions.
    void callSetProtectUI(int busyTime);
    void callDetectKeyboard(bool isDown, int usage);
    void callDetectMouse(bool isDown, uint button, uint x, uint y);

public slots:
    void syncFW();
    void initUI();
    void runUI();

private:
    void invokeRoot(const char* function, Qt::ConnectionType type, QGenericArgument a = {},
                    QGenericArgument b = {}, QGenericArgument c = {}, QGenericArgument d = {});
};
