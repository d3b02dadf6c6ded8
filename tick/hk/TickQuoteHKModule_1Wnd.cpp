#include "tick/hk/TickQuoteHKModule_1Wnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "controls/ValueFormat.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "tick/HKPageWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace hkquote {

constexpr int kColorBack = 20;
constexpr int kColorLabel = 21;
constexpr int kColorAbove = 28;
constexpr int kColorBelow = 29;
constexpr int kFontText = 0;
constexpr int kFontDigits = 1;
constexpr int kInset = 3;
constexpr int kInsetBottom = 6;
constexpr int kScrollInsetRight = 19;
constexpr int kTriangleWithoutSettings = 20;
constexpr DWORD kScrollBarStyle = 0x50000301;
constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const char* const kMissing = "--";

// The fields the list reads that no other window names.
constexpr int kServerYearHigh = 188;
constexpr int kServerYearLow = 189;
constexpr int kServerDividendDate = 190;
constexpr int kServerDividend = 191;
constexpr int kSignedRead = 1;
// A value below one hundred million shares shows in ten thousands.
constexpr double kHundredMillion = 100000000.0;
constexpr double kTenThousand = 10000.0;
constexpr UINT kStrHundredMillion = 39111;
constexpr UINT kStrTenThousand = 39113;
constexpr UINT kStrShares = 42151;

// The rows, by what fills them.
enum class Source {
  kField,
  kSignedField,
  kVolume,
  kStockValue,
  kTickCount,
  kAverage10,
  kAverage20,
  kSharesInIssue,
  kServer,
  kPriceRatio,
  kDividend,
  kTradingUnit,
  kCurrency,
  kTickSizes
};
struct RowSource {
  Source source;
  int number;  // the field or server information number
};
constexpr RowSource kRowSources[CTickQuoteHKModule_1Wnd::kRowCount] = {
    {Source::kField, kFieldLast},
    {Source::kSignedField, kFieldChange},
    {Source::kField, kFieldChangeRatio},
    {Source::kField, kFieldOpen},
    {Source::kField, kFieldHigh},
    {Source::kField, kFieldLow},
    {Source::kField, kFieldReference},
    {Source::kVolume, kFieldTotalVolume},
    {Source::kStockValue, 0},
    {Source::kTickCount, 0},
    {Source::kField, kFieldAverage},
    {Source::kAverage10, 0},
    {Source::kAverage20, 0},
    {Source::kSharesInIssue, kFieldSharesInIssue},
    {Source::kServer, kServerYearHigh},
    {Source::kServer, kServerYearLow},
    {Source::kField, kFieldEarnings},
    {Source::kPriceRatio, 0},
    {Source::kDividend, 0},
    {Source::kTradingUnit, kFieldTradingUnit},
    {Source::kCurrency, 0},
    {Source::kTickSizes, 0},
};
constexpr int kRowChange = 1;
constexpr int kRowAverage10 = 11;
constexpr int kRowAverage20 = 12;

std::string OrMissing(const std::string& text) { return text.empty() ? std::string(kMissing) : text; }

std::string SharesInIssueText(const CStockKey& key) {
  std::string text;
  const double value = key.GetDoubleFieldString(kFieldSharesInIssue, text);
  if (value == kMissingDoubleValue) return kMissing;
  if (value < 1) return StrFormat("%.1f%s", value * kHundredMillion / kTenThousand, LoadString(kStrTenThousand).c_str());
  return text + LoadString(kStrHundredMillion);
}

std::string PriceRatioText(const CStockKey& key) {
  std::string text;
  double price = key.GetDoubleFieldString(kFieldLast, text);
  if (price == kMissingDoubleValue || price == 0) price = key.GetDoubleFieldString(kFieldReference, text);
  if (price == kMissingDoubleValue || price == 0) return kMissing;
  const double earnings = key.GetDoubleFieldString(kFieldEarnings, text);
  if (earnings == kMissingDoubleValue || earnings == 0) return kMissing;
  return StrFormat("%.3f", price / earnings);
}

std::string DividendText(const CStockKey& key) {
  std::string dividend, date;
  key.GetServerStockInfoString(kServerDividend, dividend);
  key.GetServerStockInfoString(kServerDividendDate, date);
  if (dividend.empty() || date.empty()) return kMissing;
  return StrFormat("%s%s%s", dividend.c_str(), " ", date.c_str());
}

std::string TickSizeText(const CStockKey& key, int field) {
  const int price = key.GetField(field);
  if (IsMissingOrZero(price)) return kMissing;
  const int step = key.GetAttr().FindSpread(price);
  const int decimals = key.GetAttr().GetDecimalPt();
  const double scale = decimals <= 0 ? 1.0 : std::pow(10.0, decimals);
  return StrFormat("%.3f", step / scale);
}

// The text of a computed row; number is left as it stands.
std::string ComputedText(const CStockKey& key, const RowSource& row) {
  switch (row.source) {
    case Source::kStockValue: {
      std::string text;
      const double value = key.GetStockValue();
      // The library keeps 0 for a symbol whose value it has not reckoned.
      if (value == kMissingDoubleValue || value == 0) return kMissing;
      FormatUnitNameValue(value, text, TRUE);
      return OrMissing(text);
    }
    case Source::kTickCount: {
      const int ticks = key.GetTickCurrentIndex(kTickFreqTrade);
      return ticks < 0 ? std::string(kMissing) : StrFormat("%d", ticks);
    }
    case Source::kAverage10: return CTickQuoteHKModule_1Wnd::FormatAverage(&key, 10);
    case Source::kAverage20: return CTickQuoteHKModule_1Wnd::FormatAverage(&key, 20);
    case Source::kSharesInIssue: return SharesInIssueText(key);
    case Source::kServer: {
      std::string text;
      key.GetServerStockInfoString(row.number, text);
      return OrMissing(text);
    }
    case Source::kPriceRatio: return PriceRatioText(key);
    case Source::kDividend: return DividendText(key);
    case Source::kCurrency: return OrMissing(key.GetAttr().GetCurrency());
    case Source::kTickSizes:
      return StrFormat("%s/%s", TickSizeText(key, kFieldBid).c_str(), TickSizeText(key, kFieldAsk).c_str());
    default: return kMissing;
  }
}

}  // namespace hkquote

CTickQuoteHKModule_1Wnd::CTickQuoteHKModule_1Wnd() = default;
CTickQuoteHKModule_1Wnd::~CTickQuoteHKModule_1Wnd() = default;

std::string CTickQuoteHKModule_1Wnd::FormatAverage(const CStockKey* key, int days) {
  if (key == nullptr || days <= 0) return hkquote::kMissing;
  std::string text;
  const double price = key->GetDoubleFieldString(kFieldLast, text);
  const int seconds = key->GetField(kFieldQuoteTime);
  const long stored = key->GetDBItemDateAt(HQ_DB_DAILY_CLOSES, 0);
  BOOL todayMissing = FALSE;
  if (seconds != kMissingInt && seconds >= 0 && stored > 0 && price != kMissingDoubleValue && price != 0) {
    const CTime time(static_cast<std::time_t>(seconds));
    const long today = time.GetYear() * 10000L + time.GetMonth() * 100L + time.GetDay();
    todayMissing = today != stored ? TRUE : FALSE;
  }
  float sum = todayMissing ? static_cast<float>(price) : 0.0f;
  const int storedCount = todayMissing ? days - 1 : days;
  for (int i = 0; i < storedCount; ++i) {
    const std::vector<std::string>* item = key->GetDBItemStringArrayAt(HQ_DB_DAILY_CLOSES, i);
    if (item == nullptr || item->empty()) return hkquote::kMissing;
    sum += static_cast<float>(std::atof((*item)[0].c_str()));
  }
  return StrFormat("%.3f", sum / static_cast<float>(days));
}

std::unordered_map<int, CTickQuoteHKModule_1Wnd::Row> CTickQuoteHKModule_1Wnd::BuildRows(const CStockKey* key) {
  std::unordered_map<int, Row> rows;
  if (key == nullptr) return rows;
  int number = kMissingInt;
  const CStockAttr& attr = key->GetAttr();
  for (int i = 0; i < kRowCount; ++i) {
    const hkquote::RowSource& source = hkquote::kRowSources[i];
    std::string text;
    switch (source.source) {
      case hkquote::Source::kField:
        number = key->GetFieldString(source.number, text, 0);
        text = hkquote::OrMissing(text);
        break;
      case hkquote::Source::kSignedField:
        number = key->GetFieldString(source.number, text, hkquote::kSignedRead);
        text = hkquote::OrMissing(text);
        break;
      case hkquote::Source::kVolume: {
        std::string raw;
        number = key->GetFieldString(source.number, raw, 0);
        if (number != kMissingInt)
          FormatStockValue(key->GetSymbolID(), attr.GetSymbolType(), attr.GetSubType(), text, number, source.number,
                           key->GetField(kFieldPriceBase), key->GetField(kFieldTradeUnit), nullptr, FALSE);
        text = hkquote::OrMissing(text);
        break;
      }
      case hkquote::Source::kTradingUnit: {
        std::string unit;
        number = key->GetFieldString(source.number, unit, 0);
        text = number == kMissingInt ? std::string(hkquote::kMissing) : unit + LoadString(hkquote::kStrShares);
        break;
      }
      default: text = hkquote::ComputedText(*key, source); break;
    }
    rows[i] = Row{text, number};
  }
  return rows;
}

int CTickQuoteHKModule_1Wnd::ScrollTarget(UINT code, int first, int visible, int position) {
  int next = first;
  switch (code) {
    case SB_LINEUP: next = first - 1; break;
    case SB_LINEDOWN: next = first + visible <= kRowCount - 2 ? first + 1 : kRowCount - visible; break;
    case SB_PAGEUP: next = std::max(0, first - visible); break;
    case SB_PAGEDOWN:
      next = first + visible;
      if (next + visible - 1 > kRowCount - 1) next = kRowCount - visible;
      break;
    case SB_THUMBPOSITION: next = position; break;
    default: return first;  // thumb tracking and the end of a scroll move nothing
  }
  return std::max(0, next);
}

const CTickQuoteHKModule_1Wnd::Row* CTickQuoteHKModule_1Wnd::GetRow(int row) const {
  auto it = m_rows.find(row);
  return it == m_rows.end() ? nullptr : &it->second;
}

void CTickQuoteHKModule_1Wnd::RebuildRows() {
  CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  m_rows = BuildRows(key);
}

void CTickQuoteHKModule_1Wnd::AskDailyCloses() {
  if (CStockKey* key = GetStockKey()) key->UpdateDBData(HQ_DB_DAILY_CLOSES, std::string());
}

int CTickQuoteHKModule_1Wnd::GetLineHeight() const {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return std::max(GetFontHeight(&dc, hkquote::kFontDigits, FALSE, TRUE),
                  GetFontHeight(&dc, hkquote::kFontText, FALSE, TRUE));
}

// ---- the tick window ---------------------------------------------------------------------------------------------

void CTickQuoteHKModule_1Wnd::OnSymbolChanged() {
  AskDailyCloses();
  RebuildRows();
  Invalidate();
}

BOOL CTickQuoteHKModule_1Wnd::TakesNotify(int type) const {
  auto* page = dynamic_cast<CHKPageWnd*>(const_cast<CTickQuoteHKModule_1Wnd*>(this)->GetHostPane());
  switch (type) {
    case HQ_NOTIFY_QUOTE_OR_TICK: return page != nullptr && page->IsQuoteUpdated();
    case HQ_NOTIFY_TICK:
    case HQ_NOTIFY_LIST_QUOTE: return page != nullptr && page->IsTickUpdated();
    case HQ_NOTIFY_TRADE_DATA_34: return GetStockKey() != nullptr && g_pStockMgr != nullptr;
    default: return FALSE;
  }
}

void CTickQuoteHKModule_1Wnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  if (concerned == 0) return;
  switch (type) {
    case HQ_NOTIFY_SYMBOL_TABLE:
    case HQ_NOTIFY_SYMBOL_CHANGE:
    case HQ_NOTIFY_QUOTE:
      AskDailyCloses();
      break;
    case HQ_NOTIFY_DB_ITEM:
      AskDailyCloses();
      if (GetStockKey() == nullptr) return;
      break;
    default:
      if (!TakesNotify(type)) return;
      break;
  }
  RebuildRows();
  Invalidate();
}

void CTickQuoteHKModule_1Wnd::OnPaneRefresh() {
  CColorSet* colours = GetColorSet();
  if (m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr && colours != nullptr &&
      colours->GetActiveStyle() >= 0)
    m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  Invalidate();
}

void CTickQuoteHKModule_1Wnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

void CTickQuoteHKModule_1Wnd::RedrawNow() {
  m_bBlankNextPaint = TRUE;
  OnSymbolChanged();
  UpdateWindow();
}

// ---- size and scrolling ------------------------------------------------------------------------------------------

BOOL CTickQuoteHKModule_1Wnd::IsBareFullScreen() const {
  const IPaneMainFrame* main = GetPaneMainFrame(this);
  return main != nullptr && main->IsBareFullScreen() ? TRUE : FALSE;
}

BOOL CTickQuoteHKModule_1Wnd::NeedsScrollBar() const {
  return GetModeData() != nullptr && !IsBareFullScreen() && m_visibleRows < kRowCount ? TRUE : FALSE;
}

void CTickQuoteHKModule_1Wnd::UpdateScrollBar(const CRect& client) {
  if (!NeedsScrollBar()) {
    if (m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->ShowWindow(SW_HIDE);
    m_firstRow = 0;
    return;
  }
  if (m_scrollBar == nullptr) m_scrollBar = std::make_unique<CFlatScrollbar>();
  if (m_scrollBar->GetSafeHwnd() == nullptr) {
    if (!m_scrollBar->Create(hkquote::kScrollBarStyle, CRect(), this, kScrollBarId)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickQuoteHKModule_1Wnd: the scroll bar cannot be made");
      return;
    }
    if (CColorSet* colours = GetColorSet(); colours != nullptr && colours->GetActiveStyle() >= 0)
      m_scrollBar->SetColorStyle(colours->GetActiveStyle());
  }
  m_scrollBar->ShowWindow(SW_SHOW);
  m_scrollBar->MoveWindow(CRect(client.right - kScrollBarWidth, client.top + 1, client.right, client.bottom - 1));
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  info.nMin = 0;
  info.nMax = kRowCount - 1;
  info.nPage = static_cast<UINT>(std::max(0, m_visibleRows));
  info.nPos = m_firstRow;
  m_scrollBar->SetScrollInfo(&info, TRUE);
  m_scrollBar->EnableWindow(m_visibleRows < kRowCount ? TRUE : FALSE);
}

void CTickQuoteHKModule_1Wnd::OnSize(UINT type, int cx, int cy) {
  CTickNoToolChildWnd::OnSize(type, cx, cy);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  if (GetFontHeight(&dc, hkquote::kFontDigits, FALSE, TRUE) > 0) {
    const int line = std::max(1, GetLineHeight());
    m_visibleRows = std::clamp((cy - hkquote::kInset) / line, 0, kRowCount);
  }
  UpdateScrollBar(CRect(0, 0, cx, cy));
}

void CTickQuoteHKModule_1Wnd::OnVScroll(UINT code, int position) {
  const int next = ScrollTarget(code, m_firstRow, m_visibleRows, position);
  if (next < kRowCount) {
    m_firstRow = next;
    if (m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr) m_scrollBar->SetScrollPos(m_firstRow);
  }
  Invalidate();
}

LRESULT CTickQuoteHKModule_1Wnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_VSCROLL) {
    OnVScroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
    return 0;
  }
  return CTickNoToolChildWnd::WindowProc(message, wParam, lParam);
}

void CTickQuoteHKModule_1Wnd::OnMouseMove(UINT flags, CPoint point) {
  ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
  CTickNoToolChildWnd::OnMouseMove(flags, point);
}

// ---- drawing -----------------------------------------------------------------------------------------------------

void CTickQuoteHKModule_1Wnd::DrawRows(CDC* dc, const CRect& client) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (colours == nullptr || data == nullptr) return;
  CRect content = client;
  content.left += hkquote::kInset;
  content.top += hkquote::kInset;
  content.right -= NeedsScrollBar() ? hkquote::kScrollInsetRight : hkquote::kInset;
  content.bottom -= hkquote::kInsetBottom;
  dc->FillSolidRect(content, colours->GetColor(hkquote::kColorBack));
  CFontRef textFont = data->GetFontRef(hkquote::kFontText);
  CFontRef digitFont = data->GetFontRef(hkquote::kFontDigits);
  if (textFont == nullptr || digitFont == nullptr) return;
  const int line = GetLineHeight();
  CFont* old = dc->SelectObject(&textFont->GetFont());
  int labelWidth = 0;
  for (int i = 0; i < kRowCount; ++i)
    labelWidth = std::max(labelWidth, dc->GetTextExtent(LoadString(kStrFirstLabel + static_cast<UINT>(i))).cx);
  dc->SelectObject(&digitFont->GetFont());
  int valueWidth = 0;
  for (const auto& entry : m_rows) valueWidth = std::max(valueWidth, dc->GetTextExtent(entry.second.text).cx);
  std::string reference;
  if (const CStockKey* key = GetStockKey()) key->GetFieldString(kFieldReference, reference, 0);
  const int triangle = data->GetFontSize() > 0 ? data->GetFontSize() : hkquote::kTriangleWithoutSettings;
  dc->SetBkMode(TRANSPARENT);
  int top = content.top;
  for (int i = m_firstRow; i < std::min(kRowCount, m_firstRow + m_visibleRows); ++i, top += line) {
    const CRect labelRect(content.left, top, std::min(content.left + labelWidth, content.right), top + line);
    dc->SelectObject(&textFont->GetFont());
    dc->SetTextColor(colours->GetColor(hkquote::kColorLabel));
    CRect labelBox = labelRect;
    dc->DrawText(LoadString(kStrFirstLabel + static_cast<UINT>(i)), labelBox, DT_LEFT | hkquote::kCellFormat);
    const Row* row = GetRow(i);
    std::string text = row != nullptr ? row->text : std::string(hkquote::kMissing);
    int number = row != nullptr ? row->number : kMissingInt;
    if (m_bBlankNextPaint) {
      text = hkquote::kMissing;
      number = 0;
    }
    const int field = hkquote::kRowSources[i].number;
    COLORREF ink = GetFieldValueColor(this, colours, GetStockKey(), field, number, nullptr, text);
    if ((i == hkquote::kRowAverage10 || i == hkquote::kRowAverage20) && text != hkquote::kMissing &&
        !reference.empty() && reference != hkquote::kMissing) {
      const double value = std::atof(text.c_str());
      const double ref = std::atof(reference.c_str());
      if (value > ref) ink = colours->GetColor(hkquote::kColorAbove);
      if (value < ref) ink = colours->GetColor(hkquote::kColorBelow);
    }
    dc->SelectObject(&digitFont->GetFont());
    CRect valueRect(std::max(labelRect.right, content.right - valueWidth), top, content.right, top + line);
    if (i == hkquote::kRowChange && !IsMissingOrZero(number)) {
      const int textWidth = dc->GetTextExtent(text).cx;
      const int left = textWidth < content.right ? std::max(valueRect.left, content.right - textWidth - triangle)
                                                 : valueRect.left;
      const int middle = top + line / 2;
      const CRect box(left, middle - triangle / 2, left + triangle, middle + triangle / 2);
      if (box.right <= content.right) {
        CDrawFunc::DrawTriangle(dc, box, number > 0 ? TRUE : FALSE, ink);
        valueRect.left = box.right;
      }
    }
    dc->SetTextColor(ink);
    dc->DrawText(text, valueRect, DT_RIGHT | hkquote::kCellFormat);
  }
  dc->SelectObject(old);
}

void CTickQuoteHKModule_1Wnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& /*clip*/) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr || !IsPaneActive()) return;
    target->FillSolidRect(client, colours->GetColor(hkquote::kColorBack));
    DrawRows(target, client);
    DrawTabFrame(target, client);
  });
  m_bBlankNextPaint = FALSE;
}

void CTickQuoteHKModule_1Wnd::DrawBackground(CDC* dc, int scale) {
  CTickNoToolChildWnd::DrawBackground(dc, scale);
  if (dc == nullptr || GetColorSet() == nullptr || !IsPaneActive()) return;
  CRect client;
  GetClientRect(&client);
  DrawRows(dc, client);
  DrawTabFrame(dc, client);
  if (NeedsScrollBar() && m_scrollBar != nullptr && m_scrollBar->GetSafeHwnd() != nullptr)
    m_scrollBar->Printing(dc, std::max(1, scale), (client.Width() - kScrollBarWidth) * std::max(1, scale), 0);
}
