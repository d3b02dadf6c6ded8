#pragma once
// CMarqMatchReportItem: one fill in the fills marquee: its time, account, symbol, side, kind, price and quantity
// in the fills colour scheme, a price at the symbol's limit up or down on a block of the up or down colour; the
// placeholder fill shows only its text.

#include <string>

#include "alerts/MarqueeItem.h"
#include "controls/MatchReportRecentBuffer.h"
#include "controls/MatchReportShowItem.h"

class CMarqMatchReportItem : public CMarqueeItem, public IMatchReportMarqueeItem {
 public:
  CMarqMatchReportItem();

  void SetItem(const CMatchReportShowItem& item) override { m_record = item; }
  const CMatchReportShowItem& GetRecord() const { return m_record; }
  // The colour-table entry behind the price (the up colour at the limit up, the down colour at the limit down),
  // 0 for none.
  static int PriceFill(const CMatchReportShowItem& record);

  void Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta, CFont* font0,
            CFont* font1) override;
  void Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1) override;
  int HitTest(int x, int y) const override;
  int GetWidth() const override;
  CRect GetHotRect(int kind) const override;
  int GetContentWidth() const override;
  std::string GetToolTipText(int kind) const override;
  void CopyFrom(const CMarqueeItem* other) override;

  const CRect& GetTimeRect() const { return m_timeRect; }
  const CRect& GetPriceRect() const { return m_priceRect; }
  const CRect& GetExtraRect() const { return m_extraRect; }

 private:
  // The symbol as shown: its name (both legs of a spread), else its id.
  std::string SymbolText() const;
  bool HasPriceMark() const { return !m_record.PriceText.empty() && !m_record.QuantityText.empty(); }

  CMatchReportShowItem m_record;
  CRect m_extraRect;
  CRect m_timeRect;
  CRect m_accountRect;
  CRect m_symbolRect;
  CRect m_sideRect;
  CRect m_kindRect;
  CRect m_priceRect;
  CRect m_quantityRect;
  // The width of the price's mark, measured with the price.
  int m_markWidth = 0;
};
