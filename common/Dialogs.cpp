#include "Dialogs.h"

namespace {

Dialogs::WarningHandler s_warningHandler;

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
