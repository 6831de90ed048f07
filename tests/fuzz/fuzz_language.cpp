// The language file loader and its checksum on a file of any bytes.
#include "FuzzInput.h"
#include "settings/LanguageFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzInput input;
    input.write(QStringLiteral("modules/i18n/lang_031000.ini"), data, size);
    const LanguageFiles::GlobalStrings strings = LanguageFiles::globalStrings(QStringLiteral("031000"));
    const QStringList names = LanguageFiles::productLayoutStrings(QStringLiteral("031000"));
    (void)strings;
    (void)names;
    return 0;
}
