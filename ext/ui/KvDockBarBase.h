#pragma once
// CKvDockBarBase: the bars a main frame floats in a CKvDockFrame (the news, notice and section bars, the trade
// book bar) and the headline bar it docks at its bottom. Every such bar keeps a docked size, a floating size and
// whether the docked size follows the floating one, and answers the frame's layout questions from them in one way:
// docked and stretched it takes the whole side; docked otherwise its docked size; floating it answers its floating
// size, which a bar that takes the requested length grows or shrinks to the length the frame asks.

#include <string>

#include "platform/ui/DialogBar.h"
#include "platform/ui/Size.h"

class CKvDockBarBase : public CDialogBar {
 public:
  // What a docked and stretched bar answers along its side: as long as the side is.
  static constexpr int kStretchedLength = 32767;

  CKvDockBarBase();
  ~CKvDockBarBase() override;

  // The floating content size and a new one (the dock frame's border drag ends with it). The trade book bar's
  // callers name these GetFloatingSize and SetFloatingSize: the same two operations.
  virtual CSize GetFloatSize() const { return m_floatSize; }
  virtual void SetFloatSize(CSize size);
  CSize GetFloatingSize() const { return GetFloatSize(); }
  void SetFloatingSize(CSize size) { SetFloatSize(size); }
  // The floating frame is being closed; TRUE lets it hide the bar. A bar that keeps something at its close (the
  // notice bar's choice) does it here.
  virtual BOOL OnFrameClose() = 0;

  CSize CalcDynamicLayout(int length, DWORD mode) override;

  CSize GetDockedSize() const { return m_dockSize; }
  // The docked and floating sizes at once, and whether the docked size follows the floating one from now on.
  void SetSizes(CSize docked, CSize floating, BOOL dockFollowsFloat);
  void SetDockedSize(CSize size) { m_dockSize = size; }

  // Floats the bar in a new CKvDockFrame made at a screen point, which is told the bar it holds; FALSE when the
  // bar cannot float (see CDialogBar::FloatIn).
  BOOL FloatInDockFrame(CPoint at);
  // The bar made hidden straight in a new CKvDockFrame at a screen point (see CDialogBar::CreateFloatingIn), the
  // frame told the bar it holds.
  BOOL CreateInDockFrame(CWnd* mainFrame, const std::string& caption, UINT id, CPoint at);

  // Where the floating bars first show and how large: the work area of the screen under a window's centre (else
  // the first screen's; empty without a screen), 4/5 of an area's width and 2/3 of its height (the fallback for
  // an empty area), and a tenth of an area's width right of its left edge and a quarter of its height below its
  // top.
  static CRect WorkAreaOf(CWnd* window);
  static CSize FloatingSizeFor(const CRect& area, CSize fallback);
  static CPoint FirstPlaceIn(const CRect& area);

 protected:
  // Whether a floating layout request's width or height becomes the floating size (the headline and notice bars)
  // or the floating size stays as it is (the news and section bars, sized only by the frame's border drag).
  void SetTakesRequestedLength(BOOL takes) { m_takesRequestedLength = takes; }
  // Places the bar's controls for a content size; the bars with controls place them here.
  virtual void LayoutControls(int cx, int cy);

 private:
  CSize m_dockSize;
  CSize m_floatSize;
  BOOL m_dockFollowsFloat = FALSE;
  BOOL m_takesRequestedLength = FALSE;
};
