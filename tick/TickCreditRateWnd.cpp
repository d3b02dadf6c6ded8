/*
 * Draws a one-line strip: a caption, then the date and texts of one credit-rate record read from
 * the symbol's database items. Symbol changes and data notices request fresh items or rebuild the
 * record lists through LoadRecords, and then invalidate the window. The page timer moves m_current
 * through the records that share the newest date. Painting takes m_current through GetShownTexts
 * into DrawStrip. m_current and the entries of m_latest are positions in m_records, whose values
 * are in turn the item indexes the key understands.
 */
#include "tick/TickCreditRateWnd.h"

#include <algorithm>
#include <cstdlib>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"

namespace creditrate {

constexpr int kColorBack = 20;
constexpr int kColorText = 21;
constexpr int kDateDigits = 8;
constexpr size_t kYearEnd = 4;
constexpr size_t kMonthEnd = 6;
constexpr size_t kRecordTextsShownWhole = 2;
constexpr UINT kStripFormat = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const char* const kPlaceholder = "--";

}  // namespace creditrate

// The later slash goes in first, because inserting at 4 would shift the month's end from 6 to 7:
// 20240315 becomes 202403/15, then 2024/03/15.
std::string CTickCreditRateWnd::FormatDate(long date) {
  if (date <= 0) return std::string();
  std::string text = StrFormat("%ld", date);
  if (text.size() != creditrate::kDateDigits) return std::string();
  text.insert(creditrate::kMonthEnd, "/");
  text.insert(creditrate::kYearEnd, "/");
  return text;
}

int CTickCreditRateWnd::LoadRecords() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return 0;
  const int count = key->GetDBItemCount(HQ_DB_CREDIT_RATES, std::string());
  m_records.clear();
  m_dates.clear();
  m_rotation = 0;
  for (int i = 0; i < count; ++i) {
    // Items without texts are skipped, so positions and item indexes can differ. If item 1 of four
    // is missing, m_records is {0, 2, 3}; with dates 20240105, 20240301 and 20240301, m_latest
    // becomes {1, 2}, meaning items 2 and 3.
    if (key->GetDBItemStringArrayAt(HQ_DB_CREDIT_RATES, i, std::string()) == nullptr) continue;
    m_records.push_back(i);
    m_dates.push_back(StrFormat("%ld", key->GetDBItemDateAt(HQ_DB_CREDIT_RATES, i, std::string())));
  }
  if (!m_dates.empty()) {
    // Eight-digit dates sort as texts in date order.
    std::vector<std::string> sorted = m_dates;
    // Only the copy is sorted, as m_dates has to stay parallel to m_records.
    std::sort(sorted.begin(), sorted.end());
    m_latestDate = sorted.back();
    m_latest.clear();
    for (size_t i = 0; i < m_dates.size(); ++i)
      if (EqualsNoCase(m_dates[i], m_latestDate)) m_latest.push_back(static_cast<int>(i));
  }
  return static_cast<int>(m_records.size());
}

long CTickCreditRateWnd::GetRecordDate(int index) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || index < 0 || index >= static_cast<int>(m_records.size())) return -1;
  return key->GetDBItemDateAt(HQ_DB_CREDIT_RATES, m_records[static_cast<size_t>(index)], std::string());
}

const std::vector<std::string>* CTickCreditRateWnd::GetRecord(int index) const {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || index < 0 || index >= static_cast<int>(m_records.size())) return nullptr;
  const std::vector<std::string>* record =
      key->GetDBItemStringArrayAt(HQ_DB_CREDIT_RATES, m_records[static_cast<size_t>(index)], std::string());
  if (record == nullptr || static_cast<int>(record->size()) > kMaxRecordTexts) return nullptr;
  return record;
}

std::vector<CTickCreditRateWnd::ShownText> CTickCreditRateWnd::GetShownTexts() const {
  std::vector<ShownText> shown;
  if (m_current < 0) return shown;
  const long date = GetRecordDate(m_current);
  // A stored date of 0 passes this test and gives an empty first text, which still takes up a gap
  // in the strip.
  if (date == -1) return shown;
  shown.push_back({m_bBlankNextPaint ? std::string(creditrate::kPlaceholder) : FormatDate(date), kFontDigits});
  const std::vector<std::string>* record = GetRecord(m_current);
  if (record == nullptr || record->empty()) return shown;
  // A record of more than two texts keeps a remark last, which the strip has no room for.
  const size_t count = record->size() > creditrate::kRecordTextsShownWhole ? record->size() - 1 : record->size();
  for (size_t i = 0; i < count; ++i) {
    const std::string& text = (*record)[i];
    // The font follows the real text even while the placeholder is shown. atoi reads only a
    // leading whole number, so "12.5" takes the digit font, while "0.5" and "A1" take the text
    // font.
    shown.push_back({m_bBlankNextPaint ? std::string(creditrate::kPlaceholder) : text,
                     std::atoi(text.c_str()) != 0 ? kFontDigits : kFontText});
  }
  return shown;
}

void CTickCreditRateWnd::OnSymbolChanged() {
  if (CStockKey* key = GetStockKey()) key->UpdateDBData(HQ_DB_CREDIT_RATES, std::string());
  LoadRecords();
  m_current = 0;
  Invalidate();
}

void CTickCreditRateWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  if (concerned == 0 || FindOwnerPane() == nullptr) return;
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
      // Only the request is made here; the lists stay as they are until a quote or database notice
      // reloads them.
      key->UpdateDBData(HQ_DB_CREDIT_RATES, std::string());
      break;
    case HQ_NOTIFY_QUOTE:
      key->UpdateDBData(HQ_DB_CREDIT_RATES, std::string());
      LoadRecords();
      break;
    case HQ_NOTIFY_DB_ITEM:
      LoadRecords();
      break;
    default:
      return;
  }
  Invalidate();
}

void CTickCreditRateWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

void CTickCreditRateWnd::RedrawNow() {
  // Set before UpdateWindow, which paints at once, so that this paint shows placeholders. OnDraw
  // then clears the flag, and the paint after it shows the real texts.
  m_bBlankNextPaint = TRUE;
  Invalidate();
  OnSymbolChanged();
  UpdateWindow();
}

void CTickCreditRateWnd::OnCycleTimer() {
  if (m_latest.empty()) return;
  if (m_latest.size() == 1) {
    m_rotation = 0;
    m_current = m_latest.front();
  } else {
    // The index is tested before use because the previous tick may have moved it past the end:
    // with three records it runs 0, 1, 2, and the 3 left behind wraps to 0.
    if (m_rotation >= static_cast<int>(m_latest.size())) m_rotation = 0;
    m_current = m_latest[static_cast<size_t>(m_rotation)];
    ++m_rotation;
  }
  Invalidate();
}

void CTickCreditRateWnd::DrawStrip(CDC* dc, const CRect& client) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (colours == nullptr || data == nullptr) return;
  CRect room = client;
  room.DeflateRect(kInset, kInset);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(creditrate::kColorText));
  CFontRef textFont = data->GetFontRef(kFontText);
  CFontRef digitFont = data->GetFontRef(kFontDigits);
  if (textFont == nullptr) return;
  // The font has to be selected before the caption is measured, since GetTextExtent uses the DC's
  // current font. The previous font is kept and put back at the end.
  CFont* old = dc->SelectObject(&textFont->GetFont());
  const std::string caption = LoadString(kStrCaption);
  const int captionWidth = dc->GetTextExtent(caption).cx;
  CRect captionRect(room.left, room.top, std::min(room.right, room.left + captionWidth), room.bottom);
  dc->DrawText(caption, captionRect, creditrate::kStripFormat);
  // The caption keeps the same gap from the first text as the texts keep between them (it ran into the date).
  int x = room.left + captionWidth + kTextGap;
  // Without a digit font the caption stands alone.
  if (digitFont != nullptr) {
    for (const ShownText& shown : GetShownTexts()) {
      dc->SelectObject(&(shown.font == kFontDigits ? digitFont : textFont)->GetFont());
      if (x >= room.right) break;
      CRect textRect(x, room.top, room.right, room.bottom);
      dc->DrawText(shown.text, textRect, creditrate::kStripFormat);
      // Each text starts after the measured width of the one before plus the gap: from x = 73, a
      // text 50 wide puts the next at 133. A text too long for the room is cut with an ellipsis,
      // and the loop stops once x reaches the right edge.
      x += dc->GetTextExtent(shown.text).cx + kTextGap;
    }
  }
  dc->SelectObject(old);
}

void CTickCreditRateWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr) return;
    target->FillSolidRect(clip, colours->GetColor(creditrate::kColorBack));
    if (IsPaneActive()) {
      DrawStrip(target, client);
      DrawTabFrame(target, client);
    }
  });
  // Cleared after painting, because GetShownTexts reads it during DrawStrip.
  m_bBlankNextPaint = FALSE;
}

// Draws the strip over the base background without clearing the placeholder flag, so a pending
// blank paint still reaches OnDraw.
void CTickCreditRateWnd::DrawBackground(CDC* dc, int scale) {
  CTickNoToolChildWnd::DrawBackground(dc, scale);
  if (dc == nullptr || GetColorSet() == nullptr || !IsPaneActive()) return;
  CRect client;
  GetClientRect(&client);
  DrawStrip(dc, client);
  DrawTabFrame(dc, client);
}

void CTickCreditRateWnd::OnMouseMove(UINT flags, CPoint point) {
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  CTickNoToolChildWnd::OnMouseMove(flags, point);
}
