#pragma once

#include "data/phonebook/AbstractPhonebook.h"

namespace data {

class QuveraPhonebookListModel;

// The signed-in user's private phonebook on the PBX; always editable.
class QuveraPrivatePhonebook : public AbstractPhonebook
{
    Q_OBJECT

public:
    explicit QuveraPrivatePhonebook(Account* account);
    ~QuveraPrivatePhonebook() override;

    QString name() const override { return QStringLiteral("QuveraPrivatePhonebook"); }
    QString title() const override;
    AbstractPhonebookListModel* entries() override;
    bool editable() const override;
    void createPhonebookEntry() override;

private:
    QuveraPhonebookListModel* m_entries = nullptr;
};

} // namespace data
