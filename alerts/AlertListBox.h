#pragma once
// CAlertListBox: the alert inspector's owner-drawn list. Each row holds an alert of the inspected symbol in four
// columns (its number, its time of day, its text and its count), whose left and right edges the inspector's
// header sets; the row owns its texts and colours.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/ListBox.h"

class CFont;

struct AlertListItem {
  COLORREF text = 0;
  COLORREF back = 0;
  std::string number;
  std::string time;
  std::string first;
  std::string second;
};

class CAlertListBox : public CListBox {
 public:
  // The columns: number, time, first text, second text; each its left and right edge.
  using Columns = std::array<std::pair<int, int>, 4>;

  CAlertListBox();
  ~CAlertListBox() override;

  // Inserts a row at the position (the end for one outside the list) and answers where it went; the first text
  // is kept as the longest seen when it is longer.
  int AddItem(int number, int timeOfDay, const std::string& first, const std::string& second, COLORREF text,
              COLORREF back, int at);
  // Empties the list, its rows' data and the longest text.
  void ResetItems();
  const AlertListItem* GetItem(int index) const;
  const std::string& GetLongestText() const { return m_longest; }
  void SetColumns(const Columns& columns) { m_columns = columns; }
  const Columns& GetColumns() const { return m_columns; }
  // The font the rows are drawn in (the inspector's); null: the list's own.
  void SetRowFont(CFont* font) { m_font = font; }
  // Every row takes the colours (a colour-set change).
  void Recolour(COLORREF text, COLORREF back);

  // " HH:MM:SS" of a time of day HHMMSS.
  static std::string TimeText(int timeOfDay);

 protected:
  void DrawItem(LPDRAWITEMSTRUCT draw) override;

 private:
  std::vector<std::unique_ptr<AlertListItem>> m_items;
  std::string m_longest;
  Columns m_columns{};
  CFont* m_font = nullptr;
};
