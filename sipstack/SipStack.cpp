#include "sipstack/SipStack.h"

#include <QRegularExpression>

#include <atomic>

namespace qv {

namespace {

void registerTypes()
{
    qRegisterMetaType<qv::SipStackEvent>();
    qRegisterMetaType<qv::SipRegistrationEvent>();
    qRegisterMetaType<qv::SipIncomingCall>();
    qRegisterMetaType<qv::SipCallEvent>();
    qRegisterMetaType<qv::SipTransferEvent>();
    qRegisterMetaType<qv::SipStreamStats>();
    qRegisterMetaType<qv::SipLogLine>();
    qRegisterMetaType<qv::SipAudioDeviceList>();
    qRegisterMetaType<qv::SipToneEvent>();
    qRegisterMetaType<qv::SipStackConfig>();
    qRegisterMetaType<qv::SipAccountConfig>();
    qRegisterMetaType<qv::SipHeader>();
}

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

SipStack::SipStack(QObject* parent)
    : QObject(parent)
{
    static const bool registered = (registerTypes(), true);
    Q_UNUSED(registered);
}

SipStack::~SipStack() = default;

int SipStack::newId()
{
    static std::atomic<int> last { 0 };
    return ++last;
}

QString SipStack::userUri(const QString& user, const QString& host)
{
    // RFC 3261 unreserved characters and a safe part of user-unreserved; ';' and '?' are left out
    // (they would open parameters and headers to a lax parser), '%' is escaped itself.
    const QByteArray escaped = user.toUtf8().toPercentEncoding("!~*'()&=+$,/");
    const QString hostPart = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('['))
        ? QLatin1Char('[') + host + QLatin1Char(']')
        : host;
    return QStringLiteral("sip:") + QString::fromLatin1(escaped) + QLatin1Char('@') + hostPart;
}

bool SipStack::isAcceptableUri(const QString& uri)
{
    static const QRegularExpression scheme(
        QStringLiteral("^sips?:[^\\s<>\"]+$"), QRegularExpression::CaseInsensitiveOption);
    return !hasControlCharacter(uri) && scheme.match(uri).hasMatch();
}

bool SipStack::isAcceptableHeader(const SipHeader& header)
{
    // RFC 3261 token characters for the name; the value may hold anything but line breaks and
    // other control characters (a tab is folded white space and allowed).
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9.!%*_+`'~-]+$"));
    QString value = header.value;
    value.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return token.match(header.name).hasMatch() && !hasControlCharacter(value);
}

bool SipStack::isAcceptableDtmf(const QString& digits)
{
    static const QRegularExpression dtmf(QStringLiteral("^[0-9*#A-D]+$"));
    return dtmf.match(digits).hasMatch();
}

} // namespace qv
