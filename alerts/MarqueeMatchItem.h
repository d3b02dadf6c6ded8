#pragma once
// CMarqueeMatchItem: one symbol's latest trade in the match marquee: its name, the trade's time, its price in
// the colour of its state (up, down, at a limit) and its change with an up or down triangle. The idle item (no
// trade yet) shows a text and the date and cannot be clicked.

#include <string>

#include "alerts/MarqueeItem.h"
#include "controls/MatchPriceState.h"

struct MarqMatchItem;

class CMarqueeMatchItem : public CMarqueeItem {
 public:
  CMarqueeMatchItem();

  // Takes the trade's texts and values.
  void SetMatch(const MarqMatchItem& match);

  void Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta, CFont* font0,
            CFont* font1) override;
  void Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1) override;
  // The name, unless this is the idle item.
  int HitTest(int x, int y) const override;
  int GetWidth() const override;
  CRect GetHotRect(int kind) const override;
  int GetContentWidth() const override;
  // The name, a blank and the price, for any kind.
  std::string GetToolTipText(int kind) const override;
  void CopyFrom(const CMarqueeItem* other) override;
  // A right click on a trade opens the pane's symbol menu of its list entry; on the idle item, the pane's menu.
  void OnContextMenu(CMarquee* owner, int x, int y) override;

  const std::string& GetTimeText() const { return m_timeText; }
  const std::string& GetPriceText() const { return m_priceText; }
  const std::string& GetChangeText() const { return m_changeText; }
  const std::string& GetSymbolID() const { return m_symbolId; }
  int GetIndex() const { return m_index; }
  // The price's colour state (MatchPriceState.h).
  int GetState() const { return m_state; }
  int GetPrice() const { return m_price; }
  int GetChange() const { return m_change; }
  const CRect& GetPriceRect() const { return m_priceRect; }
  const CRect& GetChangeRect() const { return m_changeRect; }
  const CRect& GetTimeRect() const { return m_timeRect; }

 private:
  CRect m_priceRect;
  CRect m_changeRect;
  CRect m_timeRect;
  std::string m_priceText;
  std::string m_changeText;
  std::string m_timeText;
  int m_state = kPricePlain;
  int m_limitUp = 0;
  int m_limitDown = 0;
  int m_change = 0;
  int m_price = 0;
  int m_symbolType = 0;
  std::string m_symbolId;
  int m_index = -1;
};
