#pragma once
// CTradeBarLayout: arranges the controls of the order-entry bar's trade dialog. The trade layout of a service
// names the class to use (ClassBarLayoutHandler), so a broker's layout can place the fields its own way; this
// one puts the captions in one row and the fields under them, left to right in the order an order is read.

#include <string>

#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Size.h"

class CDialogTemplate;

class CTradeBarLayout : public CObject {
  DECLARE_DYNCREATE(CTradeBarLayout, CObject)
  CTradeBarLayout() = default;

  // Lays the trade dialog's controls out for a deal type (the captions and choices of its market).
  virtual void BuildTemplate(CDialogTemplate& tpl, int dealType) const;
  // The bar's size with this layout: the smallest the dialog fits in, which is also the largest it needs.
  virtual CSize GetBarSize() const;
  // The width that shows every field of an order and the send button (the answer beside it may be cut).
  virtual int GetEntryWidth() const;

  // The caption of a deal type's market.
  static const char* MarketText(int dealType);
};

// Registers the trade library's classes made by name (the layout handlers); the start-up path calls it.
void RegisterTradeBarClasses();
