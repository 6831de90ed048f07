#include "settings/MouseValues.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Qt Quick tests of the scene's controls and pages; every tst_*.qml beside this file.
// The pages' value tables are the program's own, so the tests see the real bytes.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine*) { qmlRegisterType<MouseValues>("T6config", 1, 0, "MouseValues"); }
};

QUICK_TEST_MAIN_WITH_SETUP(t6config_qml, Setup)

#include "main.moc"
