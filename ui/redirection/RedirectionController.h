#pragma once

#include "ui/controller/AbstractController.h"
#include "ui/redirection/RedirectionHistoryModel.h"
#include "util/ui/Callback.h"

#include <QSharedPointer>
#include <QString>

namespace service {
class SettingsStore;
}

namespace ui {

// What lies around the redirection requests for the views: the recently used targets (at most
// five, with their redirect types, kept in the settings as JSON), the index of the current
// redirection among them, and the fetch request.
class RedirectionController : public ui::AbstractController
{
    Q_OBJECT
    Q_PROPERTY(ui::RedirectionHistoryModel* redirectionHistory READ redirectionHistory NOTIFY
            redirectionHistoryChanged)
    Q_PROPERTY(int recentRedirectionIndex READ recentRedirectionIndex NOTIFY redirectionHistoryChanged)

public:
    enum RedirectType { RedirectTypeAlways = 0, RedirectTypeNotReached = 1 };
    Q_ENUM(RedirectType)

    static const QString S_REDIRECTION_HISTORY;
    static constexpr int HistoryLength = 5;

    explicit RedirectionController(QObject* parent = nullptr);
    ~RedirectionController() override;

    void initController() override;
    void stop() override { }

    RedirectionHistoryModel* redirectionHistory() { return &m_history; }
    int recentRedirectionIndex() const;

    Q_INVOKABLE void fetchRedirectionState(util::ui::Callback* callback);
    Q_INVOKABLE void addNumberInHistory(QString newNumber, int redirectType = 0);
    Q_INVOKABLE void setRedirectionState(QString target, int redirectType = 0);
    Q_INVOKABLE int redirectTypeForHistory(int index) const;
    Q_INVOKABLE QString targetForHistory(int index) const;

    void loadHistory();

Q_SIGNALS:
    void redirectionHistoryChanged();

private Q_SLOTS:
    void onMyPhoneStateChanged();
    void onRedirectionChanged();
    void onConnected();

private:
    static RedirectType toType(int value) { return value == 1 ? RedirectTypeNotReached : RedirectTypeAlways; }
    void store(const QList<RedirectionHistoryModel::Entry>& entries);

    QString m_target;
    int m_redirectType = RedirectTypeAlways;
    RedirectionHistoryModel m_history;
    QSharedPointer<service::SettingsStore> m_settingsStore;
};

} // namespace ui
