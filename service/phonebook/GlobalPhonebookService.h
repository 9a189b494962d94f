#pragma once

#include "service/phonebook/AbstractPhonebookService.h"

namespace service {

// The PBX's company phonebook. Its entries can be copied into the user's private phonebook.
class GlobalPhonebookService : public AbstractPhonebookService
{
    Q_OBJECT

public:
    QString phonebookName() const override { return QStringLiteral("QuveraGlobalPhonebook"); }
    qv::cmd::phonebook::Find* findCommand() override;
    qv::cmd::phonebook::PhonebookEntry* phonebookEntryCmd() override;

public slots:
    void onPhonebookEntryCreated(data::PhonebookEntryPtr phonebookEntry) override;

private slots:
    // Copies one entry, given by its number.
    void copyPhonebook(int phonebookId, util::ui::Callback* callback = nullptr);
};

} // namespace service
