#pragma once
// Tests of the browser control: a script's result, waited for as the engine answers it.

#include <string>

#include "platform/ui/Wait.h"
#include "platform/ui/WebBrowser.h"

// The script's result as text; "(not run)" when it could not start, "(no answer)" when none came in waitMs.
inline std::string BrowserScriptResult(CWebBrowser& browser, const std::string& script, DWORD waitMs) {
  std::string result;
  bool answered = false;
  if (!browser.RunScript(script, [&](const std::string& value) {
        result = value;
        answered = true;
      }))
    return "(not run)";
  if (!PumpMessagesUntil([&] { return answered; }, waitMs)) return "(no answer)";
  return result;
}
