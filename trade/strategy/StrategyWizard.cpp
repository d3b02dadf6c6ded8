/*
 * Gives the strategy wizard's pages their common behaviour and the small window that draws a
 * strategy's picture. A page holds a rule it works on: WatchQuotes registers the page's window
 * with the stock manager, WindowProc turns the notifications that follow into quote refreshes on
 * the rule, and OnDestroy ends the registration. TakeProposal is the way back, writing a finished
 * proposal into the rule's pack. Most helpers accept a missing rule or stock manager and then do
 * nothing or return a neutral value.
 */
#include "trade/strategy/StrategyWizard.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPack.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/SysColor.h"
#include "trade/strategy/RuleBase.h"

namespace {

constexpr const char* kWizardLog = "Trade";
constexpr COLORREF kWizardSuggestedText = RGB(255, 0, 0);

}  // namespace

bool RefreshesWizardQuotes(int notifyType) {
  switch (notifyType) {
    case HQ_NOTIFY_SYSTEM_STATUS:
    case HQ_NOTIFY_QUOTE:
    case HQ_NOTIFY_QUOTE_OR_TICK:
    case HQ_NOTIFY_TICK:
    case HQ_NOTIFY_LIST_QUOTE:
    case HQ_NOTIFY_HIST_DATA:
      return true;
    default:
      return false;
  }
}

// ---- CStrategyPicture ------------------------------------------------------------------------------------------

BOOL CStrategyPicture::Create(const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("KVStrategyPicture", std::string(), WS_CHILD | WS_VISIBLE, rect, parent, id);
}

void CStrategyPicture::SetPicture(UINT bitmap, int index) {
  // The same picture again causes no repaint, so callers may set it freely.
  if (bitmap == m_bitmap && index == m_index) return;
  m_bitmap = bitmap;
  m_index = index;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CStrategyPicture::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
  const StrategyIcon icon = GetStrategyIcon(m_bitmap, m_index);
  if (!icon) return;
  const CSize size = icon.images->GetImageSize();
  // Half the spare room goes on either side: a 32 by 32 image in a 96 by 75 window is drawn at
  // (32, 21).
  icon.images->Draw(&dc, icon.index,
                    CPoint(client.left + (client.Width() - size.cx) / 2, client.top + (client.Height() - size.cy) / 2));
}

// ---- CStrategyWizardPage ---------------------------------------------------------------------------------------

BOOL CStrategyWizardPage::CreateTips() {
  // Tips that exist already are kept and just switched on, so a second call does no harm.
  if (!m_tips.IsCreated() && !m_tips.Create(this)) {
    KVLogLine(kWizardLog, KVLOG_FAILURE, "strategy wizard: the page's tips cannot be made");
    return FALSE;
  }
  m_tips.Activate(TRUE);
  return TRUE;
}

// Needs consecutive ids, as the result is an offset: with first 1178, a checked 1180 gives 2.
int CStrategyWizardPage::CheckedRadio(int first, int last, int none) const {
  for (int id = first; id <= last; ++id)
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id - first;
  return none;
}

void CStrategyWizardPage::CheckRadio(int first, int last, int id) {
  // An id outside first..last leaves the whole group unchecked.
  for (int i = first; i <= last; ++i) CheckDlgButton(i, i == id ? BST_CHECKED : BST_UNCHECKED);
}

int CStrategyWizardPage::MarkSuggestedVolView(int first) {
  // The market's view of volatility is asked for afresh; the rule reads what the data service answered.
  CStockKey::AddInfoData(kRuleInfoVolView);
  const int suggested = m_rule == nullptr ? kVolViewNone : m_rule->GetSuggestedVolView();
  if (suggested != 0 && suggested != 1) return kVolViewNone;
  const std::string mark = LoadString(IDS_VOL_SUGGESTED);
  for (int i = 0; i < 2; ++i) {
    auto* button = GetDlgItemAs<CButton>(first + i);
    if (button == nullptr) continue;
    std::string caption = button->GetText();
    // The old mark is taken out before a new one is added. Without this a repeated call would
    // double it, and a changed suggestion would leave it on both buttons.
    if (const size_t at = caption.find(mark); !mark.empty() && at != std::string::npos) caption.erase(at, mark.size());
    if (i == suggested) caption += mark;
    button->SetText(caption);
    const COLORREF text = i == suggested ? kWizardSuggestedText : GetSysColor(COLOR_BTNTEXT);
    button->SetTextColors(text, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_BTNFACE), TRUE);
  }
  return suggested;
}

void CStrategyWizardPage::WatchQuotes() {
  // The flag keeps the window from being registered twice. It stays false while there is no stock
  // manager, so a later call can still register.
  if (CStockMgr2* mgr = StockMgr(); mgr != nullptr && !m_watching) {
    mgr->AddNotifyWnd(GetSafeHwnd());
    m_watching = true;
  }
}

void CStrategyWizardPage::OnDestroy() {
  // Has to run before the base class handles the destruction, while the handle that was registered
  // is still at hand.
  if (CStockMgr2* mgr = StockMgr(); mgr != nullptr && m_watching) mgr->RemoveNotifyWnd(GetSafeHwnd());
  m_watching = false;
  m_tips.Destroy();
  CPropertyPage::OnDestroy();
}

LRESULT CStrategyWizardPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HQ_DATA_NOTIFY) {
    // The template's symbols take the new quotes; the proposal shown is not recomputed.
    if (m_watching && m_rule != nullptr && RefreshesWizardQuotes(static_cast<int>(wParam))) m_rule->RefreshQuotes();
    // The message ends here whether or not it led to a refresh; the base class does not see it.
    return 0;
  }
  return CPropertyPage::WindowProc(message, wParam, lParam);
}

BOOL CStrategyWizardPage::TakeProposal(const StrategyProposal& proposal) {
  if (m_rule == nullptr || !proposal.HasLegs()) return FALSE;
  // HasLegs has been checked before the pack is dereferenced. The proposal's pack must be a
  // different object from the rule's, because Clear runs before the copy.
  m_rule->m_pack.Clear();
  m_rule->m_pack = *proposal.pack;
  return TRUE;
}

BOOL CStrategyWizardPage::CreatePicture(CStrategyPicture& picture, int id, const CRect& rect) {
  if (picture.Create(rect, this, static_cast<UINT>(id))) return TRUE;
  KVLogLine(kWizardLog, KVLOG_FAILURE, "strategy wizard: picture %d cannot be made", id);
  return FALSE;
}
