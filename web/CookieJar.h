#pragma once
// The program's cookie store for its embedded web pages (the WinINet store's place): cookies set for an address
// are sent with every request whose address starts with it. One store per process, safe from any thread.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Sets (or replaces) the cookie `name` for the address. FALSE for an empty address or name.
BOOL InternetSetCookieA(const std::string& url, const std::string& name, const std::string& value);
// The value of the cookie `name` that applies to the address (the one of the longest matching address); FALSE
// when none applies.
BOOL InternetGetCookieA(const std::string& url, const std::string& name, std::string& value);
// Every cookie that applies to the address as a "Cookie:" header value ("a=1; b=2"), longest address first.
std::string CookieHeaderFor(const std::string& url);
// Forgets every cookie (a logout, a test).
void ClearCookies();
