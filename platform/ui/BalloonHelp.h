#pragma once
// CBalloonHelp: a balloon tip that explains something shown at a point of a window (a chart's CDP label): a bold
// title over a text, in a rounded box whose tail points at the anchor. It closes itself after its time-out, or,
// when asked, as soon as the mouse moves away from where it was when the balloon opened; the object stays with its
// owner, who deletes it (a closed balloon only has no window any more).

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CBalloonHelp : public CWnd {
 public:
  // Options of Create: a click on the balloon closes it.
  static constexpr UINT kCloseOnClick = 0x0001;
  // Options of Create: a mouse move farther than the tolerance (in x or in y) from where the mouse was when the
  // balloon opened closes it.
  static constexpr UINT kCloseOnMouseMove = 0x0002;
  // The tolerance of kCloseOnMouseMove when none is set, in pixels.
  static constexpr int kDefaultMouseMoveTolerance = 3;

  CBalloonHelp();
  ~CBalloonHelp() override;

  // Colours of the box and of its outline and texts (0x00BBGGRR), used from the next paint on.
  void SetBackgroundColor(COLORREF color);
  void SetForegroundColor(COLORREF color);
  COLORREF GetBackgroundColor() const { return m_background; }
  COLORREF GetForegroundColor() const { return m_foreground; }

  // Shows the balloon without taking the focus, its tail's tip at the anchor: a point of the parent's client
  // area, or of the screen without a parent. The box hangs below the anchor, or above it when the screen has no
  // room below, and moves sideways to stay on the screen while the tail still points at the anchor.
  // timeoutMs > 0 closes the balloon that long after it showed (0: it stays until destroyed). FALSE when this
  // balloon already has a window or the parent has none on the screen.
  BOOL Create(const std::string& title, const std::string& content, CPoint anchor, UINT options, CWnd* parent,
              UINT timeoutMs);

  // Pixels the mouse may move before a kCloseOnMouseMove balloon closes; set before or after Create.
  void SetMouseMoveTolerance(int pixels) { m_moveTolerance = pixels < 0 ? 0 : pixels; }
  int GetMouseMoveTolerance() const { return m_moveTolerance; }
  // Where the mouse was when the balloon opened (screen coordinates).
  CPoint GetMouseOrigin() const { return m_mouseOrigin; }
  // A mouse move anywhere in the program, in screen coordinates; closes a kCloseOnMouseMove balloon (after the
  // move's handling is over) once it lies beyond the tolerance. Called by the balloon's watch of the mouse.
  void OnMouseMoved(CPoint screen);

  const std::string& GetTitle() const { return m_title; }
  const std::string& GetContent() const { return m_content; }
  // The tail's tip in screen coordinates.
  CPoint GetAnchorPoint() const { return m_anchor; }
  // The rounded box, in the balloon's client coordinates (the tail lies outside it).
  CRect GetBodyRect() const { return m_body; }

 protected:
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct MoveWatch;
  static constexpr UINT_PTR kCloseTimerId = 1;

  std::string m_title;
  std::string m_content;
  UINT m_options = 0;
  COLORREF m_background;
  COLORREF m_foreground;
  CPoint m_anchor;
  CRect m_body;       // client coordinates
  CPoint m_tailTip;   // client coordinates
  int m_tailBaseX = 0;
  CRect m_titleRect;  // client coordinates
  CRect m_contentRect;
  int m_moveTolerance = kDefaultMouseMoveTolerance;
  CPoint m_mouseOrigin;
  std::unique_ptr<MoveWatch> m_moveWatch;  // while a kCloseOnMouseMove balloon is open
};
