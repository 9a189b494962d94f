#pragma once

#include "data/phonebook/AbstractPhonebook.h"

namespace data {

class QuveraPhonebookListModel;

// What the company and the private phonebook of the PBX share: the windowed entry model of the
// server book, whose chosen entry becomes the selected one, and new entries of the book's kind.
class QuveraPhonebook : public AbstractPhonebook
{
    Q_OBJECT

public:
    ~QuveraPhonebook() override;

    AbstractPhonebookListModel* entries() override;
    void createPhonebookEntry() override;

protected:
    QuveraPhonebook(SignedInUser* account, bool isPrivate);

private:
    QuveraPhonebookListModel* m_entries = nullptr;
    bool m_isPrivate = false;
};

} // namespace data
