/*
 * Builds the device's macro byte stream from action strings. The last ten characters of each
 * action are its tag and the rest is its value. Key actions add two bytes, and waits take the form
 * chosen by deviceIndex. A mouse wait may rewrite the wait bits of the key event before it instead
 * of adding bytes.
 */
#include "MacroEncoder.h"

#include "MacroStore.h"
#include "settings/KeyNames.h"

#include <algorithm>

namespace {

constexpr int kTagLength = 10;

// Keeps only the low 16 bits, high byte first; a keyboard wait of 700000 ms gives 70000 units,
// which does not fit.
void appendWord(QList<uchar>& stream, qint64 value)
{
    stream.append(uchar((value >> 8) & 0xFF));
    stream.append(uchar(value & 0xFF));
}

void appendMouseWait(QList<uchar>& stream, qint64 ms, bool foldable)
{
    // Rewrites the press/release byte of the last two-byte key event. Bit 7 is kept, and rounded
    // 10 ms units go in bits 0-6: 25 ms gives 3, 3 ms counts as 10 ms and gives 1, 1270 ms gives
    // 127.
    if (foldable && ms <= 1270) {
        uchar& event = stream[stream.size() - 2];
        event = uchar((event & 0x80) | ((std::max<qint64>(ms, 10) + 5) / 10 & 0x7F));
    } else if (ms >= 1271 && ms <= 5100) {
        // 1271 ms gives 64 and 5100 ms gives 255, so the value always fits one byte.
        stream.append(uchar((ms + 10) / 20));
        stream.append(0x01);
    } else {
        // Handles waits above 5100 ms and non-foldable waits up to 1270 ms: 6000 ms gives 300,
        // written as 00 01 01 2C.
        stream.append(0x00);
        stream.append(0x01);
        appendWord(stream, (std::max<qint64>(ms, 20) + 10) / 20);
    }
}

} // namespace

QList<uchar> MacroEncoder::encode(const QStringList& macros, uint deviceIndex)
{
    const QString down = QLatin1String(MacroStore::kDownTag);
    const QString up = QLatin1String(MacroStore::kUpTag);
    const QString delay = QLatin1String(MacroStore::kDelayTag);

    QList<uchar> stream{0x00, 0x01};
    for (qsizetype i = 0; i < macros.size(); ++i) {
        const QString& action = macros[i];
        const QString tag = action.right(kTagLength);
        // A string shorter than ten characters gives an empty value and uses its whole text as the
        // tag, which then matches no tag.
        const QString value = action.left(std::max<qsizetype>(0, action.size() - kTagLength));
        if (tag == down || tag == up) {
            const uchar code = KeyNames::code(value);
            // Code 0 stands for a key name that KeyNames does not know.
            if (code == 0)
                continue;
            stream.append(tag == down ? 0x01 : 0x81);
            stream.append(code);
        } else if (tag == delay) {
            bool isNumber = false;
            const qint64 ms = value.toInt(&isNumber);
            if (!isNumber || ms == 0)
                continue;
            if (deviceIndex == 0) {
                stream.append(0x7F);
                stream.append(0x00);
                // Integer division truncates: 25 ms becomes 2 units.
                appendWord(stream, ms / 10);
            } else if (deviceIndex == 1) {
                // Whether the action before is a wait is read from its tag, whether or
                // not that action produced bytes.
                const bool afterWait = i > 0 && macros[i - 1].right(kTagLength) == delay;
                appendMouseWait(stream, ms, i > 0 && !afterWait);
            }
        }
    }
    stream.append(0x00);
    stream.append(0x00);
    return stream;
}
