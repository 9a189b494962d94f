#include "areas/HttpRelayArea.h"

#include "PbxSimulator.h"

#include <QLoggingCategory>

namespace pbxsim {

namespace {
Q_LOGGING_CATEGORY(lcRelayArea, "pbxsim.httpRelay")
} // namespace

QList<SimulatorArea::ClientMessage::MsgCase> HttpRelayArea::cases() const
{
    return { ClientMessage::kHttpResponse };
}

QList<SimulatorArea::ServerMessage> HttpRelayArea::answer(const ClientMessage& message, int connection)
{
    Q_UNUSED(connection)
    const auto& response = message.httpresponse();
    Answer answer;
    answer.id = message.id();
    answer.status = response.status();
    answer.statusText = QString::fromStdString(response.statustext());
    for (const auto& header : response.headers())
        answer.headers.append(
            { QString::fromStdString(header.key()), QString::fromStdString(header.value()) });
    answer.body = QByteArray::fromStdString(response.body());
    qCInfo(lcRelayArea).noquote() << "Relay answer" << answer.id << answer.status << answer.body.size()
                                  << "bytes";
    m_answers.append(answer);
    return {};
}

quint64 HttpRelayArea::send(const QString& url, qv::proto::http::Request::Method method,
    const QList<QPair<QString, QString>>& headers, const QByteArray& body)
{
    ServerMessage message;
    const quint64 id = m_nextId--;
    message.set_id(id);
    auto* request = message.mutable_httprequest();
    request->set_url(url.toStdString());
    request->set_method(method);
    for (const auto& [key, value] : headers) {
        auto* header = request->add_headers();
        header->set_key(key.toStdString());
        header->set_value(value.toStdString());
    }
    request->set_body(body.toStdString());
    simulator()->push(message);
    return id;
}

QList<HttpRelayArea::Answer> HttpRelayArea::answersTo(quint64 id) const
{
    QList<Answer> result;
    for (const Answer& answer : m_answers) {
        if (answer.id == id)
            result.append(answer);
    }
    return result;
}

} // namespace pbxsim
