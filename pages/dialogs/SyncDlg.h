#pragma once
// CSyncDlg: the link dialog of a page window. A small floating window with a modal loop of its own: while it
// runs, a click on a pane of the page puts that pane's frame into the link group of the opener's frame and hands
// it the opener's symbol and list; every other click and key outside the dialog is swallowed. Enter, Escape,
// OK and the close box end it with IDOK; the page window may end it with IDCANCEL.

#include <string>

#include "platform/ui/Dialog.h"
#include "platform/ui/Rect.h"

class CPaneFrame;
class CPaneWnd;
class IPaneFrameSite;

class CSyncDlg : public CDialog {
 public:
  // Takes the link group of the frame's active tab; a frame without one first gets the lowest group the page
  // does not use yet (none when all are used) on every tab, and is repainted.
  CSyncDlg(CWnd* pageWnd, CPaneFrame* frame);
  ~CSyncDlg() override;

  int GetSyncID() const { return m_syncId; }
  BOOL IsDragging() const { return m_dragging; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  // Clears the drag, measures the caption and takes the mouse capture.
  BOOL OnInitDialog() override;
  // The close box and Escape end the run as OK does.
  void OnCancel() override;
  void OnDestroy() override;

 private:
  // The filter of the dialog's modal loop: swallows right and middle clicks, characters and keys (Enter and
  // Escape end the run), drags the dialog by its caption, sets the cursor and lets a left click join a pane.
  BOOL FilterMessage(MSG* msg);
  enum class Hit { None, End, Caption, Pane };
  // What lies under a screen point: the OK button (end), the dialog's caption, a current pane of the page
  // (returned in pane, with its frame), or nothing.
  Hit HitTest(CPoint screen, CPaneWnd** pane, CPaneFrame** frame) const;
  // The clicked pane's frame joins the dialog's group and takes the opener's list and symbol.
  void Join(CPaneWnd* pane, CPaneFrame* frame);
  void ComputeCaptionRect();
  void SetCursorFor(Hit hit);
  // The screen position of a mouse message (its coordinates are the target window's client coordinates).
  static CPoint ScreenPoint(const MSG& msg);

  CWnd* m_pageWnd;
  CPaneFrame* m_frame;
  IPaneFrameSite* m_site;
  int m_syncId;
  BOOL m_dragging = FALSE;
  CPoint m_last;
  CRect m_captionRect;
};
