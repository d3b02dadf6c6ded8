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

// Opens the address in the desktop's browser through the installed handler. Without one nothing is opened
// (kNotOpened): a library or a test never starts a browser unasked.
DesktopBrowserResult OpenInDesktopBrowser(const std::string& url);

// Who opens a checked address (in its encoded form); its answer tells whether the address was opened. The
// program installs OpenWithDesktopServices at its start; a test installs its own to see what would be opened.
// An empty function removes the handler. Returns the previous handler.
using DesktopBrowserHandler = std::function<bool(const std::string& url)>;
DesktopBrowserHandler SetDesktopBrowserHandler(DesktopBrowserHandler handler);

// The desktop's own opener (xdg-open on Linux desktops); false without a window system.
bool OpenWithDesktopServices(const std::string& encodedUrl);
