#include "Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

Dialogs::WarningHandler s_warningHandler;
Dialogs::FileHandler s_fileHandler;

} // namespace

QMessageBox::StandardButton Dialogs::warning(const QString& title, const QString& text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    if (s_warningHandler)
        return s_warningHandler({title, text, buttons, defaultButton});
    return QMessageBox::warning(nullptr, title, text, buttons, defaultButton);
}

void Dialogs::setWarningHandler(WarningHandler handler)
{
    s_warningHandler = std::move(handler);
}

QString Dialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter)
{
    if (s_fileHandler)
        return s_fileHandler({false, caption, folder, filter});
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Dialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter)
{
    const QString name = s_fileHandler ? s_fileHandler({true, caption, folder, filter})
                                       : QFileDialog::getSaveFileName(parent, caption, folder, filter);
    return withFilterExtension(name, filter);
}

void Dialogs::setFileHandler(FileHandler handler)
{
    s_fileHandler = std::move(handler);
}

QString Dialogs::viewText(const char* text)
{
    return QCoreApplication::translate("myQQuickView", text);
}

QString Dialogs::desktopFolder()
{
    return existingFolder(QStandardPaths::DesktopLocation);
}

QString Dialogs::existingFolder(int standardLocation)
{
    const QString folder =
        QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(standardLocation));
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString Dialogs::withFilterExtension(const QString& name, const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    if (name.isEmpty() || !match.hasMatch() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + match.captured(1);
}
