/*
 * Converts colour cells between text and colour and supplies the pop-up palette for a cell. Both
 * conversions try the three marks first and leave any other value to the base class. GetCellColor
 * reads through TextToColor, so a cell holding a mark yields a colour value like any other cell.
 */
#include "trade/quicktrade/SelectFieldColorListCtrl4.h"

#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "trade/quicktrade/QTModePP4_3.h"

namespace {

// Paired by index with kMarkTexts: "-2" at index 1 reads as kColorMarkRedGreen, which is written
// back as "-2". A further mark needs an entry in both arrays and a higher bound in both loops.
constexpr COLORREF kMarks[] = {kColorMarkWhiteBlack, kColorMarkRedGreen, kColorMarkGreenRed};
constexpr const char* kMarkTexts[] = {"-1", "-2", "-3"};
constexpr int kBackgroundColumn = 1;

}  // namespace

BOOL CSelectFieldColorListCtrl4::GetCellColor(int row, int column, COLORREF* color) {
  // The marks count as colours here: an item may be shown two-toned.
  if (!IsColorColumn(column) || color == nullptr) return FALSE;
  const std::string text = GetItemText(row, column);
  // An empty cell has no colour, and *color keeps the caller's value.
  if (text.empty()) return FALSE;
  *color = TextToColor(text);
  return TRUE;
}

BOOL CSelectFieldColorListCtrl4::GetPalette(int row, int column, int* count, const COLORREF** colors,
                                            COLORREF* defaultColor) {
  if (defaultColor != nullptr)
    *defaultColor = m_owner != nullptr ? m_owner->GetItemDefaultColor(row, column)
                                       : (column == kBackgroundColumn ? RGB(255, 255, 255) : RGB(0, 0, 0));
  if (m_owner != nullptr && m_owner->GetColumnChoices(column, count, colors)) return TRUE;
  // The sheet stands outside the main frames: the shared scheme's colours serve when no frame's set is found.
  static const CColorSet shared;
  const CColorSet* set = GetWndColorSet(this);
  if (set == nullptr) set = &shared;
  set->GetSelectSymbolColors(m_popupColors, kQT4PopupColors, kQT4PopupPalette);
  if (count != nullptr) *count = kQT4PopupColors;
  // The caller receives a pointer into this control's own array, which the next call to get this
  // far fills again.
  if (colors != nullptr) *colors = m_popupColors;
  return TRUE;
}

std::string CSelectFieldColorListCtrl4::ColorToText(COLORREF color) {
  for (int i = 0; i < 3; ++i)
    if (color == kMarks[i]) return kMarkTexts[i];
  return CColorListCtrl::ColorToText(color);
}

COLORREF CSelectFieldColorListCtrl4::TextToColor(const std::string& text) {
  for (int i = 0; i < 3; ++i)
    if (text == kMarkTexts[i]) return kMarks[i];
  return CColorListCtrl::TextToColor(text);
}
