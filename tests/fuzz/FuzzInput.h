#pragma once

#include "common/FileReplace.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// The fuzzers give their bytes to readers that take files: each input is written to a
// file (on a tmpfs where there is one), marked replaced so that the settings class's
// cache never serves the previous input.
class FuzzInput
{
public:
    // A data root (modules/...) made the working directory, as the program has.
    FuzzInput()
        : m_dir(QDir(QStringLiteral("/dev/shm")).exists()
                    ? QStringLiteral("/dev/shm/t6fuzz-XXXXXX")
                    : QDir::tempPath() + QStringLiteral("/t6fuzz-XXXXXX"))
    {
        for (const char* folder : {"modules/setting", "modules/i18n", "modules/macro"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
        QDir::setCurrent(m_dir.path());
    }

    void write(const QString& relative, const uint8_t* data, size_t size) const
    {
        QFile file(relative);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(reinterpret_cast<const char*>(data), qint64(size));
        file.close();
        FileReplace::markReplaced(relative);
    }

private:
    QTemporaryDir m_dir;
};
