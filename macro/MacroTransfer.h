#pragma once

class MacroStore;
class QString;
class QWidget;

// Copying a macro file out to a ".mc" file of the user's choice, and such a file over
// an existing macro. The file travels whole, binding included.
namespace MacroTransfer {

void importInto(QWidget* parent, const MacroStore& store, const QString& name);
void exportFrom(QWidget* parent, const MacroStore& store, const QString& name);

} // namespace MacroTransfer
