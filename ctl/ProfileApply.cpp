/*
 * Sends a stored profile to the mouse as nine named steps in a fixed order. Each step reads values
 * back through the bridge's get calls and passes them to the matching set call. After each step it
 * waits for the session's pool transfers to finish and takes the answered record. It then reports
 * the transfer count, the outcome and the elapsed microseconds. A failed step does not stop the
 * later ones.
 */
#include "ProfileApply.h"

#include "MouseSession.h"
#include "macro/MacroStore.h"
#include "macro/MacroUpload.h"
#include "settings/CommandBridge.h"
#include "settings/MouseValues.h"
#include "settings/ProfileStore.h"

#include <QElapsedTimer>
#include <array>

ProfileApply::ProfileApply(MouseSession& session, ProfileStore& profiles)
    : m_session(session), m_profiles(profiles)
{}

bool ProfileApply::run(const Progress& progress)
{
    const QStringList messages;
    CommandBridge bridge(m_profiles, messages);
    Hid_Thread& link = m_session.link();
    bridge.setHid(&link);
    // The store asks the link for the current device each time it needs it, rather than once here.
    const MacroStore macros([&link] { return link.currentDevice(); });
    MacroUpload upload(macros, messages);
    upload.setHid(&link);
    SettingsFile& profile = m_profiles.current();

    const auto sensorType = [&] { return bridge.getSensorType().toInt(); };
    const std::array<std::pair<const char*, std::function<void()>>, 9> steps{{
        {"key matrix",
         [&] {
             QVariantList matrix;
             // Sixteen keys with four values each give 64 entries; a missing or short entry is
             // filled with 0.
             for (int key = 0; key < 16; ++key) {
                 const QVariantList entry =
                     profile.value(QStringLiteral("keydefine_T6/%1").arg(key)).toList();
                 for (int i = 0; i < 4; ++i)
                     matrix << entry.value(i, 0);
             }
             bridge.ui_12H_SetKeyMatrix(matrix);
         }},
        {"scroll swap", [&] { bridge.setScrollPinSwap(bridge.getScrollPinSwap()); }},
        {"DPI values",
         [&] {
             const QVariantList values = bridge.ui_91H_GetDPISet();
             // The sensor type is read when this step runs, and it decides how dpiBytes encodes
             // the values.
             bridge.ui_11H_SetDPISet(bridge.ui_91H_SyncDPI(), MouseValues::dpiBytes(sensorType(), values),
                                     values);
         }},
        {"DPI stage",
         [&] { bridge.ui_0BH_SetCurrentDPIStage(uchar(bridge.ui_8BH_GetCurrentDPIStage().toInt())); }},
        {"report rate", [&] { bridge.ui_01H_SetReportRate(uchar(bridge.ui_81H_GetReportRate().toInt())); }},
        // Eight colour numbers where the logo LED works (black, 7, is sent as 8, as the
        // sensor page sends it), else eight colours.
        {"stage colours",
         [&] {
             // Without a working logo LED, mode 1 sends the eight stage colours unchanged.
             if (!bridge.chkIsLogoLedWork()) {
                 bridge.ui_10H_SetLED8StageColor(1, bridge.ui_90H_GetLED8StageColor(1));
                 return;
             }
             QVariantList ids = bridge.ui_90H_GetLED8StageColor(2);
             // For example, ids 1, 7, 3 become 1, 8, 3.
             for (QVariant& id : ids)
                 if (id.toUInt() == 7)
                     id = 8u;
             bridge.ui_10H_SetLED8StageColor(2, ids);
         }},
        {"lighting palette", [&] { bridge.ui_10H_SetLED8StageColor(0, bridge.ui_90H_GetLED8StageColor(0)); }},
        {"lighting effect",
         [&] {
             const QVariantList configs = bridge.ui_8DH_GetRGBLedEffect();
             // The stored effect is zero-based and the device's is one higher; when configs is
             // short, the defaults are effect 1, then 7 and 3.
             const int effect = configs.value(0, 0).toInt() + 1;
             const QVariantList bytes = MouseValues::lightingBytes(
                 bridge.getLedPower(), effect, configs.value(1, 7).toInt(), configs.value(2, 3).toInt());
             bridge.ui_0DH_SetRGBLedEffect(uchar(bytes[0].toInt()), uchar(bytes[1].toInt()),
                                           uchar(bytes[2].toInt()), configs);
         }},
        {"bound macros",
         [&] {
             for (const QString& file : macros.names())
                 upload.resendIfBound(file.chopped(4)); // without ".bin"
         }},
    }};

    bool allOk = true;
    for (const auto& [name, send] : steps) {
        QElapsedTimer clock;
        clock.start();
        // The count is taken before the step, so the difference is the number of transfers this
        // step ran.
        const int before = m_session.transfers();
        send();
        m_session.waitForTransfers();
        const bool ok = m_session.takeAllAnswered();
        // Once a step fails, the overall result stays false, but the later steps still run.
        allOk = allOk && ok;
        progress(
            {QString::fromLatin1(name), m_session.transfers() - before, ok, clock.nsecsElapsed() / 1000});
    }
    return allOk;
}
