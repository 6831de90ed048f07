#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every message box and file dialog of the program goes through here, so that the
// libraries need no GUI (the command-line tool links them without one), and tests (and
// the offscreen screenshot run, where nobody could close a modal box) can answer them
// without showing anything. The window installs the real boxes and dialogs
// (WidgetDialogs); without them a warning goes to standard error and is answered with
// its default button, and a file dialog is cancelled.
namespace Dialogs {

// The buttons of a warning box, with the values of the widget toolkit's.
enum Button : int
{
    NoButton = 0x00000000,
    Ok = 0x00000400,
    Cancel = 0x00400000
};
using Buttons = int; // Button values or-ed

// A warning box without parent; the button the user chose.
Button warning(const QString& title, const QString& text, Buttons buttons = Ok,
               Button defaultButton = NoButton);

struct Warning
{
    QString title;
    QString text;
    Buttons buttons;
    Button defaultButton;
};
using WarningHandler = std::function<Button(const Warning&)>;

// Replaces the boxes by handler until it is reset with an empty one (tests).
void setWarningHandler(WarningHandler handler);

// A text of the view's dialogs, through the translation of the view's context.
QString viewText(const char* text);
// Where the file dialogs for profiles and macros start: the desktop folder, or the
// home folder when there is no desktop folder.
QString desktopFolder();
// The folder of that kind, or the home folder when it does not exist.
QString existingFolder(int standardLocation);

// name with the extension of filter ("Profile(*.pf)": ".pf") added when it has none,
// as the save dialogs of other systems do.
QString withFilterExtension(const QString& name, const QString& filter);

// The platform's modal file dialogs; an empty name when the user cancels. A saved
// name has the filter's extension.
QString getOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);
QString getSaveFileName(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter);

struct FileRequest
{
    bool save; // save dialog, else open dialog
    QString caption;
    QString folder;
    QString filter;
};
using FileHandler = std::function<QString(const FileRequest&)>;

// Replaces the file dialogs by handler until it is reset with an empty one (tests).
void setFileHandler(FileHandler handler);

// Whether warnings reach a person (a platform or a handler is set) rather than stderr.
bool showsBoxes();

// What shows the boxes and dialogs when no handler above is set: the window's real ones.
void setPlatform(WarningHandler warnings, std::function<QString(QWidget* parent, const FileRequest&)> files);

} // namespace Dialogs
