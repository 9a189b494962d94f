#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace qv {

// One extra header of an outgoing request: name and value, sent in the caller's order.
struct SipHeader
{
    QString name;
    QString value;

    bool operator==(const SipHeader&) const = default;
};

using SipHeaderList = QList<SipHeader>;

} // namespace qv

Q_DECLARE_METATYPE(qv::SipHeader)
