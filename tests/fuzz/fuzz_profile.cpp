// Profile values of any bytes, read by the bridge's getters as the pages read them.
#include "FuzzInput.h"
#include "common/Paths.h"
#include "settings/CommandBridge.h"
#include "settings/ProfileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInput input;
    // One store and bridge for the whole run; only the current slot is read again for
    // each input, as a profile LOAD does. Reading all ten slots per input spent most of
    // the run on the nine empty ones.
    static ProfileStore profiles;
    static const QStringList messages;
    static CommandBridge bridge(profiles, messages);
    input.write(Paths::profile(0), data, size);
    profiles.slot(0) = SettingsFile(Paths::profile(0));
    (void)bridge.ui_81H_GetReportRate();
    (void)bridge.ui_8BH_GetCurrentDPIStage();
    (void)bridge.ui_91H_GetDPISet();
    (void)bridge.ui_91H_SyncDPI();
    (void)bridge.ui_8DH_GetRGBLedEffect();
    (void)bridge.getLedPower();
    for (uchar type = 0; type < 3; ++type)
        (void)bridge.ui_90H_GetLED8StageColor(type);
    (void)bridge.ui_92H_GetKeyMatrix();
    for (int key = 0; key < 16; ++key)
        (void)bridge.getKeydefine(key);
    (void)bridge.getScrollPinSwap();
    (void)bridge.getCursorSpeed();
    (void)bridge.getVerticalScrollLines();
    (void)bridge.getDoubleClickSpeed();
    for (uchar index = 0; index < 5; ++index) {
        (void)bridge.ui_92H_GetUserPicture(index);
        (void)bridge.ui_94H_GetColor(index);
    }
    return 0;
}
