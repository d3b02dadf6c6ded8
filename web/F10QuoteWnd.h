#pragma once
// CF10QuoteWnd: the quote strip of a stand-alone company profile: the profile's symbol with its code as caption,
// its name and the quote pairs, in the profile view's current fonts.

#include <string>

#include "web/BaseAttrWnd.h"

class CF10ProfileView;

class CF10QuoteWnd : public CBaseAttrWnd {
 public:
  explicit CF10QuoteWnd(CF10ProfileView* view) : m_view(view) {}

  void LayoutCells(CDC* dc, Cells& cells) override;
  std::string GetCaption() override;
  CStockKey* GetStockKey() override;
  CRect GetCaptionRect(CDC* dc) override;

  // The caption's place in the strip.
  static constexpr int kCaptionMargin = 3;

 private:
  CF10ProfileView* m_view;  // the parent, which outlives the strip
};
