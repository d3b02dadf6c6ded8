#include "tick/hk/TickQuoteHKModuleWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/HKPageWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickNoToolChildWnd.h"

namespace hkratio {

constexpr int kColorBack = 20;
constexpr int kColorOuter = 28;
constexpr int kColorInner = 29;
constexpr int kFontText = 0;
constexpr int kFontDigits = 1;
constexpr int kBarTopGap = 2;
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const char* const kDigitSample = "9...";
const char* const kTextSample = "國...";
const char* const kCut = "...";
const char* const kAllShare = "100.00%";

}  // namespace hkratio

BOOL CTickQuoteHKModuleWnd::ShowsRatioBar(const CStockKey* key) {
  std::string text;
  return GetExtendAttrV1(kTickExtAttrNoBar, key, text) != 1 ? TRUE : FALSE;
}

std::string CTickQuoteHKModuleWnd::FitText(CDC* dc, const std::string& text, int boxWidth, const std::string& sample) {
  if (dc == nullptr) return text;
  if (boxWidth < dc->GetTextExtent(text).cx && boxWidth < dc->GetTextExtent(sample).cx) return hkratio::kCut;
  return text;
}

int CTickQuoteHKModuleWnd::LineHeight(CDC* dc) const {
  return std::max(GetFontHeight(dc, hkratio::kFontDigits, FALSE, TRUE), GetFontHeight(dc, hkratio::kFontText, FALSE, TRUE));
}

BOOL CTickQuoteHKModuleWnd::RefillSummary() { return CollectInOutVolumes(GetStockKey(), &m_tickSummary); }

// ---- the tick window ---------------------------------------------------------------------------------------------

void CTickQuoteHKModuleWnd::OnSymbolChanged() {
  // The Hong Kong symbols keep no tick frequency of the board's: the day's figures come with the quote.
  RefillSummary();
  Invalidate();
}

void CTickQuoteHKModuleWnd::OnDataNotify(int type, const void* /*payload*/, int concerned) {
  if (concerned == 0 || FindOwnerPane() == nullptr || GetStockKey() == nullptr) return;
  auto* page = dynamic_cast<CHKPageWnd*>(FindOwnerPane());
  const BOOL pageUpdated = page != nullptr && (page->IsTickUpdated() || page->IsQuoteUpdated()) ? TRUE : FALSE;
  switch (type) {
    case HQ_NOTIFY_QUOTE:
      RefillSummary();
      Invalidate();
      break;
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK:
    case HQ_NOTIFY_LIST_QUOTE:
      if (pageUpdated) RefillSummary();
      // Without a tick frequency every such notification repaints at once.
      Invalidate();
      break;
    default:
      break;
  }
}

void CTickQuoteHKModuleWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

void CTickQuoteHKModuleWnd::CheckRatioRepaint() {
  if (GetSafeHwnd() == nullptr) return;
  const bool unknown = m_strLeftRatio.empty() && m_strRightRatio.empty();
  if (unknown || EqualsNoCase(m_strLeftRatio, kBATableNoRatio) || EqualsNoCase(m_strLeftRatio, hkratio::kAllShare)) {
    Invalidate();
    UpdateWindow();
  }
}

// ---- drawing -----------------------------------------------------------------------------------------------------

BOOL CTickQuoteHKModuleWnd::DrawRatioBar(CDC* dc, const CRect& line) {
  CColorSet* colours = GetColorSet();
  CStockKey* key = GetStockKey();
  CTickModeData* data = GetModeData();
  if (colours == nullptr || key == nullptr || data == nullptr || data->GetFontRef(hkratio::kFontDigits) == nullptr)
    return FALSE;
  CRect client;
  GetClientRect(&client);
  if (client.Height() < line.bottom + 1) return FALSE;
  m_strLeftRatio.clear();
  m_strRightRatio.clear();
  // First only the shares, then the bar itself.
  DrawInOutRatio(dc, colours, CRect(), key, m_strLeftRatio, m_strRightRatio, m_tickSummary);
  const int textHeight = GetFontHeight(dc, hkratio::kFontDigits, FALSE, FALSE);
  std::string left, right;
  DrawInOutRatio(dc, colours, CRect(line.left, line.top + hkratio::kBarTopGap, line.right, line.top + textHeight), key,
                 left, right, m_tickSummary);
  return TRUE;
}

void CTickQuoteHKModuleWnd::DrawRatioText(CDC* dc, const CRect& area) {
  CColorSet* colours = GetColorSet();
  CTickModeData* data = GetModeData();
  if (colours == nullptr || data == nullptr || GetStockKey() == nullptr) return;
  CFontRef textFont = data->GetFontRef(hkratio::kFontText);
  CFontRef digitFont = data->GetFontRef(hkratio::kFontDigits);
  if (textFont == nullptr || digitFont == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const CRect line(area.left, area.top, area.right, area.top + LineHeight(dc) + 1);
  if (client.bottom < line.bottom) return;
  if (m_strLeftRatio.empty() && m_strRightRatio.empty())
    DrawInOutRatio(nullptr, colours, CRect(), GetStockKey(), m_strLeftRatio, m_strRightRatio, m_tickSummary);
  dc->SetBkColor(colours->GetColor(hkratio::kColorBack));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours->GetColor(hkratio::kColorInner));
  CFont* old = dc->SelectObject(&digitFont->GetFont());
  const int w9 = dc->GetTextExtent("9").cx;
  const int wideRatio = std::max(dc->GetTextExtent(m_strLeftRatio).cx, dc->GetTextExtent(m_strRightRatio).cx);
  const int half = client.Width() / 2;
  dc->SelectObject(&textFont->GetFont());
  const std::string inner = LoadString(kStrInner);
  const std::string outer = LoadString(kStrOuter);
  const int innerWidth = dc->GetTextExtent(inner).cx;
  const int outerWidth = dc->GetTextExtent(outer).cx;
  CRect labelBox(line.left, line.top, std::min(line.right, line.left + innerWidth + w9 / 3), line.bottom);
  dc->DrawText(FitText(dc, inner, labelBox.Width(), hkratio::kTextSample), labelBox, DT_LEFT | hkratio::kTextFormat);
  if (labelBox.right >= line.right) {
    dc->SelectObject(old);
    return;
  }
  dc->SelectObject(&digitFont->GetFont());
  CRect leftBox(labelBox.right, line.top, std::min(line.right, labelBox.right + w9 * 3 / 2 + wideRatio), line.bottom);
  dc->DrawText(FitText(dc, m_strLeftRatio, leftBox.Width(), hkratio::kDigitSample), leftBox,
               DT_CENTER | hkratio::kTextFormat);
  if (leftBox.right < line.right) {
    dc->SetTextColor(colours->GetColor(hkratio::kColorOuter));
    const int rightWidth = dc->GetTextExtent(m_strRightRatio).cx;
    const int x = std::max({client.right - rightWidth, outerWidth + half + w9, leftBox.right + outerWidth + w9});
    CRect rightBox(x, line.top, client.right, line.bottom);
    dc->DrawText(FitText(dc, m_strRightRatio, rightBox.Width(), hkratio::kDigitSample), rightBox,
                 DT_LEFT | hkratio::kTextFormat);
    dc->SelectObject(&textFont->GetFont());
    CRect outerBox(std::max(leftBox.right, half), line.top, std::min(line.right, x - w9), line.bottom);
    dc->DrawText(FitText(dc, outer, outerBox.Width(), hkratio::kTextSample), outerBox, DT_RIGHT | hkratio::kTextFormat);
  }
  dc->SelectObject(old);
}

void CTickQuoteHKModuleWnd::DrawAll(CDC* dc, const CRect& inner, const CRect& /*clip*/) {
  CStockKey* key = GetStockKey();
  if (dc == nullptr || key == nullptr || key->GetAttr().GetSymbolType() != kTickHongKongSymbolType) return;
  const int line = LineHeight(dc);
  CRect textArea = inner;
  if (ShowsRatioBar(key)) {
    const CRect bar(inner.left, inner.top, inner.right, inner.top + line);
    if (bar.bottom > inner.bottom || !DrawRatioBar(dc, bar)) return;
    textArea.top = bar.bottom;
  }
  DrawRatioText(dc, textArea);
}

void CTickQuoteHKModuleWnd::OnDraw(CDC* dc) {
  PaintThroughPaneDC(dc, [&](CDC* target, const CRect& client, const CRect& clip) {
    CColorSet* colours = GetColorSet();
    if (colours == nullptr || !IsPaneActive()) return;
    target->FillSolidRect(clip, colours->GetColor(hkratio::kColorBack));
    CRect content = client;
    content.DeflateRect(kInset, kInset);
    CRect meet;
    if (meet.IntersectRect(clip, content)) DrawAll(target, content, clip);
    CTickNoToolChildWnd::DrawTabFrameOf(*this, target, client);
  });
}

void CTickQuoteHKModuleWnd::DrawBackground(CDC* dc, int scale) {
  CTickChildWnd::DrawBackground(dc, scale);
  if (dc == nullptr || GetColorSet() == nullptr || !IsPaneActive()) return;
  CRect client;
  GetClientRect(&client);
  CRect content = client;
  content.DeflateRect(kInset, kInset);
  DrawAll(dc, content, client);
  CTickNoToolChildWnd::DrawTabFrameOf(*this, dc, client);
}

LRESULT CTickQuoteHKModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return CWnd::WindowProc(message, wParam, lParam);
  }
  LRESULT result = 0;
  if (CTickNoToolChildWnd::NoToolWindowProc(*this, message, wParam, lParam, result)) return result;
  return CTickQuoteWnd::WindowProc(message, wParam, lParam);
}
