#pragma once

class ProfileStore;
class QWidget;

// Saving a profile slot to a ".pf" file of the user's choice and loading one into a
// slot. The exchanged file is the slot file itself, byte for byte.
namespace ProfileTransfer {

void saveProfile(QWidget* parent, ProfileStore& profiles, int profile);
void loadProfile(QWidget* parent, ProfileStore& profiles, int profile);

} // namespace ProfileTransfer
