#pragma once

#include <QMap>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <functional>

namespace data {
class Contact;
}

namespace service {

// Collects the answers of the resolve providers to one request, keyed by resolve priority, and
// hands them to the callback once every provider has answered or the time-out has run out,
// whichever comes first; then it deletes itself. Its parent is the object the request is about,
// so that a request whose object is gone delivers nothing.
class ResolverContext : public QObject
{
    Q_OBJECT

public:
    using Results = QMap<int, QSharedPointer<data::Contact>>;
    using Callback = std::function<void(Results)>;

    ResolverContext(
        int timeoutMs, qint64 providerCount, const QString& requestId, Callback callback, QObject* parent);
    ~ResolverContext() override;

public Q_SLOTS:
    void onResolverResult(QString requestId, int priority, QSharedPointer<data::Contact> result);

private Q_SLOTS:
    void onTimeout();

private:
    void deliver();

    Callback m_callback;
    Results m_results;
    qint64 m_pending;
    QString m_requestId;
    QTimer m_timer;
    bool m_delivered = false;
};

} // namespace service
