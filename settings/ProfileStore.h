#pragma once

#include "SettingsFile.h"

#include <QVariantList>
#include <memory>
#include <vector>

// The ten profile slots (./modules/setting/p1.bin .. p10.bin), the current slot, and
// the read-only default profile pD.bin.
class ProfileStore
{
public:
    static constexpr int kSlots = 10;

    ProfileStore();
    ~ProfileStore();

    SettingsFile& current() { return *m_slots[m_current]; }
    SettingsFile& slot(int slot) { return *m_slots[slot]; }
    int currentProfile() const { return m_current; }
    static bool isSlot(int profile) { return profile >= 0 && profile < kSlots; }

    // Makes profile current; false when it already was (or is not a slot).
    bool select(int profile);

    // Puts a copy of source in the slot's place and reads it into the slot. When the
    // copy fails the slot keeps its file and the user is told. The current slot stays
    // current, so its readers see the new file at once.
    bool replaceSlot(int slot, const QString& source);
    bool resetProfile(int slot);

    // The defaults of one page from pD.bin: 0 keys (64), 2 lighting (27), 3 sensor (45).
    static QVariantList loadDefaultProfile(uchar uiPageId);

    // Writes every slot's pending changes to its file; false when one could not be.
    bool save();

private:
    std::vector<std::unique_ptr<SettingsFile>> m_slots;
    int m_current = 0;
};
