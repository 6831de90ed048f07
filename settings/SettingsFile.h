#pragma once

#include "IniWriter.h"

#include <QMap>
#include <QString>
#include <QVariant>

// One INI settings file held in memory: read once when opened (through the settings
// class, so that values read exactly as it reads them), changed in memory, and written
// back only by save(), completely or not at all (FileReplace::write). A save that
// fails keeps the changes pending and leaves the file as it was.
class SettingsFile
{
public:
    explicit SettingsFile(QString path);

    const QString& fileName() const { return m_path; }

    QVariant value(const QString& key, const QVariant& fallback = QVariant()) const;
    bool contains(const QString& key) const { return m_values.contains(key); }
    void setValue(const QString& key, const QVariant& value);
    // The key, and every key below it as a group ("macro" removes "macro/0", ...).
    void remove(const QString& key);

    // Writes the file when something changed since it was read or last saved. False
    // when it could not be written; the changes then stay for the next save.
    bool save();
    bool hasChanges() const { return m_changed; }

private:
    QString m_path;
    QVariantMap m_values;
    bool m_changed = false;
};
