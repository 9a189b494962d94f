#pragma once

#include "data/roster/PhoneState.h"
#include "data/roster/RosterItem.h"

#include <QSharedPointer>

namespace util::ui {
class Callback;
}

namespace data {

// A door intercom of the PBX: an extension that rings when someone is at the door, a camera
// image and video stream, whether the door opens from the client, and its phone state. The
// doorbell service answers its requests (open the door, change the avatar).
// (Base named in full: the views' type descriptions know a base only by its full name.)
class Doorbell : public data::RosterItem
{
    Q_OBJECT
    Q_PROPERTY(QString videoUrl READ videoUrl NOTIFY videoUrlChanged FINAL)
    Q_PROPERTY(QString prettyVideoUrl READ prettyVideoUrl NOTIFY videoUrlChanged FINAL)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY imageUrlChanged FINAL)
    Q_PROPERTY(bool canOpen READ canOpen NOTIFY canOpenChanged FINAL)
    Q_PROPERTY(data::PhoneStateQmlProxy phoneState READ phoneStateProxy NOTIFY phoneStateChanged FINAL)

public:
    ~Doorbell() override;

    static QSharedPointer<Doorbell> newShared(const QString& name);

    QString imageUrl() const { return m_imageUrl; }
    void setImageUrl(const QString& url);
    QString videoUrl() const { return m_videoUrl; }
    void setVideoUrl(const QString& url);
    // The video address for display, without user name and password.
    QString prettyVideoUrl() const;
    bool canOpen() const { return m_canOpen; }
    void setCanOpen(bool canOpen);
    QSharedPointer<PhoneState> phoneState() const { return m_phoneState; }
    PhoneStateQmlProxy phoneStateProxy() const { return PhoneStateQmlProxy(m_phoneState); }
    // Replaces the held object; always notifies.
    void setPhoneState(const QSharedPointer<PhoneState>& phoneState);

    void fromRecord(const QSqlRecord& record) override;

signals:
    void doOpenDoor(util::ui::Callback* callback = nullptr);
    void imageUrlChanged();
    void videoUrlChanged();
    void canOpenChanged();
    void phoneStateChanged();

private:
    explicit Doorbell(const QString& id);

    QString m_imageUrl;
    QString m_videoUrl;
    QSharedPointer<PhoneState> m_phoneState;
    bool m_canOpen = false;
};

using DoorbellPtr = QSharedPointer<Doorbell>;

// Hands a door intercom to QML as a copyable value; the views reach the object through `item`.
class DoorbellQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::Doorbell* item READ item CONSTANT FINAL)

public:
    DoorbellQmlProxy() = default;
    explicit DoorbellQmlProxy(const DoorbellPtr& doorbell)
        : m_doorbell(doorbell)
    { }
    Doorbell* item() const { return m_doorbell.data(); }

private:
    DoorbellPtr m_doorbell;
};

} // namespace data

Q_DECLARE_METATYPE(data::DoorbellQmlProxy)
