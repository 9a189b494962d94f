/*
 * Builds actions from stored records, imported files or the user's input, puts them into one
 * ActionList and wires each to handlers that keep the menu, the favourite and the stored text in
 * step. The two proxies present that list to the views. initController has to run before the rest
 * is useful: it fetches the services, connects the account's calls and store, and handles the
 * export and import paths of the command line. Once the store is ready, the list is rebuilt from
 * the settings. For a call, the matching actions are looked up anew at its start, when it is
 * accepted and when it ends.
 */
#include "ui/action/ActionsController.h"

#include "data/account/Account.h"
#include "data/action/ActionIconList.h"
#include "data/action/AppAction.h"
#include "data/action/UrlAction.h"
#include "data/call/Phonecall.h"
#include "data/call/PhonecallList.h"
#include "platform/factory/Platform.h"
#include "service/store/SettingsStore.h"
#include "service/store/registry/Registry.h"
#include "service/store/settings/Options.h"
#include "service/store/settings/SettingsKeys.h"
#include "service/toast/ToastService.h"
#include "ui/main/MainFormController.h"
#include "ui/profile/StatusIconCatalog.h"
#include "util/file/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QWeakPointer>

namespace ui {

Q_LOGGING_CATEGORY(lcActionsController, "controller.ActionsController")

namespace {

constexpr int toastMs = 5000;

// A flag of a record: true only for the number 1 (JSON true reads as false).
bool readFlag(const QJsonValue& value)
{
    // A missing member is no number either, so a record without "enabled" gives a disabled action.
    return value.isDouble() && value.toDouble() == 1.0;
}

int readInt(const QJsonValue& value)
{
    // A number that is not whole also gives 0, as toInt falls back to its default: 3 gives 3,
    // while 2.5 and the text "3" give 0.
    return value.isDouble() ? value.toInt() : 0;
}

QString readString(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace

// The proxies get no source model before initController, so views see no rows through them until
// then.
ActionsController::ActionsController(QObject* parent)
    : AbstractController(parent)
    , m_list(std::make_unique<ActionList>())
    , m_proxy(new ActionsListProxyModel(this))
    , m_menuProxy(new ActionsListProxyModel(this))
{ }

// The list is destroyed with the members, right after this body, but QObject deletes its children
// later, in the base destructor. Left to that, the proxies would outlive their source model.
// Deleting a child by hand also takes it off its parent's list, so it is not deleted twice.
ActionsController::~ActionsController()
{
    // The proxies go before the list they show.
    delete m_proxy;
    delete m_menuProxy;
}

// The parser has to know both options before it processes the command line, or it reports them as
// unknown. Their values are read in initController.
void ActionsController::configure()
{
    QCommandLineParser* parser = service::SettingsStore::cmdLineParser();
    parser->addOption(service::options::commandLineOption(
        service::options::importActions, QStringLiteral("Import actions from the specified file.")));
    parser->addOption(service::options::commandLineOption(
        service::options::exportActions, QStringLiteral("Export actions to the specified file.")));
}

void ActionsController::initController()
{
    service::Registry* registry = getRegistry();
    m_settings = registry->get<service::SettingsStore>();
    m_mainForm = registry->get<MainFormController>();
    m_toasts = registry->get<service::ToastService>();
    data::Action::setUrlOpener(&platform::openWithDesktop);

    data::Account* account = this->account();
    connect(account->calls(), &data::call::PhonecallList::newPhonecallInitialized, this,
        &ActionsController::onNewPhonecallInitialized);
    connect(account, &data::Account::storeStateChanged, this, [this, account] {
        if (account->storeState() == data::Account::StoreReady)
            onStoreReady();
    });
    // The favourite and the second action are worked out from the list on each read, so a change
    // of its size may change both.
    connect(m_list.get(), &ActionList::sizeChanged, this, [this] {
        Q_EMIT favoriteActionChanged();
        Q_EMIT secondActionChanged();
    });
    m_proxy->setSourceModel(m_list.get());
    m_menuProxy->setSourceModel(m_list.get());
    m_menuProxy->setFilterType(ActionsListProxyModel::MenuActions);

    if (!m_settings)
        return;
    // This works although the list is still empty here, because exportActions writes the stored
    // text and not the list. With both options given, the export comes first and so holds the
    // actions as they were before the import.
    const QString exportPath
        = m_settings->getValue(
                        QString(service::options::exportActions.name), QString(), QString(), QVariant())
              .toString();
    if (!exportPath.isEmpty()) {
        qCDebug(lcActionsController) << "Exporting client actions to" << exportPath;
        exportActions(exportPath);
    }
    const QString importPath
        = m_settings->getValue(
                        QString(service::options::importActions.name), QString(), QString(), QVariant())
              .toString();
    if (!importPath.isEmpty()) {
        qCDebug(lcActionsController) << "Importing client actions from" << importPath;
        // The import ends in saveActions, which replaces the stored text with the whole list.
        // Without loading the stored actions first, they would be lost and just the imported ones
        // kept.
        restoreActions();
        importActions(importPath);
    }
}

void ActionsController::onStoreReady()
{
    // This replaces the whole list, so changes that were not saved before the store became ready
    // are dropped.
    restoreActions();
}

data::action::ActionIconList* ActionsController::actionIcons()
{
    // The icon list is built on the first request and kept, so later calls return the same object.
    if (m_icons)
        return m_icons;
    m_icons = new data::action::ActionIconList(account());
    const QMetaEnum keys = QMetaEnum::fromType<data::Action::ActionIcon>();
    for (int i = 0; i < keys.keyCount(); ++i) {
        const int value = keys.value(i);
        m_icons->addItem({ getActionIcon(value), value, getActionIconName(value) });
    }
    return m_icons;
}

QString ActionsController::getActionIcon(int icon) const
{
    return StatusIconCatalog::getActionIcon(icon);
}

QString ActionsController::getActionIconName(int icon) const
{
    return StatusIconCatalog::getActionIconName(icon);
}

QString ActionsController::exportFileUrl(const QUrl& folder) const
{
    const QString dir = util::FileUtil::toLocalPath(folder);
    return QUrl::fromLocalFile(QDir(dir).filePath(QStringLiteral("quveraClientActions.json"))).toString();
}

// Reads leniently: a missing member or one of the wrong type becomes false, 0 or an empty text and
// does not reject the record. The key must be a UUID text, as listToJson writes it; any other text
// gives a null id.
data::ActionPtr ActionsController::fromJson(const QJsonObject& record, const QString& key)
{
    const QString name = readString(record.value(QLatin1String("name")));
    const bool favorite = readFlag(record.value(QLatin1String("favorite")));
    const bool enabled = readFlag(record.value(QLatin1String("enabled")));
    const bool internal = readFlag(record.value(QLatin1String("internal")));
    const bool external = readFlag(record.value(QLatin1String("external")));
    const bool team = readFlag(record.value(QLatin1String("team")));
    const auto icon = data::Action::ActionIcon(readInt(record.value(QLatin1String("icon"))));
    const int event = readInt(record.value(QLatin1String("callStateModeIdx")));
    const int direction = readInt(record.value(QLatin1String("callDirectionIdx")));
    const QJsonValue time = record.value(QLatin1String("timestamp"));
    // The time is in milliseconds since 1970, which a JSON double holds exactly up to 2^53. A
    // record without a time gets the epoch itself.
    const QDateTime timestamp = QDateTime::fromMSecsSinceEpoch(time.isDouble() ? qint64(time.toDouble()) : 0);
    const QJsonValue type = record.value(QLatin1String("type"));
    const QJsonObject details = record.value(QLatin1String("action")).toObject();

    data::ActionPtr action;
    // Just the number 0 makes an app action. Any other type, a missing one included, makes a URL
    // action, whose address is empty if the details have no "url".
    if (type.isDouble() && type.toDouble() == 0.0) {
        action = data::ActionPtr(new data::AppAction(data::Action::App, name, icon, internal, external, team,
            event, direction, enabled, favorite, readString(details.value(QLatin1String("appPath"))),
            readString(details.value(QLatin1String("appParameters"))), timestamp, this));
    } else {
        action = data::ActionPtr(
            new data::UrlAction(data::Action::Web, name, icon, internal, external, team, event, direction,
                enabled, favorite, readString(details.value(QLatin1String("url"))), timestamp, this));
    }
    action->setId(QUuid::fromString(key));
    return action;
}

void ActionsController::saveActions()
{
    // The whole list is written each time, so an action that has left the list also leaves the
    // settings.
    if (m_settings)
        m_settings->setJsonObject(QString(service::keys::clientActions), m_list->listToJson());
    refreshMenu();
    emitListChanged();
}

void ActionsController::resetActions()
{
    // The selection needs no step of its own: m_selected is a QPointer and turns null when its
    // action is deleted.
    m_list->clear();
    if (m_settings)
        m_settings->setString(QString(service::keys::clientActions), QString());
    emitListChanged();
}

void ActionsController::restoreActions()
{
    // Without settings the document is empty, which leaves the list empty too.
    fillActions(
        m_settings ? m_settings->getValueAsJson(QString(service::keys::clientActions)) : QJsonObject());
}

void ActionsController::fillActions(const QJsonObject& document)
{
    m_list->clear();
    // QJsonObject iterates its members in ascending order of their names.
    for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
        const data::ActionPtr action = fromJson(it.value().toObject(), it.key());
        // The marks stay as they were saved: the user's favourite is not handed to the first id.
        m_list->addAction(action, true);
        sortProxies();
        // Connecting comes after adding, so the handlers do not run while the record is being put
        // in place.
        connectAction(action);
    }
    emitListChanged();
}

void ActionsController::addAppAction(const QString& name, int icon, bool internal, bool external, bool team,
    const QString& appPath, const QString& appParameters)
{
    // A new action starts enabled and unmarked, and runs on ringing for calls in both directions.
    addNew(data::ActionPtr(new data::AppAction(data::Action::App, name, data::Action::ActionIcon(icon),
        internal, external, team, data::Action::OnRinging, data::Action::Both, true, false, appPath,
        appParameters, QDateTime::currentDateTime(), this)));
}

void ActionsController::addUrlAction(
    const QString& name, int icon, bool internal, bool external, bool team, const QString& url)
{
    addNew(data::ActionPtr(new data::UrlAction(data::Action::Web, name, data::Action::ActionIcon(icon),
        internal, external, team, data::Action::OnRinging, data::Action::Both, true, false, url,
        QDateTime::currentDateTime(), this)));
}

// Shared last step of addAppAction and addUrlAction. It does not write the settings itself; the
// new action is stored with the next saveActions.
void ActionsController::addNew(const data::ActionPtr& action)
{
    if (m_list->size() == 0)
        action->setFavorite(true);
    m_list->addAction(action, false);
    m_proxy->refresh();
    m_menuProxy->refresh();
    connectAction(action);
    // The id is looked up in the list, so the action has to be added before it can be selected.
    setSelectedAction(action->id());
    if (m_selected && m_mainForm)
        m_mainForm->openActionPopup();
}

void ActionsController::selectAction(data::Action* action)
{
    setSelectedAction(action ? action->id() : QUuid());
}

bool ActionsController::looksLikeWebAddress(const QString& text) const
{
    // The dot must come before the first slash, question mark, hash or blank after the scheme. A
    // host "a.b" passes, while "localhost" followed by the path "/x.y" fails because its dot lies
    // in the path. The end is not anchored, so whatever follows the host is not checked.
    static const QRegularExpression address(QStringLiteral("^https?://[^/?#\\s]*\\.[^/?#\\s]*"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return address.match(text).hasMatch();
}

void ActionsController::setSelectedAction(const QUuid& id)
{
    // An unknown or null id finds nothing and so clears the selection.
    const data::ActionPtr action = m_list->findActionById(id);
    if (!action) {
        m_selected.clear();
        return;
    }
    m_selected = action.data();
    Q_EMIT selectedActionChanged();
}

// Call this once for each action object: a second call would add a second set of handlers, and
// each signal would then be handled twice.
void ActionsController::connectAction(const data::ActionPtr& action)
{
    data::Action* raw = action.data();
    // The handler is stored with the action's own connection, so a strong pointer in it would keep
    // the action alive for good. The raw pointer used below is sound for the same reason: the
    // connection ends with the action.
    const QWeakPointer<data::Action> weak = action;
    connect(raw, &data::Action::doRemove, this, [this, weak](const QUuid& id) {
        if (weak)
            removeAction(id);
    });
    connect(raw, &data::Action::enabledChanged, this, [this] {
        refreshMenu();
        // The number of actions is the same, but enabledSize has sizeChanged as its notice. The
        // signal also reaches the handler from initController, which announces the favourite and
        // the second action.
        Q_EMIT m_list->sizeChanged();
        saveActions();
    });
    connect(raw, &data::Action::favoriteChanged, this, [this, raw](bool favorite) {
        // Marking one action unmarks the others. The signals this raises carry false and skip the
        // loop, so the handler does not go round in circles.
        if (favorite) {
            for (const data::ActionPtr& other : m_list->actions()) {
                if (other->id() != raw->id())
                    other->setFavorite(false);
            }
        }
        refreshMenu();
        Q_EMIT favoriteActionChanged();
        Q_EMIT secondActionChanged();
    });
    // The texts below use a single arg() with both values because a chained one would also replace
    // a "%2" that is part of the action's name.
    connect(raw, &data::Action::actionFailed, this, [this, raw] {
        if (m_toasts) {
            // One substitution: the name is the user's own text.
            const QString text = raw->failureReason().isEmpty()
                ? tr("Failed to execute action '%1'").arg(raw->name())
                : tr("Failed to execute action '%1': %2").arg(raw->name(), raw->failureReason());
            Q_EMIT m_toasts->warning(lcActionsController(), text, QString(), toastMs);
        }
    });
}

void ActionsController::removeAction(const QUuid& id)
{
    // This pointer keeps the action alive to the end of the method, after the list has dropped it.
    // Whether it was the favourite must be asked before the removal, and an unmarked action counts
    // too if it stood in as the first enabled one.
    const data::ActionPtr removed = m_list->findActionById(id);
    const bool wasFavorite = removed && removed == m_list->favoriteAction();
    if (m_selected && m_selected->id() == id)
        m_selected.clear();
    m_list->removeActionById(id);
    const QList<data::ActionPtr> remaining = m_list->actions();
    if (remaining.size() == 1) {
        // A sole remaining action becomes the favourite even if it is disabled.
        remaining.first()->setFavorite(true);
    } else if (remaining.size() > 1 && wasFavorite) {
        // The first enabled action inherits the mark, or the first of all if none is enabled. With
        // B disabled and C enabled left over, C gets it.
        data::ActionPtr heir = remaining.first();
        for (const data::ActionPtr& action : remaining) {
            if (action->enabled()) {
                heir = action;
                break;
            }
        }
        heir->setFavorite(true);
    }
    // Saving comes after the mark has moved, so the stored records name the new favourite.
    saveActions();
    refreshMenu();
}

// Adds the records to the list, replacing actions that have the same id. With A and B in the list
// and A and C in the document, the list becomes B, new A, C. The settings are not written here;
// importActions does that afterwards.
void ActionsController::mergeActions(const QJsonObject& document)
{
    const data::ActionPtr favorite = m_list->favoriteAction();
    // The id is kept because the import may replace the favourite's object; the new one is then
    // found by the same id.
    const QUuid favoriteId = favorite ? favorite->id() : QUuid();
    if (!document.isEmpty()) {
        for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
            const data::ActionPtr action = fromJson(it.value().toObject(), it.key());
            // Files come from elsewhere: a URL action opens web addresses only.
            if (auto* url = qobject_cast<data::UrlAction*>(action.data());
                url && !url->url().isEmpty() && !data::UrlAction::isWebAddress(url->url())) {
                qCWarning(lcActionsController)
                    << "Skipped an imported action whose URL is not http or https:" << it.key();
                continue;
            }
            // A record skipped above does not get here, so an existing action with its id stays in
            // the list.
            m_list->removeActionById(action->id());
            m_list->addAction(action, true);
            sortProxies();
            connectAction(action);
        }
        emitListChanged();
    }
    if (!favoriteId.isNull()) {
        if (const data::ActionPtr kept = m_list->findActionById(favoriteId))
            kept->setFavorite(true);
    } else if (m_list->size() > 0) {
        // There was no enabled action before the import, so no favourite to keep, and the first in
        // the list is marked.
        m_list->actions().first()->setFavorite(true);
    }
}

// Writes the text last stored in the settings, so changes in the list that were not saved are not
// in the file. An existing file is overwritten.
void ActionsController::exportActions(const QString& path)
{
    const QString localPath = util::FileUtil::toLocalPath(path);
    if (QFileInfo(localPath).isDir()) {
        qCWarning(lcActionsController)
            << "Can't export actions. A folder was specified instead of a file path:" << localPath;
        return;
    }
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcActionsController) << "I/O error" << file.error() << file.errorString();
        // The tag lets a repeated failure replace its earlier notice instead of adding another.
        if (m_toasts)
            Q_EMIT m_toasts->warning(lcActionsController(), tr("Could not export actions"),
                QStringLiteral("exportActionsFailed"), toastMs);
        return;
    }
    const QString stored
        = m_settings ? m_settings->getValueAsString(QString(service::keys::clientActions)) : QString();
    file.write(stored.toUtf8());
    file.close();
    if (m_toasts)
        Q_EMIT m_toasts->success(lcActionsController(),
            tr("Exporting actions done, you can find the file in your selected directory"), QString(),
            toastMs);
}

// Each check that fails returns before mergeActions, so the list and the settings stay as they
// were. A folder is just logged, while the other failures also show a toast.
void ActionsController::importActions(const QString& filePath)
{
    qCDebug(lcActionsController) << "Import actions from file" << filePath;
    const QString localPath = util::FileUtil::toLocalPath(filePath);
    const QFileInfo info(localPath);
    const auto fail = [this](const QString& text) {
        if (m_toasts)
            Q_EMIT m_toasts->warning(
                lcActionsController(), text, QStringLiteral("importActionsFailed"), toastMs);
    };
    if (info.isDir()) {
        qCWarning(lcActionsController)
            << "Can't import actions. The specified path is not a file:" << localPath;
        return;
    }
    if (!info.exists()) {
        qCWarning(lcActionsController) << "File to import does not exist, filePath:" << localPath;
        fail(tr("Could not import actions, file does not exist"));
        return;
    }
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcActionsController) << "I/O error" << file.error() << file.errorString();
        fail(tr("Could not import actions, opening file failed"));
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcActionsController) << "Import actions failed, no valid json given";
        fail(tr("Could not import actions, no valid json file"));
        return;
    }
    mergeActions(document.object());
    // mergeActions changes the list in memory; this makes the result last.
    saveActions();
    if (m_toasts)
        Q_EMIT m_toasts->success(lcActionsController(), tr("Importing actions done."), QString(), toastMs);
}

void ActionsController::onNewPhonecallInitialized(const QSharedPointer<data::call::Phonecall>& call)
{
    if (!call)
        return;
    // Exactly one of the three kinds is true, and team comes first: a call with a non-empty from()
    // counts as team even if it is also internal. The handlers below copy the flags, so a call
    // keeps its kind until it ends.
    const bool team = !call->from().isEmpty();
    const bool internal = !team && call->internal();
    const bool external = !team && !internal;
    const int direction = call->outbound() ? data::Action::Outgoing : data::Action::Incoming;
    for (const data::ActionPtr& action :
        m_list->findEnabledOnRingingActionsByModes(internal, external, team, direction))
        action->executeActionForPhonecall(call);

    // The handlers are stored with the call's connections, so a strong pointer in them would keep
    // the call alive for good.
    const QWeakPointer<data::call::Phonecall> weak = call;
    connect(call.data(), &data::call::Phonecall::stateChanged, this,
        [this, weak, internal, external, team, direction] {
            const QSharedPointer<data::call::Phonecall> current = weak.toStrongRef();
            // The state Busy is taken as the call having been accepted; other states run nothing.
            if (!current || current->state() != data::call::Phonecall::Busy)
                return;
            for (const data::ActionPtr& action : m_list->findEnabledActionsByAutoModeAndByCallStateMode(
                     internal, external, team, data::Action::OnAccepting, direction))
                action->executeActionForPhonecall(current);
        });
    connect(call.data(), &data::call::Phonecall::finished, this,
        [this, weak, internal, external, team, direction] {
            // The search runs when the call ends, so actions added or changed during the call are
            // taken into account.
            const QList<data::ActionPtr> actions = m_list->findEnabledActionsByAutoModeAndByCallStateMode(
                internal, external, team, data::Action::OnHangup, direction);
            const QSharedPointer<data::call::Phonecall> current = weak.toStrongRef();
            if (!current)
                return;
            for (const data::ActionPtr& action : actions)
                action->executeActionForPhonecall(current);
        });
}

// The list itself stays in insertion order; the order that views show comes from the proxies, so
// both are sorted whenever records are loaded or merged.
void ActionsController::sortProxies()
{
    m_proxy->sort(0, Qt::AscendingOrder);
    m_menuProxy->sort(0, Qt::AscendingOrder);
}

void ActionsController::refreshMenu()
{
    m_menuProxy->refresh();
}

// Call this after the list has changed: views read the three properties again on these signals,
// and the getters compute them from the list as it is then. This is the one place that raises
// configuredChanged.
void ActionsController::emitListChanged()
{
    Q_EMIT configuredChanged();
    Q_EMIT favoriteActionChanged();
    Q_EMIT secondActionChanged();
}

} // namespace ui
