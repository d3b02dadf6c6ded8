/*
 * Builds the floating chart's child window out of a tab container holding the chart as child 0 and
 * the board as child 1, with a header line above. OnCreate registers the window for data notices,
 * then makes the container and the header, and gives up with -1 if either fails. The two getters
 * find the windows by their place in the container, so their indexes must follow the order given
 * to SetTabClasses. OnDestroy takes the registration back while the window handle still exists.
 */
#include "ta/multichart/MiniZRChartWnd.h"

#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/ui/CommandBarColors.h"
#include "platform/ui/DC.h"
#include "ta/multichart/MiniZRChartConstants.h"
#include "ta/multichart/MiniZRQuoteWnd.h"
#include "ta/multichart/MiniZRTickChartWnd.h"

CMiniZRChartWnd::CMiniZRChartWnd() {
  GetModeData()->SetLayout(kLayout);
  GetModeData()->SetVolume(kVolume);
}

int CMiniZRChartWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The mini trade window's own header and six tabs are not made here: the chart has its two windows only.
  if (CMiniTradeBaseWnd::OnCreate(createStruct) == -1) return -1;
  // A missing stock manager or a refused registration does not stop the creation; the flag only
  // tells OnDestroy whether there is something to take back.
  if (g_pStockMgr != nullptr) m_registered = g_pStockMgr->AddNotifyWnd(GetSafeHwnd()) != FALSE;
  // The chart and its board below it, without a tab strip.
  CMQTabContainerWnd& tabs = GetTabContainer();
  tabs.SetTabClasses({RUNTIME_CLASS(CMiniZRTickChartWnd), RUNTIME_CLASS(CMiniZRQuoteWnd), nullptr, nullptr, nullptr,
                      nullptr});
  tabs.SetTabTitles({IDS_MQ_TICK_CHART, CMQTabContainerWnd::kNoTab, CMQTabContainerWnd::kNoTab,
                     CMQTabContainerWnd::kNoTab, CMQTabContainerWnd::kNoTab, CMQTabContainerWnd::kNoTab});
  tabs.SetShowTabs(FALSE);
  tabs.SetOwner(this);
  // The getters cast dynamically, so the null tests also catch a child of another class, not only
  // one that was not made.
  if (!tabs.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                   CRect(0, 0, 0, 0), this, kMiniChartTabsId) ||
      !tabs.SelectTab(0) || GetTickChartWnd() == nullptr || GetQuoteWnd() == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniZRChartWnd::OnCreate() the board and chart are not made");
    return -1;
  }
  // The header line over the chart: price, change and volume; the name stands in the dialog's caption.
  GetTitle().SetHiddenFields({static_cast<UINT>(kFieldName)});
  if (!GetTitle().CreateTitle(this, kMiniQuoteTitleId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMiniZRChartWnd::OnCreate() no header");
    return -1;
  }
  return 0;
}

void CMiniZRChartWnd::OnDestroy() {
  if (m_registered && g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_registered = false;
  CMiniTradeQuoteWnd::OnDestroy();
}

// The gradient is computed over the whole client area even when only the clip box is copied; a
// gradient over the clip alone would not meet the pixels around it.
void CMiniZRChartWnd::OnPaint(CDC& dc) {
  const CColorSet* colours = GetColorSet();
  if (colours == nullptr) return;
  CRect client, clip;
  GetClientRect(&client);
  dc.GetClipBox(&clip);
  const COLORREF top = colours->GetColor(kMiniChartGradientTop), bottom = colours->GetColor(kMiniChartGradientBottom);
  CDC* mem = GetPaneDC(client.Width(), client.Height(), TRUE);
  // Without an off-screen context the gradient goes straight to the window.
  if (mem == nullptr) {
    FillVerticalGradient(dc, client, top, bottom);
    return;
  }
  FillVerticalGradient(*mem, client, top, bottom);
  dc.BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), mem, clip.left, clip.top, SRCCOPY);
}

CMiniZRQuoteWnd* CMiniZRChartWnd::GetQuoteWnd() const {
  return dynamic_cast<CMiniZRQuoteWnd*>(const_cast<CMiniZRChartWnd*>(this)->GetTabContainer().GetChild(1));
}

CMiniZRTickChartWnd* CMiniZRChartWnd::GetTickChartWnd() const {
  return dynamic_cast<CMiniZRTickChartWnd*>(const_cast<CMiniZRChartWnd*>(this)->GetTabContainer().GetChild(0));
}
