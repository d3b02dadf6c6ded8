#pragma once
// The values that sign the trade user in on a broker's web page: the login name under the page's own field name,
// the web-login value b the broker gave, and c, d (the moment) and e from the trade library's web message key.
// Without the library's keys c, d and e stay empty and the page refuses the user itself.

#include <string>

// "<userField>=<login>&b=...&c=...&d=...&e=...", each value encoded.
std::string SignedUserQuery(const std::string& userField);
