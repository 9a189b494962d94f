#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

// A tone that playTone() started began to play, stopped, or could not be played (error set).
struct SipToneEvent
{
    int toneId = 0;
    bool playing = false;
    QString error;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipToneEvent)
