#pragma once
// The cells of the order and fill report rows: a number with its decimals, grouped by thousands between a prefix
// and a suffix and blank for 0 when asked, a product text sorted by a key of its own, and a text coloured by the
// report's colour scheme that may link to its symbol.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ext/ui/ReportItems.h"
#include "platform/ui/ReportControl.h"

class CAuthMatchReportRecordItemNumber : public CReportRecordItemNumber {
 public:
  CAuthMatchReportRecordItemNumber(double value, int decimals, std::string suffix, std::string prefix);
  CAuthMatchReportRecordItemNumber(double value, const char* format, int decimals, std::string suffix,
                                   std::string prefix);
  void SetBlankWhenZero(BOOL on) { m_blankWhenZero = on != FALSE; }
  // Empty for 0 with blank-when-zero on; otherwise the prefix, the number grouped by thousands with its decimals,
  // the suffix.
  std::string GetCaption() const override;

 private:
  int m_decimals;
  std::string m_suffix;
  std::string m_prefix;
  bool m_blankWhenZero = false;
};

class CAuthMatchReportRecordItemProdID : public CReportRecordItemText {
 public:
  CAuthMatchReportRecordItemProdID(std::string text, std::string sortKey);
  const std::string& GetSortKey() const { return m_sortKey; }
  // The sort keys compared, case sensitive; an item of another kind counts as an empty key.
  int Compare(const CReportRecordItem& other) const override;

 private:
  std::string m_sortKey;
};

// A time cell of a report row: a time after the epoch's start shows its local clock time (or its date) with the
// whole date and time as its tip; a time of 0 or less is no time and shows the given caption ("--" or " ") only.
class CAuthMatchReportRecordItemTime : public CReportRecordItemDateTime {
 public:
  enum class Shows { kClock, kDate };
  CAuthMatchReportRecordItemTime(std::int64_t time, Shows shows, std::string emptyCaption = "--");
  std::string GetCaption() const override;
  bool HasTime() const { return m_hasTime; }

 private:
  bool m_hasTime;
  std::string m_emptyCaption;
};

// A text cell coloured by the report's colour scheme: one colour per scheme, the shown one picked by the colour
// index (an index past the table: the row's own text colour), and a number kept with the text. A cell whose tip
// names a symbol (an id with a dot, "2330.TW") is a link to it: the hand cursor over it, and a click hands the
// symbol to the window that holds the report's parent, as a pane takes a symbol.
class CAuthMatchReportRecordItemText : public CReportRecordItemText {
 public:
  // The colour table's entries at first, one per scheme (both 0).
  static constexpr size_t kInitialColors = 2;

  CAuthMatchReportRecordItemText(std::string text, double value);
  UINT GetColorIndex() const { return m_colorIndex; }
  void SetColorIndex(UINT index);
  // The colour of the current index, the table grown to hold it.
  void SetColor(COLORREF color);
  const std::vector<COLORREF>& GetColors() const { return m_colors; }
  // The number kept with the text (the text itself is the caption).
  double GetValue() const { return m_value; }
  void SetValue(double value) { m_value = value; }
  // Whether the tip names a symbol the cell links to.
  bool IsSymbolLink() const;

  void OnClick(const ReportItemMouseArgs& args) override;
  void OnMouseMove(const ReportItemMouseArgs& args) override;

 private:
  // The item's own text colour follows the table entry of the index.
  void ShowColor();

  UINT m_colorIndex = 0;
  std::vector<COLORREF> m_colors = std::vector<COLORREF>(kInitialColors, 0);
  double m_value;
};

// A number cell shown by a caption given with it (a price in its symbol's format, a quote's text, a state's word):
// it sorts by the number, and blank when zero shows nothing while the number is 0.
class CAuthMatchReportRecordItemValue : public CReportRecordItemNumber {
 public:
  CAuthMatchReportRecordItemValue(double value, std::string caption, bool blankWhenZero = false);
  std::string GetCaption() const override;

 private:
  std::string m_caption;
  bool m_blankWhenZero;
};
