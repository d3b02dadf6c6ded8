#pragma once
// One signal in the signal marquee: its time, the stock (the part a click follows), its price, its change with a
// triangle for the direction, and the source's caption.

#include "alerts/MarqueeItem.h"
#include "alerts/SignalItem.h"

class CMarqSignalItem : public CMarqueeItem {
 public:
  static constexpr int kHitName = 1;

  // Takes a copy of the signal and, with a DC, measures itself; nothing for a null signal.
  void SetSignal(const CSignalItem* signal, CDC* dc, const CFontRef& font0, const CFontRef& font1);
  BOOL IsSame(const CSignalItem* signal) const { return signal != nullptr && *signal == m_signal ? TRUE : FALSE; }
  const CSignalItem& GetSignal() const { return m_signal; }

  void Measure(CDC* dc, const CFontRef& font0, const CFontRef& font1) override;
  void Draw(CDC* dc, CColorSet* colors, const CRect& clip, int x, int y, int hoverDelta, CFont* font0,
            CFont* font1) override;
  int HitTest(int x, int y) const override;
  int GetWidth() const override;
  int GetContentWidth() const override;
  CRect GetHotRect(int kind) const override;
  std::string GetToolTipText(int kind) const override;
  void CopyFrom(const CMarqueeItem* other) override;

  const CRect& GetTimeRect() const { return m_time; }
  const CRect& GetNameRect() const { return m_name; }
  const CRect& GetMessageRect() const { return m_message; }

 private:
  CRect m_time, m_name, m_price, m_change, m_message;
  CSignalItem m_signal;
};
