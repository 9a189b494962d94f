#pragma once

#include "engine/ToneDescription.h"
#include "sipstack/SipToneEvent.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace qv {

class SipStack;

// The softphone's call-progress tones on the local speaker: ringback while an outgoing call rings,
// busy when a call fails, call waiting. Each tone is described per locale ("de_DE", the default,
// is the only one with tables), rendered once into a WAV file in the tone directory and played
// looped by the SIP stack's local player. The busy tone stops by itself after four seconds.
class ZkTonePlayer : public QObject
{
    Q_OBJECT

public:
    enum class Tone {
        Ringback,
        Busy,
        CallWaiting,
    };

    ZkTonePlayer(SipStack* stack, const QString& toneDirectory, QObject* parent = nullptr);
    ~ZkTonePlayer() override;

    // Renders the tones of the current locale. Before it succeeded the player plays nothing.
    bool init();
    bool isInitialised() const { return m_initialised; }
    // Sets the locale key; a locale without tables plays nothing.
    void setLocale(const QString& locale);
    QString locale() const { return m_locale; }
    // A tone plays (the stack confirmed it and it was not stopped since).
    bool isPlaying() const { return m_playing; }

    void setBusyDuration(int milliseconds);
    int busyDuration() const { return m_busyTimer.interval(); }

    static ToneDescriptionList tones(const QString& locale, Tone tone);

public Q_SLOTS:
    void playRingback();
    void playBusy();
    void playCallWaiting();
    void stop();
    // After the sound devices changed: plays the current tone again on the current output device.
    void restartAudioTransmit();

Q_SIGNALS:
    void started();
    void stopped();

private:
    void play(Tone tone);
    QString toneFile(Tone tone);
    void onToneChanged(const qv::SipToneEvent& event);

    QPointer<SipStack> m_stack;
    QString m_directory;
    QString m_locale = QStringLiteral("de_DE");
    QHash<QString, QString> m_files;
    QTimer m_busyTimer;
    bool m_initialised = false;
    // The tone asked of the stack, 0 when none; it plays once the stack confirmed it.
    int m_toneId = 0;
    QString m_toneFile;
    bool m_playing = false;
};

} // namespace qv
