#pragma once
// CTickBasicInfoWnd: the symbol's basic-information page (kind 22) through the pane's shared HTML control.
// Offered for every symbol but the Hong Kong warrants and callable contracts (type 16 with sub type 102, 201 or
// 203), which have no such page.

#include "tick/TickHtmlSinkBaseWnd.h"

class CTickBasicInfoWnd : public CTickHtmlSinkBaseWnd {
  DECLARE_DYNCREATE(CTickBasicInfoWnd, CTickHtmlSinkBaseWnd)
  CTickBasicInfoWnd() = default;

  static constexpr int kKind = 22;
  BOOL IsAvailable() override;
  // Whether a symbol type and sub type have the page.
  static BOOL HasBasicInfo(int symbolType, int subType);
};
