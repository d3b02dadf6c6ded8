#pragma once
// ZIVChequeRateDetailHtmlWnd: the detail page of the cheque-rate time-and-sales module: the bills-rate filter page
// in the band above the module's list, starting from the list's own filter (a number range of 1 to 180, the five
// kinds, class and status mode "1,2,1"). The joined text it sends is the list's filter text; the module's
// link keeps the list's "kinds&class", which is never a page filter, so the page always starts from its own.

#include "web/TickChartChequeRateHtmlWnd.h"

class ZIVChequeRateDetailHtmlWnd : public CTickChartChequeRateHtmlWnd {
  DECLARE_DYNCREATE(ZIVChequeRateDetailHtmlWnd, CTickChartChequeRateHtmlWnd)
  ZIVChequeRateDetailHtmlWnd();

  static constexpr const char* kDetailPageAddress = "http://[VESKA.HTMLSERVER]/veskaweb/kvv1.aspx?a=S&c=12";
  const char* GetPageAddressTemplate() const override { return kDetailPageAddress; }

  static constexpr const char* kDefaultRange = "10,1,180";
  static constexpr const char* kDefaultKinds = "1,2,3,4,5";
  static constexpr const char* kDefaultClasses = "1,2,1";
  // The status mode that follows the classes: records of status 0 listed, the others routed to their rows.
  static constexpr const char* kStatusModeListed = "1";

  // The page's check boxes send the classes chosen; the list reads one class (none or both: every class) before
  // its status mode, so the mode follows them (both classes: "1,2,1", one: "2,1").
  void HostCallA(const std::string& terms, const std::string& kinds, const std::string& classes) override;
  // A filter the page sets for the target window: kept as it comes, then checked as the page's own, and sent to
  // the target when it passes. The classes take the status mode as HostCallA's do.
  void HostCallC(const std::string& terms, const std::string& kinds, const std::string& classes) override;
  // The filter as HostCallB gives it.
  void HostCallD(const std::string& a, const std::string& b, const std::string& c, std::string& out) override {
    HostCallB(a, b, c, out);
  }
  // The window HostCallC's filter goes to: the last one given; a window gone by then gets nothing.
  void SetSettingsTarget(CWnd* target) override;

 private:
  static std::string WithStatusMode(const std::string& classes);

  HWND m_settingsTarget = nullptr;
};
