#pragma once
// CShortcutBarCtrl: the kit's shortcut bar, a stack of item rows at the bottom of the bar above which the chosen
// item's client window fills the rest. The first few items (the expanded lines) get a row each; the others share
// the bottom row in equal cells. A left click on an item that is not the chosen one makes it the chosen one
// (its client window shown, the last one hidden) and tells the parent XTPWM_SHORTCUTBAR_NOTIFY with
// XTP_SBN_SELECTION_CHANGED and the item; a right click tells XTP_SBN_RCLICK with the point (x low, y high).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CShortcutBarCtrl;

// The parent's message: wParam a code below, lParam the item (or the point of a right click).
constexpr UINT XTPWM_SHORTCUTBAR_NOTIFY = WM_USER + 9196;
constexpr WPARAM XTP_SBN_RCLICK = 2;
constexpr WPARAM XTP_SBN_SELECTION_CHANGED = 3;

class CShortcutBarItem {
 public:
  CShortcutBarItem(CShortcutBarCtrl* bar, UINT id, CWnd* client) : m_bar(bar), m_id(id), m_client(client) {}
  UINT GetID() const { return m_id; }
  const std::string& GetCaption() const { return m_caption; }
  void SetCaption(const std::string& caption);
  const std::string& GetTooltip() const { return m_tooltip; }
  void SetTooltip(const std::string& tooltip) { m_tooltip = tooltip; }
  // The window the bar shows while the item is chosen; may be null.
  CWnd* GetClientWindow() const { return m_client; }

 private:
  CShortcutBarCtrl* m_bar;
  UINT m_id;
  CWnd* m_client;
  std::string m_caption;
  std::string m_tooltip;
};

class CShortcutBarCtrl : public CWnd {
 public:
  static constexpr int kDefaultItemHeight = 32;

  CShortcutBarCtrl();
  ~CShortcutBarCtrl() override;

  using CWnd::Create;
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // The client window is not owned; the items keep the order they were added in.
  CShortcutBarItem* AddItem(UINT id, CWnd* client);
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  CShortcutBarItem* GetItem(int index) const;
  CShortcutBarItem* FindItem(UINT id) const;
  // Removes every item; the client windows stay as they are.
  void RemoveAllItems();

  // How many items get a row of their own (at least 1).
  void SetExpandedLinesCount(int lines);
  int GetExpandedLinesCount() const { return m_expandedLines; }
  void SetItemSize(int height);
  int GetItemSize() const { return m_itemHeight; }

  CShortcutBarItem* GetSelectedItem() const { return m_selected; }
  // Makes the item the chosen one without telling anyone: its client window shows in the client area and the
  // last chosen item's (another window) is hidden.
  void SelectItem(CShortcutBarItem* item);
  // The item under a point of the bar's client area, or null.
  CShortcutBarItem* HitTest(CPoint point) const;
  // The row or cell of an item; FALSE for an item the bar does not hold or when the bar has no room for it.
  BOOL GetItemRect(const CShortcutBarItem* item, CRect* rect) const;
  // The area above the rows that the chosen item's window fills.
  CRect GetClientPaneRect() const;
  // Lays the chosen item's window out again and repaints.
  void Reposition();
  // Paints the rows into a DC whose origin is the bar's top-left corner (the bar's own painting and printing).
  void DrawBar(CDC& dc, const CRect& client) const;

 protected:
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;

 private:
  // The rows from the top of the stack: how many rows there are.
  int RowCount() const;

  std::vector<std::unique_ptr<CShortcutBarItem>> m_items;
  CShortcutBarItem* m_selected = nullptr;
  CShortcutBarItem* m_pressed = nullptr;
  int m_expandedLines = 1;
  int m_itemHeight = kDefaultItemHeight;
};
