#pragma once
// End-to-end tests of web pages in the program: the browser engine's settings for a test run (offscreen, no
// sandbox, no GPU), a script's result in a view's page, and the answer of a bridge call the page makes.

#include <cstdlib>
#include <memory>
#include <string>

#include "ext/ui/KVHtmlCtrl.h"
#include "platform/ui/Wait.h"
#include "web/HtmlViewWnd.h"

// Set before the engine starts; true once set.
inline bool SetTestBrowserEngine() {
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
  return true;
}

// The text of a script run in a control's page; "<not run>" or "<no answer>" when it gave none.
inline std::string HtmlCtrlEval(CKVHtmlCtrl* ctrl, const std::string& script, DWORD waitMs) {
  auto result = std::make_shared<std::string>();
  auto done = std::make_shared<bool>(false);
  if (!ctrl->RunScript(script, [result, done](const std::string& text) {
        *result = text;
        *done = true;
      }))
    return "<not run>";
  PumpMessagesUntil([done] { return *done; }, waitMs);
  return *done ? *result : "<no answer>";
}

// The same in the view's page.
inline std::string HtmlPageEval(CHtmlViewWnd* view, const std::string& script, DWORD waitMs) {
  return HtmlCtrlEval(view->GetHtmlCtrl(), script, waitMs);
}

// The answer of a bridge call made by the page (a promise), as text.
inline std::string HtmlPageAsk(CHtmlViewWnd* view, const std::string& call, DWORD waitMs) {
  HtmlPageEval(view,
               "window.vkAsk = undefined; (" + call +
                   ").then(function (v) { window.vkAsk = typeof v === 'string' ? v : JSON.stringify(v); }); 'ok'",
               waitMs);
  std::string answer;
  PumpMessagesUntil(
      [&] {
        answer = HtmlPageEval(view, "window.vkAsk === undefined ? '<pending>' : window.vkAsk", waitMs);
        return answer != "<pending>";
      },
      waitMs);
  return answer;
}
