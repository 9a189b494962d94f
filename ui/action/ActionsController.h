#pragma once

#include "data/action/Action.h"
#include "ui/action/ActionList.h"
#include "ui/action/ActionsListProxyModel.h"
#include "ui/controller/AbstractController.h"

#include <QJsonObject>
#include <QPointer>
#include <QSharedPointer>
#include <QUuid>

namespace data::action {
class ActionIconList;
}

namespace data::call {
class Phonecall;
}

namespace service {
class SettingsStore;
class ToastService;
} // namespace service

namespace ui {

class MainFormController;

// Owns the user's actions: keeps them in one list with two proxies, stores them as one JSON text
// under "client~actions", imports and exports them as files, keeps one favourite, tracks the
// action the edit popup shows and runs the matching actions when a call of the user rings, is
// accepted or ends.
class ActionsController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/action/ActionIconList.h")
    Q_PROPERTY(bool configured READ configured NOTIFY configuredChanged)
    Q_PROPERTY(ui::ActionList* actions READ actions CONSTANT)
    Q_PROPERTY(ui::ActionsListProxyModel* actionsProxyModel READ actionsProxyModel CONSTANT)
    Q_PROPERTY(ui::ActionsListProxyModel* actionsMenuProxyModel READ actionsMenuProxyModel CONSTANT)
    Q_PROPERTY(data::Action* favoriteAction READ favoriteAction NOTIFY favoriteActionChanged)
    Q_PROPERTY(data::Action* secondAction READ secondAction NOTIFY secondActionChanged)
    Q_PROPERTY(data::Action* selectedAction READ selectedAction NOTIFY selectedActionChanged)
    Q_PROPERTY(QString defaultActionsIcon READ defaultActionsIcon CONSTANT)
    // The buttons of the pages' confirmations, Dialog.Yes | Dialog.No for a dialog's standardButtons.
    Q_PROPERTY(int yesNoButtons READ yesNoButtons CONSTANT FINAL)

public:
    explicit ActionsController(QObject* parent = nullptr);
    ~ActionsController() override;

    void configure() override;
    void initController() override;

    bool configured() const { return m_list->size() > 0; }
    ActionList* actions() const { return m_list.get(); }
    ActionsListProxyModel* actionsProxyModel() const { return m_proxy; }
    ActionsListProxyModel* actionsMenuProxyModel() const { return m_menuProxy; }
    data::Action* favoriteAction() const { return m_list->favoriteAction().data(); }
    data::Action* secondAction() const { return m_list->secondAction().data(); }
    data::Action* selectedAction() const { return m_selected; }
    QString defaultActionsIcon() const { return QStringLiteral("open_in_new"); }
    // The values of the dialog buttons' Yes and No (those of QDialogButtonBox, which Qt keeps).
    static constexpr int YesButton = 0x00004000;
    static constexpr int NoButton = 0x00010000;
    int yesNoButtons() const { return YesButton | NoButton; }

    Q_INVOKABLE data::action::ActionIconList* actionIcons();
    Q_INVOKABLE QString getActionIcon(int icon) const;
    Q_INVOKABLE QString getActionIconName(int icon) const;
    // The export file in the chosen folder, as a file URL (a "#" in a folder's name stays part of it).
    Q_INVOKABLE QString exportFileUrl(const QUrl& folder) const;
    // A folder's or file's URL for the views' dialogs.
    Q_INVOKABLE QUrl localFileUrl(const QString& path) const { return QUrl::fromLocalFile(path); }
    // Whether the editor's text is an http or https address with a dot in its host, as the
    // editor asks before it hands the text to the action (any case, nothing before the scheme).
    Q_INVOKABLE bool looksLikeWebAddress(const QString& text) const;
    // The text with &, <, > and " escaped, for a user's name put into rich text.
    Q_INVOKABLE QString htmlEscaped(const QString& text) const { return text.toHtmlEscaped(); }

    // An action made from a stored or imported record; the member name gives its id.
    data::ActionPtr fromJson(const QJsonObject& record, const QString& key);

public Q_SLOTS:
    void saveActions();
    void resetActions();
    void restoreActions();
    void addAppAction(const QString& name = QString(), int icon = data::Action::OpenInNew,
        bool internal = false, bool external = false, bool team = false, const QString& appPath = QString(),
        const QString& appParameters = QString());
    void addUrlAction(const QString& name = QString(), int icon = data::Action::OpenInNew,
        bool internal = false, bool external = false, bool team = false, const QString& url = QString());
    void setSelectedAction(const QUuid& id);
    // The same for the action a view holds; null selects none.
    void selectAction(data::Action* action);
    void exportActions(const QString& path = QString());
    void importActions(const QString& filePath);
    void mergeActions(const QJsonObject& document);

Q_SIGNALS:
    void configuredChanged();
    void favoriteActionChanged();
    void secondActionChanged();
    void selectedActionChanged();

private Q_SLOTS:
    void onNewPhonecallInitialized(const QSharedPointer<data::call::Phonecall>& call);
    void onStoreReady();

private:
    void fillActions(const QJsonObject& document);
    void addNew(const data::ActionPtr& action);
    void connectAction(const data::ActionPtr& action);
    void removeAction(const QUuid& id);
    void sortProxies();
    void refreshMenu();
    void emitListChanged();

    std::unique_ptr<ActionList> m_list;
    ActionsListProxyModel* m_proxy = nullptr;
    ActionsListProxyModel* m_menuProxy = nullptr;
    QPointer<data::Action> m_selected;
    data::action::ActionIconList* m_icons = nullptr;
    QSharedPointer<service::SettingsStore> m_settings;
    QSharedPointer<MainFormController> m_mainForm;
    QSharedPointer<service::ToastService> m_toasts;
};

} // namespace ui
