#pragma once
// Web addresses built from configured templates: percent-encoding of inserted text and the fill of a template
// whose inserts may come from outside (feeds, users), so that an insert never changes what the address is.

#include <initializer_list>
#include <string>

// Percent-encodes every byte except letters, digits and "-_.~".
std::string UrlEncode(const std::string& text);
// Whether the text starts with "http://" or "https://" (letters in any case).
bool IsWebAddress(const std::string& text);
// Fills a configured address template: each "%s" in turn takes the next insert, URL-encoded (a "%s" without an
// insert left takes nothing), "%%" becomes '%', and everything else (a "%20" of the address itself) stays as it
// stands. Empty unless the result is an http or https address.
std::string FillWebAddress(const std::string& pattern, std::initializer_list<std::string> inserts);
