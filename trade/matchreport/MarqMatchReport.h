#pragma once
// CMarqMatchReport: the fills marquee of the match-report pane: the user's latest fills scrolling as one line,
// newest first, one item after another from the ten newest; when none is new it starts again from the newest,
// and before the first fill it shows the placeholder. A right click anywhere opens the pane's own menu.

#include "alerts/ModeMarquee.h"
#include "controls/MatchReportRecentBuffer.h"
#include "platform/core/Object.h"
#include "trade/matchreport/MatchReportMarquee.h"

class CModeData;

class CMarqMatchReport : public CModeMarquee, public IMatchReportMarquee {
  DECLARE_DYNCREATE(CMarqMatchReport, CWnd)
 public:
  CMarqMatchReport() = default;
  ~CMarqMatchReport() override;
  // Start-up: the marquee takes its name before the pane's stand-in.
  static void Register();

  BOOL CreateMarquee(CWnd* pane, UINT id) override;
  CWnd* GetMarqueeWnd() override { return this; }
  void AddRecord(const CMsgSymbol* message) override;
  void ReloadItems(const CMatchReportGrid& grid) override;
  // The fills it scrolls: the newest, at most ten (the placeholder not counted).
  int GetItemCount() const override;
  void SetSpeed(int speed) override;
  int GetSpeed() const override { return m_speed; }
  BOOL Freeze(BOOL freeze) override { return SetFreeze(freeze); }
  void SetShown(BOOL shown) override;
  void OnFontsChanged() override { RecalcItems(); }
  void OnColorsChanged() override { Invalidate(FALSE); }
  void PrintMarquee(CDC& dc, int scale) override;

  // Both lists emptied and the strip started again.
  void Reset();
  const CMatchReportRecentBuffer& GetBuffer() const { return m_buffer; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  std::unique_ptr<CMarqueeItem> NewItem() override;
  BOOL LoadItems(ItemArray& items) override;
  void AppendItems(ItemArray& items) override;
  CModeData* GetFontSettings() const override;
  void OnBackgroundMenu(CWnd* parent, int x, int y) override;

 private:

  CMatchReportRecentBuffer m_buffer;
  int m_speed = 2;
};
