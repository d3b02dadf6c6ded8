#pragma once
// CTabCtrl: a row of tabs over a display area that holds one page window per tab (a child dialog, a list ...).
// The page of the current tab fills the display area and the others are hidden. A user's choice of a tab asks
// the parent first with TCN_SELCHANGING (an answer of TRUE keeps the current tab) and then tells TCN_SELCHANGE;
// a choice from code tells nothing, as on Windows. The tabs are kept here as well, so a control without a face
// (a message-only parent) behaves the same.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CFont;
class CImageList;

class CTabCtrl : public CWnd {
 public:
  CTabCtrl();
  ~CTabCtrl() override;

  using CWnd::Create;
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // A tab without a page; returns its index (an index past the end appends), -1 on failure.
  int InsertItem(int item, const std::string& text, int image = -1);
  // A tab holding a page: the page must be a child window of this control; index -1 appends. Returns the
  // tab's index, -1 on failure. The page is shown when its tab is the current one.
  int AddControl(const std::string& text, CWnd* page, int index = -1, int image = -1);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  std::string GetItemText(int item) const;
  BOOL SetItemText(int item, const std::string& text);
  CWnd* GetPage(int item) const;
  // Gives an existing tab its page (a child window of this control; null: none); FALSE for an index outside or
  // a window that is not a child of this control.
  BOOL SetPage(int item, CWnd* page);

  // The pictures of the tabs (TCM_SETIMAGELIST; not owned, null: none): a tab shows the image of its index
  // before its text.
  void SetImageList(const CImageList* images);
  const CImageList* GetImageList() const;
  int GetItemImage(int item) const;
  // The tabs' text in the font (WM_SETFONT; the description is copied); the tab row's height follows it.
  void SetFont(const CFont* font);
  // The face the tabs' text is drawn in; empty before the control exists.
  std::string GetFontFace() const;

  // -1 when there are no tabs.
  int GetCurSel() const;
  // Makes the tab current and shows its page; returns the previous current tab, -1 for an index outside.
  int SetCurSel(int item);
  // The display area in client coordinates (larger FALSE: the area a page gets inside the control's rectangle;
  // TRUE: the control's rectangle around a page's rectangle).
  void AdjustRect(BOOL larger, CRect* rect) const;

  // A user's click on a tab.
  BOOL SelectAsUser(int item);
  // The tab's rectangle in client coordinates (TCM_GETITEMRECT); FALSE for an index outside.
  BOOL GetItemRect(int item, CRect* rect) const;
  // The tabs' height from now on (TCM_SETITEMSIZE: the width is the text's); the display area follows.
  void SetItemSize(const CSize& size);
  // Room kept free at the left end of the tab row for the owner's own parts (buttons, a box); the tabs start
  // after it. 0 at first.
  void SetHeaderMargin(int left);
  int GetHeaderMargin() const;
  // The height of the tab row.
  int GetTabRowHeight() const;
  // A value the owner keeps with a tab (TCM_SETITEM's lParam); 0 at first and for an index outside.
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  // A mouse button pressed over the tab row, at a point in client coordinates. The default selects the tab
  // under a left press as the user's choice and ignores the right button.
  virtual void OnTabRowButtonDown(CPoint point, BOOL rightButton);
  // The tab under a point in client coordinates; -1 when none.
  int TabAt(CPoint point) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  LRESULT NotifyParent(UINT code);
  void ShowPages();
};
