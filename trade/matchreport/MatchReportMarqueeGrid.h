#pragma once
// CMatchReportMarqueeGrid: the fills marquee of the match-report pane while no real marquee is in the terminal:
// the fill records it was given, newest first, in the fills grid's own columns. It keeps the speed and the
// freeze state for the real marquee, which moves its items; this one stands still.

#include "platform/core/Object.h"
#include "trade/matchreport/MatchReportGrid.h"
#include "trade/matchreport/MatchReportMarquee.h"

class CMatchReportMarqueeGrid : public CMatchReportGrid, public IMatchReportMarquee {
  DECLARE_DYNCREATE(CMatchReportMarqueeGrid, CWnd)
  CMatchReportMarqueeGrid() = default;

  // Registers the stand-in under the marquee's name unless a real class took it.
  static void RegisterStandIn();

  BOOL CreateMarquee(CWnd* pane, UINT id) override;
  CWnd* GetMarqueeWnd() override { return this; }
  void AddRecord(const CMsgSymbol* message) override;
  void ReloadItems(const CMatchReportGrid& grid) override;
  int GetItemCount() const override { return GetItems().GetSize(); }
  void SetSpeed(int speed) override { m_speed = speed; }
  int GetSpeed() const override { return m_speed; }
  BOOL Freeze(BOOL freeze) override;
  void SetShown(BOOL shown) override;
  // The columns measured again in the pane's fonts (the settings are not there yet when the window is made).
  void OnFontsChanged() override { ApplyFonts(); }
  void OnColorsChanged() override { CMatchReportGrid::OnColorsChanged(); }
  void PrintMarquee(CDC& dc, int scale) override { Print(dc, scale); }

  BOOL IsFrozen() const { return m_frozen; }
  BOOL IsShown() const { return m_shown; }

 private:
  int m_speed = 1;
  BOOL m_frozen = FALSE;
  BOOL m_shown = FALSE;
};
