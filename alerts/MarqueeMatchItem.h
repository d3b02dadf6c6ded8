#pragma once
// CMarqueeMatchItem: one symbol's latest trade in the match marquee: its name, the trade's time, its price in
// the colour of its state (up, down, at a limit) and its change with an up or down triangle. The idle item (no
// trade yet) shows a text and the date and cannot be clicked.

#include <string>

#include "alerts/MarqueeItem.h"

struct MarqMatchItem;

class CMarqueeMatchItem : public CMarqueeItem {
 public:
  // The price's colour state: 1 plain, 2 up, 3 down, 4 at the limit up, 5 at the limit down.
  enum State { kStatePlain = 1, kStateUp = 2, kStateDown = 3, kStateLimitUp = 4, kStateLimitDown = 5 };
  // The state of a price against its change and limits (the first condition that holds).
  static int StateOf(int price, int change, int limitUp, int limitDown);
  // The colour-table entries the price text is drawn in for a state: its text and, for the limit states (an
  // opaque text), its background; -1 for none.
  static int PriceTextColor(int state);
  static int PriceBackColor(int state);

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

  const std::string& GetTimeText() const { return m_timeText; }
  const std::string& GetPriceText() const { return m_priceText; }
  const std::string& GetChangeText() const { return m_changeText; }
  const std::string& GetSymbolID() const { return m_symbolId; }
  int GetIndex() const { return m_index; }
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
  int m_state = kStatePlain;
  int m_limitUp = 0;
  int m_limitDown = 0;
  int m_change = 0;
  int m_price = 0;
  int m_symbolType = 0;
  std::string m_symbolId;
  int m_index = -1;
};
