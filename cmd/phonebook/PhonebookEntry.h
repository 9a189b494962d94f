#pragma once

#include "cmd/core/Command.h"
#include "cmd/router/LabelList.h"

#include <QString>

namespace qv::proto::legacy {
class PhonebookEntry;
}

namespace qv::cmd::phonebook {

// One phonebook entry; sent with eventType "CREATE", "UPDATE" or "DELETE", received as the
// server's answer and inside pages and queue member states.
class PhonebookEntry : public Command
{
public:
    PhonebookEntry();

    QString eventId() const { return m_eventId; }
    void setEventId(QString eventId) { m_eventId = std::move(eventId); }
    QString eventType() const { return m_eventType; }
    void setEventType(QString eventType) { m_eventType = std::move(eventType); }
    QString phonebookType() const { return m_phonebookType; }
    void setPhonebookType(QString phonebookType) { m_phonebookType = std::move(phonebookType); }
    QString phonebookName() const { return m_phonebookName; }
    void setPhonebookName(QString phonebookName) { m_phonebookName = std::move(phonebookName); }
    QString type() const { return m_type; }
    void setType(QString type) { m_type = std::move(type); }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString firstname() const { return m_firstname; }
    void setFirstname(QString firstname) { m_firstname = std::move(firstname); }
    QString surname() const { return m_surname; }
    void setSurname(QString surname) { m_surname = std::move(surname); }
    QString phone() const { return m_phone; }
    void setPhone(QString phone) { m_phone = std::move(phone); }
    QString fax() const { return m_fax; }
    void setFax(QString fax) { m_fax = std::move(fax); }
    QString mobile() const { return m_mobile; }
    void setMobile(QString mobile) { m_mobile = std::move(mobile); }
    QString homephone() const { return m_homephone; }
    void setHomephone(QString homephone) { m_homephone = std::move(homephone); }
    QString email() const { return m_email; }
    void setEmail(QString email) { m_email = std::move(email); }
    QString displayname() const { return m_displayname; }
    void setDisplayname(QString displayname) { m_displayname = std::move(displayname); }
    QString organisation() const { return m_organisation; }
    void setOrganisation(QString organisation) { m_organisation = std::move(organisation); }
    QString notes() const { return m_notes; }
    void setNotes(QString notes) { m_notes = std::move(notes); }
    router::LabelList labelList() const { return m_labelList; }
    void setLabelList(const router::LabelList& labelList) { m_labelList = labelList; }
    router::LabelList& labelListRef() { return m_labelList; }
    quint64 timestamp() const { return m_timestamp; }
    void setTimestamp(quint64 timestamp) { m_timestamp = timestamp; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    // Writes the entry into a message the caller owns; the label list is always present and
    // its labels are appended after those the message holds.
    void fillProto(qv::proto::legacy::PhonebookEntry* message) const;
    void describe(CommandDescription& description) const override;

private:
    QString m_eventId;
    QString m_eventType;
    QString m_phonebookType;
    QString m_phonebookName;
    QString m_type;
    int m_id = 0;
    QString m_firstname;
    QString m_surname;
    QString m_phone;
    QString m_fax;
    QString m_mobile;
    QString m_homephone;
    QString m_email;
    QString m_displayname;
    QString m_organisation;
    QString m_notes;
    router::LabelList m_labelList;
    quint64 m_timestamp = 0;
};

} // namespace qv::cmd::phonebook
