#pragma once
// The program's own browser window: a top-level window that opens a broker's page in the program (not in the
// desktop's browser), so a page that signs the user in can get its request headers and the sealed block as a
// POST. Only http and https addresses open; headers and post data identify the user, so they go to https
// addresses alone. Links the user follows stay in the window. Each window deletes itself when it is closed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CWebBrowser;

class CIEBrowserWnd : public CWnd {
 public:
  // Opens a new window with the title and loads the address (headers as "Name: value" lines, CR LF separated;
  // post data makes the request a POST), brought to the front. Null (a line logged, nothing opened) for an
  // address that is not a web address, for headers or post data to an address that is not https, or when the
  // window cannot be made.
  static CIEBrowserWnd* Open(const std::string& url, const std::string& headers, const std::string& title,
                             const std::string& postData);
  // The windows open now, oldest first.
  static std::vector<CIEBrowserWnd*> OpenWindows();

  // What the window was asked to load: the address, the headers and the post data.
  const std::string& GetRequestedUrl() const { return url_; }
  const std::string& GetRequestedHeaders() const { return headers_; }
  const std::string& GetRequestedPostData() const { return postData_; }

  // What the window tells the one that opened it: its top-level page completed (the page's address; the pages
  // of its frames tell nothing), and the window is closing (the user closed it, or it was destroyed). Either
  // call may set other events or none; the window is gone after closing.
  struct Events {
    std::function<void(const std::string& url)> documentComplete;
    std::function<void()> closing;
  };
  void SetEvents(Events events) { events_ = std::move(events); }
  // Runs a script in the page; done gets its result as text. FALSE without a page.
  BOOL RunScript(const std::string& script, std::function<void(const std::string& result)> done);

  ~CIEBrowserWnd() override;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void PostNcDestroy() override;

 private:
  CIEBrowserWnd() = default;
  BOOL Load();

  std::unique_ptr<CWebBrowser> browser_;
  std::string url_;
  std::string headers_;
  std::string postData_;
  Events events_;
};
