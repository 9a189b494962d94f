#pragma once

#include "data/extensionswitch/ExtensionSwitchLogEntry.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>

namespace data {
class Account;
}

namespace data::ui {

// The log of one extension switch, newest first, over the store's selection of its rows. Each
// row hands the view one data::ExtensionSwitchLogEntry (role "extensionSwitchLog"): who switched,
// when, and to which state. The rows are read a page at a time: the first page with the selection,
// each further one when the view scrolls to the end of those read (fetchMore).
class ExtensionSwitchLogModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int ExtensionSwitchLogRole = Qt::UserRole + 1;
    // The rows read at once: the log's dialog (at most 560 pixels high) shows a dozen rows, and its
    // list makes some more beyond its edge; the first page covers both.
    static constexpr int PageSize = 30;

    explicit ExtensionSwitchLogModel(data::Account* account);
    ~ExtensionSwitchLogModel() override;

    // A new selection (read front to back, as the store gives it) in place of the one before: the
    // model is reset with its first page of rows.
    void setQuery(QSqlQuery query);
    // No selection: the model is reset without rows.
    void clear() { setQuery(QSqlQuery()); }
    // The stored values of one of the rows read; empty for any other row.
    QSqlRecord record(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // The values of one row, in the selection's columns.
    using Row = QList<QVariant>;

    // Up to PageSize rows more of the selection; the selection ends when it has no more.
    QList<Row> readPage();
    void dropEntries();

    data::Account* m_account;
    QSqlQuery m_query;
    bool m_atEnd = true;
    // The selection's columns, without values, and where the entry's values are among them.
    QSqlRecord m_columns;
    int m_name = -1;
    int m_target = -1;
    int m_state = -1;
    int m_updated = -1;
    int m_source = -1;
    QList<Row> m_rows;
    // The entries handed out, one per row, until the next reset (a new query or none): the view
    // holds plain pointers.
    mutable QHash<int, QSharedPointer<data::ExtensionSwitchLogEntry>> m_entries;
    // The authors of the entries by source, looked up once for all the rows of a source.
    mutable QHash<QString, QSharedPointer<data::Contact>> m_authors;
};

} // namespace data::ui
