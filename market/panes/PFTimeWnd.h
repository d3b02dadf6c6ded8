#pragma once
// CPFTimeWnd: the date-range bar at the foot of the performance pane: a caption, a button that opens the period
// menu (the preset commands 60026 to 60035, which go to the pane) and the box showing the range the pane compares
// over. The bar only shows the range; the pane computes it and hands it in.

#include <memory>
#include <string>

#include "market/panes/PFEdit.h"
#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Font.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDC;
class CMenu;

class CPFTimeWnd : public CWnd {
  DECLARE_DYNCREATE(CPFTimeWnd, CWnd)
  CPFTimeWnd();
  ~CPFTimeWnd() override;

  // Shows the local dates of two times as the range.
  void SetRange(const CTime& from, const CTime& to);
  // The range of a period (1 to 10, the presets' order) that ends on (year, month, day); FALSE, the shown range
  // kept, for a month outside 1 to 12, a day outside 1 to 31 or another period.
  BOOL SetRangeByPeriod(int type, int year, int month, int day);
  // The pane's name for the same operation.
  BOOL SetPresetRange(int preset, int year, int month, int day) { return SetRangeByPeriod(preset, year, month, day); }
  // The range box's text ("yyyy/mm/dd - yyyy/mm/dd"; empty before a range is set) and the box itself.
  std::string GetRangeText() const { return m_rangeEdit.GetSafeHwnd() != nullptr ? m_rangeEdit.GetText() : std::string(); }
  const CPFEdit& GetRangeEdit() const { return m_rangeEdit; }
  // Draws the bar into a printer or picture DC, its parts at their offsets times scale.
  void Print(CDC* dc, int scale);
  // The width the pane gives the bar: the widest range in the range font, the caption in the caption font and
  // the room around them.
  int GetPreferredWidth();
  // The period menu the button opens: the ten presets, each captioned by its command's text.
  static std::unique_ptr<CMenu> BuildPeriodMenu();
  // Where the caption and the button lie (client coordinates).
  CRect GetCaptionRect() const { return m_captionRect; }
  CRect GetButtonRect() const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  // The button: the period menu; the chosen preset goes to the pane as its command.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // The background, the caption and (when printing) the button and the box.
  void DrawFace(CDC& dc, const CRect& client);
  void OpenPeriodMenu();

  CRect m_captionRect;
  CKVIconButton m_periodButton;
  CPFEdit m_rangeEdit;
  CFont m_rangeFont;
  CFont m_captionFont;
  CImageList m_buttonImages;
};
