#pragma once

// The real warning boxes and file dialogs behind Dialogs, for the window.
namespace WidgetDialogs {

void install();

} // namespace WidgetDialogs
