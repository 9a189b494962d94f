#pragma once

#include "data/whatsapp/WhatsappEntry.h"
#include "data/whatsapp/WhatsappTemplate.h"
#include "ui/chat/FormattedMessage.h"
#include "ui/controller/AbstractController.h"
#include "util/file/FileTransferInfo.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

namespace data {
class FileTransferInfoListModel;
class NoteSymbolList;
namespace ui {
class WhatsappJournal;
}
} // namespace data

namespace service {
class FileTransferService;
class ToastService;
class WhatsappService;
namespace store {
class WhatsappStore;
}
} // namespace service

namespace ui {

class ClientController;
class JournalController;
class MainFormController;

// What the WhatsApp views share: the open conversation (its entry, rows and latest message), the
// sending team, the templates and the selected one, the files waiting to be sent, and the
// conversation pane's scroll and visibility flags. Sending and marks go to the WhatsApp service;
// its signals bring the conversation, the templates and the handled marks back here.
class WhatsappController : public ui::AbstractController
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/chat/FileTransferInfoListModel.h")
    Q_MOC_INCLUDE("data/journal/NoteSymbolList.h")
    Q_MOC_INCLUDE("data/sqlmodel/WhatsappJournal.h")
    Q_PROPERTY(QString selectedTeam READ selectedTeam WRITE setSelectedTeam NOTIFY selectedTeamChanged)
    Q_PROPERTY(data::WhatsappTemplateQmlProxy selectedTemplate READ selectedTemplateQmlProxy NOTIFY
            selectedTemplateChanged)
    Q_PROPERTY(QStringList templates READ templates NOTIFY templatesChanged)
    Q_PROPERTY(
        data::WhatsappEntryQmlProxy selectedEntry READ selectedEntryQmlProxy NOTIFY selectedEntryChanged)
    Q_PROPERTY(QString lastMessage READ lastMessage NOTIFY lastMessageChanged)
    Q_PROPERTY(data::ui::WhatsappJournal* journal READ journal CONSTANT)
    Q_PROPERTY(data::FileTransferInfoListModel* fileTransferInfoModel READ fileTransferInfoModel CONSTANT)
    Q_PROPERTY(util::FileTransferInfo selected READ selected NOTIFY selectedFileTransferInfoChanged)
    Q_PROPERTY(bool canSendTemplate READ canSendTemplate NOTIFY canSendTemplateChanged)
    Q_PROPERTY(bool autoScroll READ autoScroll WRITE setAutoScroll NOTIFY autoScrollChanged)
    Q_PROPERTY(bool whatsappDetailsVisible READ whatsappDetailsVisible WRITE setWhatsappDetailsVisible NOTIFY
            whatsappDetailsVisibleChanged)
    // The entry whose conversation a team view's embedded pane shows (empty when it shows none): the
    // team view, made anew each time it opens, shows it again.
    Q_PROPERTY(QString teamPaneEntry READ teamPaneEntry WRITE setTeamPaneEntry NOTIFY teamPaneEntryChanged)

public:
    explicit WhatsappController(QObject* parent = nullptr);
    ~WhatsappController() override;

    void initController() override;

    QString selectedTeam() const { return m_selectedTeam; }
    void setSelectedTeam(const QString& team);
    data::WhatsappTemplatePtr selectedTemplate() const { return m_selectedTemplate; }
    data::WhatsappTemplateQmlProxy selectedTemplateQmlProxy() const { return m_selectedTemplate; }
    QStringList templates() const;
    void setWhatsappTemplates(const QList<data::WhatsappTemplatePtr>& templates);
    data::WhatsappEntryPtr selectedEntry() const { return m_selectedEntry; }
    data::WhatsappEntryQmlProxy selectedEntryQmlProxy() const { return m_selectedEntry; }
    QString lastMessage() const { return m_lastMessage; }
    void setLastMessage(const QString& message);
    data::ui::WhatsappJournal* journal() const { return m_journal; }
    data::FileTransferInfoListModel* fileTransferInfoModel() const { return m_files; }
    util::FileTransferInfo selected() const;
    bool canSendTemplate() const;
    bool autoScroll() const { return m_autoScroll; }
    void setAutoScroll(bool value);
    bool whatsappDetailsVisible() const { return m_detailsVisible; }
    void setWhatsappDetailsVisible(bool value);
    // The main window shows the conversation pane.
    bool whatsappDetailsActive() const;
    QString teamPaneEntry() const { return m_teamPaneEntry; }
    void setTeamPaneEntry(const QString& name);

    Q_INVOKABLE void selectTemplate(const QString& caption);
    // Whatsapp first, then the note symbols.
    Q_INVOKABLE data::NoteSymbolList* whatsappSymbols();
    Q_INVOKABLE void requestTemplates() const;
    Q_INVOKABLE void selectEntry(const QString& name);
    Q_INVOKABLE bool handleFilePaste(const QList<QUrl>& urls);
    // The files a view's file dialog chose (its selectedFiles), as handleFilePaste takes them.
    Q_INVOKABLE bool attachChosenFiles(const QVariant& files);
    Q_INVOKABLE void clearFileTransferInfos();
    Q_INVOKABLE void removeSelected();
    // A waiting file, as the views hand it back: the one of its id.
    Q_INVOKABLE void removeInfo(const util::FileTransferInfo& info);
    Q_INVOKABLE void selectInfo(const util::FileTransferInfo& info);
    // An entry's text as the conversation shows it (Markdown): a customer's or colleague's text is
    // made safe (links of the allowed schemes only, no images, no raw HTML); the client's own
    // delivery error texts keep their template link.
    Q_INVOKABLE QString formatText(const QString& text, bool ownText) const;
    // The text of a notification: "text" as Markdown (made safe as in the conversation) while the
    // Markdown flag is set, else as styled text (everything escaped, web addresses and telephone
    // numbers as links drawn in linkColor); its markdown tells which. The client's own delivery error
    // texts lose their template link, which a notification cannot follow.
    Q_INVOKABLE ui::FormattedMessage formatNotificationText(
        const QString& text, bool ownText, const QColor& linkColor) const;
    // http, https and mailto open on the desktop, tel goes to the dial pad; anything else is refused.
    Q_INVOKABLE bool openLink(const QString& link) const;
    // Whether a customer's number is in international form, as a new message needs it: "+" or
    // "00", then up to 50 digits, spaces and the marks ( ) , ; - . /
    Q_INVOKABLE bool isInternationalNumber(const QString& number) const;

public Q_SLOTS:
    void doSendMessage(const QString& queue, const QString& number, const QString& message);
    void doSendFiles(
        const QString& eventId, const QString& queue, const QString& number, const QString& message);
    void doSendTemplate(const QString& number);
    void doDownloadAsset(
        data::WhatsappEntry* entry, const QString& targetFileName, bool openDirectly = false);
    void doOpenDetails(const QString& name);

Q_SIGNALS:
    void selectedTeamChanged();
    void selectedTemplateChanged();
    void templatesChanged();
    void selectedEntryChanged();
    void lastMessageChanged();
    void scrollToMessage(int index);
    void selectedFileTransferInfoChanged();
    void canSendMessageChanged();
    void canSendTemplateChanged();
    void markHandled();
    void autoScrollChanged();
    void whatsappDetailsVisibleChanged();
    void fileAssetTransferProgressChanged(const QString& eventId, float progress);
    void teamPaneEntryChanged();

private:
    void reloadConversation();
    void onConversationsChanged(const QStringList& numbers);
    QString selectedTeamOfEntry() const;

    QString m_selectedTeam;
    data::WhatsappTemplatePtr m_selectedTemplate;
    QList<data::WhatsappTemplatePtr> m_templates;
    data::WhatsappEntryPtr m_selectedEntry;
    QSharedPointer<service::store::WhatsappStore> m_store;
    QSharedPointer<service::WhatsappService> m_service;
    QSharedPointer<service::FileTransferService> m_transfers;
    QSharedPointer<ClientController> m_client;
    QSharedPointer<service::ToastService> m_toasts;
    QSharedPointer<MainFormController> m_mainForm;
    QString m_lastMessage;
    data::ui::WhatsappJournal* m_journal = nullptr;
    data::NoteSymbolList* m_symbols = nullptr;
    data::FileTransferInfoListModel* m_files = nullptr;
    bool m_autoScroll = true;
    bool m_detailsVisible = false;
    QString m_teamPaneEntry;
    QSet<QString> m_downloadsToOpen;
};

} // namespace ui
