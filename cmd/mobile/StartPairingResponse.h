#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::mobile {

// The pairing data that the view shows as a QR code. The password and the QR code,
// which carries it, never reach the log.
class StartPairingResponse : public Command
{
public:
    StartPairingResponse();

    QString jid() const { return m_jid; }
    void setJid(QString jid) { m_jid = std::move(jid); }
    QString password() const { return m_password; }
    void setPassword(QString password) { m_password = std::move(password); }
    QString host() const { return m_host; }
    void setHost(QString host) { m_host = std::move(host); }
    QString qrcode() const { return m_qrcode; }
    void setQrcode(QString qrcode) { m_qrcode = std::move(qrcode); }
    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(QString phoneNumber) { m_phoneNumber = std::move(phoneNumber); }
    int lifetime() const { return m_lifetime; }
    void setLifetime(int lifetime) { m_lifetime = lifetime; }

    void describe(CommandDescription& description) const override;

private:
    QString m_jid;
    QString m_password;
    QString m_host;
    QString m_qrcode;
    QString m_phoneNumber;
    int m_lifetime = 0;
};

} // namespace qv::cmd::mobile
