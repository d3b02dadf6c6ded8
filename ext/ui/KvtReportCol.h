#pragma once
// CKvtReportCol: a column of the trade reports made from a column descriptor: its title, width, picture and text
// alignment, whether it sorts, may be resized and shows at first. CKvtRepColCheck is the check-box column, whose
// heading ticks or clears every row. The order grids' editable columns: CKvtRepColOT picks one of its choices (an
// order, trade, open/close or condition type), CKvtRepColBS turns a row's side, CKvtRepColVol and CKvtRepColPrice
// are typed, or picked from their picker's list.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/ui/KvtPricePicker2.h"
#include "ext/ui/KvtVolPicker.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ReportControl.h"

class CKvtReportCol : public CReportColumn {
 public:
  CKvtReportCol(int itemIndex, const std::string& caption, int width, int image, BOOL sortable, BOOL visible)
      : CReportColumn(itemIndex, caption, width, FALSE, sortable, visible), m_image(image) {}

  // The picture of the heading, -1 for none.
  int GetImage() const { return m_image; }

 private:
  int m_image;
};

class CKvtRepColCheck : public CKvtReportCol {
 public:
  using CKvtReportCol::CKvtReportCol;
};

// A value of a choice column and its caption.
using KvtColumnChoice = std::pair<int, std::string>;

// A column whose cells pick one of its choices; a grid may set them again for the row clicked before they show.
class CKvtRepColOT : public CKvtReportCol {
 public:
  using CKvtReportCol::CKvtReportCol;
  const std::vector<KvtColumnChoice>& GetChoices() const { return m_choices; }
  void SetChoices(std::vector<KvtColumnChoice> choices) { m_choices = std::move(choices); }

 private:
  std::vector<KvtColumnChoice> m_choices;
};

// The buy/sell column: a click on its cell turns the row's side.
class CKvtRepColBS : public CKvtReportCol {
 public:
  using CKvtReportCol::CKvtReportCol;
};

// The typed cells' edit style that takes digits only.
constexpr DWORD kKvtEditDigitsOnly = 0x2000;

// The quantity column: its cells are typed (in the edit style given) or picked from its picker's quantities.
class CKvtRepColVol : public CKvtReportCol {
 public:
  using CKvtReportCol::CKvtReportCol;
  // null: the cells are only typed.
  const CKvtVolPicker* GetPicker() const { return m_picker.get(); }
  void SetPicker(std::unique_ptr<CKvtVolPicker> picker) { m_picker = std::move(picker); }
  DWORD GetEditStyle() const { return m_editStyle; }
  void SetEditStyle(DWORD style) { m_editStyle = style; }

 private:
  std::unique_ptr<CKvtVolPicker> m_picker;
  DWORD m_editStyle = 0;
};

// The price column: its cells are typed, picked from its picker's prices, or set to one of its price kinds.
class CKvtRepColPrice : public CKvtReportCol {
 public:
  using CKvtReportCol::CKvtReportCol;
  // null: no list of prices (a two-leg option row's price comes from its legs).
  const CKvtPricePicker2* GetPicker() const { return m_picker.get(); }
  void SetPicker(std::unique_ptr<CKvtPricePicker2> picker) { m_picker = std::move(picker); }
  // The price kinds (value, caption) the cell offers before a price; empty for none.
  const std::vector<KvtColumnChoice>& GetPriceKinds() const { return m_kinds; }
  void SetPriceKinds(std::vector<KvtColumnChoice> kinds) { m_kinds = std::move(kinds); }

 private:
  std::unique_ptr<CKvtPricePicker2> m_picker;
  std::vector<KvtColumnChoice> m_kinds;
};
