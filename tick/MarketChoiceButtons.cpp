/*
 * Makes, places and presses two picture buttons that are created together or not at all. Create
 * makes both and then loads their pictures; LoadBitmaps can be called again for another colour
 * style, and Show presses the button of the given market. LoadBitmaps, Show and Place do nothing
 * for missing buttons.
 */
#include "tick/MarketChoiceButtons.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "ext/base/KVLog.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickBAChartConstants.h"

using namespace tickba;

CMarketChoiceButtons::CMarketChoiceButtons() = default;

CMarketChoiceButtons::~CMarketChoiceButtons() { Destroy(); }

bool CMarketChoiceButtons::Create(CWnd* parent, unsigned firstId, const CColorSet* colours) {
  if (Exists()) return true;
  for (int i = 0; i < 2; ++i) {
    auto button = std::make_unique<CKVTwoStateBtn>();
    if (!button->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, CRect(), parent,
                        firstId + static_cast<unsigned>(i))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMarketChoiceButtons: the market button %d cannot be made", i + 1);
      // Takes down the first button too when the second fails, so no half pair stays behind.
      Destroy();
      return false;
    }
    m_buttons[i] = std::move(button);
  }
  LoadBitmaps(colours);
  return true;
}

void CMarketChoiceButtons::LoadBitmaps(const CColorSet* colours) {
  int style = colours != nullptr ? std::max(colours->GetActiveStyle(), 0) : 0;
  // A style past the last counts as kButtonLastOwnStyle; no colour set or a negative style counts
  // as 0.
  if (style >= kButtonStyles) style = kButtonLastOwnStyle;
  const UINT ids[2] = {kBitmapWhole, kBitmapNet};
  for (int i = 0; i < 2; ++i) {
    if (m_buttons[i] == nullptr) continue;
    m_bitmaps[i] = std::make_unique<CBitmap>();
    // A style without pictures of its own shows the first style's.
    if (!m_bitmaps[i]->LoadFromFile(GetResBitmapPath(ids[i] + static_cast<UINT>(style))) &&
        !m_bitmaps[i]->LoadFromFile(GetResBitmapPath(ids[i]))) {
      m_buttons[i]->SetBitmap(nullptr);
      continue;
    }
    m_buttons[i]->SetBitmap(m_bitmaps[i].get());
  }
}

void CMarketChoiceButtons::Show(bool show, int market) {
  for (int i = 0; i < 2; ++i) {
    if (m_buttons[i] == nullptr || m_buttons[i]->GetSafeHwnd() == nullptr) continue;
    m_buttons[i]->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // Only kNet presses the second button; any other market value presses the first.
    if (show) m_buttons[i]->SetState((i == 0) == (market != kNet) ? 1 : 0);
  }
}

void CMarketChoiceButtons::Place(const CRect& whole, const CRect& net) {
  if (!Exists()) return;
  m_buttons[0]->MoveWindow(whole);
  m_buttons[1]->MoveWindow(net);
}

// The destructor calls this before the members go, so the buttons are gone before the bitmaps set
// on them.
void CMarketChoiceButtons::Destroy() {
  for (auto& button : m_buttons) {
    if (button != nullptr && button->GetSafeHwnd() != nullptr) button->DestroyWindow();
    button.reset();
  }
}
