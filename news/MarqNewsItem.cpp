#include "news/MarqNewsItem.h"

#include <algorithm>

#include "alerts/MarqueeConstants.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

std::string CMarqNewsItem::FormatTime(const std::string& time) {
  std::string text = "--:--";
  const int at[4] = {0, 1, 3, 4};
  for (size_t i = 0; i < 4 && i < time.size(); ++i) text[at[i]] = time[i];
  return text;
}

void CMarqNewsItem::SetNews(const NewsItem& news, CDC* dc, const CFontRef& font) {
  m_time = FormatTime(news.Time);
  m_headline = TrimRightSpaces(news.Headline);
  m_symbols = news.Symbols;
  m_record = news.Record;
  Measure(dc, font, font);
}

void CMarqNewsItem::Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1) {
  if (!font0 || !font1) return;
  const CSize time = font0->CalcTextSize(dc, m_time);
  m_timeRect = CRect(kTimeLeft, 0, kTimeLeft + time.cx, time.cy);
  const CSize headline = font0->CalcTextSize(dc, m_headline);
  const int left = m_timeRect.right + (m_headline.empty() ? 0 : kHeadlineGap);
  m_headlineRect = CRect(left, 0, left + headline.cx, headline.cy);
  m_rect = CRect(0, 0, m_headlineRect.right, std::max(std::max(m_timeRect.Height(), kMinTimeHeight),
                                                        m_headlineRect.Height()));
}

int CMarqNewsItem::HitTest(int x, int y) const {
  if (m_headlineRect.PtInRect(CPoint(x, y))) return kHitHeadline;
  if (m_timeRect.PtInRect(CPoint(x, y))) return kHitTime;
  return 0;
}

int CMarqNewsItem::GetWidth() const {
  if (m_headlineRect.right != 0) return m_headlineRect.right;
  return kEmptyWidthPerHeight * m_rect.Height();
}

CRect CMarqNewsItem::GetHotRect(int kind) const { return kind == kHitHeadline ? m_headlineRect : CRect(); }

int CMarqNewsItem::GetContentWidth() const { return std::max(m_headlineRect.right - m_timeRect.left, 0); }

std::string CMarqNewsItem::GetToolTipText(int kind) const {
  return kind == kHitHeadline ? m_headline : std::string(kMarqueeNoToolTip);
}

void CMarqNewsItem::CopyFrom(const CMarqueeItem* other) {
  if (const auto* news = dynamic_cast<const CMarqNewsItem*>(other)) {
    m_time = news->m_time;
    m_headline = news->m_headline;
    m_symbols = news->m_symbols;
    m_record = news->m_record;
    m_timeRect = news->m_timeRect;
    m_headlineRect = news->m_headlineRect;
  }
  CMarqueeItem::CopyFrom(other);
}

void CMarqNewsItem::Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta, CFont*,
                         CFont*) {
  if (dc == nullptr) return;
  const COLORREF color = colors != nullptr ? colors->GetColor(CLR_TEXT) : RGB(255, 255, 255);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc->SetTextColor(color);
  CRect time = m_timeRect, headline = m_headlineRect, meet;
  time.OffsetRect(x, y);
  headline.OffsetRect(x, y);
  constexpr UINT kFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX;
  if (meet.IntersectRect(time, clip)) dc->DrawText(m_time, &time, kFormat);
  if (meet.IntersectRect(headline, clip)) dc->DrawText(m_headline, &headline, kFormat);
  dc->SetTextColor(oldColor);
  dc->SetBkMode(oldMode);
  if (hoverDelta == kHitTime || hoverDelta == kHitHeadline) {
    CPen pen(PS_SOLID, 1, color);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(time.left, time.bottom);
    dc->LineTo(headline.right, time.bottom);
    dc->SelectObject(oldPen);
  }
}
