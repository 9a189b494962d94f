#pragma once

#include <QString>
#include <QUrl>

namespace service {

// A transfer address of the server made safe to use: the scheme is always "https" and the host
// is always the login server's, whatever the server wrote; user, port, path, query and fragment stay.
QUrl serverHttpsUrl(const QString& serverHost, const QString& url);

// The address without its query and fragment: signed transfer addresses carry their
// credentials in the query, which never goes to the log.
QString redactedUrl(const QUrl& url);

} // namespace service
