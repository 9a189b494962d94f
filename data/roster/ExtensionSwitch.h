#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

// A switch of the PBX that a user turns on and off by dialling its extension.
// Minimal until its subsystem lands: the fields the roster store keeps.
class ExtensionSwitch : public RosterItem
{
    Q_OBJECT

public:
    ~ExtensionSwitch() override;

    static QSharedPointer<ExtensionSwitch> newShared(const QString& name);

    bool state() const { return m_state; }
    void setState(bool state) { m_state = state; }
    QString extension() const { return m_extension; }
    void setExtension(const QString& extension) { m_extension = extension; }

    void fromRecord(const QSqlRecord& record) override;

private:
    explicit ExtensionSwitch(const QString& id);

    bool m_state = false;
    QString m_extension;
};

} // namespace data
