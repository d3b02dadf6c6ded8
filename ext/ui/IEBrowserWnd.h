#pragma once
// The program's own browser window: a top-level window that opens a broker's page in the program (not in the
// desktop's browser), so a page that signs the user in can get its request headers and the sealed block as a
// POST. Only http and https addresses open; headers and post data identify the user, so they go to https
// addresses alone. Links the user follows stay in the window. Each window deletes itself when it is closed.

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

  ~CIEBrowserWnd() override;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void PostNcDestroy() override;

 private:
  CIEBrowserWnd() = default;
  BOOL Load();

  std::unique_ptr<CWebBrowser> browser_;
  std::string url_;
  std::string headers_;
  std::string postData_;
};
