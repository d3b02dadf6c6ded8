#include "web/IEWrapper.h"

#include "ext/base/RcFile.h"
#include "ext/ui/IEBrowserWnd.h"

namespace {

// The program's title, which its browser windows carry.
constexpr UINT kProgramTitleId = 57344;

}  // namespace

BOOL CIEWrapper::Open(const std::string& address) {
  Detach(FALSE);
  m_browser = CIEBrowserWnd::Open(address, std::string(), LoadString(kProgramTitleId), std::string());
  if (m_browser == nullptr) return FALSE;
  m_quit = false;
  CIEBrowserWnd::Events events;
  events.documentComplete = [this](const std::string& url) {
    // The target may delete this wrapper in the call: nothing of it is touched afterwards.
    if (m_notify != nullptr) m_notify->OnDocumentComplete(m_browser, url);
  };
  events.closing = [this] {
    m_quit = true;
    m_browser = nullptr;
    if (m_notify != nullptr) m_notify->OnQuit();
  };
  m_browser->SetEvents(std::move(events));
  return TRUE;
}

void CIEWrapper::Detach(BOOL quit) {
  if (m_browser == nullptr) return;
  CIEBrowserWnd* browser = m_browser;
  m_browser = nullptr;
  browser->SetEvents({});
  if (quit && !m_quit) browser->DestroyWindow();
}
