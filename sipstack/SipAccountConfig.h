#pragma once

#include <QMetaType>
#include <QString>

namespace qv {

// The one SIP account of the stack.
struct SipAccountConfig
{
    // "sip:user@domain"
    QString identity;
    // "sip:host" (IPv6 addresses in brackets)
    QString registrar;
    // "sip:host;transport=tls"; REGISTER and calls go through it. Empty: straight to the registrar.
    QString outboundProxy;
    // Parameters added inside the Contact URI, without the leading ';' ("p-xs=1234").
    QString contactUriParameters;
    // Digest credentials, for any realm.
    QString authUser;
    QString password;
    // Whether the account registers as soon as it exists.
    bool registerEnabled = false;
    int expires = 300;
};

} // namespace qv

Q_DECLARE_METATYPE(qv::SipAccountConfig)
