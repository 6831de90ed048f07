#include "Ctl.h"

#include <QCoreApplication>
#include <QLoggingCategory>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The link's debug lines are the window's diagnostics; a script reads only what the
    // command prints. QT_LOGGING_RULES still turns them on.
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    return Ctl::run(app.arguments());
}
