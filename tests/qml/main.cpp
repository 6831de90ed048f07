#include <QtQuickTest>

// Qt Quick tests of the scene's controls; every tst_*.qml beside this file.
QUICK_TEST_MAIN(t6config_qml)
