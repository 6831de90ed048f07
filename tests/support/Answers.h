#pragma once

#include "common/Dialogs.h"

#include <QList>

// Answers every warning box with its default (or Ok) and keeps what it was asked.
struct Answers
{
    Answers(Dialogs::Button answer = Dialogs::Ok)
    {
        Dialogs::setWarningHandler([this, answer](const Dialogs::Warning& w) {
            warnings.append(w);
            return answer;
        });
    }
    ~Answers() { Dialogs::setWarningHandler({}); }
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

    QList<Dialogs::Warning> warnings;
};
