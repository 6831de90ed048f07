#include "ProfileTransfer.h"

#include "ProfileStore.h"
#include "common/Dialogs.h"
#include "common/FileReplace.h"
#include "common/MessageTexts.h"
#include "common/Paths.h"
#include "common/SaveFailure.h"

#include <QDir>
#include <QSettings>

void ProfileTransfer::saveProfile(QWidget* parent, ProfileStore& profiles, int profile)
{
    if (!ProfileStore::isSlot(profile))
        return;
    const QString target = Dialogs::getSaveFileName(
        parent, Dialogs::viewText("Save File"), Dialogs::desktopFolder(), Dialogs::viewText("Profile(*.pf)"));
    if (target.isEmpty())
        return;
    // What the slot holds, including changes not yet written back.
    if (!profiles.slot(profile).save())
        return;
    if (!FileReplace::copyOver(Paths::profile(profile), target))
        SaveFailure::report(target);
}

void ProfileTransfer::loadProfile(QWidget* parent, ProfileStore& profiles, int profile)
{
    if (!ProfileStore::isSlot(profile))
        return;
    const QString source = Dialogs::getOpenFileName(
        parent, Dialogs::viewText("Open File"), Dialogs::desktopFolder(), Dialogs::viewText("Profile(*.pf)"));
    if (source.isEmpty())
        return;
    // Only a settings file holding a profile's own groups replaces the slot: anything
    // else would leave the user with no profile.
    const QSettings file(source, QSettings::IniFormat);
    const QStringList groups = file.childGroups();
    const bool isProfile =
        file.status() == QSettings::NoError && groups.contains(QStringLiteral("keydefine_T6")) &&
        groups.contains(QStringLiteral("sensor")) && groups.contains(QStringLiteral("color_T6"));
    if (!isProfile) {
        Dialogs::warning(MessageTexts::text(MessageTexts::NotLoadedTitle),
                         MessageTexts::text(MessageTexts::NotAProfile) + QDir::toNativeSeparators(source));
        return;
    }
    profiles.replaceSlot(profile, source);
}
