#pragma once
// The quote board's item model: which items a symbol shows (layout rows of the item table, display types), and
// each item's caption, value text and colours, asked from the symbol key at each drawing. Plain logic, so the
// boards draw it and tests check it without a window.

#include <array>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CColorSet;
class CStockAttr;
class CStockKey;

// One layout row of the item table: 30 slots (1 to 16 upper, 17 to 30 lower) and the two counts.
struct QuoteBoardRow {
  std::array<int, 30> items{};
  int upperCount = 0;
  int lowerCount = 0;
};

// The colours an item's value is drawn in: indexes of the colour set (-1 where a colour rule of the set gave the
// colour directly) and their resolved values. opaque: the value's text stands on its own background.
struct QuoteItemColors {
  int textIndex = 0;
  int backIndex = 0;
  COLORREF text = 0;
  COLORREF back = 0;
  bool opaque = false;
};

// The mark drawn at the right end of the last price's cell: a character, an arrow or the even mark.
struct QuoteStatusMark {
  enum Kind { kNone, kText, kUpArrow, kDownArrow, kEven };
  Kind kind = kNone;
  char text = 0;
  int colour = 0;
};

class CQuoteBoardModel {
 public:
  static constexpr int kRowCount = 42;
  static constexpr int kSlotCount = 30;
  static constexpr int kUpperSlots = 16;

  CQuoteBoardModel();
  virtual ~CQuoteBoardModel() = default;

  // Copies the built-in table into the model (derived boards replace rows of their own).
  virtual void InitItemTable();
  const QuoteBoardRow& GetRow(int row) const;
  QuoteBoardRow& GetRow(int row);
  // The row's upper items (running on past slot 16 when the upper count is larger) and lower items.
  std::vector<int> GetUpperItems(int row) const;
  std::vector<int> GetLowerItems(int row) const;

  // The symbol type, except type 15 with sub type 1 or 2, which takes row 4.
  static int GetLayoutRow(const CStockAttr& attr);
  // 1 to 7 by symbol type, 0 for types without a board; FALSE only without a symbol.
  static BOOL GetDisplayType(const CStockAttr* attr, int& type);
  // FALSE for symbol types 5, 20 to 25 and 28.
  static BOOL HasBoard(const CStockAttr& attr);

  // Market view 1 or 2 (it changes values of symbol type 2 only).
  void SetMarketView(int view) { m_marketView = view; }
  int GetMarketView() const { return m_marketView; }

  virtual std::string GetItemCaption(const CStockKey* key, int item) const;
  // The item's value (kMissingInt when missing) and its display text; the text is left alone without a key.
  virtual int GetItemValue(const CStockKey* key, int item, std::string& text) const;
  // The colours of an item's value; the text is rewritten where the rules say ("--" for an invalid price, the
  // formatted volume ...). colours may be null: the indexes are still set.
  virtual QuoteItemColors GetItemColors(const CStockKey* key, const CColorSet* colours, int item,
                                        std::string& text) const;

  // The last price's status mark: end of day, closed, the trade status codes, else the direction against the
  // day's average price (field 82); none for a price of 0 or missing.
  static QuoteStatusMark GetLastPriceMark(const CStockKey* key, int value);
  static BOOL IsMarketPriceValue(int item, int value);
  // value / 10000 with 0, 2 or 4 decimals by its size; string 39128 when missing.
  static std::string FormatTenThousandths(int value);
  static std::string FormatQuoteVolume(const CStockKey* key, int field, int value);
  // The last values of a field in tick frequencies 36 and 37; TRUE when frequency 37 had a tick.
  static BOOL GetBaseTickValues(CStockKey* key, int field, int pair[2]);

 protected:
  // The limits' colours, else up, down or flat against the reference (field 6).
  QuoteItemColors PriceRule(const CStockKey* key, int value) const;

 private:
  bool SecondView(const CStockKey* key) const;

  std::array<QuoteBoardRow, kRowCount> m_rows{};
  int m_marketView = 2;
};
