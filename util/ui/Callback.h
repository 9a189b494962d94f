#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace util::ui {

// Handed by a view to a request: reports that the request runs, that it ended, and how.
// done() always comes before success() or failure().
class Callback : public QObject
{
    Q_OBJECT

public:
    explicit Callback(QObject* parent = nullptr);

Q_SIGNALS:
    void inProgress();
    void done();
    void success(QVariantMap additionalData = QVariantMap());
    void failure(QString reason = QString());
};

} // namespace util::ui
