#pragma once

class ProfileStore;
class QString;
class QWidget;

// Saving a profile slot to a ".pf" file of the user's choice and loading one into a
// slot. The exchanged file is the slot file itself, byte for byte.
namespace ProfileTransfer {

// Through the file dialogs, telling the user of a refused file or a failed copy.
void saveProfile(QWidget* parent, ProfileStore& profiles, int profile);
void loadProfile(QWidget* parent, ProfileStore& profiles, int profile);

// Whether file is a readable settings file holding a profile's own groups.
bool isProfileFile(const QString& file);
// The slot (with its changes not yet written) copied to target; false when either
// could not be written.
bool exportTo(ProfileStore& profiles, int profile, const QString& target);
// source copied over the slot when it is a profile file; the slot stays as it was
// otherwise.
enum class Import
{
    Done,
    NotAProfile,
    Failed
};
Import importFrom(ProfileStore& profiles, int profile, const QString& source);

} // namespace ProfileTransfer
