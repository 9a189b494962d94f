#include "ui/whatsapp/WhatsappController.h"

#include "data/account/Account.h"
#include "data/account/Environment.h"
#include "data/chat/FileTransferInfoListModel.h"
#include "data/journal/NoteSymbolList.h"
#include "data/roster/NameUtils.h"
#include "data/sqlmodel/WhatsappJournal.h"
#include "data/whatsapp/WhatsappTemplatePlaceholderListModel.h"
#include "service/chat/FileTransferService.h"
#include "service/store/WhatsappStore.h"
#include "service/store/registry/Registry.h"
#include "service/toast/ToastService.h"
#include "service/whatsapp/WhatsappService.h"
#include "ui/client/ClientController.h"
#include "ui/journal/JournalController.h"
#include "ui/main/MainFormController.h"
#include "util/file/FileUtil.h"
#include "util/text/ChatText.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QSqlRecord>

namespace ui {

WhatsappController::WhatsappController(QObject* parent)
    : AbstractController(parent)
{
    setObjectName(QStringLiteral("WhatsappController"));
}

WhatsappController::~WhatsappController() = default;

void WhatsappController::initController()
{
    service::Registry* registry = getRegistry();
    m_store = registry->get<service::store::WhatsappStore>();
    m_service = registry->get<service::WhatsappService>();
    if (registry->has<service::FileTransferService>())
        m_transfers = registry->get<service::FileTransferService>();
    m_journal = new data::ui::WhatsappJournal(account());
    m_files = new data::FileTransferInfoListModel(account());
    if (registry->has<ClientController>())
        m_client = registry->get<ClientController>();
    if (registry->has<service::ToastService>())
        m_toasts = registry->get<service::ToastService>();
    if (registry->has<MainFormController>()) {
        m_mainForm = registry->get<MainFormController>();
        // A team opened from the roster is the team to write as.
        connect(
            m_mainForm.data(), &MainFormController::teamOpened, this, &WhatsappController::setSelectedTeam);
    }

    connect(this, &WhatsappController::markHandled, this, [this] {
        if (m_selectedEntry)
            m_service->markConversationHandled(m_selectedEntry->number(), selectedTeamOfEntry());
    });
    connect(m_service.data(), &service::WhatsappService::fileAssetTransferProgressChanged, this,
        &WhatsappController::fileAssetTransferProgressChanged);
    connect(m_service.data(), &service::WhatsappService::conversationsChanged, this,
        &WhatsappController::onConversationsChanged);
    connect(m_service.data(), &service::WhatsappService::templatesReceived, this,
        [this](const QList<data::WhatsappTemplatePtr>& templates) {
            setWhatsappTemplates(templates);
            if (!templates.isEmpty())
                selectTemplate(templates.first()->caption());
        });
    connect(m_service.data(), &service::WhatsappService::handledChanged, this,
        [this](const QString& name, int handled) {
            if (m_selectedEntry && m_selectedEntry->name() == name)
                m_selectedEntry->setHandled(handled);
        });
    connect(this, &WhatsappController::autoScrollChanged, this, [this] {
        if (m_autoScroll && m_selectedEntry)
            reloadConversation();
    });
}

QString WhatsappController::selectedTeamOfEntry() const
{
    return m_selectedEntry ? data::NameUtils::queueWhatsappToQueue(m_selectedEntry->target()) : QString();
}

void WhatsappController::reloadConversation()
{
    m_journal->setQuery(QSqlQuery());
    if (m_selectedEntry)
        m_journal->setQuery(m_store->selectAllByNumber(m_selectedEntry->number(), selectedTeamOfEntry()));
}

// New entries of the open conversation: its rows while the pane follows them, and its latest text.
void WhatsappController::onConversationsChanged(const QStringList& numbers)
{
    if (!m_selectedEntry || !numbers.contains(m_selectedEntry->number()))
        return;
    if (m_autoScroll)
        reloadConversation();
    setLastMessage(m_store->latestMessageByNumber(m_selectedEntry->number(), selectedTeamOfEntry()));
}

void WhatsappController::setSelectedTeam(const QString& team)
{
    if (team == m_selectedTeam)
        return;
    m_selectedTeam = team;
    Q_EMIT selectedTeamChanged();
}

QStringList WhatsappController::templates() const
{
    QStringList captions;
    for (const data::WhatsappTemplatePtr& item : m_templates)
        captions << (item ? item->caption() : QString());
    return captions;
}

void WhatsappController::setWhatsappTemplates(const QList<data::WhatsappTemplatePtr>& templates)
{
    m_templates = templates;
    Q_EMIT templatesChanged();
}

void WhatsappController::setLastMessage(const QString& message)
{
    if (message == m_lastMessage)
        return;
    m_lastMessage = message;
    Q_EMIT lastMessageChanged();
    Q_EMIT canSendMessageChanged();
}

util::FileTransferInfo WhatsappController::selected() const
{
    return m_files ? m_files->selected() : util::FileTransferInfo();
}

bool WhatsappController::canSendTemplate() const
{
    if (!m_selectedTemplate)
        return false;
    for (const data::WhatsappTemplatePlaceholderPtr& placeholder :
        m_selectedTemplate->placeholders()->placeholder()) {
        if (!placeholder || !placeholder->isValid())
            return false;
    }
    return true;
}

void WhatsappController::setAutoScroll(bool value)
{
    if (value == m_autoScroll)
        return;
    m_autoScroll = value;
    Q_EMIT autoScrollChanged();
}

void WhatsappController::setWhatsappDetailsVisible(bool value)
{
    if (value == m_detailsVisible)
        return;
    m_detailsVisible = value;
    Q_EMIT whatsappDetailsVisibleChanged();
}

void WhatsappController::setTeamPaneEntry(const QString& name)
{
    if (name == m_teamPaneEntry)
        return;
    m_teamPaneEntry = name;
    Q_EMIT teamPaneEntryChanged();
}

bool WhatsappController::whatsappDetailsActive() const
{
    return m_detailsVisible && m_mainForm && m_mainForm->isMainFormVisible();
}

void WhatsappController::selectTemplate(const QString& caption)
{
    for (const data::WhatsappTemplatePtr& item : std::as_const(m_templates)) {
        if (item && item->caption() == caption)
            m_selectedTemplate = item;
    }
    if (m_selectedTemplate) {
        for (const data::WhatsappTemplatePlaceholderPtr& placeholder :
            m_selectedTemplate->placeholders()->placeholder()) {
            if (!placeholder)
                continue;
            connect(placeholder.data(), &data::WhatsappTemplatePlaceholder::exampleChanged,
                m_selectedTemplate.data(), &data::WhatsappTemplate::placeholderChanged, Qt::UniqueConnection);
            connect(placeholder.data(), &data::WhatsappTemplatePlaceholder::exampleChanged, this,
                &WhatsappController::canSendTemplateChanged, Qt::UniqueConnection);
        }
    }
    Q_EMIT selectedTemplateChanged();
    Q_EMIT canSendTemplateChanged();
}

data::NoteSymbolList* WhatsappController::whatsappSymbols()
{
    if (m_symbols)
        return m_symbols;
    m_symbols = new data::NoteSymbolList(account());
    QSharedPointer<JournalController> journal;
    if (getRegistry()->has<JournalController>())
        journal = getRegistry()->get<JournalController>();
    const QMetaEnum symbols = QMetaEnum::fromType<data::JournalAnnotation::NoteSymbol>();
    for (int i = 0; i < symbols.keyCount(); ++i) {
        const auto value = data::JournalAnnotation::NoteSymbol(symbols.value(i));
        if (value == data::JournalAnnotation::None || value == data::JournalAnnotation::Record)
            continue;
        data::NoteSymbol item;
        item.iconVal = value;
        if (journal) {
            item.icon = journal->getIcon(value);
            item.color = journal->getColor(value);
            item.name = journal->getName(value);
            item.predicate = journal->getPredicate(value);
            item.section = journal->getSection(value);
        }
        m_symbols->addItem(item, value == data::JournalAnnotation::Whatsapp ? 0 : -1);
    }
    return m_symbols;
}

void WhatsappController::requestTemplates() const
{
    m_service->sendGetTemplatesRequest();
}

void WhatsappController::selectEntry(const QString& name)
{
    if (!m_selectedEntry || m_selectedEntry->name() != name) {
        // The waiting files belonged to the other conversation.
        if (m_selectedEntry)
            clearFileTransferInfos();
        m_selectedEntry = m_store->findWhatsappEntryByName(name);
    }
    m_journal->setQuery(QSqlQuery());
    if (m_selectedEntry) {
        const QString number = m_selectedEntry->number();
        const QString team = selectedTeamOfEntry();
        m_lastMessage = m_store->latestMessageByNumber(number, team);
        m_journal->setQuery(m_store->selectAllByNumber(number, team));
        Q_EMIT lastMessageChanged();
        if (m_selectedEntry->handled() <= 0)
            m_service->markHandledByEventId(m_selectedEntry->name());
        while (m_journal->canFetchMore())
            m_journal->fetchMore();
        for (int row = 0; row < m_journal->rowCount(); ++row) {
            if (m_journal->record(row).value(QStringLiteral("name")).toString() == name) {
                Q_EMIT scrollToMessage(row);
                break;
            }
        }
        if (getRegistry()->has<JournalController>())
            connect(m_selectedEntry.data(), &data::WhatsappEntry::handledChanged,
                getRegistry()->get<JournalController>().data(), &JournalController::unreadEntriesChanged,
                Qt::QueuedConnection);
    }
    Q_EMIT selectedEntryChanged();
    Q_EMIT canSendMessageChanged();
}

bool WhatsappController::attachChosenFiles(const QVariant& files)
{
    return handleFilePaste(util::FileUtil::urlsOf(files));
}

bool WhatsappController::handleFilePaste(const QList<QUrl>& urls)
{
    if (!m_selectedEntry)
        return false;
    clearFileTransferInfos();
    if (urls.isEmpty())
        return false;
    QStringList rejected;
    for (const QUrl& url : urls) {
        if (url.scheme() != QLatin1String("file"))
            continue;
        const QString path = url.toLocalFile();
        if (path.isEmpty()) {
            rejected << tr("Can not send %1").arg(url.toString());
            continue;
        }
        const util::FileTransferInfo info
            = util::FileUtil::prepareFileForTransfer(path, m_selectedEntry->name(), QString(), false);
        const QPair<bool, QString> allowed = util::FileUtil::isWhatsappFileAllowed(path);
        const bool source = info.localFilePath.isEmpty()
            ? !info.previewImage.isEmpty() && !info.scaledAndCompressedImage.isEmpty()
            : QFileInfo(info.localFilePath).isFile();
        if (source && allowed.first)
            m_files->addFileTransferInfo(info);
        else if (allowed.second.isEmpty())
            rejected << tr("Can not send %1").arg(url.fileName());
        else
            rejected << tr("Can not send %1: %2").arg(url.fileName(), allowed.second);
    }
    // One line for each refused file.
    if (!rejected.isEmpty() && m_toasts)
        Q_EMIT m_toasts->warning(service::lcWhatsappService(), rejected.join(QLatin1Char('\n')), QString(),
            service::WhatsappService::toastMs);
    if (m_files->size() > 0) {
        m_files->selectFirst();
        Q_EMIT selectedFileTransferInfoChanged();
        return true;
    }
    return false;
}

void WhatsappController::clearFileTransferInfos()
{
    m_files->clear();
}

void WhatsappController::removeSelected()
{
    m_files->removeSelected();
    Q_EMIT selectedFileTransferInfoChanged();
}

void WhatsappController::removeInfo(const util::FileTransferInfo& info)
{
    m_files->removeById(info.id);
    Q_EMIT selectedFileTransferInfoChanged();
}

void WhatsappController::selectInfo(const util::FileTransferInfo& info)
{
    m_files->select(info.id);
    Q_EMIT selectedFileTransferInfoChanged();
}

QString WhatsappController::formatText(const QString& text, bool ownText) const
{
    return ownText ? text : util::formatChatTextMarkdown(text);
}

FormattedMessage WhatsappController::formatNotificationText(
    const QString& text, bool ownText, const QColor& linkColor) const
{
    static const QRegularExpression clientLink(QStringLiteral("\\[([^\\]]*)\\]\\(do:[^)]*\\)"));
    const bool markdown
        = account() && account()->environment() && account()->environment()->featureFlagMarkdown();
    const QString shown = ownText ? QString(text).replace(clientLink, QStringLiteral("\\1")) : text;
    QString formatted;
    if (markdown) {
        formatted = ownText ? shown : util::formatChatTextMarkdown(shown);
    } else {
        // The fragment's own wrapper is rich text that the styled text does not know; its lines
        // are kept as line breaks.
        static const QRegularExpression wrapper(
            QStringLiteral("^<div[^>]*>(.*)</div>$"), QRegularExpression::DotMatchesEverythingOption);
        formatted = util::formatChatText(shown, linkColor.name());
        const QRegularExpressionMatch inner = wrapper.match(formatted);
        if (inner.hasMatch())
            formatted = inner.captured(1);
        formatted.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    }
    FormattedMessage message;
    message.text = formatted;
    message.markdown = markdown;
    return message;
}

bool WhatsappController::isInternationalNumber(const QString& number) const
{
    static const QRegularExpression international(QStringLiteral("\\A(?:\\+|00)[(),;\\-\\s./0-9]{1,50}\\z"));
    return international.match(number).hasMatch();
}

bool WhatsappController::openLink(const QString& link) const
{
    return m_mainForm && m_mainForm->openMessageLink(link);
}

void WhatsappController::doSendMessage(const QString& queue, const QString& number, const QString& message)
{
    m_service->sendMessage(queue, number, message);
}

void WhatsappController::doSendFiles(
    const QString& eventId, const QString& queue, const QString& number, const QString& message)
{
    m_service->sendFiles(eventId, queue, number, message, m_files->allFileTransferInfos());
}

void WhatsappController::doSendTemplate(const QString& number)
{
    if (m_selectedTemplate)
        m_service->sendTemplate(m_selectedTeam, number, m_selectedTemplate);
}

void WhatsappController::doDownloadAsset(
    data::WhatsappEntry* entry, const QString& targetFileName, bool openDirectly)
{
    if (!entry) {
        qCDebug(service::lcWhatsappService)
            << "Downloading whatsapp asset failed, no whatsapp entry available";
        return;
    }
    const QString name = entry->name();
    if (!m_transfers)
        return;
    if (openDirectly) {
        if (m_downloadsToOpen.contains(name))
            return;
        m_downloadsToOpen.insert(name);
        auto* context = new QObject(this);
        QPointer<data::WhatsappEntry> guarded(entry);
        connect(m_transfers.data(), &service::FileTransferService::openFile, context,
            [this, context, name, guarded](const QString& file, const QString& eventId) {
                if (eventId != name)
                    return;
                context->deleteLater();
                m_downloadsToOpen.remove(name);
                if (guarded)
                    guarded->setLocalFile(file);
                m_service->updateLocalFile(name, file);
                if (m_client)
                    m_client->doOpenFile(QUrl::fromLocalFile(file));
            });
    }
    m_transfers->downloadAsset(name, targetFileName, openDirectly);
}

void WhatsappController::doOpenDetails(const QString& name)
{
    if (m_mainForm)
        Q_EMIT m_mainForm->showMainForm();
    if (name.isEmpty()) {
        qCDebug(service::lcWhatsappService) << "No name given, open journal instead of journal details";
        if (m_mainForm)
            Q_EMIT m_mainForm->openJournal();
        return;
    }
    if (m_mainForm)
        Q_EMIT m_mainForm->openWhatsappDetails();
    selectEntry(name);
}

} // namespace ui
