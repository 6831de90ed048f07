// The macro file reader and the macro encoder: a macro file of any bytes, and action
// strings of any bytes.
#include "FuzzInput.h"
#include "macro/MacroEncoder.h"
#include "macro/MacroStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInput input;
    input.write(QStringLiteral("modules/macro/Fuzz.bin"), data, size);
    const MacroStore store([] { return 1u; });
    const QStringList actions = store.load(QStringLiteral("Fuzz"));
    (void)store.loadConfig(QStringLiteral("Fuzz"));
    (void)store.index(QStringLiteral("Fuzz"));
    (void)store.repeat(QStringLiteral("Fuzz"));
    for (uint device : {0u, 1u})
        (void)MacroEncoder::encode(actions, device);

    // The same bytes as action strings, one per line.
    const QStringList raw =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    for (uint device : {0u, 1u, 2u})
        (void)MacroEncoder::encode(raw, device);
    return 0;
}
