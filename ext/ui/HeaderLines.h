#pragma once
// Request headers written as the callers keep them, "Name: value" lines, as the browser's header list.

#include <string>

#include "platform/ui/WebBrowser.h"

// Lines separated by CR LF (or LF alone); lines without a name are left out, blanks around both parts cut.
CWebBrowser::HttpHeaders ParseHeaderLines(const std::string& block);
