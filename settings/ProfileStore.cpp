/*
 * Keeps one SettingsFile per profile slot, indexed by slot number, along with the index of the
 * current slot, and reads the default profile's pages on request. The constructor opens all slots,
 * and save writes them back; the destructor also calls save. replaceSlot copies a file over a
 * slot's file and then opens a fresh SettingsFile for that slot.
 */
#include "ProfileStore.h"

#include "common/FileReplace.h"
#include "common/Paths.h"
#include "common/SaveFailure.h"

#include <QFileInfo>
#include <QSettings>

namespace {

std::unique_ptr<SettingsFile> open(const QString& file)
{
    return std::make_unique<SettingsFile>(file);
}

// The elements of a list key; a missing key (or one that is not a list) adds nothing.
void appendElements(QVariantList& to, const QSettings& from, const QString& key)
{
    to.append(from.value(key).toList());
}

} // namespace

ProfileStore::ProfileStore()
{
    for (int slot = 0; slot < kSlots; ++slot)
        m_slots.push_back(open(Paths::profile(slot)));
}

ProfileStore::~ProfileStore()
{
    save();
}

bool ProfileStore::save()
{
    bool saved = true;
    // save() is called before the &&, so every slot is still written even after one of them has
    // failed.
    for (const auto& slot : m_slots)
        saved = slot->save() && saved;
    return saved;
}

bool ProfileStore::select(int profile)
{
    if (profile == m_current || !isSlot(profile))
        return false;
    m_current = profile;
    return true;
}

bool ProfileStore::replaceSlot(int slot, const QString& source)
{
    if (!isSlot(slot))
        return false;
    const QString file = m_slots[slot]->fileName();
    // Changes not yet written are the old profile's; the new file replaces them.
    const bool copied = FileReplace::copyOver(source, file);
    // A failed copy is reported only when the source is readable; an unreadable source fails
    // without any report.
    if (!copied && QFileInfo(source).isReadable())
        SaveFailure::report(file);
    // Assigning the new object destroys the old SettingsFile, so any reference taken earlier
    // through slot() or current() for this slot no longer refers to a live object.
    if (copied)
        m_slots[slot] = open(file);
    return copied;
}

bool ProfileStore::resetProfile(int slot)
{
    return replaceSlot(slot, QString::fromLatin1(Paths::kDefaultProfile));
}

QVariantList ProfileStore::loadDefaultProfile(uchar uiPageId)
{
    const QSettings defaults(QString::fromLatin1(Paths::kDefaultProfile), QSettings::IniFormat);
    QVariantList list;
    // Page ids other than 0, 2 and 3 give an empty list. On page 3, each single-value key falls
    // back to the default written beside it when pD.bin lacks that key, while a missing list key
    // adds nothing.
    switch (uiPageId) {
    case 0:
        for (int k = 0; k < 16; ++k)
            appendElements(list, defaults, QStringLiteral("keydefine_T6/") + QString::number(k));
        break;
    case 2:
        appendElements(list, defaults, QStringLiteral("color_T6/type0"));
        appendElements(list, defaults, QStringLiteral("color_T6/ledEffect"));
        break;
    case 3:
        list.append(defaults.value(QStringLiteral("sensor/reportRate_T6"), 2).toInt());
        list.append(defaults.value(QStringLiteral("sensor/cursorSpeed_T6"), 5).toInt());
        list.append(defaults.value(QStringLiteral("sensor/verticalScrollLines_T6"), 2).toInt());
        list.append(defaults.value(QStringLiteral("sensor/doubleClickSpeed_T6"), 5).toInt());
        appendElements(list, defaults, QStringLiteral("sensor/dpi_T6"));
        list.append(defaults.value(QStringLiteral("sensor/stage_T6"), 2).toInt());
        appendElements(list, defaults, QStringLiteral("color_T6/type1"));
        appendElements(list, defaults, QStringLiteral("color_T6/type2"));
        break;
    default:
        break;
    }
    return list;
}
