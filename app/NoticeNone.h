#pragma once
// The modal notice of the login service that comes without messages: its text and a link to the broker's page,
// which the opener shows in the program's browser window (with the login's headers only where they may go).

#include <functional>
#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"

class CNoticeNone : public CDialog {
 public:
  static constexpr UINT kTemplateId = 373;
  static constexpr int kTextId = 652;
  static constexpr int kLinkId = 6539;

  using PageOpener = std::function<void(const std::string& address)>;
  // The address starts as the service's home page; the caller may replace it.
  CNoticeNone(CWnd* parent, PageOpener opener);
  void SetText(std::string text) { m_text = std::move(text); }
  void SetAddress(std::string address) { m_address = std::move(address); }
  const std::string& GetAddress() const { return m_address; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  PageOpener m_opener;
  std::string m_text;
  std::string m_address;
  CFont m_linkFont;
};
