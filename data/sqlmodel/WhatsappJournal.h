#pragma once

#include <QSqlQueryModel>

namespace data {
class SignedInUser;
}

namespace data::ui {

// One WhatsApp conversation as the store's conversation query gives it: its messages, notes and
// annotations, oldest first. Each row is a fresh entry; "time" is the row's day label.
class WhatsappJournal : public QSqlQueryModel
{
    Q_OBJECT

public:
    enum Roles { WhatsappEntryProxyRole = Qt::UserRole, TimeRole };

    explicit WhatsappJournal(data::SignedInUser* account);
    ~WhatsappJournal() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "Today" for a time of the current day, else its date in the locale's short format.
    static QString dayLabel(const QDateTime& time);

private:
    data::SignedInUser* m_account;
};

} // namespace data::ui
