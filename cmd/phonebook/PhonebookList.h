#pragma once

#include "cmd/core/CommandList.h"
#include "cmd/phonebook/PhonebookEntry.h"

namespace qv::cmd::phonebook {

// One page of a phonebook as the server returned it.
class PhonebookList : public CommandList<PhonebookEntry>
{
public:
    PhonebookList();

    int total() const { return m_total; }
    void setTotal(int total) { m_total = total; }
    int offset() const { return m_offset; }
    void setOffset(int offset) { m_offset = offset; }
    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }
    int scroll() const { return m_scroll; }
    void setScroll(int scroll) { m_scroll = scroll; }

    void describe(CommandDescription& description) const override;

private:
    int m_total = 0;
    int m_offset = 0;
    int m_limit = 0;
    int m_scroll = 0;
};

} // namespace qv::cmd::phonebook
