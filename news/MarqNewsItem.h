#pragma once
// CMarqNewsItem: one headline of the news marquee: its time (hh:mm) and its headline, the related symbols and
// the record its click opens.

#include <string>

#include "alerts/MarqueeItem.h"
#include "data/MarqNewsBuffer.h"
#include "ext/marketdata/HQNewsRecords.h"

class CMarqNewsItem : public CMarqueeItem {
 public:
  // Hit kinds: the time and the headline.
  static constexpr int kHitTime = 1;
  static constexpr int kHitHeadline = 2;
  // The time starts this far into the item; the headline this far after the time.
  static constexpr int kTimeLeft = 20;
  static constexpr int kHeadlineGap = 10;
  static constexpr int kMinTimeHeight = 10;
  static constexpr int kEmptyWidthPerHeight = 20;

  CMarqNewsItem() = default;

  // Takes a headline and measures itself in the font.
  void SetNews(const NewsItem& news, CDC* dc, const CFontRef& font);
  // "hh:mm" from a time text's first four digits ("--:--" where it is shorter).
  static std::string FormatTime(const std::string& time);

  void Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta, CFont* font0,
            CFont* font1) override;
  void Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1) override;
  int HitTest(int x, int y) const override;
  int GetWidth() const override;
  // The headline is the hot part whose tip shows the whole headline.
  CRect GetHotRect(int kind) const override;
  int GetContentWidth() const override;
  std::string GetToolTipText(int kind) const override;
  void CopyFrom(const CMarqueeItem* other) override;

  const std::string& GetTime() const { return m_time; }
  const std::string& GetHeadline() const { return m_headline; }
  const std::string& GetSymbols() const { return m_symbols; }
  const HQNewsHeadline& GetRecord() const { return m_record; }
  const CRect& GetTimeRect() const { return m_timeRect; }
  const CRect& GetHeadlineRect() const { return m_headlineRect; }

 private:
  std::string m_time;
  std::string m_headline;
  std::string m_symbols;
  HQNewsHeadline m_record{};
  CRect m_timeRect;
  CRect m_headlineRect;
};
