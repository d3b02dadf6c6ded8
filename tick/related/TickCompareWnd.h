#pragma once
// CTickCompareWnd: the tick pane's comparison list (kind 19): the symbols the data service names as comparable
// with the pane's symbol (its database items of kind 35 whose first text is "2"), in the related-instruments list's
// eight columns with its scrolling, hand-over and server sort. Its rows keep no information text, and only a quote
// of the pane's own symbol asks its database items again.

#include <string>

#include "tick/related/TickDerivedWnd.h"

class CTickCompareWnd : public CTickDerivedWnd {
  DECLARE_DYNCREATE(CTickCompareWnd, CTickDerivedWnd)
  CTickCompareWnd();

 protected:
  BOOL AsksItemsOn(int type, const std::string& id, int concerned) const override;
};
