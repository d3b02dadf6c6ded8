#pragma once
// CCtrlWnd: the control bar at the top of the first term-rate module window: a title, the date of the data shown,
// a label and five radio buttons choosing one of five terms. The module sets its colours and fonts; a click on a
// button reaches the module as that button's command. It draws double-buffered, moves to the next button with
// the Tab key and paints itself into a printer or preview DC.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "pages/modules/ModuleBarConstants.h"
#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"
#include "pages/modules/ModuleBarWnd.h"

class CButton;
class CDC;
class CDlgControl;
class CStatic;

class CCtrlWnd : public CModuleBarWnd {
  DECLARE_DYNCREATE(CCtrlWnd, CModuleBarWnd)
  CCtrlWnd();
  ~CCtrlWnd() override;

  void SetBkColor(COLORREF color);
  void SetTextColor(COLORREF color);
  COLORREF GetBkColor() const { return m_back; }
  COLORREF GetTextColor() const { return m_text; }
  // Copies the given font into the bar's body font (date line, label, buttons) or title font; a null font or
  // one never made changes nothing.
  void SetBodyFont(const CFont* font);
  void SetTitleFont(const CFont* font);
  const CFont& GetBodyFont() const { return m_bodyFont; }
  const CFont& GetTitleFont() const { return m_titleFont; }
  // The date line shows the date caption followed by the text.
  void SetDate(const std::string& text);
  // The date line's whole text (before any ellipsis the width forces).
  const std::string& GetDateText() const { return m_dateText; }
  // Lays the children out over the client width and keeps the rectangle the layout needed.
  void LayoutBar();
  // The client rectangle with its bottom below the last row of controls (after the last layout).
  const CRect& GetNeededRect() const { return m_needed; }
  int GetSelected() const { return m_selected; }
  // The background colour over the client area.
  void DrawBackground(CDC* dc) override;

  // The controls by id (null for another id or before creation).
  CDlgControl* GetControl(UINT id) const;
  CButton* GetButton(int index) const;

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // The colours reach every control: texts in the text colour over the bar's background.
  void ApplyColors();
  void ApplyFonts();
  // The date line's text as it fits its width, ended with an ellipsis when it does not.
  void ShowDateText();
  void CheckOnly(int index);
  std::vector<CDlgControl*> GetBarControls() const override;
  CZRMemDC& GetPrintMemory() const override;

  std::unique_ptr<CStatic> m_title;
  std::unique_ptr<CStatic> m_date;
  std::unique_ptr<CStatic> m_label;
  std::array<std::unique_ptr<CButton>, kModuleBarButtonCount> m_buttons;
  CFont m_titleFont;
  CFont m_bodyFont;
  COLORREF m_back = RGB(255, 255, 255);
  COLORREF m_text = RGB(0, 0, 0);
  int m_selected = 0;
  std::string m_dateText;
  CRect m_needed;
};
