#pragma once

#include <QString>

namespace data {

// One window of a server phonebook: the rows of the whole book, the window's size and first row,
// and the row the view is to show first.
struct PhonebookModelInformation
{
    int total = 0;
    int limit = 0;
    int offset = 0;
    int scroll = 0;
    QString text;
};

} // namespace data
