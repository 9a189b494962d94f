#pragma once

#include <QByteArray>
#include <QString>

namespace service {

// The two endpoints of the identity provider that its discovery document names.
struct OpenidConfiguration
{
    QString authorizationEndpoint;
    QString tokenEndpoint;

    bool isComplete() const { return !authorizationEndpoint.isEmpty() && !tokenEndpoint.isEmpty(); }
    // "authorization_endpoint" and "token_endpoint" of the document's top-level object; a missing
    // or non-string member (or a body that is no JSON object) gives an empty string.
    static OpenidConfiguration fromDocument(const QByteArray& body);
};

} // namespace service
