#pragma once
// ZIVMatchGrids: the match grids of the time-and-sales pane: the latest trades of every symbol of the pane's list
// in one to five side-by-side grids read like newspaper columns. A tick notification names a symbol; its trades
// since the last one queued wait in a queue and are shown at most ten per notification, none while frozen.

#include <memory>
#include <string>
#include <vector>

#include "controls/MatchGrid.h"
#include "controls/MatchGridHost.h"
#include "controls/MatchGridMgr.h"
#include "data/MatchGridNotifyBuffer.h"
#include "pages/panes/ZIVViewInterface.h"
#include "platform/core/Object.h"
#include "tick/MatchGridCircle.h"

class ZIVMatchGrids : public CObject, public IZRRTMonitortUI, public IMatchGridHost {
  DECLARE_DYNCREATE(ZIVMatchGrids, CObject)
 public:
  static constexpr UINT kFirstGridId = 9032;
  // Trades waiting beyond this many drop the oldest.
  static constexpr int kQueueLimit = 400;

  ZIVMatchGrids() = default;
  ~ZIVMatchGrids() override;
  // Start-up: the match grids take their view name, which the pane makes for "UIType" 0 and "Type" 1.
  static void Register();

  BOOL CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int columns) override;
  void DestroyView() override;
  void BindList(const CListID& id) override;
  void OnFontsChanged() override;
  void OnFontsReset() override { OnFontsChanged(); }
  void OnColorsChanged() override;
  void Reload(const CRect& view, const CRect& title) override;
  void Print(CDC* dc, int scale) override;
  void MoveView(const CRect& client, const CRect& title, int flag) override;
  void DrawTitle(CDC* dc, const CRect& title, const CFontRef& font) override;
  void SetMarqueeSpeed(int) override {}
  BOOL Freeze(BOOL freeze) override { return m_circle.SetFreeze(freeze); }
  // The symbols of the shown trades in ring order, each once (whole ids compared).
  int GetSelectedSymbols(std::string& symbols) override;
  // The name of the list the trades come from, as the title shows it: a list or group by its name, every symbol's
  // list by its own word, any other by the default list's name; empty without settings or a list manager.
  std::string GetListCaption() const;
  int OnDataNotify(int type, const void* payload) override;
  void OnKvsNotify(WPARAM, LPARAM) override {}

  // ---- What the grids ask of the pane ----
  // Paused while the pane's freeze or a menu of the pane holds the trades.
  bool IsMatchMonitorPaused() const override;
  bool GetMatchFonts(CFontRef& text, CFontRef& digit) const override;
  void SetPointedSymbol(const std::string& symbol) override;
  void ShowSymbolInPage(const std::string& symbol) override;
  void SyncSymbol(const std::string& symbol, bool doubleClick) override;
  void ShowSymbolMenu(CPoint screen, int listIndex) override;
  void ShowPaneMenu(CPoint screen) override;

  // ---- What tests read ----
  int GetGridCount() const { return static_cast<int>(m_grids.size()); }
  CMatchGrid* GetGrid(int index) const;
  const CMatchGridCircle& GetCircle() const { return m_circle; }
  const CMatchGridNotifyBuffer& GetQueue() const { return m_queue; }

 private:
  void SetupColumns();
  void LayoutGrids(const CRect& client, const CRect& title);
  void RebuildSlots(int kind);
  void Repaint(const std::vector<CMatchGridCircle::Row>& rows);
  // The trades the rows show: a column narrower than a trade's text (with its room for the change's triangle)
  // widens in every grid, which is then laid out and repainted; nothing changes when every text fits.
  void WidenForEntries(const std::vector<CMatchGridCircle::Row>& rows);
  // A column's room for a trade's text of a field: the text and its margins.
  int WantedWidth(CDC& dc, int field, const std::string& text) const;

  ZIVPaneWnd* m_pane = nullptr;
  // The grids of the shown view, made with it and gone with it; m_grids lists the ones created as windows.
  std::unique_ptr<CMatchGridMgr> m_gridMgr;
  std::vector<CMatchGrid*> m_grids;
  CMatchGridNotifyBuffer m_queue;
  CMatchGridCircle m_circle;
  // The quote field of each column, as the grids show them.
  std::vector<int> m_fields;
  // Where each grid was last placed: a grid placed where it stood keeps its pixels.
  std::vector<CRect> m_places;
};
