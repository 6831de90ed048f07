#include "ProfileTransfer.h"

#include "ProfileStore.h"
#include "common/Dialogs.h"
#include "common/FileReplace.h"
#include "common/Paths.h"
#include "common/SaveFailure.h"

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
    profiles.replaceSlot(profile, source);
}
