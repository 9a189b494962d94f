#pragma once

#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace data {

class PhoneState;

// A door intercom of the PBX.
// Minimal until the contacts subsystem lands: the fields the roster store keeps.
class Doorbell : public RosterItem
{
    Q_OBJECT

public:
    ~Doorbell() override;

    static QSharedPointer<Doorbell> newShared(const QString& name);

    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString& url) { m_imageUrl = url; }
    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString& url) { m_videoUrl = url; }
    bool canOpen() const { return m_canOpen; }
    void setCanOpen(bool canOpen) { m_canOpen = canOpen; }
    QSharedPointer<PhoneState> phoneState() const { return m_phoneState; }
    // Replaces the held object; always notifies.
    void setPhoneState(const QSharedPointer<PhoneState>& phoneState);

    void fromRecord(const QSqlRecord& record) override;

signals:
    void phoneStateChanged();

private:
    explicit Doorbell(const QString& id);

    QString m_imageUrl;
    QString m_videoUrl;
    bool m_canOpen = false;
    QSharedPointer<PhoneState> m_phoneState;
};

} // namespace data
