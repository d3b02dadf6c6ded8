#include "trade/matchreport/MarqMatchReportItem.h"

#include <algorithm>

#include "alerts/MarqueeConstants.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "controls/MatchReportColors.h"
#include "platform/ui/DC.h"

namespace {

// The fills scheme's columns of the texts.
constexpr int kColumnTime = 1;
constexpr int kColumnAccount = 3;
constexpr int kColumnKind = 4;
constexpr int kColumnSymbol = 5;
constexpr int kColumnSide = 6;
constexpr int kColumnPrice = 7;
constexpr int kColumnQuantity = 8;

}  // namespace

CMarqMatchReportItem::CMarqMatchReportItem() { m_text.clear(); }

int CMarqMatchReportItem::PriceFill(const CMatchReportShowItem& record) {
  if (record.Price == 0 || record.Price == CMatchReportShowItem::kMissingPrice) return 0;
  if (record.Price == record.RefPrice1) return CLR_UP;
  if (record.Price == record.RefPrice2) return CLR_DOWN;
  return 0;
}

std::string CMarqMatchReportItem::SymbolText() const {
  return m_record.Name.empty() ? m_record.Symbol : m_record.Name;
}

void CMarqMatchReportItem::Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1) {
  if (dc == nullptr) return;
  const CSize time = TextExtent(dc, font1, m_record.TimeText);
  m_timeRect = CRect(kMarqueeFillTimeX, 0, kMarqueeFillTimeX + time.cx, time.cy);
  m_accountRect = PlaceAfter(m_timeRect.right, TextExtent(dc, font1, m_record.AccountText), kMarqueeTextGap);
  m_symbolRect = PlaceAfter(m_accountRect.right, TextExtent(dc, font0, SymbolText()), kMarqueeTextGap);
  // The side and the kind are measured in the text face they are drawn in, so neither runs into the next.
  m_sideRect = PlaceAfter(m_symbolRect.right, TextExtent(dc, font0, m_record.SideText), kMarqueeTextGap);
  m_kindRect = PlaceAfter(m_sideRect.right, TextExtent(dc, font0, m_record.MarketText), kMarqueeTextGap);
  m_markWidth = HasPriceMark() ? TextExtent(dc, font1, kMarqueeFillPriceMark).cx : 0;
  const std::string price = HasPriceMark() ? m_record.PriceText + kMarqueeFillPriceMark : m_record.PriceText;
  m_priceRect = PlaceAfter(m_kindRect.right, TextExtent(dc, font1, price), kMarqueeTextGap);
  m_quantityRect = PlaceAfter(m_priceRect.right, TextExtent(dc, font1, m_record.QuantityText), kMarqueeTextGap);
  CSize extra = TextExtent(dc, font0, m_record.Note);
  if (extra.cx > 0) extra.cy += kMarqueeFillExtraPad;
  m_extraRect = PlaceAfter(m_quantityRect.right, extra, kMarqueeTextGap);
  CRect* rects[] = {&m_timeRect, &m_accountRect, &m_symbolRect, &m_sideRect,
                    &m_kindRect, &m_priceRect,   &m_quantityRect, &m_extraRect};
  int bottom = 0;
  for (const CRect* rect : rects) bottom = std::max(bottom, rect->bottom);
  for (CRect* rect : rects) rect->bottom = bottom;
  m_rect = m_symbolRect;
}

int CMarqMatchReportItem::HitTest(int x, int y) const {
  return m_symbolRect.PtInRect(CPoint(x, y)) ? kMarqueeKindItem : 0;
}

int CMarqMatchReportItem::GetWidth() const {
  const int height = std::max(m_extraRect.Height(), kMarqueeMinItemHeight);
  return m_extraRect.right != 0 ? m_extraRect.right : kMarqueeEmptyWidthHeights * height;
}

CRect CMarqMatchReportItem::GetHotRect(int) const { return m_symbolRect; }

int CMarqMatchReportItem::GetContentWidth() const { return std::max(0, m_extraRect.right - m_timeRect.left); }

std::string CMarqMatchReportItem::GetToolTipText(int kind) const {
  if (kind != kMarqueeKindItem) return kMarqueeNoToolTip;
  std::string tip = m_record.Symbol;
  for (const std::string* part : {&m_record.Name, &m_record.SideText, &m_record.PriceText, &m_record.QuantityText})
    if (!part->empty()) tip += (tip.empty() ? "" : " ") + *part;
  return tip;
}

void CMarqMatchReportItem::CopyFrom(const CMarqueeItem* other) {
  CMarqueeItem::CopyFrom(other);
  const auto* fill = dynamic_cast<const CMarqMatchReportItem*>(other);
  if (fill == nullptr || fill == this) return;
  m_record = fill->m_record;
  m_extraRect = fill->m_extraRect;
  m_timeRect = fill->m_timeRect;
  m_accountRect = fill->m_accountRect;
  m_symbolRect = fill->m_symbolRect;
  m_sideRect = fill->m_sideRect;
  m_kindRect = fill->m_kindRect;
  m_priceRect = fill->m_priceRect;
  m_quantityRect = fill->m_quantityRect;
  m_markWidth = fill->m_markWidth;
}

void CMarqMatchReportItem::Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int, CFont* font0,
                                CFont* font1) {
  if (dc == nullptr || colors == nullptr) return;
  const int style = colors->GetActiveStyle();
  const int side = m_record.SideCode;
  auto scheme = [style, side](int column) { return MatchReportSchemeColor(style, column, side); };
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  DrawPart(dc, m_record.TimeText, m_timeRect, x, y, clip, font1, scheme(kColumnTime));
  DrawPart(dc, m_record.AccountText, m_accountRect, x, y, clip, font1, scheme(kColumnAccount));
  DrawPart(dc, SymbolText(), m_symbolRect, x, y, clip, font0, scheme(kColumnSymbol));
  DrawPart(dc, m_record.SideText, m_sideRect, x, y, clip, font0, scheme(kColumnSide));
  DrawPart(dc, m_record.MarketText, m_kindRect, x, y, clip, font0, scheme(kColumnKind));
  CRect price = m_priceRect;
  price.right -= m_markWidth;
  COLORREF priceColor = scheme(kColumnPrice);
  CRect placed = price;
  placed.OffsetRect(x, y);
  CRect meet;
  if (const int fill = PriceFill(m_record); fill != 0 && meet.IntersectRect(placed, clip)) {
    dc->FillSolidRect(placed, colors->GetColor(fill));
    priceColor = colors->GetColor(CLR_LIMIT_UP);
  }
  DrawPart(dc, m_record.PriceText, price, x, y, clip, font1, priceColor);
  if (HasPriceMark()) {
    CRect mark = m_priceRect;
    mark.left = mark.right - m_markWidth;
    DrawPart(dc, kMarqueeFillPriceMark, mark, x, y, clip, font1, scheme(kColumnPrice));
  }
  DrawPart(dc, m_record.QuantityText, m_quantityRect, x, y, clip, font1, scheme(kColumnQuantity));
  DrawPart(dc, m_record.Note, m_extraRect, x, y, clip, font0, colors->GetColor(CLR_TEXT));
  dc->SetBkMode(oldMode);
}
