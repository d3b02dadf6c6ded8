#pragma once
// CTaskPanel: a panel of groups, each a caption bar over a list of link items, as the side panels of the
// schedule and user windows show them. A click on a group's caption folds it open or shut (when it may fold);
// a click on a link item focuses it, marks it the selected item of its group (when items are selected on
// focus) and tells the owner XTPWM_TASKPANEL_NOTIFY with XTP_TPN_CLICK and the item; a right click tells
// XTP_TPN_RCLICK. The panel paints itself; HitTest and GetItemRect give where each item lies.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CTaskPanel;
class CTaskPanelGroup;

// The owner's message: wParam a code below, lParam the CTaskPanelItem* concerned.
constexpr UINT XTPWM_TASKPANEL_NOTIFY = WM_USER + 9191;
constexpr WPARAM XTP_TPN_CLICK = 1;
constexpr WPARAM XTP_TPN_RCLICK = 2;
constexpr WPARAM XTP_TPN_GROUPEXPANDED = 4;

// What groups and link items share: an id, a caption and the panel they live in.
class CTaskPanelItem {
 public:
  virtual ~CTaskPanelItem() = default;
  UINT GetID() const { return m_id; }
  const std::string& GetCaption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  // The text a tip over the item shows; empty: none.
  const std::string& GetTooltip() const { return m_tooltip; }
  void SetTooltip(const std::string& tooltip) { m_tooltip = tooltip; }
  virtual bool IsGroup() const = 0;
  CTaskPanel* GetTaskPanel() const { return m_panel; }

 protected:
  CTaskPanelItem(CTaskPanel* panel, UINT id) : m_panel(panel), m_id(id) {}
  CTaskPanel* m_panel;
  UINT m_id;
  std::string m_caption;
  std::string m_tooltip;
};

// A link item of a group.
class CTaskPanelGroupItem : public CTaskPanelItem {
 public:
  CTaskPanelGroupItem(CTaskPanelGroup* group, UINT id);
  bool IsGroup() const override { return false; }
  CTaskPanelGroup* GetParentGroup() const { return m_group; }
  BOOL IsItemSelected() const { return m_selected ? TRUE : FALSE; }
  void SetItemSelected(BOOL selected);

 private:
  CTaskPanelGroup* m_group;
  bool m_selected = false;
};

class CTaskPanelGroup : public CTaskPanelItem {
 public:
  CTaskPanelGroup(CTaskPanel* panel, UINT id);
  bool IsGroup() const override { return true; }

  CTaskPanelGroupItem* AddLinkItem(UINT id);
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  CTaskPanelGroupItem* GetItem(int index) const;
  CTaskPanelGroupItem* FindItem(UINT id) const;
  // The first item marked selected, or null.
  CTaskPanelGroupItem* GetSelectedItem() const;

  BOOL IsExpanded() const { return m_expanded ? TRUE : FALSE; }
  void SetExpanded(BOOL expanded);
  BOOL IsExpandable() const { return m_expandable ? TRUE : FALSE; }
  void SetExpandable(BOOL expandable) { m_expandable = expandable != FALSE; }
  // A group without a shown caption is its items alone.
  void ShowCaption(BOOL show);
  BOOL IsCaptionVisible() const { return m_captionShown ? TRUE : FALSE; }

 private:
  std::vector<std::unique_ptr<CTaskPanelGroupItem>> m_items;
  bool m_expanded = false;
  bool m_expandable = true;
  bool m_captionShown = true;
};

class CTaskPanel : public CWnd {
 public:
  CTaskPanel();
  ~CTaskPanel() override;

  using CWnd::Create;
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // The window told of clicks (the parent until set).
  void SetOwner(CWnd* owner);

  CTaskPanelGroup* AddGroup(UINT id);
  int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
  CTaskPanelGroup* GetGroup(int index) const;
  CTaskPanelGroup* FindGroup(UINT id) const;
  // A group or a link item with the id (groups first), or null.
  CTaskPanelItem* FindItem(UINT id) const;
  // Removes every group and item.
  void Reset();

  // The room around the groups (left, top, right, bottom) and between two groups (middle).
  void SetMargins(int left, int top, int right, int bottom, int middle);
  CRect GetMargins() const { return m_margins; }
  int GetGroupSpacing() const { return m_groupSpacing; }

  // Focusing a link item marks it the selected item of its group (on by default).
  void SetSelectItemOnFocus(BOOL select) { m_selectOnFocus = select != FALSE; }
  CTaskPanelGroupItem* GetFocusedItem() const { return m_focused; }
  void SetFocusedItem(CTaskPanelGroupItem* item);

  // The item under a point of the client area (a group for its caption bar), or null.
  CTaskPanelItem* HitTest(CPoint point) const;
  // The caption bar of a group, the row of a link item; FALSE for an item not shown (its group is shut).
  BOOL GetItemRect(const CTaskPanelItem* item, CRect* rect) const;
  // Tells the owner of the item with the code; returns its answer.
  LRESULT NotifyOwner(CTaskPanelItem* item, WPARAM code);
  // Paints the panel into a DC whose origin is the panel's top-left corner.
  void DrawPanel(CDC& dc, const CRect& client) const;
  // Something changed that the panel shows.
  void Reposition();

 protected:
  // A click on a link item (the default tells the owner XTP_TPN_CLICK); a derived panel may do more.
  virtual void OnClick(CTaskPanelGroupItem* item);
  // The item the left button went down on, until it comes up.
  CTaskPanelItem* GetPressedItem() const { return m_pressed; }
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;

 private:
  std::vector<std::unique_ptr<CTaskPanelGroup>> m_groups;
  CRect m_margins;
  int m_groupSpacing;
  HWND m_owner = nullptr;
  bool m_selectOnFocus = true;
  CTaskPanelGroupItem* m_focused = nullptr;
  CTaskPanelItem* m_pressed = nullptr;
};
