/*
 * Copies a macro file between the macro store and a ".mc" file the user picks in a dialog, in
 * either direction. Both directions need the macro to exist in the store already. An import also
 * needs a safe name and a picked file that reads as an INI settings file whose config/total
 * converts to an integer. Each copy goes through FileReplace::copyOver, and a failed copy is
 * reported with the path that could not be written.
 */
#include "MacroTransfer.h"

#include "MacroName.h"
#include "MacroStore.h"
#include "common/Dialogs.h"
#include "common/FileReplace.h"
#include "common/MessageTexts.h"
#include "common/SaveFailure.h"

#include <QDir>
#include <QSettings>

void MacroTransfer::importInto(QWidget* parent, const MacroStore& store, const QString& name)
{
    // The name is checked before the dialog opens, so an unsafe name never shows one.
    if (!MacroName::isSafe(name))
        return;
    const QString source = Dialogs::getOpenFileName(
        parent, Dialogs::viewText("Open File"), Dialogs::desktopFolder(), Dialogs::viewText("Macro(*.mc)"));
    // An import replaces an existing macro; it never creates one.
    if (source.isEmpty() || !store.exists(name))
        return;
    // Only a settings file with a macro's count of actions replaces the macro.
    const QSettings file(source, QSettings::IniFormat);
    bool counted = false;
    // Only whether the text converts matters and the count itself is discarded: "0" passes, while
    // a missing key or "abc" fails.
    file.value(QStringLiteral("config/total")).toString().toInt(&counted);
    if (file.status() != QSettings::NoError || !counted) {
        Dialogs::warning(MessageTexts::text(MessageTexts::NotLoadedTitle),
                         MessageTexts::text(MessageTexts::NotAMacro) + QDir::toNativeSeparators(source));
        return;
    }
    // The import is written over the store's file for the name, so a failed copy is reported
    // against that file rather than the chosen source.
    if (!FileReplace::copyOver(source, MacroName::fileOf(name)))
        SaveFailure::report(MacroName::fileOf(name));
}

void MacroTransfer::exportFrom(QWidget* parent, const MacroStore& store, const QString& name)
{
    if (!store.exists(name))
        return;
    const QString target = Dialogs::getSaveFileName(
        parent, Dialogs::viewText("Save File"), Dialogs::desktopFolder(), Dialogs::viewText("Macro(*.mc)"));
    if (target.isEmpty())
        return;
    if (!FileReplace::copyOver(MacroName::fileOf(name), target))
        SaveFailure::report(target);
}
