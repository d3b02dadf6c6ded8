#pragma once
// CBuketTabControl: the tab strip of the bucket window. Left of its tabs it keeps a narrow menu button, whose left
// click pops up the owner's tab menu (new, delete, rename, order of tabs), and the tab-list box, which lists every
// tab by caption for the times there are more tabs than the strip shows. The strip does not know the buckets: the
// box is filled and its choice carried out through the owner's CBuketTabComboInterface.

#include "ext/ui/KvtMainTab.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "trade/buckets/ComboAuto.h"

class CBuketTabComboInterface;
class CMenu;

class CBuketTabControl : public CKvtMainTab {
 public:
  static constexpr UINT kComboId = 1275;
  // The menu button covers x 0 to this; its click zone starts 3 pixels down and ends a pixel above the bottom.
  static constexpr int kMenuButtonWidth = 14;
  static constexpr int kMenuZoneTop = 3;
  // The tab-list box's rectangle; its bottom is the open list's reach.
  static constexpr int kComboLeft = 24;
  static constexpr int kComboTop = 2;
  static constexpr int kComboRight = 114;
  static constexpr int kComboListBottom = 100;
  // The room the menu button and the box take before the first tab.
  static constexpr int kHeaderRoom = 114;
  // The box's text: the small caption font, this many pixels high.
  static constexpr int kCaptionFontHeight = 12;

  CBuketTabControl();
  ~CBuketTabControl() override;

  using CKvtMainTab::Create;
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) override;

  void ShowMenuButton(BOOL show);
  BOOL IsMenuButtonShown() const { return m_menuShown; }
  void SetTabMenu(CMenu* menu) { m_tabMenu = menu; }
  void SetMenuOwner(CWnd* owner) { m_menuOwner = owner; }
  void SetComboInterface(CBuketTabComboInterface* combo) { m_comboInterface = combo; }
  // Refills the tab-list box from the owner after a change of the tabs and fits its list to the entries (as
  // wide as the widest caption needs, never narrower than the box).
  void RefreshCombo();
  CComboAuto* GetCombo() { return &m_combo; }

  // A press at a point in client coordinates: a left press on the menu button pops up the tab menu; a press on
  // a tab, left or right, selects it as the user's choice; the menu button's zone never selects a tab.
  void PerformClick(CPoint point, BOOL rightButton);
  // The tab under the point, as clicks see it; -1 when none (always within the menu button's zone).
  int HitTest(CPoint point) const;
  CRect GetMenuZone() const;

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnRButtonDown(UINT flags, CPoint point) override;
  void OnTabRowButtonDown(CPoint point, BOOL rightButton) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void DrawMenuButton(CDC& dc);

  BOOL m_menuShown = TRUE;
  CMenu* m_tabMenu = nullptr;
  CWnd* m_menuOwner = nullptr;
  CComboAuto m_combo;
  CBuketTabComboInterface* m_comboInterface = nullptr;
};
