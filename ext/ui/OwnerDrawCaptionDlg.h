#pragma once
// COwnerDrawCaptionDlg: a resizable top-level dialog that draws its own caption, the base of the floating trade
// windows (the floating trade report, the order folder, the quick-trade and trade book windows). The window
// manager owns a framed window's title bar on Linux, so the dialog is frameless and keeps a caption strip of its
// own along its top edge: it answers the non-client messages a framed window gets (WM_NCHITTEST, then
// WM_NCLBUTTONDOWN, WM_NCMOUSEMOVE and WM_NCRBUTTONUP for the caption, its buttons and the borders), shows a
// system menu and runs its commands (WM_SYSCOMMAND). A subclass draws its own caption buttons in
// DrawTitleBarDetail and gives their tips in SetToolTips; its controls go in the body below the caption.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ResizeDialog.h"
#include "platform/ui/ToolTip.h"

class CDC;

// The caption strip's height and the borders' width (pixels); the pointer within the border sizes the window.
constexpr int kOwnerCaptionHeight = 22;
constexpr int kOwnerCaptionBorder = 3;
// The caption's own buttons (minimise, close): square, this far from each other and from the right edge.
constexpr int kOwnerCaptionButtonSize = 16;
constexpr int kOwnerCaptionButtonGap = 3;
// The texts of the system menu and of the caption buttons' tips.
constexpr UINT IDS_OWNER_CAPTION_CLOSE = 37136;
constexpr UINT IDS_OWNER_CAPTION_MINIMIZE = 59601;

class COwnerDrawCaptionDlg : public CResizeDialog {
 public:
  explicit COwnerDrawCaptionDlg(UINT templateId, CWnd* parent = nullptr);
  ~COwnerDrawCaptionDlg() override;

  // The style a subclass's template gives: a popup with sizing borders and no window-manager caption.
  static constexpr DWORD kCaptionDlgStyle = WS_POPUP | WS_THICKFRAME | WS_SYSMENU;

  // The caption strip, the part of it left to the subclass's buttons (left of the minimise and close buttons),
  // the two buttons, and the body below the caption where the controls go; window coordinates (for this
  // frameless window they are its client coordinates).
  CRect GetCaptionRect() const;
  CRect GetTitleBarDetailRect() const;
  CRect GetCloseButtonRect() const;
  CRect GetMinimizeButtonRect() const;
  CRect GetBodyRect() const;
  // What lies at a point of the window (window coordinates): HTCLOSE, HTMINBUTTON, HTSYSMENU (the caption's
  // icon place), HTCAPTION, a border's HTLEFT .. HTBOTTOMRIGHT, HTCLIENT, or HTNOWHERE outside the window.
  UINT HitTest(CPoint point) const;
  // The system menu (minimise, close and what the subclass appended); revert rebuilds the default one.
  CMenu* GetSystemMenu(BOOL revert);
  // The system menu at a screen point; the chosen item goes to the window as WM_SYSCOMMAND.
  void TrackSystemMenu(CPoint screen);
  // The tip the caption shows at a point of the client area; empty for none.
  std::string GetCaptionTipAt(CPoint point) const;
  // Whether a caption button shows pressed-in under the pointer (HTCLOSE, HTMINBUTTON or HTNOWHERE).
  UINT GetHotButton() const { return m_hot; }

 protected:
  BOOL OnInitDialog() override;
  void OnPaint(CDC& dc) override;
  // The caption's buttons follow the width: their tips with them.
  void OnSize(UINT type, int cx, int cy) override;
  // The non-client messages and the system commands; the mouse over the caption and borders is turned into
  // the non-client messages before the client handlers see it.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Draws the subclass's part of the caption after the caption itself; rect is GetTitleBarDetailRect().
  virtual void DrawTitleBarDetail(CDC& dc, const CRect& rect);
  // The caption's tips again: the base gives its buttons' tips; a subclass adds its own after calling it.
  virtual void SetToolTips();
  // A tip for a rectangle of the caption (window coordinates); replaces one of the same id.
  void AddCaptionTip(UINT id, const CRect& rect, const std::string& text);
  // Repaints the caption strip only.
  void RedrawCaption();

 private:
  struct CaptionTip {
    UINT id = 0;
    CRect rect;
    std::string text;
  };
  // The default handling of the non-client messages and of the system commands.
  void OnNcLButtonDown(UINT hit, CPoint screen);
  void OnNcMouseMove(UINT hit, CPoint screen);
  void OnSysCommand(UINT command);
  void DrawCaptionButton(CDC& dc, const CRect& rect, UINT hit) const;
  // Whether a client message at a point belongs to the caption or a border instead.
  bool IsNonClientPoint(CPoint point, UINT* hit) const;
  void BuildDefaultSystemMenu();

  // The caption drag the window runs itself where the window manager runs none (no window manager, or one
  // without the move request): the pointer's screen point and the window's place when the button went down.
  void BeginOwnMove(CPoint screen);
  void FollowOwnMove(CPoint client);
  bool m_ownMove = false;
  CPoint m_moveStart;
  CPoint m_moveOrigin;

  CMenu m_sysMenu;
  CToolTipCtrl m_tips;
  std::vector<CaptionTip> m_captionTips;
  UINT m_hot = HTNOWHERE;
  // The pointer was over the caption or a border at its last move.
  bool m_overNonClient = false;
};
