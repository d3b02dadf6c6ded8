/*
 * Adds the status mode to the classes a page call brings, then applies the filter (HostCallA) or
 * stores, checks and sends it to the window given to SetSettingsTarget (HostCallC).
 */
#include "web/ZIVChequeRateDetailHtmlWnd.h"

// The default classes already end in the status mode, so they skip WithStatusMode.
ZIVChequeRateDetailHtmlWnd::ZIVChequeRateDetailHtmlWnd() { SetSettings(kDefaultRange, kDefaultKinds, kDefaultClasses); }

std::string ZIVChequeRateDetailHtmlWnd::WithStatusMode(const std::string& classes) {
  // No class chosen stays empty, so the page's own message says so.
  return classes.empty() ? classes : classes + "," + kStatusModeListed;
}

void ZIVChequeRateDetailHtmlWnd::HostCallA(const std::string& terms, const std::string& kinds,
                                           const std::string& classes) {
  ApplyPageFilter(terms, kinds, WithStatusMode(classes));
}

void ZIVChequeRateDetailHtmlWnd::HostCallC(const std::string& terms, const std::string& kinds,
                                           const std::string& classes) {
  const std::string withMode = WithStatusMode(classes);
  SetSettings(terms, kinds, withMode);
  // The settings are already stored here, so a filter that fails the check is kept but not sent.
  if (!CheckPageFilter(terms, kinds, withMode)) return;
  SendSettings(m_settingsTarget != nullptr ? CWnd::FromHandle(m_settingsTarget) : nullptr);
}

void ZIVChequeRateDetailHtmlWnd::SetSettingsTarget(CWnd* target) {
  m_settingsTarget = target != nullptr ? target->GetSafeHwnd() : nullptr;
}
