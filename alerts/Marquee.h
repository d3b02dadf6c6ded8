#pragma once
// CMarquee: a one-line ticker inside a pane (fills, headlines, signals). A strip of items moves from right to
// left and wraps around endlessly; the mouse resting on an item holds it, the left button drags it sideways. A
// timer thread posts its tick; derived marquees supply the items, fonts, colours and clicks.

#include <memory>
#include <string>
#include <vector>

#include "alerts/MarqueeConstants.h"
#include "alerts/MarqueeItem.h"
#include "config/FontRef.h"
#include "pages/model/MarqueeData.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"

class CColorSet;
class CDC;
class CFont;
class CTimerThread;
class CToolTipCtrl;

class CMarquee : public CWnd {
 public:
  using ItemArray = std::vector<std::unique_ptr<CMarqueeItem>>;

  CMarquee();
  ~CMarquee() override;

  // A visible child of (0, 0, 1, 1), which the owner sizes; the timer thread starts posting the tick. FALSE
  // when the window or the thread cannot be made.
  virtual BOOL Create(CWnd* parent, UINT id);

  // The owner sets 1 while the marquee is shown; an inactive marquee ignores its ticks.
  void SetActive(int active) { m_active = active; }
  int IsActive() const { return m_active; }
  // While frozen the strip holds still. The previous value.
  int SetFreeze(int freeze);
  int IsFrozen() const { return m_frozen; }
  // 1 suspends the timer thread (once), 0 resumes it (once).
  void Pause(int pause);
  int IsPaused() const { return m_paused; }
  // The visible marquee into another DC (a pane painting or printing itself), the strip held meanwhile.
  void DrawTo(CDC* dc);
  void DrawContent(CDC* dc);
  // Empties every group and starts the strip again from the parent's right edge.
  void ClearItems();
  virtual void RecalcItems();
  int GetCycleWidth() const;
  // The hit code at a client point: group * 10000 + index * 10 + kind (0: background).
  int HitTest(int x, int y) const;
  BOOL HitTestItem(int x, int y, int* group, int* index) const;

  CMarqueeData& GetMarqueeData() { return m_data; }
  const CMarqueeData& GetMarqueeData() const { return m_data; }
  int GetOffset() const { return m_offset; }
  int GetHoverCode() const { return m_hoverCode; }
  int GetPressedCode() const { return m_pressedCode; }
  int IsDragging() const { return m_dragging; }
  int IsLoaded() const { return m_loaded; }
  int GetGroupCount() const { return m_groupCount; }
  int GetGroupWidth(int group) const;
  const ItemArray& GetGroup(int group) const { return m_groups[group]; }
  int GetTopMargin() const;
  // The item of a hit code, or null.
  CMarqueeItem* GetItemOfCode(int code) const;
  // The tip text that the tool under a client point shows (empty for none).
  std::string GetToolTipTextAt(CPoint point) const;
  CToolTipCtrl* GetToolTip() const { return m_tips.get(); }
  // The timer thread, for its state.
  const CTimerThread* GetTimer() const { return m_timer.get(); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // What derived marquees supply or change.
  virtual void Refresh();
  virtual void CopyItems(ItemArray& dest, const ItemArray& src);
  virtual void DeleteItems(ItemArray& items);
  virtual BOOL CreateItems(ItemArray& items, int count);
  // One new item of the marquee's kind (the plain marquee's: a plain item).
  virtual std::unique_ptr<CMarqueeItem> NewItem();
  virtual BOOL LoadItems(ItemArray& items);
  virtual void MeasureGroup(int group);
  virtual void OnBackgroundMenu(CWnd* parent, int x, int y);
  virtual CFont* GetItemFont(int kind);
  virtual CFontRef GetItemFontRef(int kind);
  virtual HCURSOR LoadGroupCursor(int id);
  virtual void DrawStrip(CDC* dc, const CRect& clip, int x0);
  virtual void DrawBackground(CDC* dc);
  virtual void TrimItems(ItemArray& items);
  virtual void AppendItems(ItemArray& items);
  // The hit kinds over which an item registers a tool tip (the plain item's kind 1).
  virtual BOOL IsTipKind(int kind) const { return kind == kMarqueeKindItem; }
  // The colours of the pane the marquee lies in.
  CColorSet* GetColors() const;

  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;

  void OnTick();
  void SetHoverCode(int code);
  // The strip's pixels move from the old offset to the current one; the uncovered part paints at once.
  void ScrollFrom(int oldOffset);

  ItemArray m_groups[kMarqueeMaxGroups];
  int m_groupWidths[kMarqueeMaxGroups] = {};
  CMarqueeData m_data;
  std::unique_ptr<CTimerThread> m_timer;
  int m_groupCount = 0;
  int m_offset = 0;
  int m_hoverCode = 0;
  int m_pressedCode = 0;
  int m_dragging = 0;
  int m_frozen = 0;
  HCURSOR m_itemCursor = nullptr;
  HCURSOR m_backgroundCursor = nullptr;
  int m_dragX = 0;
  int m_dragY = 0;
  int m_loaded = 0;
  int m_active = 0;
  int m_paused = 0;
  int m_tickCounter = 0;

 private:
  void CancelPress();
  int ToolHitTest(CPoint point, CRect* toolRect) const;
  BOOL OnSetCursorMessage();
  void OnContextMenuAt(CPoint screen);
  // The strip x where an item of a group starts (the earlier groups with their gaps, the earlier items).
  int ItemStripX(int group, int index) const;

  std::unique_ptr<CToolTipCtrl> m_tips;
};
