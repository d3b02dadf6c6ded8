#pragma once
// CQuoteHeaderTheme: the trading model's quote header look for list headers: a light vertical gradient of the
// trade colours, a frame line along the top, a darker line along the bottom, etched separators between items.
// CNumericalHeaderTheme: the strategy analysis numbers' two-row header over it: the greek columns (2 and up)
// share the header's own text as one caption in the upper row, their titles in the lower.

#include "platform/ui/HeaderTheme.h"

class CQuoteHeaderTheme : public CHeaderTheme {
 public:
  // height: what the header takes beyond what its titles need, in pixels.
  explicit CQuoteHeaderTheme(int height) : m_height(height) {}

  int GetHeight(int natural) const override { return natural + m_height; }
  void OnDrawBackground(CDC* dc, const CRect& header) override;
  void OnDrawItemBackground(CDC* dc, const HeaderThemeItem& item) override;
  void OnDrawItemText(CDC* dc, const HeaderThemeItem& item) override;

 protected:
  // The etched separator at the item's right edge, from its bottom up to top.
  void DrawSeparator(CDC* dc, const CRect& item, int top) const;
  // A line across the item at y in the separators' colour, and its light edge one pixel below.
  void DrawRule(CDC* dc, const CRect& item, int y) const;

 private:
  int m_height;
};

class CNumericalHeaderTheme : public CQuoteHeaderTheme {
 public:
  // The greek columns, from this one to the last, stand under the header's caption.
  static constexpr int kFirstCaptionedItem = 2;

  // height: one line of titles more, for the caption's row.
  using CQuoteHeaderTheme::CQuoteHeaderTheme;
  void OnDrawItemText(CDC* dc, const HeaderThemeItem& item) override;
};
