#pragma once
// What the HTML control reports to the window that borrows it: the top-level page's engine events, and each
// script call a trusted page makes on window.external, by its place and name (HtmlScriptMethods.h).

#include <string>
#include <vector>

class IHtmlCtrlHost {
 public:
  virtual ~IHtmlCtrlHost() = default;

  virtual void OnTitleChange(const std::string& url, const std::string& title) = 0;
  virtual void OnProgressChange(int progress, int progressMax) = 0;
  virtual void OnDocumentComplete(const std::string& url) = 0;
  // A top-level navigation about to start (it always goes on).
  virtual void OnBeforeNavigate(const std::string& url) = 0;
  // A script call: the arguments as texts (numbers in decimal, true and false as 1 and 0, null empty). The
  // answer is the JSON value the page's promise receives.
  virtual std::string OnScriptCall(int slot, const std::string& method, const std::vector<std::string>& args) = 0;
};
