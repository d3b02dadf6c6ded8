#pragma once
// CPaneChildWnd: the base of the small single-symbol windows that sit either in a tick pane or in a mini-trade
// quote window (bid/ask, minute and K-line parts, information windows). It answers the tick child window's
// questions (stock key, settings, drawing context, colours) from whichever of the two hosts is found first up the
// parents, so one window class serves both, and it turns a double click on a price into an order hand-over or a
// linked-symbol change. These windows keep no drawing tools: the tool base's mouse, cursor and tool-change
// handling is skipped.
//
// IMiniTradeQuoteHost and IMiniTradeOrderEntryHost are what the mini-trade windows offer the child windows placed
// in them; their classes implement them.

#include <vector>

#include "platform/ui/Rect.h"
#include "tick/TickChildWnd.h"

class CDC;
class CStockKey;
class CTickModeData;

// A mini-trade quote window: the symbol, settings, drawing context and colours its child windows take.
class IMiniTradeQuoteHost {
 public:
  virtual ~IMiniTradeQuoteHost() = default;
  virtual CStockKey* GetStockKey() const = 0;
  virtual CTickModeData* GetModeData() const = 0;
  // A drawing context for a drawing of cx by cy pixels; null when none can be had.
  virtual CDC* GetPaneDC(int cx, int cy, BOOL flag) = 0;
  virtual CColorSet* GetColorSet() const = 0;
};

// A mini-trade tab's quote base: its order entry takes a symbol's price field; with queryOnly it only tells
// whether it would.
class IMiniTradeOrderEntryHost {
 public:
  virtual ~IMiniTradeOrderEntryHost() = default;
  virtual BOOL SendToOrderEntry(CStockKey* key, int field, BOOL queryOnly) = 0;
};

// What GetItemAt finds under a point.
struct PaneChildItem {
  BOOL found;
  int field;
};

// A price or value box as a window's last paint drew it, and the stock field it shows.
struct PaneFieldArea {
  CRect rect;
  int field = 0;
};

class CPaneChildWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CPaneChildWnd, CTickChildWnd)
  CPaneChildWnd() = default;

  // ---- The tool base's questions: no drawing tools here --------------------------------------------------------
  BOOL IsToolUsable(int /*type*/) const override { return FALSE; }
  CWnd* GetParentPane() const override { return nullptr; }
  int OnToolMouse(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) override { return 0; }

  // ---- Answered from the host found up the parents ---------------------------------------------------------------
  // The parent once the window exists, else the window given by SetOwnerWnd (then by SetOwnerPane).
  CWnd* GetOwnerPane() const override;
  CStockKey* GetStockKey() const override;
  CTickModeData* GetModeData() const override;
  // A tick pane's shared off-screen context or the mini-trade quote window's own; null without a host.
  CDC* GetPaneDC(int cx, int cy, BOOL flag) const;
  // The first tick pane up the parents from this window; *child gets the window just below it on the path.
  CTickPaneWnd* FindOwnerPane(CWnd** child) const;

  // ---- Added operations ----------------------------------------------------------------------------------------
  virtual void RefreshParts() {}
  virtual CTickPaneWnd* GetOwningTickPane() const;
  virtual void SetOwnerWnd(CWnd* owner) { m_pOwnerWnd = owner; }
  virtual BOOL IsInTickPane() const;
  // The tick pane's colour set or the mini-trade quote window's own; null without a host.
  virtual CColorSet* GetColorSet() const;
  // The series kept fresh for the symbol's depth and values: 5 for the index-like types (2, 3, 4, 11, 15), 9 for
  // the book types (12, 27), -1 for the others and without a key.
  int GetDepthTickKind() const;
  // Whether a data notice of this type changed what a level or information window shows; reads the symbol's
  // series of GetDepthTickKind anew where the notice brings one (a new symbol or table reads it without repainting).
  bool IsDepthNoticeChange(int type, const void* payload);

  // Whether a price item lies under the point, and its stock field; the base finds none.
  virtual PaneChildItem GetItemAt(CPoint /*point*/) const { return {FALSE, 1}; }
  // The first of the areas under the point, as GetItemAt answers it.
  static PaneChildItem FindFieldArea(const std::vector<PaneFieldArea>& areas, CPoint point);
  // A new symbol or the window shown: the symbol's trades and quote are asked for again and the window repainted
  // (nothing without a key).
  void ReloadQuoteAndRepaint();

  // A double click on a price (queryOnly FALSE), or the cursor question (TRUE): the tick pane's main frame takes
  // the price for its order pane (and the pane then gives its symbol to its linked panes), or a mini-trade tab's
  // order entry takes it. FALSE when no item is under the point, there is no key or no host takes it.
  BOOL HandleItemClick(CPoint point, BOOL queryOnly);
  // WM_SETCURSOR over the item windows: the hand over a price a host would take (TRUE, handled), else the arrow.
  BOOL SetItemCursor();

  // Paints through the host's off-screen context (the tick pane's or the mini-trade window's) of the client size,
  // or straight onto the paint context without one, then copies the clip box onto the paint context.
  void PaintThroughHostDC(CDC* dc, const PaneDraw& draw);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The first tick pane or mini-trade quote window from the owner up; both null when neither is found.
  struct Host {
    CTickPaneWnd* tick = nullptr;
    IMiniTradeQuoteHost* miniTrade = nullptr;
  };
  Host FindHost() const;

  CWnd* m_pOwnerWnd = nullptr;
};
