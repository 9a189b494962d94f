#pragma once

#include "data/journal/JournalAnnotation.h"
#include "data/roster/Contact.h"

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>

class QSqlRecord;

namespace data {

class SignedInUser;

// The attachment of a WhatsApp message, named as the keys of the "file" object of the stored content.
struct WhatsappFile
{
    QString objectName;
    QString displayName;
    QString description;
    int fileSize = 0;
    // Base64 of a JPEG thumbnail; empty when the file has none.
    QString preview;
    // The downloaded copy on this computer; empty until downloaded.
    QString localFile;
};

// One item of a WhatsApp conversation with a customer: a message in either direction, a note or
// annotation written on it by a colleague, or a delivery error. Made from server events and from
// rows of the whatsapp table; only the handled time and the local file change after it is filled.
class WhatsappEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString source READ source CONSTANT)
    Q_PROPERTY(data::ContactQmlProxy sender READ senderProxy CONSTANT)
    Q_PROPERTY(data::ContactQmlProxy team READ teamProxy CONSTANT)
    Q_PROPERTY(QString target READ target CONSTANT FINAL)
    Q_PROPERTY(QDateTime time READ time CONSTANT)
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString msg READ msg CONSTANT)
    Q_PROPERTY(data::JournalAnnotation::NoteSymbol symbol READ symbol CONSTANT)
    Q_PROPERTY(int handled READ handled NOTIFY handledChanged)
    Q_PROPERTY(bool outbound READ outbound CONSTANT)
    Q_PROPERTY(QString preview READ preview CONSTANT)
    Q_PROPERTY(bool hasFile READ hasFile CONSTANT)
    Q_PROPERTY(QString localFile READ localFile WRITE setLocalFile NOTIFY localFileChanged)
    Q_PROPERTY(bool fileIsAvailableOffline READ fileIsAvailableOffline NOTIFY fileIsAvailableOfflineChanged)
    // The downloaded copy as a file URL (a path with "#", "?" or "%" stays the same file); empty
    // until downloaded.
    Q_PROPERTY(QUrl localFileUrl READ localFileUrl NOTIFY localFileChanged)
    Q_PROPERTY(QString fileDisplayName READ fileDisplayName CONSTANT)
    Q_PROPERTY(QString fileDescription READ fileDescription CONSTANT)
    Q_PROPERTY(QString lastHandled READ lastHandled CONSTANT)
    Q_PROPERTY(WhatsappEntryType type READ type CONSTANT)

public:
    enum WhatsappEntryType { Message = 0, Note = 1, Annotation = 2, Error = 3 };
    Q_ENUM(WhatsappEntryType)

    ~WhatsappEntry() override;

    static QSharedPointer<WhatsappEntry> newShared();
    // An entry of one row of the store's queries; null for an empty record. Missing and NULL
    // columns read as empty texts and zeros.
    static QSharedPointer<WhatsappEntry> fromRecord(const QSqlRecord& record, SignedInUser* account);

    QString name() const { return m_name; }
    QString source() const { return m_source; }
    QString target() const { return m_target; }
    QDateTime time() const { return m_time; }
    int timeNanos() const { return m_timeNanos; }
    QString wamid() const { return m_wamid; }
    QString number() const { return m_number; }
    QString displayName() const { return m_displayName; }
    QString msg() const { return m_msg; }
    // The content JSON text as stored.
    QString body() const { return m_body; }
    int handled() const { return m_handled; }
    QString lastHandled() const { return m_lastHandled; }
    JournalAnnotation::NoteSymbol symbol() const { return m_symbol; }
    WhatsappEntryType type() const { return m_type; }
    WhatsappFile file() const { return m_file; }
    QString localFile() const { return m_file.localFile; }
    QString fileDisplayName() const { return m_file.displayName; }
    QString fileDescription() const { return m_file.description; }
    // An attachment without thumbnail, shown as a file card.
    bool hasFile() const { return !m_file.displayName.isEmpty() && m_file.preview.isEmpty(); }
    bool fileIsAvailableOffline() const { return !m_file.localFile.isEmpty(); }
    QUrl localFileUrl() const
    {
        return m_file.localFile.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_file.localFile);
    }
    // The thumbnail as a data URL, empty without one.
    QString preview() const;
    // Written by a user of the PBX rather than received from the customer.
    bool outbound() const { return !m_source.contains(QLatin1String("whatsapp")); }
    QSharedPointer<Contact> sender() const { return m_sender; }
    QSharedPointer<Contact> team() const { return m_team; }
    ContactQmlProxy senderProxy() const { return ContactQmlProxy(m_sender); }
    ContactQmlProxy teamProxy() const { return ContactQmlProxy(m_team); }

    // Each stores and notifies only a changed value; a null and an empty text count as equal.
    void setName(const QString& value);
    void setSource(const QString& value);
    void setTarget(const QString& value);
    void setTime(const QDateTime& value);
    void setTimeNanos(int value);
    void setWamid(const QString& value);
    void setNumber(const QString& value);
    void setDisplayName(const QString& value);
    void setMsg(const QString& value);
    void setBody(const QString& value);
    void setHandled(int value);
    void setLastHandled(const QString& value);
    void setSymbol(const JournalAnnotation::NoteSymbol& value);
    void setWhatsappEntryType(const WhatsappEntryType& value);
    void setSender(QSharedPointer<Contact> value);
    void setTeam(QSharedPointer<Contact> value);
    // Stores all of the attachment and always notifies.
    void setWhatsappFile(WhatsappFile& value);
    void setLocalFile(const QString& value);

Q_SIGNALS:
    void nameChanged();
    void sourceChanged();
    void targetChanged();
    void timeChanged();
    void wamidChanged();
    void numberChanged();
    void displayNameChanged();
    void timeNanosChanged();
    void senderChanged();
    void teamChanged();
    void handledChanged();
    void symbolChanged();
    void msgChanged();
    void fileChanged();
    void localFileChanged();
    void fileIsAvailableOfflineChanged();
    void bodyChanged();
    void lastHandledChanged();
    void typeChanged();

private:
    WhatsappEntry();

    QString m_name;
    QString m_source;
    QString m_target;
    QDateTime m_time;
    int m_timeNanos = 0;
    QString m_wamid;
    QString m_number;
    QString m_displayName;
    QSharedPointer<Contact> m_sender;
    QSharedPointer<Contact> m_team;
    int m_handled = -1;
    QString m_msg;
    QString m_body;
    WhatsappFile m_file;
    JournalAnnotation::NoteSymbol m_symbol = JournalAnnotation::None;
    QString m_lastHandled;
    WhatsappEntryType m_type = Message;
};

using WhatsappEntryPtr = QSharedPointer<WhatsappEntry>;

// An entry handed to QML: the shared pointer keeps it alive while a view uses it.
class WhatsappEntryQmlProxy
{
    Q_GADGET
    Q_PROPERTY(data::WhatsappEntry* item READ item CONSTANT)

public:
    WhatsappEntryQmlProxy() = default;
    WhatsappEntryQmlProxy(const WhatsappEntryPtr& item)
        : m_item(item)
    { }
    WhatsappEntry* item() const { return m_item.data(); }
    WhatsappEntryPtr shared() const { return m_item; }

private:
    WhatsappEntryPtr m_item;
};

} // namespace data

Q_DECLARE_METATYPE(data::WhatsappEntryPtr)
Q_DECLARE_METATYPE(data::WhatsappEntryQmlProxy)
