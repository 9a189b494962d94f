#pragma once

#include "cmd/core/Command.h"

#include <QList>
#include <QString>

namespace qv::proto::legacy {
class Phonedevice;
}

namespace qv::cmd::phone {

// One telephony device of the user, inside a location's device entry. Its SIP credentials
// (peeruser, peerpass) live in memory only: they never reach the log and are never written to the
// wire or to a stored copy.
class Phonedevice : public Command
{
public:
    Phonedevice();

    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    QString caption() const { return m_caption; }
    void setCaption(QString caption) { m_caption = std::move(caption); }
    QString type() const { return m_type; }
    void setType(QString type) { m_type = std::move(type); }
    QList<QString> capabilities() const { return m_capabilities; }
    void setCapabilities(const QList<QString>& capabilities) { m_capabilities = capabilities; }
    QList<QString>& capabilitiesRef() { return m_capabilities; }
    QString peeruser() const { return m_peeruser; }
    void setPeeruser(QString peeruser) { m_peeruser = std::move(peeruser); }
    QString peerpass() const { return m_peerpass; }
    void setPeerpass(QString peerpass) { m_peerpass = std::move(peerpass); }
    bool srtp() const { return m_srtp; }
    void setSrtp(bool srtp) { m_srtp = srtp; }
    bool paired() const { return m_paired; }
    void setPaired(bool paired) { m_paired = paired; }
    bool gsmOnly() const { return m_gsmOnly; }
    void setGsmOnly(bool gsmOnly) { m_gsmOnly = gsmOnly; }
    QString gsmNumber() const { return m_gsmNumber; }
    void setGsmNumber(QString gsmNumber) { m_gsmNumber = std::move(gsmNumber); }

    // Writes every field but the SIP credentials into a fresh message (capabilities are appended).
    void fillProtoPhonedevice(qv::proto::legacy::Phonedevice* message) const;
    void describe(CommandDescription& description) const override;

private:
    int m_id = 0;
    QString m_name;
    QString m_caption;
    QString m_type;
    QList<QString> m_capabilities;
    QString m_peeruser;
    QString m_peerpass;
    bool m_srtp = false;
    bool m_paired = false;
    bool m_gsmOnly = false;
    QString m_gsmNumber;
};

} // namespace qv::cmd::phone
