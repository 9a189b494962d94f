#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace util::ui {
class Callback;
}

namespace data {

// A switch of the PBX, on or off, with an extension number of its own; users turn it from the
// client, and the extension-switch service carries the change out.
class ExtensionSwitch : public data::RosterItem
{
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString extension READ extension WRITE setExtension NOTIFY extensionChanged FINAL)

public:
    ~ExtensionSwitch() override;

    static QSharedPointer<ExtensionSwitch> newShared(const QString& name);

    bool state() const { return m_state; }
    void setState(bool state);
    QString extension() const { return m_extension; }
    void setExtension(const QString& extension);

    void fromRecord(const QSqlRecord& record) override;

signals:
    void stateChanged();
    void extensionChanged();
    void doChangeState(bool state, util::ui::Callback* callback = nullptr);

private:
    explicit ExtensionSwitch(const QString& id);

    bool m_state = false;
    QString m_extension;
};

using ExtensionSwitchPtr = QSharedPointer<ExtensionSwitch>;

} // namespace data
