/*
 * Routes each warning and file request to the first of two installed answers: the handler from
 * setWarningHandler or setFileHandler, then the platform's from setPlatform. Without either, it
 * answers from the arguments alone. The four handlers live in file-level statics, so a set call
 * changes every later call in the process, and setting an empty function clears that slot. A save
 * name passes through withFilterExtension whichever source gave it.
 */
#include "Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>

namespace {

// Set through setWarningHandler and setFileHandler; when set, each takes precedence over its
// platform counterpart below.
Dialogs::WarningHandler s_warningHandler;
Dialogs::FileHandler s_fileHandler;
// Installed by setPlatform and consulted only while the matching handler above is empty.
Dialogs::WarningHandler s_platformWarnings;
std::function<QString(QWidget*, const Dialogs::FileRequest&)> s_platformFiles;

} // namespace

Dialogs::Button Dialogs::warning(const QString& title, const QString& text, Buttons buttons,
                                 Button defaultButton)
{
    const Warning box{title, text, buttons, defaultButton};
    if (s_warningHandler)
        return s_warningHandler(box);
    if (s_platformWarnings)
        return s_platformWarnings(box);
    // With no box at all, stderr gets one line: the title, a colon and the text, or the text alone
    // when the title is empty.
    std::fprintf(stderr, "%s\n", qPrintable(title.isEmpty() ? text : title + QLatin1String(": ") + text));
    if (defaultButton != NoButton)
        return defaultButton;
    // With no default given, the answer is Ok when buttons has it, else Cancel, else NoButton; for
    // example, Ok | Cancel gives Ok.
    return (buttons & Ok) ? Ok : (buttons & Cancel) ? Cancel : NoButton;
}

bool Dialogs::showsBoxes()
{
    // Only the warning side counts: a file handler or platform file dialogs alone leave this
    // false.
    return s_warningHandler || s_platformWarnings;
}

void Dialogs::setPlatform(WarningHandler warnings, std::function<QString(QWidget*, const FileRequest&)> files)
{
    s_platformWarnings = std::move(warnings);
    s_platformFiles = std::move(files);
}

void Dialogs::setWarningHandler(WarningHandler handler)
{
    s_warningHandler = std::move(handler);
}

QString Dialogs::getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter)
{
    const FileRequest request{false, caption, folder, filter};
    if (s_fileHandler)
        return s_fileHandler(request);
    return s_platformFiles ? s_platformFiles(parent, request) : QString();
}

QString Dialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter)
{
    const FileRequest request{true, caption, folder, filter};
    const QString name = s_fileHandler     ? s_fileHandler(request)
                         : s_platformFiles ? s_platformFiles(parent, request)
                                           : QString();
    // A cancelled dialog's empty name comes back unchanged, because withFilterExtension leaves
    // empty names alone.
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
    // An empty location, or one that is not an existing folder, gives the home folder instead.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString Dialogs::withFilterExtension(const QString& name, const QString& filter)
{
    // Only the first match in filter counts: "Profile(*.pf);;All (*.*)" gives ".pf", and "*.*"
    // gives no match because the dot must be followed by a letter or digit.
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    // A name with any suffix keeps it, even a different one: "a.txt" with filter "*.pf" stays
    // "a.txt".
    if (name.isEmpty() || !match.hasMatch() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + match.captured(1);
}
