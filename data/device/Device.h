#pragma once

#include "data/phonebook/PhonebookEntry.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

namespace data {

// One of the user's telephony devices on the PBX.
// Stand-in until the telephony settings land: the fields that the audio and device controllers
// read, set by whoever fills the device list.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(bool isIntegratedSoftphone READ isIntegratedSoftphone CONSTANT)
    Q_PROPERTY(bool gsmOnly READ gsmOnly NOTIFY gsmOnlyChanged)

public:
    static constexpr const char* IntegratedSoftphoneType = "Integrated Softphone";

    // A device known only by its phone type.
    explicit Device(const QString& phoneType = QString(), QObject* parent = nullptr);
    Device(const QString& id, const QString& name, const QString& type, const QStringList& capabilities);
    ~Device() override;

    QString id() const { return m_id; }
    QString name() const { return m_name; }
    QString type() const { return m_type; }
    QString phoneType() const { return m_type; }
    Q_INVOKABLE bool hasCapability(const QString& capability) const { return m_capabilities.contains(capability); }
    bool isIntegratedSoftphone() const;
    bool isIntegratedExternalPhone() const;
    bool isSoftphone() const { return isIntegratedSoftphone() || isIntegratedExternalPhone(); }

    bool paired() const { return m_paired; }
    void setPaired(bool paired) { m_paired = paired; }
    bool gsmOnly() const { return m_gsmOnly; }
    void setGsmOnly(bool gsmOnly);
    // This client's own paired device (the device list knows its id).
    bool isCurrentPairedDevice() const { return m_currentPairedDevice; }
    void setCurrentPairedDevice(bool current) { m_currentPairedDevice = current; }
    // The dial request of a view without a phonebook entry: doDial with an empty participant
    // (QML has no empty value of the entry's proxy, and null does not convert to it).
    Q_INVOKABLE void dial(const QString& number, const QString& forceSetPrefix)
    {
        Q_EMIT doDial(number, forceSetPrefix, PhonebookEntryQmlProxy());
    }

Q_SIGNALS:
    void gsmOnlyChanged();
    // A request of the views to call the number from this device; the phone-call service carries
    // it out for the selected device. participant: the phonebook entry dialled, shown as the
    // call's other party; views without one call dial().
    void doDial(QString number, QString forceSetPrefix, data::PhonebookEntryQmlProxy participant);

private:
    QString m_id;
    QString m_name;
    QString m_type;
    QStringList m_capabilities;
    bool m_paired = false;
    bool m_gsmOnly = false;
    bool m_currentPairedDevice = false;
};

using DevicePtr = QSharedPointer<Device>;

// Hands a device to QML as a copyable value; the views reach the object through `item`.
class DeviceQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Device* item READ item CONSTANT)

public:
    DeviceQmlProxy() = default;
    explicit DeviceQmlProxy(const DevicePtr& device)
        : m_device(device)
    { }
    Device* item() const { return m_device.data(); }
    DevicePtr shared() const { return m_device; }

private:
    DevicePtr m_device;
};

} // namespace data

Q_DECLARE_METATYPE(data::DeviceQmlProxy)
