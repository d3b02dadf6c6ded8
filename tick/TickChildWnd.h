#pragma once
// CTickChildWnd: the base of the single-symbol windows a tick pane shows side by side. The pane makes each kind
// by run-time class, hands it the pane as owner and then drives it through the virtual operations below; the
// base answers each with a repaint, finds the pane, its settings and its stock key for the windows above, and
// draws the caption that stands in for a kind the pane cannot show.
//
// CTickKindPlaceholderWnd stands in for a kind whose own window is not in the terminal yet: it offers itself for
// no symbol and, where a layout still gives it a place, shows the kind's name.

#include <functional>
#include <string>
#include <vector>

#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Rect.h"

class CColorSet;
class CDC;
class CFlatScrollbar;
class CStockKey;
class CTickModeData;
class CTickPaneWnd;

class CTickChildWnd : public CToolPaneBase {
  DECLARE_DYNCREATE(CTickChildWnd, CToolPaneBase)
  CTickChildWnd() = default;

  // ---- What the pane calls (defaults: a repaint) ---------------------------------------------------------------
  // Whether the owner pane is ready.
  virtual BOOL IsPaneActive();
  virtual void OnSymbolChanged() { Invalidate(); }
  // concerned: the notification concerned the pane's symbol; only then does the base repaint.
  virtual void OnDataNotify(int type, const void* payload, int concerned);
  virtual void OnSettingsChanged() { Invalidate(); }
  // The pane's indicator dialog changed ShowInd or Ind.
  virtual void OnIndicatorChanged() { Invalidate(); }
  virtual void OnPaneRefresh() { Invalidate(); }
  // 1 when the pane shows the child in a place, 0 when it takes it away.
  virtual void OnActivateChild(int flag);
  virtual void RedrawNow();
  virtual BOOL IsChartWnd() { return FALSE; }
  // Fills the client rectangle with the background colour (nothing without a colour set).
  virtual void DrawBackground(CDC* dc, int scale);
  // The same, giving the client rectangle: FALSE, and nothing drawn, without a DC or a colour set.
  BOOL FillBackground(CDC* dc, CRect* client);
  // Moves a child control to its place and shows it; an empty place hides it (a control not made is left).
  static void PlaceOrHide(CWnd* control, const CRect& rect);
  // Whether the owner tick pane defers its children's repaints now (while it tracks a splitter). Windows that run
  // outside a tick pane (the mini-quote windows) never defer and say so.
  virtual BOOL IsParentPaneActive() const;
  // Raises the owner tick pane's repaint-pending flag; nothing without one.
  void SetRedrawPending(BOOL pending);
  // A repaint: deferred to the owner pane while it defers, else the whole window invalidated.
  void RepaintOrDefer();
  // The key a data notification is read from: none for a notification that does not concern the window, and
  // none after a repaint (RepaintOrDefer) when the window has no key, so what it shows without one stays true.
  CStockKey* NotifiedKey(int concerned);
  // Gives a scroll bar the colour set's active style: FALSE, and the bar left as it is, without a colour set.
  BOOL StyleBarFromColors(CFlatScrollbar& bar) const;
  // Makes a list's scroll bar (control id kTSScrollBarId) in the colour set's active style (style 0 without
  // one); it keeps its position while its thumb is dragged, as a Windows scroll bar does, so the list moves it
  // to the track position and paints the rows that brings into view. FALSE, with a line in the main log naming
  // the list (who), when it cannot be made.
  BOOL CreateListScrollBar(CFlatScrollbar& bar, const char* who);
  // Paints a window's clip box through the panes' shared memory DC (straight into the DC without one) and copies
  // it to the DC in one block: draw gets the DC to draw into, the client rectangle and the clip box.
  using PaneDraw = std::function<void(CDC* target, const CRect& client, const CRect& clip)>;
  void PaintThroughPaneDC(CDC* dc, const PaneDraw& draw);
  // The same through the memory DC buffer gives for the client size (the tick pane's, a host's of its own). The
  // buffer is the screen's kept picture, which a paint does not make anew: its clip box is cleared to black first,
  // as a new picture's would be, so what draw leaves undrawn shows no earlier window's pixels. A window painted
  // so covers every pixel it repaints, and is marked so.
  using PaneBuffer = std::function<CDC*(int cx, int cy)>;
  void PaintThroughBuffer(CDC* dc, const PaneBuffer& buffer, const PaneDraw& draw);
  // Whether the window can show the pane's current symbol; the pane offers the kind only then.
  virtual BOOL IsAvailable() { return TRUE; }
  virtual void OnModeDataReplaced() { Invalidate(); }
  virtual void OnPaneResume() { Invalidate(); }
  // The pane's view was shown (TRUE) or hidden (FALSE): the pane tells the windows it shows.
  virtual void OnPaneShow(BOOL /*shown*/) {}
  // Windows with refresh timers of their own start or stop them.
  virtual void EnableAutoRefresh(BOOL /*enable*/) {}
  // The pane switched this window's drawing-tool layer on (TRUE) or off as its tool host: a chart puts the tool
  // on its newest point, the window holding the Hong Kong page hands the switch on to the page. Nothing here.
  virtual void OnToolLayerActivate(BOOL /*active*/) {}
  virtual void SetOwnerPane(CWnd* pane) { m_owner = pane; }
  // The parent once the window exists, else the pane given by SetOwnerPane.
  virtual CWnd* GetOwnerPane() const;
  // The owner tick pane's bound key; null without one.
  virtual CStockKey* GetStockKey() const;
  // The tick settings of the first tick pane above the owner; null when there is none.
  virtual CTickModeData* GetModeData() const;
  // The symbol's name as the stock manager looks it up, else its id; empty without a key.
  static std::string GetKeySymbolName(const CStockKey* key);
  // The first tick pane from the owner up; null at the top.
  CTickPaneWnd* FindOwnerPane() const;
  // Hands a key pressed in a window inside this one (a web page) to the owner tick pane as its own key press;
  // FALSE without a pane.
  BOOL ForwardCharToPane(UINT key);

  // Tick windows take the inspector and the shapes of a single-symbol window.
  unsigned GetToolFlags() const override;

  // The height the window would like for the key's symbol type, measured in the pane's fonts (5 without a key).
  virtual int CalcTextMetrics(CDC* dc);
  // The height of "0000000000" (digit kinds) or "國" (kind 0) in the settings' font of the kind (one size
  // smaller when asked), plus one when asked; -1 without settings.
  int GetFontHeight(CDC* dc, int kind, BOOL smaller, BOOL plusOne) const;
  // A text's width in the settings' font of the kind; 10 without settings, 0 for an empty text or no font.
  int GetTextWidth(CDC* dc, int kind, const std::string& text, BOOL smaller) const;

  // The "V1" number of the key's extended attribute of that number, the attribute's text in text (emptied
  // first); -1 without a key, without the attribute or its text, or without a non-empty "V1" item.
  static int GetExtendAttrV1(int number, const CStockKey* key, std::string& text);

  // Inner and outer volume, as the ratio bar and the broker quote line read them.
  struct InOutPair {
    long outer = 0;
    long inner = 0;
  };
  // Whether the key's symbol type keeps inner and outer volumes (types 1 to 4, 6, 9, 11 to 13, 15, 16).
  static BOOL HasInnerOuterVolume(const CStockKey* key);
  // The tick frequency they are read from: 1 (trade by trade) for the traded types, 5 for the index-like ones,
  // 0 for any other type or without a key.
  static int GetInOutTickFreq(const CStockKey* key);
  // The day's pair: quote fields 14 and 15 for the traded types, tick fields 14 and 15 of the last tick of
  // frequency 5 for the index-like ones; (0, 0) otherwise or when either is missing.
  static InOutPair GetInOutTotals(const CStockKey* key);
  // The pair of the last minutes up to the newest tick of the key's in/out frequency: the traded types sum their
  // ticks' volumes by side, the index-like ones take the difference of the running totals; (0, 0) without ticks.
  static InOutPair GetInOutLastMinutes(const CStockKey* key, int minutes);
  // Empties the list, then for a symbol that keeps them appends the day's pair and the last 15 minutes' pair
  // (outer, inner, outer, inner); FALSE without a key or list or for a type without them.
  static BOOL CollectInOutVolumes(const CStockKey* key, std::vector<long>* figures);
  // The inner share (textA, 100 less the outer) and the outer share (textB, field 80) as "%.2f%%", both "0.00%"
  // without figures or field 80; with a rectangle (and a DC) also the ratio bar: the day's shares in the lower
  // row, the last 15 minutes' in a row above them when there were sided trades then, inner green at the left,
  // outer red at the right.
  static void DrawInOutRatio(CDC* dc, const CColorSet* colours, const CRect& rect, const CStockKey* key,
                             std::string& textA, std::string& textB, const std::vector<long>& figures);
  // Creates the window (visible, empty rectangle, control id index + 1) under the parent; TRUE when it exists.
  BOOL CreateInPane(CWnd* parent, int index);
  // The main frame's colours; a window placed under a host with colours of its own answers the host's.
  virtual CColorSet* GetColorSet() const;
  // Whether the pane shows the kind its settings select (the single-window layout may put another kind in its
  // place); FALSE without settings.
  BOOL IsSubchartAvailable() const;
  // The symbol's exchange is at its end of day or closed; FALSE without a key.
  BOOL IsEndOfDayState() const;

 protected:
  // The charts decide themselves when the tool layer sees the left button, mouse moves and double clicks: these
  // messages go straight to the window's own handlers. TRUE when the message was one of them.
  BOOL DispatchChartMouse(UINT message, WPARAM wParam, LPARAM lParam);
  virtual void OnPaintBegin(CDC* /*dc*/) {}
  virtual void OnDraw(CDC* /*dc*/) {}
  virtual void OnPaintEnd(CDC* /*dc*/) {}
  void OnPaint(CDC& dc) override;

 private:
  CWnd* m_owner = nullptr;
};

class CTickKindPlaceholderWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickKindPlaceholderWnd, CTickChildWnd)
  CTickKindPlaceholderWnd() = default;

  void SetKind(int kind) { m_kind = kind; }
  int GetKind() const { return m_kind; }
  BOOL IsAvailable() override { return FALSE; }
  // The kind's name (string 39050 + kind).
  std::string GetCaption() const;

 protected:
  void OnDraw(CDC* dc) override;

 private:
  int m_kind = 0;
};
