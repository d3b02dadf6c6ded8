#pragma once
// CAuthMatchReportRec: the base of the order, fill, holding and margin report rows. A row holds its symbol's key
// (the symbol's attribute for prices, decimals and limits, and its live quote) and the colour scheme it shares with
// the rows built together, and colours its cells at every paint: the row's ground by the even and odd ids of its
// kind, each cell's ground and text as its kind decides, a price at its symbol's limit on the limit grounds. The
// cells every kind builds (product, time, price, quantity, quote and source cells) are made here.

#include <cstdint>
#include <memory>
#include <string>

#include "controls/ReportColor.h"
#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ReportControl.h"
#include "trade/OrderReportRecord.h"
#include "trade/ReportValues.h"

class CStockAttr;
class CStockKey;

class CAuthMatchReportRec : public CReportRecord, public CObject {
  DECLARE_DYNAMIC(CAuthMatchReportRec, CObject)

 public:
  // The order source tables of the stock manager: stock orders, futures and options orders.
  static constexpr int kSourceTableStock = 0;
  static constexpr int kSourceTableFutOpt = 1;

  // No symbol and a colour object of its own in the light scheme.
  CAuthMatchReportRec();
  // key: the row's symbol (not owned; null: the row shows the symbol's code and no live quote).
  CAuthMatchReportRec(const CStockKey* key, std::shared_ptr<CReportColor> color);

  std::shared_ptr<CReportColor> GetColor() const { return m_color; }
  void SetColor(std::shared_ptr<CReportColor> color) { m_color = std::move(color); }
  const CStockKey* GetStockKey() const { return m_key; }
  void SetStockKey(const CStockKey* key) { m_key = key; }
  // The attribute of the row's symbol; null without a key.
  const CStockAttr* GetStockAttr() const;

  // A cell's ground (the row's given) and text colour (the default given), by the cell's item index; the base
  // keeps what it is given.
  virtual COLORREF GetItemBackColor(int item, COLORREF rowBack) const;
  virtual COLORREF GetItemTextColor(int item, int row, COLORREF text) const;
  // The row's ground for an even or an odd row.
  virtual COLORREF GetRowBackColor(bool even) const;

  // Every cell of the family: the item's caption, the row's ground passed through GetItemBackColor, the text (the
  // item's own colour, else the palette's default text) passed through GetItemTextColor.
  void GetCellMetrics(const CReportControl& control, int row, const CReportColumn& column,
                      ReportItemMetrics* metrics) const override;

  // The rows of the family never show as selected: their grounds are their state.
  BOOL ShowsSelection() const override { return FALSE; }

  // The colour of an id in the row's scheme.
  COLORREF Color(UINT id) const { return m_color->GetColor(id); }

 protected:
  // The ids of the row's two grounds; the base's are the palette's alternate rows.
  virtual UINT EvenRowId() const { return CReportColor::kIdAlternateRow; }
  virtual UINT OddRowId() const { return CReportColor::kIdAlternateRow; }

  // The product cell of a symbol code: the key's id (or the code's display id) as tip and sort key, its name
  // shown (the holding rows' name takes the symbol's code with it), a link over the name while the key is known.
  std::unique_ptr<CReportRecordItem> ProductCell(const std::string& code, bool holdingName) const;
  std::unique_ptr<CReportRecordItem> ProductCellOf(const CStockKey* key, const std::string& code,
                                                   bool holdingName) const;
  // A time cell: the local clock time (or date), "--" or the given caption for no time.
  static std::unique_ptr<CReportRecordItem> TimeCell(std::int64_t time, bool date = false,
                                                     const std::string& none = "--");
  // A price cell: the price in the key's symbol's format (two decimals without one).
  std::unique_ptr<CReportRecordItem> PriceCell(double price, bool blankWhenZero = false) const;
  static std::unique_ptr<CReportRecordItem> PriceCellOf(const CStockKey* key, double price, bool blankWhenZero);
  // A quantity cell of an order's shares in its trading units, with the shares' mark before it for the orders
  // counted in shares.
  static std::unique_ptr<CReportRecordItem> QuantityCell(const OrderReportRecord& record, long long shares,
                                                         bool blankWhenZero = false);
  // A plain number, grouped by thousands; decimals -1 as many as it has.
  static std::unique_ptr<CReportRecordItem> NumberCell(double value, bool blankWhenZero = false);
  // A quote cell: the quote's integer value and its text (the missing text for none).
  static std::unique_ptr<CReportRecordItem> QuoteCell(const ReportCell& cell);
  // The source cell: the source code's name in the order source table, "--" for a code the table lacks.
  static std::unique_ptr<CReportRecordItem> SourceCell(const std::string& code, int table);
  static std::unique_ptr<CReportRecordItem> EmptyCell();

  // Where a price cell (a number item whose value is a price of the row's symbol) stands, and where the symbol's
  // current price stands: 1 at the upper limit, -1 at the lower, 0 at neither and without a symbol.
  int PriceLimit(int item) const;
  int CurrentLimit() const;
  // The ground of a cell at a limit: id 3 at the upper, id 4 at the lower; the row's ground at neither.
  COLORREF LimitBack(int limit, COLORREF rowBack) const;
  // The symbol's price change (field 78) as a colour id of three: up, unchanged, down; id 1 without a change.
  UINT ChangeColorId(UINT up, UINT same, UINT down) const;

 private:
  const CStockKey* m_key = nullptr;
  std::shared_ptr<CReportColor> m_color;
};

// The colour id of an order's side ('B' the first, 'S' the second) and of its side and state (working, or partly
// or wholly filled); id 1 for anything else.
UINT SideColorId(int side, UINT buy, UINT sell);
UINT OrderKindColorId(int side, int state, UINT buyWorking, UINT buyFilled, UINT sellWorking, UINT sellFilled);
// An order state's colour: working (0 or 500) the first, filled in part or whole the second; id 1 otherwise.
UINT StateColorId(int state, UINT working, UINT filled);
