/*
 * Names the message held by a client or server envelope and parses envelopes from raw frames. The
 * public overloads differ only in the envelope type and share one name table class and one parsing
 * template.
 */
#include "Envelope.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace qv::proto {

namespace {

QString nameOfCase(const google::protobuf::Descriptor* descriptor, int msgCase)
{
    const google::protobuf::FieldDescriptor* field = descriptor->FindFieldByNumber(msgCase);
    if (field && field->containing_oneof())
        return QString::fromStdString(field->name());
    return QStringLiteral("UNKOWN MESSAGE (%1)").arg(msgCase);
}

// The names of every case of the envelope's oneof, made once: a message is named on the path of
// every frame that is logged.
class CaseNames
{
public:
    explicit CaseNames(const google::protobuf::Descriptor* descriptor)
        : m_descriptor(descriptor)
    {
        // Reads the first oneof declared in the message, so the envelope's cases must be that one.
        const google::protobuf::OneofDescriptor* oneof = descriptor->oneof_decl(0);
        int highest = 0;
        for (int i = 0; oneof && i < oneof->field_count(); ++i)
            highest = std::max(highest, oneof->field(i)->number());
        // Indexed directly by field number: with cases 1 and 3 the table has four entries, and 0
        // and 2 hold the fallback text. Number 0 is what protobuf reports when no case is set.
        m_names.resize(std::size_t(highest) + 1);
        for (int number = 0; number <= highest; ++number)
            m_names[std::size_t(number)] = nameOfCase(descriptor, number);
    }

    QString name(int msgCase) const
    {
        if (msgCase >= 0 && std::size_t(msgCase) < m_names.size())
            return m_names[std::size_t(msgCase)];
        return nameOfCase(m_descriptor, msgCase);
    }

private:
    const google::protobuf::Descriptor* m_descriptor;
    std::vector<QString> m_names; // by case number
};

template<typename Envelope>
bool parseInto(QByteArrayView frame, Envelope& out)
{
    // ParseFromArray() takes an int, so a larger size is refused before the cast could change it.
    if (frame.size() <= std::numeric_limits<int>::max()
        && out.ParseFromArray(frame.data(), static_cast<int>(frame.size())))
        return true;
    // A failed parse can leave some fields filled; callers get an empty envelope instead.
    out.Clear();
    return false;
}

} // namespace

QString messageName(const message::ClientMessage& msg)
{
    // Built at the first call; C++ makes this initialisation happen once even when threads race to
    // it.
    static const CaseNames names(message::ClientMessage::descriptor());
    return names.name(msg.msg_case());
}

QString messageName(const message::ServerMessage& msg)
{
    static const CaseNames names(message::ServerMessage::descriptor());
    return names.name(msg.msg_case());
}

bool parseEnvelope(QByteArrayView frame, message::ClientMessage& out)
{
    return parseInto(frame, out);
}

bool parseEnvelope(QByteArrayView frame, message::ServerMessage& out)
{
    return parseInto(frame, out);
}

} // namespace qv::proto
