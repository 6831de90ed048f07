/*
 * Saves a profile slot to a file the user picks and loads such a file back into a slot, with the
 * two dialog entry points wrapping exportTo and importFrom. Export first calls save() on the slot
 * so the slot file on disk is current, then copies that file over the target. Import accepts the
 * source only after isProfileFile, then lets profiles.replaceSlot put it in place. Each entry
 * point returns at once for a profile number that ProfileStore::isSlot rejects.
 */
#include "ProfileTransfer.h"

#include "ProfileStore.h"
#include "common/Dialogs.h"
#include "common/FileReplace.h"
#include "common/MessageTexts.h"
#include "common/Paths.h"
#include "common/SaveFailure.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

void ProfileTransfer::saveProfile(QWidget* parent, ProfileStore& profiles, int profile)
{
    if (!ProfileStore::isSlot(profile))
        return;
    const QString target = Dialogs::getSaveFileName(
        parent, Dialogs::viewText("Save File"), Dialogs::desktopFolder(), Dialogs::viewText("Profile(*.pf)"));
    if (!target.isEmpty())
        exportTo(profiles, profile, target);
}

bool ProfileTransfer::exportTo(ProfileStore& profiles, int profile, const QString& target)
{
    // What the slot holds, including changes not yet written back.
    if (!ProfileStore::isSlot(profile) || !profiles.slot(profile).save())
        return false;
    // Copies from the slot's own path, so the saved file matches the slot file exactly; a failed
    // copy is reported with the target's name.
    if (FileReplace::copyOver(Paths::profile(profile), target))
        return true;
    SaveFailure::report(target);
    return false;
}

bool ProfileTransfer::isProfileFile(const QString& file)
{
    const QSettings settings(file, QSettings::IniFormat);
    const QStringList groups = settings.childGroups();
    // isFile rules out missing paths and folders, and a file lacking any one of the three groups
    // is refused: one holding only "sensor" and "color_T6" fails.
    return QFileInfo(file).isFile() && QFileInfo(file).isReadable() && settings.status() == QSettings::NoError &&
           groups.contains(QStringLiteral("keydefine_T6")) && groups.contains(QStringLiteral("sensor")) &&
           groups.contains(QStringLiteral("color_T6"));
}

ProfileTransfer::Import ProfileTransfer::importFrom(ProfileStore& profiles, int profile, const QString& source)
{
    // Only a settings file holding a profile's own groups replaces the slot: anything
    // else would leave the user with no profile.
    if (!ProfileStore::isSlot(profile) || !isProfileFile(source))
        return Import::NotAProfile;
    // The store's result decides between Done and Failed; the check above has already passed.
    return profiles.replaceSlot(profile, source) ? Import::Done : Import::Failed;
}

void ProfileTransfer::loadProfile(QWidget* parent, ProfileStore& profiles, int profile)
{
    if (!ProfileStore::isSlot(profile))
        return;
    const QString source = Dialogs::getOpenFileName(
        parent, Dialogs::viewText("Open File"), Dialogs::desktopFolder(), Dialogs::viewText("Profile(*.pf)"));
    if (source.isEmpty())
        return;
    // Only a refused file is warned about here; Failed and Done show nothing from this function.
    if (importFrom(profiles, profile, source) == Import::NotAProfile)
        Dialogs::warning(MessageTexts::text(MessageTexts::NotLoadedTitle),
                         MessageTexts::text(MessageTexts::NotAProfile) + QDir::toNativeSeparators(source));
}
