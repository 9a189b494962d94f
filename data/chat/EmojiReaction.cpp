#include "data/chat/EmojiReaction.h"

#include "data/roster/Contact.h"

namespace data {

EmojiReaction::EmojiReaction(const QSharedPointer<Contact>& sender, const QString& reaction)
    : m_reaction(reaction)
    , m_sender(sender)
{ }

} // namespace data
