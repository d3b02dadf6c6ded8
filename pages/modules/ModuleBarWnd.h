#pragma once
// CModuleBarWnd: what the two bars at the top of the rate module windows share: their controls made from
// template items, text measured in a font, a double-buffered background behind the controls, and printing the
// bar with its controls into a printer or preview DC.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Size.h"
#include "platform/ui/Wnd.h"

class CDC;
class CDlgControl;
class CFont;
class CZRMemDC;

class CModuleBarWnd : public CWnd {
  DECLARE_DYNAMIC(CModuleBarWnd, CWnd)
  ~CModuleBarWnd() override;

  // Fills the client area behind the controls.
  virtual void DrawBackground(CDC* dc) = 0;
  // Paints the bar and its controls at the DC's origin: through the class's off-screen DC, which is cleared
  // first unless the main frame shows the print preview, copied directly in the preview and in tiles when
  // printing; into the DC itself when the off-screen DC cannot be had. Nothing without a DC.
  void PrintTo(CDC* dc);

  // The extent of a text in a font.
  static CSize MeasureIn(const CFont& font, const std::string& text);
  // Makes target a copy of a made font (a font made by its point size keeps that size); FALSE, and target left
  // as it was, for a null font or one never made.
  static BOOL CopyFont(const CFont* source, CFont& target);

 protected:
  CModuleBarWnd();
  // The controls in their painting order, and the off-screen DC of the bar's class.
  virtual std::vector<CDlgControl*> GetBarControls() const = 0;
  virtual CZRMemDC& GetPrintMemory() const = 0;
  // A visible control of the bar; null (and the failure logged) when it cannot be made.
  template <class Control>
  std::unique_ptr<Control> MakeControl(DlgItemTemplate::Kind kind, UINT id, const std::string& text, DWORD style);
  void OnPaint(CDC& dc) override;

 private:
  BOOL CreateBarControl(CDlgControl& control, DlgItemTemplate::Kind kind, UINT id, const std::string& text,
                        DWORD style);
};

template <class Control>
std::unique_ptr<Control> CModuleBarWnd::MakeControl(DlgItemTemplate::Kind kind, UINT id, const std::string& text,
                                                    DWORD style) {
  auto control = std::make_unique<Control>();
  if (!CreateBarControl(*control, kind, id, text, style)) return nullptr;
  return control;
}
