#pragma once
// CbtnWnd: the button bar at the top of the second term-rate module window: a title, the date of the data
// shown, a label and five radio buttons choosing one of five terms, laid out from the fonts of the module's
// settings and coloured from the window's colour set. The module is told which button was clicked. It draws
// double-buffered, moves to the next button with the Tab key and paints itself into a printer or preview DC.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pages/modules/ModuleBarConstants.h"
#include "pages/modules/ModuleBarWnd.h"
#include "platform/ui/Rect.h"

class CButton;
class CColorSet;
class CModeData;
class CStatic;

// What the button bar needs of the module window it sits in (its parent).
class IBtnWndOwner {
 public:
  virtual ~IBtnWndOwner() = default;
  // The module's settings, whose fonts the bar lays itself out with; null while it has none.
  virtual CModeData* GetBarModeData() = 0;
  // Button index (0 to 4) was clicked.
  virtual void OnBarButton(int index) = 0;
};

class CbtnWnd : public CModuleBarWnd {
  DECLARE_DYNCREATE(CbtnWnd, CModuleBarWnd)
  CbtnWnd();
  ~CbtnWnd() override;

  // The button checked at creation; outside 0 to 4 none is.
  void SetSelectedButton(int index) { m_selected = index; }
  int GetSelectedButton() const { return m_selected; }
  // Lays the controls out from left to right below top and gives the rectangle they take (left, top, right and
  // the bottom of the last button row); with move the controls are moved, without it only the rectangle is
  // computed. Without the owner's settings the controls stay and the rectangle is empty.
  void LayoutBar(CRect& result, int left, int top, int right, BOOL move);
  // The date line becomes the date caption followed by the text; an unchanged text leaves the line alone.
  void SetDate(const std::string& text);
  // The colour set changed: the background and the texts take its colours again.
  void OnColorsChanged();
  // Colour 20 of the window's colour set over the client area; nothing without a colour set.
  void DrawBackground(CDC* dc) override;

  CDlgControl* GetControl(UINT id) const;
  CButton* GetButton(int index) const;

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CColorSet* GetColorSet() const;
  IBtnWndOwner* GetOwner() const;
  void ApplyColors();
  void CheckOnly(int index);
  std::vector<CDlgControl*> GetBarControls() const override;
  CZRMemDC& GetPrintMemory() const override;

  std::array<std::unique_ptr<CButton>, kModuleBarButtonCount> m_buttons;
  std::unique_ptr<CStatic> m_label;
  std::unique_ptr<CStatic> m_date;
  std::unique_ptr<CStatic> m_title;
  int m_selected = -1;
  COLORREF m_back = 0;
  CRect m_layout;
};
