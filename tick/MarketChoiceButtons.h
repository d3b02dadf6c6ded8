#pragma once
// CMarketChoiceButtons: the pair of two-state picture buttons the tick pane's bid/ask charts choose their market
// with (the whole market, or the market less two of its parts): made together, shown with the one of the chosen
// market pressed, their pictures those of the colour style in force.

#include <memory>

#include "platform/ui/Rect.h"

class CBitmap;
class CColorSet;
class CKVTwoStateBtn;
class CWnd;

class CMarketChoiceButtons {
 public:
  static constexpr int kWhole = 1;
  static constexpr int kNet = 2;

  CMarketChoiceButtons();
  ~CMarketChoiceButtons();
  // Makes both buttons (ids firstId and firstId + 1) under the parent; none when either cannot be made.
  bool Create(CWnd* parent, unsigned firstId, const CColorSet* colours);
  bool Exists() const { return m_buttons[0] != nullptr && m_buttons[1] != nullptr; }
  void LoadBitmaps(const CColorSet* colours);
  // Shows both with the chosen market's button pressed, or hides both.
  void Show(bool show, int market);
  void Place(const CRect& whole, const CRect& net);
  void Destroy();
  CKVTwoStateBtn* Get(int index) const { return m_buttons[index].get(); }

 private:
  std::unique_ptr<CKVTwoStateBtn> m_buttons[2];
  std::unique_ptr<CBitmap> m_bitmaps[2];
};
