#pragma once
// CNewsBarGrid: the headline rows of the bottom news bar: the news pane's headline grid over the bar's list (at
// most ten headlines) and in the bar's font, its rows shaded by turns, the selection unmarked, and a click or
// Enter showing the headline's story in the main frame's news detail bar with the links of its symbols.

#include <string>

#include "news/NewsGrid.h"

class CNewsBarWnd;

class CNewsBarGrid : public CNewsGrid {
 public:
  CNewsBarGrid() = default;

  // The bar two levels up (grid, title window, bar); null outside one.
  CNewsBarWnd* GetBarWnd() const;
  CNewsArray* GetNewsArray() const override;
  CModeData* GetFontModeData() override;
  // The bar has no news pane above it.
  CNewsModeData* GetNewsModeData() override { return nullptr; }
  void Activate(int index) override { ShowInNewsBar(index); }

 protected:
  BOOL ShowRecordInNewsBar(const HQNewsHeadline& record, const std::string& links) override;
  BOOL MarksSelection() const override { return FALSE; }
  BOOL IsStripeRow(int index) const override { return index % 2 == 0 ? TRUE : FALSE; }
};
