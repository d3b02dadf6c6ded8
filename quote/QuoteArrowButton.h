#pragma once
// CQuoteArrowButton: one of the quote pane's two column-scroll buttons (control 8068 points left, 8069 right),
// drawn as every pane's column arrow is (controls/ArrowButton.h) in the colours of the parent's colour set.

#include "controls/ArrowButton.h"

class CQuoteArrowButton : public CArrowButton {
  DECLARE_DYNCREATE(CQuoteArrowButton, CArrowButton)
  CQuoteArrowButton() = default;

 protected:
  CColorSet* ArrowColorSet() override;
};
