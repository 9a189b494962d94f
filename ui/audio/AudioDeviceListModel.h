#pragma once

#include "util/audio/AudioDevice.h"

#include <QAbstractListModel>
#include <QList>

namespace ui {

// An ordered list of audio devices: the order is the user's preference, and the first present
// device is the one used for the list's role. A device is found in it by object identity; entries
// with the same caption count as the same device.
class AudioDeviceListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        DeviceRole = Qt::UserRole,
        CaptionRole,
    };

    explicit AudioDeviceListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return m_devices.size(); }
    data::AudioDevicePtr at(int index) const;
    data::AudioDevicePtr findByCaption(const QString& caption) const;
    QList<data::AudioDevicePtr> findDevicesByCaption(const QString& caption) const;
    QList<data::AudioDevicePtr> allDevices() const { return m_devices; }

    // A device whose caption is listed takes that entry's place and rank and counts as configured;
    // any other is appended. listChanged carries the device when it was appended unconfigured.
    void addDevice(data::AudioDevicePtr device);
    void removeDevice(data::AudioDevicePtr device);
    Q_INVOKABLE void removeByIdx(int idx);
    void updateDevice(data::AudioDevicePtr device);
    // Makes the first device of that caption the first preference and marks it configured.
    bool toTop(const QString& caption);
    Q_INVOKABLE bool toTop(int index);
    void clear();

Q_SIGNALS:
    // A non-null device was just added unconfigured or moved to the top; null: the list changed.
    void listChanged(data::AudioDevicePtr device = data::AudioDevicePtr());

private:
    int indexOf(const data::AudioDevicePtr& device) const;
    void moveToTop(int index);

    QList<data::AudioDevicePtr> m_devices;
};

} // namespace ui
