#pragma once

#include "data/blfset/BlfSet.h"
#include "data/blfset/KeyDefinition.h"
#include "ui/controller/AbstractController.h"
#include "util/ui/Callback.h"

#include <QSharedPointer>
#include <QString>

namespace service {
class BlfSetService;
}

namespace ui {

// The editor of one phone's key set: loads the chosen device's set, adds, removes, moves and
// renumbers keys, tracks unsaved changes, checks the keys before saving, and starts the reset to
// the administrator's default.
class BlfSetController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged)
    Q_PROPERTY(data::BlfSet* blfSet READ blfSet NOTIFY blfSetChanged)
    Q_PROPERTY(util::ui::Callback* resetBlfCallback READ resetBlfCallback CONSTANT)
    Q_PROPERTY(QString selectedDeviceId READ selectedDeviceId NOTIFY selectedDeviceIdChanged)
    Q_PROPERTY(QString selectedDeviceName READ selectedDeviceName NOTIFY selectedDeviceIdChanged)
    Q_PROPERTY(int adminBlfSetKeyDefinitionsCount READ adminBlfSetKeyDefinitionsCount NOTIFY blfSetChanged)

public:
    explicit BlfSetController(QObject* parent = nullptr);
    ~BlfSetController() override;

    void initController() override;

    bool saved() const { return m_saved; }
    data::BlfSet* blfSet() const { return m_blfSet; }
    util::ui::Callback* resetBlfCallback() const { return m_resetCallback; }
    QString selectedDeviceId() const { return m_selectedDeviceId; }
    QString selectedDeviceName() const;
    int adminBlfSetKeyDefinitionsCount() const;

    void setBlfSet(data::BlfSet* set);
    void setSaved(bool saved);
    void setSelectedDeviceId(const QString& deviceId);
    void reorder();

public Q_SLOTS:
    void getBlfSetModelForDevice(QString deviceId);
    void addKey();
    void addKeyAtIndex(int index);
    void removeByKeyName(QString keyName);
    void reset(QString deviceId);
    void save();
    void cancel();
    void move(int from, int to);

Q_SIGNALS:
    void savedChanged();
    void blfSetChanged();
    void selectedDeviceIdChanged();

private:
    data::KeyDefinition* newKey(int number);
    void markUnsaved() { setSaved(false); }

    data::BlfSet* m_blfSet = nullptr;
    QString m_selectedDeviceId;
    bool m_saved = true;
    QSharedPointer<service::BlfSetService> m_service;
    util::ui::Callback* m_resetCallback = nullptr;
};

} // namespace ui
