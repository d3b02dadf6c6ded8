#pragma once
// CSelectFieldColorListCtrl4: the colour list of the quick-trade settings' colour page. Besides colours its cells
// hold the two-tone marks, written and read as "-1", "-2" and "-3"; its pop-up offers the colour set's
// selectable colours (or the page's own choices for the column) with the item's starting colour as the default.

#include <string>

#include "controls/ColorListCtrl.h"
#include "trade/quicktrade/QTSettingIds4.h"

class CQTModePP4_3;

class CSelectFieldColorListCtrl4 : public CColorListCtrl {
 public:
  explicit CSelectFieldColorListCtrl4(CQTModePP4_3* owner = nullptr) : m_owner(owner) {}

  BOOL GetCellColor(int row, int column, COLORREF* color) override;
  BOOL GetPalette(int row, int column, int* count, const COLORREF** colors, COLORREF* defaultColor) override;
  std::string ColorToText(COLORREF color) override;
  COLORREF TextToColor(const std::string& text) override;

 private:
  CQTModePP4_3* m_owner;
  COLORREF m_popupColors[kQT4PopupColors] = {};
};
