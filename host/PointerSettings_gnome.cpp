// Pointer settings on GNOME: org.gnome.desktop.peripherals.mouse through GSettings.
// GNOME keeps speed as -1 .. 1 and has no wheel scroll lines.

#include "PointerSettings.h"

// glib's headers use "signals" as a name, which Qt defines as a keyword.
#undef signals
#include <gio/gio.h>

namespace {

constexpr const char* kSchema = "org.gnome.desktop.peripherals.mouse";

class GnomePointerSettings final : public PointerSettings
{
public:
    // Built only by createGnomePointerSettings, which first makes sure the schema is installed,
    // because g_settings_new aborts on a missing schema.
    GnomePointerSettings() : m_settings(g_settings_new(kSchema)) {}
    ~GnomePointerSettings() override
    {
        // Flushes pending writes before releasing the settings object.
        g_settings_sync();
        g_object_unref(m_settings);
    }

    bool setMouseSpeed(int speed) override
    {
        // 1 .. 20 onto -0.9 .. 1.0; 10, the Windows default, is GNOME's 0.
        return done(g_settings_set_double(m_settings, "speed", (speed - 10) / 10.0));
    }
    bool setWheelScrollLines(int) override { return false; }
    bool setDoubleClickTime(int milliseconds) override
    {
        return done(g_settings_set_int(m_settings, "double-click", milliseconds));
    }
    bool acceleration(bool& on) override
    {
        gchar* profile = g_settings_get_string(m_settings, "accel-profile");
        // Every profile other than "flat" counts as on, including "default". g_strcmp0 accepts a
        // null string, and the read cannot fail, so the method always reports success.
        on = g_strcmp0(profile, "flat") != 0;
        g_free(profile);
        return true;
    }
    bool setAcceleration(bool on) override
    {
        // Switching on writes "adaptive" rather than restoring whichever non-flat profile was
        // there before.
        return done(g_settings_set_string(m_settings, "accel-profile", on ? "adaptive" : "flat"));
    }
    bool supportsMouseSpeed() const override { return true; }
    bool supportsWheelScrollLines() const override { return false; }
    bool supportsDoubleClickTime() const override { return true; }
    QString desktopName() const override { return QStringLiteral("GNOME"); }

private:
    // Blocks until the write has reached the backend, then passes on whether GSettings took it; a
    // key that is not writable gives false.
    static bool done(gboolean written)
    {
        g_settings_sync();
        return written;
    }

    GSettings* m_settings;
};

} // namespace

std::unique_ptr<PointerSettings> createGnomePointerSettings()
{
    // The default source is null when no schemas are installed at all.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    // TRUE also searches parent sources. The schema is released at once because only its presence
    // matters.
    GSettingsSchema* schema = source ? g_settings_schema_source_lookup(source, kSchema, TRUE) : nullptr;
    if (!schema)
        return nullptr;
    g_settings_schema_unref(schema);
    return std::make_unique<GnomePointerSettings>();
}
