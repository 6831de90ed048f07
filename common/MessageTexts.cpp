/*
 * Holds the message list passed to set() and answers each Text by its index in that list. When the
 * list is too short or the entry is empty, a built-in English text is used instead.
 */
#include "MessageTexts.h"

namespace {

QStringList s_messages;

QString fallback(MessageTexts::Text which)
{
    switch (which) {
    case MessageTexts::SaveFailedTitle:
        return QStringLiteral("Cannot save the settings");
    case MessageTexts::SaveFailedText:
        return QStringLiteral("The settings could not be saved to: ");
    case MessageTexts::NotLoadedTitle:
        return QStringLiteral("Cannot load the file");
    case MessageTexts::NotAProfile:
        return QStringLiteral("This file does not hold a profile: ");
    case MessageTexts::NotAMacro:
        return QStringLiteral("This file does not hold a macro: ");
    }
    return {};
}

} // namespace

void MessageTexts::set(const QStringList& messages)
{
    s_messages = messages;
}

QString MessageTexts::text(Text which)
{
    const QString text = s_messages.value(which);
    // value() gives an empty string for an index past the end, so a short list and an empty entry
    // both take the fallback.
    return text.isEmpty() ? fallback(which) : text;
}
