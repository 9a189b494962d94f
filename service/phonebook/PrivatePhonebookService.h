#pragma once

#include "service/phonebook/AbstractPhonebookService.h"

namespace service {

// The signed-in user's private phonebook on the PBX. A phonebook manager can move its entries
// out of it (the server places them in the company book).
class PrivatePhonebookService : public AbstractPhonebookService
{
    Q_OBJECT

public:
    QString phonebookName() const override { return QStringLiteral("QuveraPrivatePhonebook"); }
    qv::cmd::phonebook::Find* findCommand() override;
    qv::cmd::phonebook::PhonebookEntry* phonebookEntryCmd() override;

public slots:
    void onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry) override;

private slots:
    // Moves one entry, given by its number.
    void movePhonebook(int phonebookId, util::ui::Callback* callback = nullptr);
};

} // namespace service
