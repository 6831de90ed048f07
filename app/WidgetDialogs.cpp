#include "WidgetDialogs.h"

#include "common/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

void WidgetDialogs::install()
{
    Dialogs::setPlatform(
        [](const Dialogs::Warning& box) {
            return Dialogs::Button(QMessageBox::warning(nullptr, box.title, box.text,
                                                        QMessageBox::StandardButtons(box.buttons),
                                                        QMessageBox::StandardButton(box.defaultButton)));
        },
        [](QWidget* parent, const Dialogs::FileRequest& request) {
            return request.save
                       ? QFileDialog::getSaveFileName(parent, request.caption, request.folder, request.filter)
                       : QFileDialog::getOpenFileName(parent, request.caption, request.folder,
                                                      request.filter);
        });
}
