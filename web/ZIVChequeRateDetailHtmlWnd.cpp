#include "web/ZIVChequeRateDetailHtmlWnd.h"

ZIVChequeRateDetailHtmlWnd::ZIVChequeRateDetailHtmlWnd() { SetSettings(kDefaultRange, kDefaultKinds, kDefaultClasses); }

void ZIVChequeRateDetailHtmlWnd::HostCallA(const std::string& terms, const std::string& kinds,
                                           const std::string& classes) {
  // No class chosen stays empty, so the page's own message says so.
  ApplyPageFilter(terms, kinds, classes.empty() ? classes : classes + "," + kStatusModeListed);
}
