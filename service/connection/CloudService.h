#pragma once

namespace service {

// Deployment settings of the maker's cloud service: the login server that earlier versions used
// by default, and the domain named in certificate-error messages.
inline constexpr const char* CloudLoginHost = "login.quvera.net";
inline constexpr const char* CloudServiceDomain = "quvera.net";

} // namespace service
