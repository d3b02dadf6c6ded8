#pragma once
// Web addresses built from configured templates: percent-encoding of inserted text and the fill of a template
// whose inserts may come from outside (feeds, users), so that an insert never changes what the address is.

#include <initializer_list>
#include <string>
#include <vector>

// Percent-encodes every byte except letters, digits and "-_.~".
std::string UrlEncode(const std::string& text);
// The reverse: "%XX" becomes its byte and "+" a blank; a "%" without two hex digits stays as it is.
std::string UrlDecode(const std::string& text);
// Whether the text starts with "http://" or "https://" (letters in any case).
bool IsWebAddress(const std::string& text);
// Fills a configured address template: each "%s" in turn takes the next insert, URL-encoded (a "%s" without an
// insert left takes nothing), "%%" becomes '%', and everything else (a "%20" of the address itself) stays as it
// stands. Empty unless the result is an http or https address.
std::string FillWebAddress(const std::string& pattern, std::initializer_list<std::string> inserts);
// Whether the text starts with "https://" (letters in any case) and names more than the scheme.
bool IsHttpsAddress(const std::string& text);
// The host of a web address (lower-cased, without user information and port), or of a bare "host:port" or
// "host/path"; empty when the text has none.
std::string WebAddressHost(const std::string& address);
// Whether the host is one of the entries (host names, "host:port" or whole addresses); an empty host never is.
bool IsHostInList(const std::string& host, const std::vector<std::string>& entries);
// The origin of a web address: its scheme, host and port, lower-cased, with the scheme's port when it names none
// ("https://host:443"); empty for a text without a scheme or a host.
std::string WebAddressOrigin(const std::string& address);
