#pragma once
// CKvSectionBar: a main frame's section bar, the web page of a stretch of bars: the time-section tool shows in
// it the period page of the chart's symbol between the section's first and last dates. The page's address comes
// from the language resources' template; the symbol and dates are inserted URL-encoded, and only an http or
// https result is opened, so no symbol can make the bar open anything else.

#include <functional>
#include <string>

#include "pages/panes/SectionBar.h"
#include "web/FloatingHtmlBar.h"
#include "web/HtmlExternalIdle.h"

// The page may call back into the bar (window.external, on a trusted host only): it shows the bar by reporting its
// title, asks the program's values and opens links; every other call does nothing.
class CKvSectionBar : public CFloatingHtmlBar, public ISectionBar, public CHtmlExternalIdle {
 public:
  // The bar, hidden, as a floating window of the frame.
  BOOL Create(CWnd* frame);

  BOOL ShowPeriodPage(const std::string& symbol, const std::string& from, const std::string& to) override;
  CWnd* GetBarWnd() override { return this; }
  // The page restyles itself on its "OnSetCSS" event; the bar builds no style block of its own.
  void ApplyCss() override;
  // The page reported its title: the bar's caption, and the bar shows.
  void OnTitleChange(const std::string& url, const std::string& title) override;
  void GetAppValue(const std::string& key, const std::string& symbol, const std::string& unused,
                   std::string& out) override;
  void OpenPageLink(const std::string& link) override;
  // The address last opened (empty when the last page was refused or before the first).
  const std::string& GetPeriodAddress() const { return m_address; }

  // The period page's address: the template filled with the symbol and the two dates (each URL-encoded), then
  // the program's macros expanded; empty unless the result is an http or https address.
  using Expand = std::function<std::string(const std::string& text, const std::string& symbol)>;
  static std::string PeriodPageAddress(const std::string& pattern, const std::string& symbol, const std::string& from,
                                       const std::string& to, const Expand& expand);

 private:
  std::string m_address;
};
