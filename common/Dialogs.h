#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

// Every message box and file dialog of the program goes through here, so that tests
// (and the offscreen screenshot run, where nobody could close a modal box) can answer
// them without showing anything.
namespace Dialogs {

// QMessageBox::warning without parent.
QMessageBox::StandardButton warning(const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

struct Warning
{
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};
using WarningHandler = std::function<QMessageBox::StandardButton(const Warning&)>;

// Replaces the boxes by handler until it is reset with an empty one.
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

// Replaces the file dialogs by handler until it is reset with an empty one.
void setFileHandler(FileHandler handler);

} // namespace Dialogs
