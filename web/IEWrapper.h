#pragma once
// A browser window of the program opened for one address, whose two events (its top-level page completed, the
// window closed) go to a notify target: the form fillers of the broker's menus fill a login form once its page
// has loaded. The window stays open when the wrapper lets go of it.

#include <string>

#include "platform/core/WinTypes.h"

class CIEBrowserWnd;

class IIENotify {
 public:
  virtual ~IIENotify() = default;
  // The top-level page of the browser completed (never a frame inside it).
  virtual void OnDocumentComplete(CIEBrowserWnd* browser, const std::string& url) = 0;
  // The browser window closed.
  virtual void OnQuit() = 0;
};

class CIEWrapper {
 public:
  CIEWrapper() = default;
  CIEWrapper(const CIEWrapper&) = delete;
  CIEWrapper& operator=(const CIEWrapper&) = delete;
  // Lets go of the browser; its window stays open.
  ~CIEWrapper() { Detach(FALSE); }

  // The target is not owned; it may delete the wrapper from inside either call.
  void SetNotify(IIENotify* target) { m_notify = target; }
  // Opens a new browser window of the program on the address; FALSE (logged) when it does not open.
  BOOL Open(const std::string& address);
  // Stops the events and lets go of the browser; with quit a browser still open is closed first.
  void Detach(BOOL quit);
  CIEBrowserWnd* GetBrowser() const { return m_browser; }
  BOOL HasQuit() const { return m_quit ? TRUE : FALSE; }

 private:
  CIEBrowserWnd* m_browser = nullptr;
  IIENotify* m_notify = nullptr;
  bool m_quit = false;
};
