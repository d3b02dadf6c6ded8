// The quote grid's market tags: a small captioned square before a symbol's code or name when the symbol is
// halted, delayed, in a trial match or marked by its exchange (fields 5 and 12). The grid keeps each tag's
// square per symbol and column, so the link text starts after it and the tag gives its own tip.
#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "config/QuoteStatusCaption.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuoteGridOwner.h"

namespace {

char FirstCharOfField(CStockKey* key, int field) {
  std::string value;
  key->GetFieldString(field, value, 0);
  return value.empty() ? '\0' : value[0];
}

}  // namespace

bool CQuoteGrid::IsNameField(int field) {
  return field == kFieldSymbolID || field == kFieldName || field == kFieldSpecialTitle ||
         field == kQuoteFieldNameAlt2 || field == kQuoteFieldNameAlt3 || field == kQuoteFieldNameAlt4;
}

BOOL CQuoteGrid::GetMarketCodes(CStockKey* key, char& field5, char& field12) {
  if (key == nullptr) return FALSE;
  field5 = FirstCharOfField(key, kFieldStatus);
  field12 = FirstCharOfField(key, kFieldPhase);
  std::string caption;
  return GetQuoteStatusBadgeCaption(field5, field12, caption);
}

BOOL CQuoteGrid::GetMarketTagRect(const std::string& symbol, int column, CRect* rect) const {
  auto symbolTags = m_tagRects.find(symbol);
  if (symbolTags == m_tagRects.end()) return FALSE;
  auto tag = symbolTags->second.find(column);
  if (tag == symbolTags->second.end()) return FALSE;
  if (rect != nullptr) *rect = tag->second;
  return TRUE;
}

void CQuoteGrid::DrawMarketTag(const QuoteRow& row, CStockKey* key, int column, CRect& text, CDC& dc) {
  char field5 = 0, field12 = 0;
  std::string caption;
  COLORREF textColour = 0, fillColour = 0;
  if (key == nullptr || !GetMarketCodes(key, field5, field12) ||
      !GetQuoteStatusCaptionColors(field5, field12, caption, textColour, fillColour, GetColorSet())) {
    m_tagRects.erase(row.name);
    return;
  }
  // A square one pixel inside the text rectangle's left, top and bottom edges; a cell too narrow keeps none.
  const int side = text.Height() - 2 * kQuoteTagInset;
  CRect tag(text.left + kQuoteTagInset, text.top + kQuoteTagInset, text.left + kQuoteTagInset + side,
            text.bottom - kQuoteTagInset);
  if (side <= 0 || tag.right > text.right) {
    m_tagRects[row.name][column] = CRect();
    return;
  }
  m_tagRects[row.name][column] = tag;
  dc.FillSolidRect(tag, fillColour);
  dc.Draw3dRect(tag, textColour, textColour);
  // The caption in the settings' text face, two sizes below their font size.
  CQuoteModeData* settings = m_owner != nullptr ? m_owner->GetQuoteModeData() : nullptr;
  const int size = settings != nullptr && settings->GetFontSize() > 0 ? settings->GetFontSize()
                                                                       : CFontMgr2::GetDefaultFontSize();
  CFontSize setting = settings != nullptr ? settings->GetFontSetting() : CFontSize();
  const std::string face = setting.GetTextFaceRef();
  CFontRef font;
  if (CFontMgr2::GetFontRefByKind(kFontKindText, face, size - kQuoteTagFontSmaller, &font) && font) {
    CFont* old = dc.SelectObject(&font->GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(textColour);
    CRect room = tag;
    dc.DrawText(caption, &room, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SelectObject(old);
  }
  text.left += tag.Width() + kQuoteTagGap;
}

int CQuoteGrid::GetMarketTagTool(CPoint point, CRect* rect) {
  int row = -1, column = -1;
  CRect cell;
  if (!HitTest(point.x, point.y, &row, &column, &cell) || !IsNameField(GetColumnField(column))) return -1;
  const QuoteRow* data = RowAt(row);
  CRect tag;
  if (data == nullptr || !data->IsSymbol() || !GetMarketTagRect(data->name, column, &tag) || !tag.PtInRect(point))
    return -1;
  if (rect != nullptr) *rect = tag;
  return m_nValidRows + kQuoteTipCellFirst + column;
}

std::string CQuoteGrid::GetMarketTagTip(CPoint point) {
  int row = -1, column = -1;
  CRect cell;
  if (m_owner == nullptr || !HitTest(point.x, point.y, &row, &column, &cell)) return std::string();
  const QuoteRow* data = RowAt(row);
  char field5 = 0, field12 = 0;
  if (data == nullptr || !data->IsSymbol() || !GetMarketCodes(m_owner->GetEntryStockKey(data->entry), field5, field12))
    return std::string();
  switch (field5) {
    case '2':
      return LoadString(IDS_QUOTE_TIP_STATE_2);
    case '3':
      return LoadString(IDS_QUOTE_TIP_STATE_3);
    case '7':
      return LoadString(IDS_QUOTE_TIP_STATE_7);
    default:
      break;
  }
  if (field12 == '1') return LoadString(IDS_QUOTE_TIP_MARK_1);
  if (field12 == '2') return LoadString(IDS_QUOTE_TIP_MARK_2);
  return std::string();
}
