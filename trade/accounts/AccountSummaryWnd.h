#pragma once
// CAccountSummaryWnd: the summary of a securities account's holdings that the holdings view shows in place of
// its rows: a title line and six rows (market value, cost, shares, symbols, unrealised gain, return) of two
// columns, the shares held outright and those bought on margin, reckoned from the holdings the login service keeps for the account at the
// symbols' last prices. It repaints every second, so the values follow the market; a loss shows in the window's
// falling colour. Without kept holdings (no trade login, an account not yet asked) it stays empty.

#include <string>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/ui/Wnd.h"
#include "trade/ReportFontSet.h"
#include "trade/ReportValues.h"
#include "trade/SummaryProcess.h"

class CAccountSummaryWnd : public CWnd {
 public:
  CAccountSummaryWnd();
  ~CAccountSummaryWnd() override;

  // Made hidden: the view shows it when asked for.
  BOOL CreateStrip(CWnd* parent, UINT id);
  // The account summed up: its trade service and trade id; an empty id clears the strip.
  void SetAccount(const std::string& tsid, const std::string& tradeId);
  // The height the six rows need in the strip's fonts.
  int GetNeededHeight() const;

  // What the last paint showed: FALSE when it found no totals; the totals and the rows' colours then.
  BOOL HasDrawn() const { return m_drawn; }
  const AccountSummaryAmounts& GetDrawnTotals() const { return m_totals; }
  const CSummaryProcess& GetLayout() const { return m_layout; }

 protected:
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnDestroy() override;

 private:
  std::string m_tsid;
  std::string m_tradeId;
  CStockkeyPoolMgr m_pool;
  CReportFontSet m_fonts;
  CSummaryProcess m_layout;
  AccountSummaryAmounts m_totals{};
  BOOL m_drawn = FALSE;
};
