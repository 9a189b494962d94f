#pragma once

#include <QAbstractListModel>
#include <QList>

namespace data {

class SignedInUser;
class AbstractPhonebook;

// The phonebooks available to the user, in the order they were added; the account owns them.
class PhonebookList : public QAbstractListModel
{
    Q_OBJECT
    Q_MOC_INCLUDE("data/phonebook/AbstractPhonebook.h")

public:
    enum Roles { TitleRole = Qt::UserRole, PhonebookRole };

    explicit PhonebookList(data::SignedInUser* account);
    ~PhonebookList() override;

    // Ignores null and a phonebook whose name is already listed.
    void addPhonebook(AbstractPhonebook* phonebook);
    Q_INVOKABLE data::AbstractPhonebook* byName(const QString& name) const;
    void removePhonebook(const QString& name);
    Q_INVOKABLE data::AbstractPhonebook* get(int idx) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void phonebookAdded(data::AbstractPhonebook* phonebook);

private slots:
    // Empties every phonebook's entries; the phonebooks stay.
    void clear();

private:
    QList<AbstractPhonebook*> m_phonebooks;
};

} // namespace data
