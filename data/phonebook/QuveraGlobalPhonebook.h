#pragma once

#include "data/phonebook/AbstractPhonebook.h"

namespace data {

class QuveraPhonebookListModel;

// The PBX's company phonebook; editable for phonebook managers.
class QuveraGlobalPhonebook : public AbstractPhonebook
{
    Q_OBJECT

public:
    explicit QuveraGlobalPhonebook(Account* account);
    ~QuveraGlobalPhonebook() override;

    QString name() const override { return QStringLiteral("QuveraGlobalPhonebook"); }
    QString title() const override;
    AbstractPhonebookListModel* entries() override;
    bool editable() const override;
    void createPhonebookEntry() override;

private:
    QuveraPhonebookListModel* m_entries = nullptr;
};

} // namespace data
