#pragma once
// CKvNoticeBar: a main frame's floating bar of the broker's notice page, shown after the login, with a box below
// the page by which the user says that this notice should not come back. The bar remembers the last notice (its
// address and version) and the box in the user's settings when its frame is closed, and refuses that notice
// while the box stays ticked; a notice of another version unticks the box and shows.

#include <string>

#include "pages/panes/NoticeBar.h"
#include "platform/ui/DlgControls.h"
#include "web/FloatingHtmlBar.h"

class CKvNoticeBar : public CFloatingHtmlBar, public INoticeBar {
 public:
  // The user settings' section and values the bar keeps the last notice in.
  static constexpr const char* kSection = "Settings";
  static constexpr const char* kValNotNotice = "NotNotice";
  static constexpr const char* kValNoticeUrl = "NoticeUrl";
  static constexpr const char* kValNoticeCookie = "NoticeCookie";

  CKvNoticeBar();
  ~CKvNoticeBar() override;

  // The bar, hidden, with the last notice and box read from the user's settings.
  BOOL Create(CWnd* frame);

  BOOL ShowNotice(const NoticeInfo& notice) override;
  CWnd* GetBarWnd() override { return this; }
  // Writes the box and the last notice into the user's settings; the frame then hides the bar.
  BOOL OnFrameClose() override;

  CButton& GetCheckBox() { return m_check; }
  const std::string& GetNoticeUrl() const { return m_url; }
  // The address the notice's page was opened at (empty when its address is no web address).
  const std::string& GetOpenedAddress() const { return m_opened; }

 protected:
  void LayoutControls(int cx, int cy) override;

 private:
  CButton m_check;
  std::string m_url;
  std::string m_cookie;
  std::string m_opened;
};
