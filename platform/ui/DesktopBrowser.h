#pragma once
// Hands a web address to the desktop's own browser. Only http and https addresses with a host are handed over:
// anything else (file, javascript, a program's own scheme, a malformed text) could make the desktop run or
// open something other than a web page.

#include <functional>
#include <string>

enum class DesktopBrowserResult {
  kOpened,        // the desktop took the address
  kRefused,       // not an http or https address with a host: nothing was started
  kNotOpened,     // the desktop could not open it (no browser, no window system)
};

// Opens the address in the desktop's browser (xdg-open on Linux desktops).
DesktopBrowserResult OpenInDesktopBrowser(const std::string& url);

// The test seam: while a handler is installed it gets the checked address (in its encoded form) instead of the
// desktop, and its answer tells whether the address was opened. An empty function removes it. Returns the
// previous handler.
using DesktopBrowserHandler = std::function<bool(const std::string& url)>;
DesktopBrowserHandler SetDesktopBrowserHandler(DesktopBrowserHandler handler);
