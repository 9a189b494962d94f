#include "HttpRequestHead.h"

namespace pbxsim {

namespace {

bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c))
            return false;
    }
    return true;
}

bool hasControlCharacters(const QByteArray& text)
{
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 32 && c != '\t') || u == 127)
            return true;
    }
    return false;
}

// Whether the bytes can still become a request line: a method token, a space, a target.
bool isRequestLinePrefix(const QByteArray& bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && bytes.at(i) != ' ') {
        const auto u = static_cast<unsigned char>(bytes.at(i));
        if (u <= 32 || u >= 127 || QByteArrayView("()<>@,;:\\\"/[]?={}").contains(bytes.at(i)))
            return false;
        // No method is that long.
        if (++i > 32)
            return false;
    }
    return i > 0 || bytes.isEmpty();
}

// A line feed without its carriage return anywhere in the head.
bool hasBareLineFeed(const QByteArray& bytes)
{
    for (qsizetype i = bytes.indexOf('\n'); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        if (i == 0 || bytes.at(i - 1) != '\r')
            return true;
    }
    return false;
}

} // namespace

HttpRequestHead::Status HttpRequestHead::parse(const QByteArray& bytes, HttpRequestHead* head)
{
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    // Garbage and heads with bare line feeds are refused at once rather than waited for.
    if (!isRequestLinePrefix(bytes.left(bytes.indexOf(' ') < 0 ? bytes.size() : bytes.indexOf(' ') + 1)))
        return Status::Invalid;
    if (hasBareLineFeed(end < 0 ? bytes : bytes.left(end + 4)))
        return Status::Invalid;
    if (end < 0) {
        // A first line that is already no request line needs no more bytes to be refused.
        const qsizetype firstLineEnd = bytes.indexOf("\r\n");
        if (firstLineEnd >= 0) {
            HttpRequestHead probe;
            if (parse(bytes.left(firstLineEnd) + "\r\n\r\n", &probe) == Status::Invalid)
                return Status::Invalid;
        }
        return Status::Incomplete;
    }
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    HttpRequestHead result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (!line.endsWith('\r') && i + 1 < lines.size())
            return Status::Invalid; // a bare line feed
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r'))
            return Status::Invalid;
        if (i == 0) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 3 || !isToken(parts.at(0)) || parts.at(1).isEmpty()
                || hasControlCharacters(parts.at(1))
                || (parts.at(2) != "HTTP/1.1" && parts.at(2) != "HTTP/1.0")) {
                return Status::Invalid;
            }
            result.m_method = parts.at(0);
            result.m_target = parts.at(1);
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.left(colon)))
            return Status::Invalid; // also catches obsolete line folding
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (hasControlCharacters(value))
            return Status::Invalid;
        result.m_headers.append({ line.left(colon), value });
    }
    if (head)
        *head = result;
    return Status::Complete;
}

QByteArray HttpRequestHead::path() const
{
    const qsizetype query = m_target.indexOf('?');
    return query < 0 ? m_target : m_target.left(query);
}

QByteArray HttpRequestHead::header(const QByteArray& name) const
{
    QList<QByteArray> values;
    for (const auto& [key, value] : m_headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values.join(", ");
}

bool HttpRequestHead::isWebSocketUpgrade() const
{
    if (header("Upgrade").compare("websocket", Qt::CaseInsensitive) != 0)
        return false;
    for (const QByteArray& option : header("Connection").split(',')) {
        if (option.trimmed().compare("upgrade", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace pbxsim
