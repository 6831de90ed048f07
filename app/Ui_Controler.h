#pragma once

#include <QObject>

class QWidget;
class myQQuickView;

// Puts the QML view into the host window and serves the scene's window operations
// (context property ui_Ctl): moving, closing and the busy lock.
class Ui_Controler : public QObject
{
    Q_OBJECT

public:
    explicit Ui_Controler(QObject* parent = nullptr) : QObject(parent) {}

    void setupUi(QWidget* host);
    myQQuickView* view() const { return m_view; }

public slots:
    // Closes the host window; it is the only one, so the program ends.
    void onMinimize();
    void onXChanged(int x);
    void onYChanged(int y);
    void setBusy(int busyTime);
    void setBusy();

private:
    QWidget* m_host = nullptr;
    myQQuickView* m_view = nullptr;
};
