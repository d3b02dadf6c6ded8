#pragma once
// CKVIconButton: the flat picture button of the dialogs' tool rows (up, delete, new folder, rename) and of
// their place rows: one image of an image list on a flat face that rises under the mouse and sinks while
// pressed or checked. A click tells the parent with WM_COMMAND (BN_CLICKED, the button's id); a disabled
// button draws its picture greyed and ignores clicks. Without a picture the caption is drawn instead.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CImageList;
class CToolTipCtrl;

// The kit's button styles (SetXButtonStyle) the look follows: a flat button shows its edge only under the mouse
// or while pushed; a semi-flat one shows a raised edge at rest too. The other bits are kept, without a look of
// their own here.
constexpr DWORD kXButtonFlat = 0x0001;
constexpr DWORD kXButtonSemiFlat = 0x0002;

class CKVIconButton : public CWnd {
  DECLARE_DYNCREATE(CKVIconButton, CWnd)
  CKVIconButton();
  ~CKVIconButton() override;

  using CWnd::Create;
  BOOL Create(const std::string& caption, DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // The picture: image index of the list (not owned; null: the caption).
  void SetIcon(const CImageList* images, int index);
  // The picture shown instead while the button is under the mouse, pressed or checked (not owned; null: the
  // picture of SetIcon throughout).
  void SetActiveIcon(const CImageList* images, int index);
  // Whether the button shows its active picture now.
  BOOL IsShowingActiveIcon() const;
  // The kit's style numbers (tool buttons 1, 1; place buttons 53, 1; list buttons 2, 1), kept for the look.
  void SetBtnStyle(int style, int flags);
  int GetBtnStyle() const { return m_style; }
  // The kit's button style and face colour: the edge at rest (kXButtonSemiFlat) and the colour of the face
  // at rest (the dialog face colour until set).
  void SetXButtonStyle(DWORD style, BOOL redraw = TRUE);
  DWORD GetXButtonStyle() const { return m_xStyle; }
  void SetColorFace(COLORREF color);
  // A checked button stays sunk (the current place of a place row); so does one held pushed by BM_SETSTATE
  // (the chosen entry of a column of buttons), until BM_SETSTATE FALSE.
  void SetCheck(int check);
  int GetCheck() const { return m_checked ? 1 : 0; }
  // A click of the user: BN_CLICKED to the parent unless the button is disabled or hidden.
  BOOL ClickAsUser();
  // Draws the button as it shows now into a printer or picture DC at (dx, dy), every pixel scale times larger.
  // FALSE without a DC, for a scale below 1, or when the button has no size.
  BOOL Printing(CDC* dc, int scale, int dx, int dy);
  // The tip the button shows while the pointer rests on it (empty: none); FALSE before the button exists or when
  // the tip cannot be attached.
  BOOL SetToolTipText(const std::string& text);
  const std::string& GetToolTipText() const { return m_tipText; }
  // The text a tip would show now at a point of the button (client coordinates); empty for none.
  std::string GetTipTextAt(CPoint point) const;

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnDestroy() override;
  // The mouse leaving the button lowers its face and puts its picture back.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The face and the picture; derived buttons draw over it.
  virtual void DrawButton(CDC& dc, const CRect& client);
  // A click: the default tells the parent BN_CLICKED.
  virtual void Clicked();

 private:
  const CImageList* m_images = nullptr;
  int m_index = -1;
  const CImageList* m_activeImages = nullptr;
  int m_activeIndex = -1;
  int m_style = 1;
  int m_flags = 1;
  bool m_checked = false;
  bool m_pressed = false;
  bool m_held = false;
  DWORD m_xStyle = kXButtonFlat;
  bool m_hasFace = false;
  COLORREF m_face = 0;
  bool m_hot = false;
  std::unique_ptr<CToolTipCtrl> m_tip;
  std::string m_tipText;
};
