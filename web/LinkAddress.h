#pragma once
// The web pages a link command opens for a symbol, from the configured URL items: the company's information
// page (item 4, with the area code and the symbol) and its industry page (item 10, with the symbol). The
// items' "%s" conversions are filled in order by replacement, each text percent-encoded, so a symbol from the
// command line (such as "2330&x=1") adds no query member.

#include <string>

// Item 4 without its account parameter ("&c=%s" and "&amp;c=%s", which other users of the item fill in),
// filled with the area and the symbol; empty unless the result is an http or https address.
std::string BaseInfoLinkAddress(const std::string& item, const std::string& area, const std::string& symbol);
// Item 10 as it stands, filled with the symbol; empty unless the result is an http or https address.
std::string IndustryLinkAddress(const std::string& item, const std::string& symbol);
