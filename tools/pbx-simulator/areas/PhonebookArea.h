#pragma once

#include "SimulatorArea.h"
#include "legacy.pb.h"

#include <QList>
#include <QMap>
#include <QString>

namespace pbxsim {

// The PBX's phonebooks: the company book and each user's private book (type "identity", named
// after the user). Pages are sorted by display name and searched by a query (every word in the
// name, the organisation or a number) and a first letter; a letter page starts 30 rows before the
// first match and scrolls to it. Creating, updating and deleting company entries needs the
// phonebook-manager right; copy places a company entry in a private book, move a private entry
// in the company book. An entry saved from a call is created or updated like any other. Every
// search and every change is recorded.
class PhonebookArea : public SimulatorArea
{
public:
    using Entry = qv::proto::legacy::PhonebookEntry;

    QString name() const override { return QStringLiteral("phonebook"); }
    QList<ClientMessage::MsgCase> cases() const override;
    QList<ServerMessage> answer(const ClientMessage& message, int connection) override;
    void clearRecord() override;

    // An empty book name is the company book.
    void addEntry(const QString& book, Entry entry);
    QList<Entry> entries(const QString& book) const { return m_books.value(book); }
    void setPhonebookManager(bool manager) { m_manager = manager; }

    QList<qv::proto::legacy::GetPhonebookRequest> searches() const { return m_searches; }
    // The changes received, in order: entries (also those saved from a call), copies and moves.
    QList<ClientMessage> changes() const { return m_changes; }

private:
    ServerMessage page(const qv::proto::legacy::GetPhonebookRequest& request, quint64 id) const;
    ServerMessage change(const Entry& entry, quint64 id);
    // A copy leaves the entry in its book, a move takes it out.
    ServerMessage relocate(int entryId, const QString& from, const QString& to, bool move, quint64 id);
    static ServerMessage failure(quint64 id, const char* text);
    QString bookOf(const Entry& entry) const;
    int indexOf(const QString& book, int id) const;

    QMap<QString, QList<Entry>> m_books;
    bool m_manager = true;
    int m_nextId = 100000;
    QList<qv::proto::legacy::GetPhonebookRequest> m_searches;
    QList<ClientMessage> m_changes;
};

} // namespace pbxsim
