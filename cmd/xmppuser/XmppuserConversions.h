#pragma once

namespace qv::cmd {
class CommandConverters;
}

namespace qv::proto::legacy {
class CsProxy;
}

namespace qv::cmd::xmppuser {

class CsProxy;

// Inserts "VOIP_MEDIA" and "VOIP_SIP", also when empty; the public address is not taken over.
void fillCsProxy(CsProxy& proxy, const qv::proto::legacy::CsProxy& wire);

// Registers the converter of the user's configuration (userInfo) in the table of converters.
void registerConversions(CommandConverters& converters);

} // namespace qv::cmd::xmppuser
