#pragma once
// CMarqueeMatch: the match marquee of the time-and-sales pane: the latest trade of each symbol of the pane's
// list scrolling as one line (name, time, price and change), newest first; when no new trade waits it replays
// the recent ones, and before the first it shows the idle item. The pane drives it as its view.

#include <string>

#include "alerts/MarqMatchNoiftyBuffer2.h"
#include "alerts/ModeMarquee.h"
#include "pages/panes/ZIVViewInterface.h"

class CStockList;
class CStockkeyPoolMgr;
class ZIVModeData;

class CMarqueeMatch : public CModeMarquee, public IZRRTMonitortUI {
  DECLARE_DYNCREATE(CMarqueeMatch, CWnd)
 public:
  CMarqueeMatch() = default;
  ~CMarqueeMatch() override;
  // Start-up: the marquee takes its view name, which the pane makes for "UIType" 0 when "Type" is not 1.
  static void Register();

  // ---- The view interface ----
  BOOL CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int columns) override;
  void DestroyView() override;
  // A new list, or the same again: the queue takes the pane's list and pool and the strip starts afresh.
  void BindList(const CListID& id) override;
  void OnFontsChanged() override;
  void OnFontsReset() override { OnFontsChanged(); }
  void OnColorsChanged() override { Invalidate(FALSE); }
  // The user's reload of the pane's data: the strip starts afresh, as for the list bound again.
  void Reload(const CRect&, const CRect&) override;
  // Draws the marquee at its place in the pane, every pixel scale times larger.
  void Print(CDC* dc, int scale) override;
  void MoveView(const CRect& client, const CRect& title, int flag) override;
  void DrawTitle(CDC*, const CRect&, const CFontRef&) override {}
  void SetMarqueeSpeed(int speed) override { m_data.SetSpeed(speed); }
  BOOL Freeze(BOOL freeze) override { return SetFreeze(freeze); }
  int GetSelectedSymbols(std::string& symbols) override { return m_queue.GetSymbolList(symbols); }
  int OnDataNotify(int type, const void* payload) override;
  void OnKvsNotify(WPARAM, LPARAM) override {}

  // The settings' speed and the list: the queue emptied, the strip started again. FALSE without settings.
  BOOL ApplySettings(ZIVModeData* settings);

  const CMarqMatchNoiftyBuffer2& GetQueue() const { return m_queue; }
  ZIVPaneWnd* GetPane() const { return m_pane; }
  // The right-click menu of an item: the pane's symbol menu of its list entry.
  void OnItemMenu(int index, const std::string& symbol, int x, int y);

 protected:
  std::unique_ptr<CMarqueeItem> NewItem() override;
  BOOL LoadItems(ItemArray& items) override;
  void AppendItems(ItemArray& items) override;
  CModeData* GetFontSettings() const override;
  void OnBackgroundMenu(CWnd* parent, int x, int y) override;

  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  // Fills one new item from the queue, or as the idle item.
  std::unique_ptr<CMarqueeItem> NextItem();
  // The symbol of the item under a client point (an item of a list entry), or empty.
  std::string SymbolAt(CPoint point) const;
  ZIVModeData* Settings() const;

  ZIVPaneWnd* m_pane = nullptr;
  int m_busy = 0;
  CMarqMatchNoiftyBuffer2 m_queue;
};
