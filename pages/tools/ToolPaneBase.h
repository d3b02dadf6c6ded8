#pragma once
// CToolPaneBase: the base window of every chart and single-symbol window. It is where a chart meets the drawing
// tools: it answers the geometry the tools ask for (areas, keys, conversions; the charts override them), hands
// its mouse and key messages to the main frame's tool manager and applies the manager's answer to the mouse
// capture, and announces changes of the tools stored under a key, so other windows showing that key reload
// theirs.

#include <string>
#include <vector>

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;
class CBaseTool;
class CDC;
class CFontSize;
struct CInspectItem;
class CPaneData;
class CToolMgr;
struct CToolLogicPoint;
struct ToolData;
struct ToolPoint;

class CToolPaneBase : public CWnd {
  DECLARE_DYNCREATE(CToolPaneBase, CWnd)
  CToolPaneBase() = default;
  ~CToolPaneBase() override;

  // ---- What a chart answers the tools (the base answers "nothing here") --------------------------------------
  // The tool kinds the window takes (0x1008 tick child windows, 0x1001 the intraday chart ...).
  virtual unsigned GetToolFlags() const { return 0; }
  virtual BOOL GetChartRect(CRect* /*rect*/, int /*unused*/) const { return FALSE; }
  virtual int GetAreaCount() const { return 0; }
  // 0 in the base; the erase pass takes -1 as a failure.
  virtual int GetAreaKey(int /*area*/, std::string& /*key*/) const { return 0; }
  virtual int ParseAreaKey(const std::string& /*key*/, int /*flag*/) const { return -1; }
  virtual int GetDefaultArea() const { return -1; }
  virtual void NormalizeAreaKey(std::string& /*key*/) const {}
  virtual int HitTestArea(CPoint /*point*/, void* /*areaInfo*/, BOOL /*allowOutside*/) const { return -1; }
  virtual BOOL GetAreaInfo(int /*area*/, void* /*areaInfo*/) const { return FALSE; }
  virtual int GetBarWidth() const { return 1; }
  // The type of the chart's main chart (0 a line of closes; the bar and candle types show highs and lows).
  virtual int GetMainChartType() const { return 0; }
  // The symbol the pane's mode data shows (the time section's page is of it); empty without one.
  virtual std::string GetToolSymbol() const { return std::string(); }
  // One logical point per bar from the bar keyed (date1, timeKey1) to the one keyed (date2, timeKey2), in bar
  // order: offset, price, date, time key and the bar's four values; none when either key names no bar.
  virtual void CollectLogicalPoints(std::vector<CToolLogicPoint>& out, int date1, int timeKey1, int date2,
                                    int timeKey2);
  // The frequency of an area's bars; -1 when the area does not exist.
  virtual int GetAreaFreq(int /*area*/) { return -1; }
  // ---- Coordinates of the chart for the drawing tools (the base answers "nothing here") ------------------------
  // The bar under a pixel of an area (offset from the first visible bar, date, time, time key and four values of
  // the bar) and the price at its y; FALSE outside the data.
  virtual BOOL PixelToLogical(int /*area*/, const CPoint* /*point*/, CToolLogicPoint* /*out*/) { return FALSE; }
  // The pixel of a logical point; with clamp a bar outside the data is held at the edge. visible tells whether
  // the bar is on screen.
  virtual BOOL LogicalToPixelEx(int /*area*/, CPoint* /*out*/, const CToolLogicPoint* /*point*/, BOOL /*clamp*/,
                                BOOL* /*visible*/) {
    return FALSE;
  }
  virtual BOOL LogicalToPixel(int area, const CToolLogicPoint* point, CPoint* out);
  // The logical point of a stored point (the bar of that date and time key, the price); visible when the bar is
  // on screen. FALSE when no bar of the chart has that date and time key.
  virtual BOOL StoredToLogical(int /*area*/, int /*freq*/, int /*date*/, int /*timeKey*/, double /*price*/,
                               CToolLogicPoint* /*out*/, BOOL* /*visible*/) {
    return FALSE;
  }
  // The pixel of a stored point whose bar lies outside the visible bars; FALSE in the base.
  virtual BOOL PlaceOffscreen(int /*area*/, const ToolData* /*record*/, const ToolPoint* /*point*/, CPoint* /*out*/,
                              BOOL* /*visible*/, BOOL /*clamp*/) {
    return FALSE;
  }
  // Sets a stored point's bar index (the first visible bar plus the point's offset, capped at the bar count);
  // FALSE in the base.
  virtual BOOL UpdateBarIndex(int /*area*/, ToolPoint* /*point*/) { return FALSE; }
  // A stored point moved by a cursor move from one pixel to another: the bar under its moved pixel, its price
  // moved by the prices the cursor crossed. FALSE (the point stays) in the base.
  virtual BOOL MoveStoredPoint(int /*area*/, const ToolPoint* /*in*/, ToolPoint* /*out*/, CPoint /*from*/,
                               CPoint /*to*/) {
    return FALSE;
  }
  // A logical point moved by the keyboard: dx bars to the right, dy pixels down. newArea is the area the point
  // went on to when a vertical move left its area, leftTop and leftBottom the edge it left through. FALSE (nothing
  // moved) in the base.
  virtual BOOL NudgeLogical(int /*area*/, const CToolLogicPoint* /*in*/, CToolLogicPoint* /*out*/, int /*dx*/,
                            int /*dy*/, int* /*newArea*/, BOOL* /*leftTop*/, BOOL* /*leftBottom*/) {
    return FALSE;
  }
  // Derives the bar fields of a moved stored point again; FALSE in the base.
  virtual BOOL RefreshStoredPoint(int /*area*/, ToolPoint* /*point*/) { return FALSE; }
  // The modify tool moves a whole figure by a cursor move: the tool's MoveFigure moves each stored point (a chart
  // whose figures move otherwise answers its own).
  virtual BOOL MoveFigure(CBaseTool& tool, ToolData& record, int area, CPoint from, CPoint to);
  // The text of a price in an area; FALSE in the base.
  virtual BOOL FormatAreaValue(int /*area*/, double /*value*/, std::string& /*out*/) { return FALSE; }
  // The text the frame's status bar shows while a tool tracks a point of an area; nothing in the base.
  virtual void GetStatusText(int /*area*/, const CToolLogicPoint* /*point*/, std::string& /*out*/) {}
  // The time-axis strip a vertical line runs through and labels its time in; empty in the base.
  virtual void GetTimeAxisStrip(CRect* strip) { *strip = CRect(); }

  virtual BOOL AcceptsInspector() const { return TRUE; }
  // ---- What the inspector asks of a chart (the base answers "nothing here") ------------------------------------
  // The inspector's lines (at most 172) for an area at a stored point; the count, 0 when none.
  virtual int GetInspectLines(int /*area*/, const ToolPoint& /*point*/, std::vector<CInspectItem>& /*lines*/) {
    return 0;
  }
  // Marks the bar the inspector inspects; FALSE when nothing was marked.
  virtual BOOL MarkBar(const ToolPoint& /*point*/, int /*freq*/, int /*area*/) { return FALSE; }
  // Whether the inspector bar is shown beside this chart; TRUE in the base.
  virtual BOOL GetInspectOption() const { return TRUE; }
  // Whether the chart draws the page's cross line, which the inspector then follows without a button.
  virtual BOOL SupportsCrossLine() const { return FALSE; }
  // Whether this window's page shows its cross line (the page setting of the inspector's follow mode).
  BOOL IsPageCrossLineShown() const;
  // When the inspector is the current tool and the frame's inspector bar is shown, the tool shows this chart's
  // lines again.
  void RefreshToolInspector();
  // The inspector tool works only where this is TRUE.
  virtual BOOL SupportsInspector() const { return FALSE; }
  virtual void InvalidateChart(int /*area*/, const std::string& /*key*/) {}
  virtual void RefreshChartObject() {}
  // The tools' text size.
  virtual void SetToolFont(CFontSize& size);
  // The intraday chart's inspected main tick, passed to the pane's other windows; a list of the ticks shows it.
  virtual void SyncToTick(int /*tick*/) {}
  // The chart shows the newest data; the base clears the at-latest flag.
  virtual void UpdateAtLatest(int /*area*/, int /*date*/, int /*index*/) { m_atLatest = FALSE; }

  // Whether the tool of a type (-1: the current tool) can be used here: it exists, this window's pane is the
  // active pane of the active page, the tool's group bits find their bit in GetToolFlags and every bit of
  // GetToolFlags' low byte is among the tool's kinds.
  virtual BOOL IsToolUsable(int type) const;
  // Whether the window takes the kinds of a tool type at all (the group and low-byte test of IsToolUsable),
  // whether or not that tool is registered or the window's pane is active.
  BOOL AcceptsToolType(int type) const;
  // The pane data of the parent when the parent is a pane; null otherwise.
  virtual CPaneData* GetPaneData() const;
  // The parent window.
  virtual CWnd* GetParentPane() const { return GetParent(); }
  // The cursor the parent pane shows while its page picks panes (the page's link dialog runs): the charts show
  // it too and take no mouse moves then. FALSE otherwise, and outside a pane.
  BOOL GetOwnerPaneCursor(HCURSOR* cursor) const;
  // The tool manager of the main frame that owns the window; null when there is none.
  virtual CToolMgr* GetToolMgr() const;
  // A mouse message (lParam the point) offered to the tool manager: taken when the tool holds the capture here
  // or can be used here, the answer applied with OnToolMouseResult. Otherwise the arrow cursor and FALSE.
  virtual int OnToolMouse(UINT message, WPARAM wParam, LPARAM lParam);
  // The manager switched from one tool type to another, or ended the current tool on this host.
  virtual void OnToolChanged(int /*oldType*/, int /*newType*/) {}
  virtual void OnToolEnded(int /*type*/) {}

  // ---- Flags -------------------------------------------------------------------------------------------------------
  // A drawing tool holds the mouse capture of this window.
  BOOL IsToolCapture() const { return m_toolCapture; }
  void SetToolCapture(BOOL capture) { m_toolCapture = capture; }
  // The view shows the newest bar or tick.
  BOOL IsAtLatest() const { return m_atLatest; }
  void SetAtLatest(BOOL latest) { m_atLatest = latest; }

  // ---- Tool manager side ---------------------------------------------------------------------------------------
  // Hands the window to the tool manager: the current tool is bound here (ActivateOnPane).
  void ActivateTools();
  void EndToolEdit(int value);
  // A value for the current tool (a price in the chart's units, a bar ...).
  void NotifyToolValue(int index, double value, LPARAM data, int flag);
  // Binds (or unbinds) the current tool when its kinds share a bit with GetToolFlags.
  void AttachCurTool(BOOL on);
  // The tool manager ends the current tool here, the window releases a capture it holds, the flag is cleared.
  void ReleaseToolCapture();
  // The area the current tool lies in here; else the first area with information; -1 without a manager.
  int HitTestToolPane() const;
  // Whether this window's parent is the active pane of the active page of its page window. A window outside a
  // page (a module window's chart) answers by its own rule.
  virtual BOOL IsActiveDocPane() const;
  // While a tool is in use here, the area and the logical point under the point of a mouse message (its lParam),
  // which the charts' cursor labels follow; FALSE when no tool is in use or the point is in no area or on no data.
  BOOL GetToolPointUnderCursor(LPARAM lParam, int& area, CToolLogicPoint& point);
  // Applies a tool manager's answer: 2 takes the capture (once), 3 releases it, 1 and 2 and 3 answer TRUE.
  BOOL OnToolMouseResult(int result);
  // A key message for the current tool when it belongs to this window; TRUE when taken.
  BOOL OnToolKeyMessage(UINT message, UINT key, UINT repeat, UINT flags);
  // Sends WM_PANE_SYNC_SYMBOL (the key text, this window) to every window of the main frame.
  void BroadcastToolChange(const std::string& key);

  // ---- Stored tools of the pane data, drawn in three passes (then the manager's rubber band) -------------------
  // Each pass draws the records of the chart's frequency through the tool of their type. Records with bNormKey
  // whose key matches the normalized key (every such record for the key "2").
  void DrawToolsSelected(CDC* dc, int freq, const std::string& key, const CRect* clip);
  // Rectangles and circles, and the other records, without bNormKey, whose keys match up to their third comma;
  // each pass ends with the modify tool's selection marks.
  void DrawToolsForKey(CDC* dc, int freq, const std::string& key, const CRect* clip);
  void DrawToolsByKeyPrefix(CDC* dc, int freq, const std::string& key, const CRect* clip);
  // The eraser: removes the records at the point (every one with eraseAll, every one of the area's key with
  // keyOnly) and announces the change; the number removed.
  int EraseToolsAt(int area, CPoint point, BOOL eraseAll, BOOL keyOnly);

  // Tells the manager the host became active or not (it is attached while active and able to use the tool).
  void SetToolActive(BOOL active);
  BOOL IsToolActive() const { return m_active; }

  // ---- One layout for a pass over the figures -------------------------------------------------------------------
  // While a pass over the stored figures runs (their paint, the hit test of a click) nothing moves the chart's
  // areas, so the chart lays itself out once for the pass instead of once for every point it converts.
  class LayoutPass {
   public:
    explicit LayoutPass(const CToolPaneBase* pane);
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

   private:
    const CToolPaneBase* m_pane;
  };
  // Whether the chart must lay itself out before it answers a tool: always outside a pass, the first time in one.
  BOOL TakeToolLayout() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDestroy() override;
  // The pixel of a stored point through the chart's own conversions, also for a bar scrolled out of view (its
  // place then lies beyond the plot's edge, so a line through it is still drawn); visible says whether it shows.
  BOOL PlaceStoredPoint(int area, const ToolData* record, const ToolPoint* point, CPoint* out, BOOL* visible);

 private:
  BOOL AcceptsToolKinds(unsigned kinds) const;
  friend class CToolMgr;
  // WM_PANE_SYNC_SYMBOL: another window changed the tools of the key this window's pane data shows.
  LRESULT RedrawToolsOnMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaneToolChanged(LPARAM lParam);
  enum class ToolPass { Selected, Shapes, Others };
  void DrawToolPass(ToolPass pass, CDC* dc, int freq, const std::string& key, const CRect* clip);

  BOOL m_active = FALSE;
  BOOL m_toolCapture = FALSE;
  BOOL m_atLatest = FALSE;
  // The manager this host is attached to, so a host that goes first detaches and a manager that goes first
  // is forgotten.
  CToolMgr* m_attachedTo = nullptr;
  // The passes over the figures under way and whether the chart laid itself out in them.
  mutable int m_layoutPasses = 0;
  mutable bool m_passLaidOut = false;
};
