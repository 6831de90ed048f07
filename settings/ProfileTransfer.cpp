#include "ProfileTransfer.h"

#include "ProfileStore.h"
#include "common/Dialogs.h"
#include "common/FileReplace.h"
#include "common/Paths.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("myQQuickView", text);
}

QString desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

} // namespace

void ProfileTransfer::saveProfile(QWidget* parent, ProfileStore& profiles, int profile)
{
    if (!ProfileStore::isSlot(profile))
        return;
    const QString target = Dialogs::getSaveFileName(parent, tr("Save File"), desktop(), tr("Profile(*.pf)"));
    if (target.isEmpty())
        return;
    // What the slot holds, including changes not yet written back.
    profiles.slot(profile).sync();
    FileReplace::copyOver(Paths::profile(profile), target);
}

void ProfileTransfer::loadProfile(QWidget* parent, ProfileStore& profiles, int profile)
{
    if (!ProfileStore::isSlot(profile))
        return;
    const QString source = Dialogs::getOpenFileName(parent, tr("Open File"), desktop(), tr("Profile(*.pf)"));
    if (source.isEmpty())
        return;
    profiles.replaceSlot(profile, source);
}
