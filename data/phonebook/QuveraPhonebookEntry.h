#pragma once

#include "data/phonebook/PhonebookEntry.h"

namespace qv::cmd::phonebook {
class PhonebookEntry;
}

namespace data {

class LabelListModel;

// An entry of the PBX's company or private phonebook, mapped to and from the legacy phonebook
// entry command.
class QuveraPhonebookEntry : public data::PhonebookEntry
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/label/LabelListModel.h")
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY notesChanged FINAL)
    Q_PROPERTY(bool isPrivate READ isPrivate CONSTANT FINAL)
    Q_PROPERTY(data::LabelListModel* labelsModel READ labelsModel CONSTANT FINAL)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged FINAL)

public:
    ~QuveraPhonebookEntry() override;

    // An entry made in the client.
    static QSharedPointer<QuveraPhonebookEntry> newShared(
        const QString& id, bool isPrivate, bool readOnly, const QString& phonebookName);
    // An entry as the PBX sent it.
    static QSharedPointer<QuveraPhonebookEntry> newShared(
        const qv::cmd::phonebook::PhonebookEntry& command, bool readOnly, const QString& phonebookName);

    // Whether the command places the entry in a user's private phonebook.
    static bool isPrivate(const qv::cmd::phonebook::PhonebookEntry& command);

    void fromCommand(const qv::cmd::phonebook::PhonebookEntry& command);
    // Writes the entry's fields; the type and the phonebook fields stay as the command has them.
    void fillCommand(qv::cmd::phonebook::PhonebookEntry& command) const;

    QString type() const { return m_type; }
    void setType(const QString& type);
    QString notes() const { return m_notes; }
    void setNotes(const QString& notes);
    bool isPrivate() const { return m_isPrivate; }
    LabelListModel* labelsModel() const { return m_labels; }
    Q_INVOKABLE bool hasLabels() const;
    bool canCopyToQuveraPb() const override { return false; }

signals:
    void notesChanged();
    void typeChanged();
    void doCreateOrUpdateFromPhonecall(
        QString chain, QString phoneNumber, bool update, util::ui::Callback* callback);
    void doCreateOrUpdateFromPhonecall(QString chain, QString phoneNumber, bool update);
    void doCreateOrUpdateFromPhonecall(QString chain, QString phoneNumber);
    void doMove(util::ui::Callback* callback);
    void doMove();
    void doCopy(util::ui::Callback* callback);
    void doCopy();

private:
    QuveraPhonebookEntry(const QString& id, bool isPrivate, bool readOnly, const QString& phonebookName);

    QString m_notes;
    bool m_isPrivate = false;
    LabelListModel* m_labels = nullptr;
    QString m_type = QStringLiteral("028phonebook");
};

using QuveraPhonebookEntryPtr = QSharedPointer<QuveraPhonebookEntry>;

} // namespace data
