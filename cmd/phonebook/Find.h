#pragma once

#include "cmd/core/Command.h"

#include <QString>

namespace qv::cmd::phonebook {

// Asks for one page of a phonebook; the answer is a PhonebookList.
class Find : public Command
{
public:
    Find();

    QString name() const { return m_name; }
    void setName(QString name) { m_name = std::move(name); }
    QString type() const { return m_type; }
    void setType(QString type) { m_type = std::move(type); }
    QString query() const { return m_query; }
    void setQuery(QString query) { m_query = std::move(query); }
    QString letter() const { return m_letter; }
    void setLetter(QString letter) { m_letter = std::move(letter); }
    int offset() const { return m_offset; }
    void setOffset(int offset) { m_offset = offset; }
    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = limit; }

    void fillProto(qv::proto::message::ClientMessage& message) const override;
    void describe(CommandDescription& description) const override;

private:
    QString m_name;
    QString m_type;
    QString m_query;
    QString m_letter;
    int m_offset = 0;
    int m_limit = 0;
};

} // namespace qv::cmd::phonebook
