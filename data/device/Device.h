#pragma once

#include "cmd/location/DeviceEntry.h"
#include "data/phonebook/PhonebookEntry.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class QDebug;

namespace data {

// One of the user's telephony devices on the PBX (desk phone, this client's softphone, the mobile
// app ...) with its follow-me settings: for internal, external and queue calls the delay before it
// rings and how long it rings. The sign of a ringing time is the switch: positive rings, negative
// does not (the magnitude is kept for switching on again), 0 was never set up.
// The SIP credentials of the device stay in memory: they are no property of the views and never
// part of the device's debug output.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT FINAL)
    Q_PROPERTY(int delayInternal READ delayInternal WRITE setDelayInternal NOTIFY delayChanged FINAL)
    Q_PROPERTY(
        int enabledInternal READ enabledInternal WRITE setEnabledInternal NOTIFY enabledInternalChanged FINAL)
    Q_PROPERTY(int timeoutInternal READ timeoutInternal WRITE setTimeoutInternal NOTIFY delayChanged FINAL)
    Q_PROPERTY(int delayExternal READ delayExternal WRITE setDelayExternal NOTIFY delayChanged FINAL)
    Q_PROPERTY(
        int enabledExternal READ enabledExternal WRITE setEnabledExternal NOTIFY enabledExternalChanged FINAL)
    Q_PROPERTY(int timeoutExternal READ timeoutExternal WRITE setTimeoutExternal NOTIFY delayChanged FINAL)
    Q_PROPERTY(int delayQueue READ delayQueue WRITE setDelayQueue NOTIFY delayChanged FINAL)
    Q_PROPERTY(int enabledQueue READ enabledQueue WRITE setEnabledQueue NOTIFY enabledQueueChanged FINAL)
    Q_PROPERTY(int timeoutQueue READ timeoutQueue WRITE setTimeoutQueue NOTIFY delayChanged FINAL)
    Q_PROPERTY(bool paired READ paired NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(bool configurable READ configurable NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(QString type READ type NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(bool SRTP READ srtp NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(bool isSoftphone READ isSoftphone NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(bool isCurrentPairedDevice READ isCurrentPairedDevice WRITE setIsCurrentPairedDevice NOTIFY
            isCurrentPairedDeviceChanged FINAL)
    Q_PROPERTY(bool isIntegratedSoftphone READ isIntegratedSoftphone NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(bool isIntegratedExternalPhone READ isIntegratedExternalPhone NOTIFY deviceEntryChanged FINAL)
    Q_PROPERTY(bool gsmOnly READ gsmOnly WRITE setGsmOnly NOTIFY gsmOnlyChanged FINAL)
    Q_PROPERTY(QString gsmNumber READ gsmNumber NOTIFY deviceEntryChanged FINAL)

public:
    static constexpr const char* IntegratedSoftphoneType = "Integrated Softphone";
    static constexpr const char* IntegratedExternalPhoneType = "Integrated External Phone";
    // The ringing time of a call class switched on for the first time.
    static constexpr int DefaultTimeout = 20;

    // Copies the whole entry, SIP credentials included.
    explicit Device(const qv::cmd::location::DeviceEntry& entry, QObject* parent = nullptr);
    ~Device() override;

    QString id() const { return QString::number(m_entry.phonedevice().id()); }
    int phonedeviceId() const { return m_entry.phonedevice().id(); }
    QString name() const { return m_entry.phonedevice().name(); }
    QString type() const { return m_entry.phonedevice().type(); }
    // The caption the PBX gives the device, or its name when it has none.
    QString caption() const;
    QStringList capabilities() const { return m_entry.phonedevice().capabilities(); }
    bool configurable() const { return m_entry.configurable(); }
    bool paired() const { return m_entry.phonedevice().paired(); }
    bool srtp() const { return m_entry.phonedevice().srtp(); }
    QString gsmNumber() const { return m_entry.phonedevice().gsmNumber(); }
    // The SIP user and password of the device; empty for devices without a SIP peer of their own.
    QString peeruser() const { return m_entry.phonedevice().peeruser(); }
    QString peerpass() const { return m_entry.phonedevice().peerpass(); }
    bool hasPeerInfo() const;

    bool isIntegratedSoftphone() const;
    bool isIntegratedExternalPhone() const;
    bool isSoftphone() const { return isIntegratedSoftphone() || isIntegratedExternalPhone(); }
    Q_INVOKABLE bool hasCapability(const QString& capability) const;
    // Whether the views offer to mute a call of this device: it can mute, and an integrated external
    // phone only while it is this installation's own paired device.
    Q_INVOKABLE bool muteActionAvailable() const;

    int delayInternal() const { return m_entry.delayinternal(); }
    int delayExternal() const { return m_entry.delayexternal(); }
    int delayQueue() const { return m_entry.delayqueue(); }
    int timeoutInternal() const { return m_entry.timeoutinternal(); }
    int timeoutExternal() const { return m_entry.timeoutexternal(); }
    int timeoutQueue() const { return m_entry.timeoutqueue(); }
    int enabledInternal() const { return timeoutInternal() > 0 ? 1 : 0; }
    int enabledExternal() const { return timeoutExternal() > 0 ? 1 : 0; }
    int enabledQueue() const { return timeoutQueue() > 0 ? 1 : 0; }
    // The device rings for no call class.
    bool isFollowMeOff() const;

    void setDelayInternal(int delay);
    void setDelayExternal(int delay);
    void setDelayQueue(int delay);
    void setTimeoutInternal(int timeout);
    void setTimeoutExternal(int timeout);
    void setTimeoutQueue(int timeout);
    // Switching a class on makes its ringing time positive (20 when it was never set up), switching
    // it off negative (-20 likewise). The class's signal and followMeChanged come in any case.
    void setEnabledInternal(bool enabled);
    void setEnabledExternal(bool enabled);
    void setEnabledQueue(bool enabled);

    bool isCurrentPairedDevice() const { return m_isCurrentPairedDevice; }
    void setIsCurrentPairedDevice(bool current);
    bool gsmOnly() const { return m_entry.phonedevice().gsmOnly(); }
    void setGsmOnly(bool gsmOnly);

    // The entry as the device goes back to the server: the follow-me times and GSM-only beside the
    // device's name, id, type and caption. No SIP credentials, capabilities or pairing.
    void fillCommand(qv::cmd::location::DeviceEntry& entry) const;
    // Takes the server's fresh entry for this device. New SIP credentials (user and password) replace
    // the old ones; an entry without them (the stored copy of the locations carries none) keeps
    // those the device has.
    void updateDevice(const qv::cmd::location::DeviceEntry& entry);

    // The dial request of a view without a phonebook entry: doDial with an empty participant
    // (QML has no empty value of the entry's proxy, and null does not convert to it).
    Q_INVOKABLE void dial(const QString& number, const QString& forceSetPrefix = QString())
    {
        Q_EMIT doDial(number, forceSetPrefix, PhonebookEntryQmlProxy());
    }

Q_SIGNALS:
    // A request of the views to call the number from this device; the phone-call service carries
    // it out for the selected device. participant: the phonebook entry dialled, shown as the
    // call's other party; views without one call dial().
    void doDial(QString number, QString forceSetPrefix, data::PhonebookEntryQmlProxy participant);
    void delayChanged();
    void gsmOnlyChanged();
    void isCurrentPairedDeviceChanged();
    void enabledInternalChanged();
    void enabledExternalChanged();
    void enabledQueueChanged();
    void deviceEntryChanged();
    void followMeChanged();

private:
    // The ringing time after switching a class on or off.
    static int switchedTimeout(int timeout, bool enabled);
    void setTimeout(int timeout, int (qv::cmd::location::DeviceEntry::*get)() const,
        void (qv::cmd::location::DeviceEntry::*set)(int));
    void setDelay(int delay, int (qv::cmd::location::DeviceEntry::*get)() const,
        void (qv::cmd::location::DeviceEntry::*set)(int));

    qv::cmd::location::DeviceEntry m_entry;
    bool m_isCurrentPairedDevice = false;
};

using DevicePtr = QSharedPointer<Device>;

// Name, id and type of the device; never its SIP credentials.
QDebug operator<<(QDebug debug, const Device* device);

} // namespace data
