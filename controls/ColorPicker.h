#pragma once
// CKvColorPicker: the colour button of the drawing-property dialog. It shows its colour as a swatch; a click (or
// Space, Enter, Down) opens the colour pop-up below it with up to 64 selectable colours of the window's colour
// set, and a choice there becomes the button's colour and is told to the parent at once (kColorPickerSelChange).

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/ColorPopup.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CColorSetUtil;

class CKvColorPicker : public CWnd {
 public:
  // How many colours the pop-up offers at most and which of the colour set's palettes they come from.
  static constexpr int kPaletteColors = CColorPopup::kMaxColors;
  static constexpr int kPalette = 0;
  // The swatch keeps this many pixels free inside the button's edge.
  static constexpr int kSwatchInset = 4;

  CKvColorPicker();
  ~CKvColorPicker() override;

  // A visible child button of that id at rect.
  BOOL Create(const CRect& rect, CWnd* parent, UINT id);
  using CWnd::Create;

  void SetColor(COLORREF color);
  COLORREF GetColor() const { return m_color; }
  void SetDefaultColor(COLORREF color) { m_default = color; }
  COLORREF GetDefaultColor() const { return m_default; }
  void ModifyCPStyle(DWORD remove, DWORD add) { m_style = (m_style & ~remove) | add; }
  DWORD GetCPStyle() const { return m_style; }
  // The colour set whose selectable colours the pop-up offers; without one the pop-up has only the default row.
  void SetColorSet(const CColorSetUtil* colors) { m_colorSet = colors; }

  // Opens the pop-up over the button's client rectangle shrunk by 1 pixel; FALSE when the button is disabled or
  // the window cannot be made.
  BOOL ShowPopup();
  // The open pop-up; null when none was opened or it has closed.
  CColorPopup* GetPopup() const;
  // What the button paints: its face and the swatch of its colour (grey while disabled).
  void DrawPicker(CDC& dc, const CRect& client);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

 private:
  void OnChosen(COLORREF color);

  COLORREF m_color = 0;
  COLORREF m_default = 0;
  DWORD m_style = 0;
  const CColorSetUtil* m_colorSet = nullptr;
  std::unique_ptr<CColorPopup> m_popup;
};
