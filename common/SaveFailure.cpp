#include "SaveFailure.h"

#include "Dialogs.h"
#include "MessageTexts.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

bool s_pending = false;

} // namespace

void SaveFailure::report(const QString& file)
{
    qDebug().noquote() << "Not saved:" << file;
    // Without boxes (the command-line tool) the caller's failure value is the report.
    if (s_pending || !Dialogs::showsBoxes() || !QCoreApplication::instance())
        return;
    s_pending = true;
    const QString path = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    // Not shown here: the caller may be in the middle of a chain of commands that a
    // modal box would interleave with.
    QTimer::singleShot(0, QCoreApplication::instance(), [path] {
        Dialogs::warning(MessageTexts::text(MessageTexts::SaveFailedTitle),
                         MessageTexts::text(MessageTexts::SaveFailedText) + path);
        s_pending = false;
    });
}

bool SaveFailure::isPending()
{
    return s_pending;
}
