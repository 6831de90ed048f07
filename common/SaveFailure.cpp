#include "SaveFailure.h"

#include "Dialogs.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

QString s_title = QStringLiteral("Cannot save the settings");
QString s_text = QStringLiteral("The settings could not be saved to: ");
bool s_pending = false;

} // namespace

void SaveFailure::setTexts(const QString& title, const QString& text)
{
    // A language file from before these texts keeps the built-in ones.
    if (!title.isEmpty())
        s_title = title;
    if (!text.isEmpty())
        s_text = text;
}

void SaveFailure::report(const QString& file)
{
    qDebug().noquote() << "Not saved:" << file;
    // Without widgets (the command-line tool) the caller's failure value is the report.
    if (s_pending || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    s_pending = true;
    const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    // Not shown here: the caller may be in the middle of a chain of commands that a
    // modal box would interleave with.
    QTimer::singleShot(0, qApp, [path] {
        Dialogs::warning(s_title, s_text + path);
        s_pending = false;
    });
}

bool SaveFailure::isPending()
{
    return s_pending;
}
