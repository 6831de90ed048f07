/*
 * Loads every key of an INI file into a map when constructed, and serves reads and writes from
 * that map. setValue, and any removal that matches, mark it changed. save writes the whole map
 * through IniWriter only when marked, and clears the mark only after the write succeeds.
 */
#include "SettingsFile.h"

#include "common/FileReplace.h"
#include "common/SaveFailure.h"

#include <QSettings>

SettingsFile::SettingsFile(QString path) : m_path(std::move(path))
{
    const QSettings file(m_path, QSettings::IniFormat);
    for (const QString& key : file.allKeys())
        m_values.insert(key, file.value(key));
}

QVariant SettingsFile::value(const QString& key, const QVariant& fallback) const
{
    const auto it = m_values.constFind(key);
    return it == m_values.cend() ? fallback : *it;
}

void SettingsFile::setValue(const QString& key, const QVariant& value)
{
    m_values.insert(key, value);
    m_changed = true;
}

void SettingsFile::remove(const QString& key)
{
    // The slash keeps a removal of "macro" from also taking "macros".
    const QString group = key + QLatin1Char('/');
    for (auto it = m_values.begin(); it != m_values.end();) {
        if (it.key() == key || it.key().startsWith(group)) {
            // erase returns the next entry, so the iterator moves on only in the else branch.
            it = m_values.erase(it);
            m_changed = true;
        } else {
            ++it;
        }
    }
}

bool SettingsFile::save()
{
    if (!m_changed)
        return true;
    if (!FileReplace::write(m_path, IniWriter::encode(m_values))) {
        SaveFailure::report(m_path);
        return false;
    }
    m_changed = false;
    return true;
}
