#pragma once

#include <QStringList>
#include <QVariantList>
#include <functional>

// The macro files, one per macro: ./modules/macro/ + name + .bin, holding the action
// strings (group macro) and the binding (config/index, config/repeat, config/did).
// The files are the only copy; every call opens, works and closes. A name that is not
// a safe file name (see MacroName) is refused by every call, which then returns its
// failure value and touches nothing.
class MacroStore
{
public:
    // Actions are a value followed by one of these 10-character tags.
    static constexpr const char* kDownTag = "    [Down]";
    static constexpr const char* kUpTag = "      [Up]";
    static constexpr const char* kDelayTag = "   [Delay]";

    // currentDevice: the device index bindings are made for (0 keyboard, 1 mouse).
    explicit MacroStore(std::function<uint()> currentDevice);

    // A new empty macro under the first free name "Macro. 001", "Macro. 002", ...;
    // the empty string when it cannot be created.
    QString create() const;
    bool remove(const QString& name) const;
    // File names in the folder, suffix included, sorted ignoring case.
    QStringList names() const;
    bool save(const QString& name, const QStringList& macros) const;
    QStringList load(const QString& name) const;
    // [index, repeat]; [-1, repeat] when bound while another device was current.
    QVariantList loadConfig(const QString& name) const;
    bool setConfig(const QString& name, const QVariantList& config) const;
    bool rename(const QString& oldName, const QString& newName) const;

    bool exists(const QString& name) const;
    int index(const QString& name) const;
    uint repeat(const QString& name) const;

private:
    std::function<uint()> m_currentDevice;
};
