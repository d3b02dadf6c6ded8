#include "pages/window/SplitPageView.h"

#include <exception>
#include <iterator>

#include "config/FontMgr2.h"
#include "controls/Layout.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/model/SplitTickSettings.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"

namespace {

void SetPaneTitle(CPaneWnd* pane, BOOL on) {
  if (auto* tick = dynamic_cast<ISplitTickSettings*>(pane != nullptr ? pane->GetCurModeData() : nullptr))
    tick->SetShowTitle(on ? 1 : 0);
}

void SendPaneSymbol(CPaneWnd* pane, const std::string& symbol) {
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
}

}  // namespace

CSplitPageView::CSplitPageView() = default;
CSplitPageView::~CSplitPageView() = default;

std::vector<std::string> CSplitPageView::ReadList() const {
  std::vector<std::string> symbols;
  CListID id;
  if (g_pStockMgr == nullptr || !id.FromString(m_settings.WatchListID)) return symbols;
  CStockList* list = nullptr;
  if (!g_pStockMgr->CreateStockList(&id, &list, 0) || list == nullptr) return symbols;
  for (int i = 0; i < list->GetCount(); ++i) {
    std::string symbol;
    list->GetSymbolID(i, symbol, FALSE);
    symbols.push_back(symbol);
  }
  list->Release();
  return symbols;
}

void CSplitPageView::Save() {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return;
  page->SetSplitData(m_settings.ToText());
  SetDocModified(2, TRUE, TRUE);
}

int CSplitPageView::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPageViewWnd::OnCreate(createStruct) == -1) return -1;
  CPageData* page = GetActivePageData();
  if (page == nullptr) return -1;
  SplitPageSettings::Defaults defaults{CFontMgr2::GetUserDefaultSize(), CFontMgr2::GetTextFace(),
                                       CFontMgr2::GetDigitFace(), std::string()};
  if (g_pStockMgr != nullptr) {
    // The default list as the stock manager validates an empty user list id.
    CListID id;
    id.SetData(kListUser, std::string());
    if (g_pStockMgr->CheckListID(g_pStockMgr->GetSymbolListMgr(), &id, 0)) defaults.watchListId = id.ToString();
  }
  const BOOL first = page->GetSplitData().empty();
  if (!m_settings.LoadText(page->GetSplitData(), defaults)) return -1;
  if (first) {
    Save();
    CLayout layout;
    const char* name = m_settings.LayoutName();
    if (name == nullptr || !CkvDoc::LoadLayoutSystemFile(name, layout)) return -1;
    const std::vector<std::string> list = ReadList();
    try {
      if (!m_settings.BuildFrames(*page, layout, &list)) return -1;
    } catch (const std::exception&) {
      return -1;
    }
  }
  // A symbol in the page's address is not forced into the panes: the list decides what they show.
  SetApplyParam(FALSE);
  return 0;
}

void CSplitPageView::InitialUpdate() {
  CPageViewWnd::InitialUpdate();
  AssignSymbols();
}

void CSplitPageView::AssignSymbols() {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return;
  const std::vector<std::string> list = ReadList();
  CListID listId;
  listId.FromString(m_settings.WatchListID);
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    CPaneWnd* pane = frame != nullptr ? frame->GetCurPane() : nullptr;
    CModeData* data = pane != nullptr ? pane->GetCurModeData() : nullptr;
    auto* tick = dynamic_cast<ISplitTickSettings*>(data);
    if (tick == nullptr) continue;
    tick->SetShowTitle(i < m_settings.SymbolCount ? 1 : 0);
    data->SetListID(listId);
    if (m_settings.ListPosition(i) < 0) continue;
    BOOL showTitle = TRUE;
    const std::string symbol = m_settings.FrameSymbol(i, list, &showTitle);
    if (!showTitle) tick->SetShowTitle(0);
    SendPaneSymbol(pane, symbol);
    frame->UpdateSymbolCaption(TRUE);
  }
}

void CSplitPageView::PageSymbols(BOOL forward) {
  const int n = static_cast<int>(ReadList().size());
  if (n == 0 || m_settings.PageStep() == 0) return;
  if (forward)
    m_settings.PageForward(n);
  else
    m_settings.PageBackward(n);
  Save();
  AssignSymbols();
}

BOOL CSplitPageView::Rebuild() {
  CPageData* page = GetActivePageData();
  CPageSplitWnd* split = GetActiveSplit();
  if (page == nullptr || split == nullptr) return FALSE;
  split->ReleaseFrames();
  split->SetCreated(FALSE);
  m_settings.BaseSymbolIndex = 0;
  page->SetActive(0);
  Save();
  CLayout layout;
  const char* name = m_settings.LayoutName();
  if (name == nullptr || !CkvDoc::LoadLayoutSystemFile(name, layout)) return FALSE;
  try {
    if (!m_settings.BuildFrames(*page, layout, nullptr)) return FALSE;
  } catch (const std::exception&) {
    return FALSE;
  }
  if (!BuildPage(GetActivePageIndex())) return FALSE;
  AssignSymbols();
  if (CPaneFrame* active = GetActivePaneFrame()) active->SetActive(TRUE);
  SetFocus();
  return TRUE;
}

int CSplitPageView::ActiveRowFirst() const {
  const int active = GetPaneFrameIndex(GetActivePaneFrame());
  return m_settings.SymbolCount < GetPaneFrameCount() && active >= m_settings.SymbolCount ? m_settings.SymbolCount
                                                                                          : 0;
}

void CSplitPageView::ApplySubChart(int command) {
  const int first = ActiveRowFirst();
  for (int i = first; i < first + m_settings.SymbolCount && i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    if (CPaneWnd* pane = frame->GetCurPane()) pane->SendMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
    frame->UpdateSymbolCaption(TRUE);
  }
  CPaneFrame* rowFrame = GetPaneFrame(first);
  CPaneWnd* pane = rowFrame != nullptr ? rowFrame->GetCurPane() : nullptr;
  auto* tick = dynamic_cast<ISplitTickSettings*>(pane != nullptr ? pane->GetCurModeData() : nullptr);
  if (tick == nullptr) return;
  (first == 0 ? m_settings.SubChart1 : m_settings.SubChart2) = tick->GetSubchart();
  Save();
}

BOOL CSplitPageView::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN) {
    switch (msg->wParam) {
      case VK_NEXT:
        PageSymbols(TRUE);
        return TRUE;
      case VK_PRIOR:
        PageSymbols(FALSE);
        return TRUE;
      case VK_SPACE:
      case VK_BACK: {
        if (IsSpecialPage()) break;
        const int current = ActiveRowFirst() == 0 ? m_settings.SubChart1 : m_settings.SubChart2;
        const int next = SplitPageSettings::StepSubChart(current, msg->wParam == VK_SPACE ? 1 : -1);
        if (next != 0) ApplySubChart(static_cast<int>(kSplitSubChartCommandBase) + next);
        return TRUE;
      }
      default:
        break;
    }
  }
  return CPageViewWnd::PreTranslateMessage(msg);
}

BOOL CSplitPageView::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT command = LOWORD(wParam);
  if (command == kCmdSplitPreviousPage || command == kCmdSplitNextPage) {
    PageSymbols(command == kCmdSplitNextPage);
    return TRUE;
  }
  for (size_t k = 0; k < std::size(kSplitCounts); ++k) {
    if (command != kCmdSplitCountFirst + k) continue;
    // The same count keeps the page as it is.
    if (m_settings.SymbolCount != kSplitCounts[k]) {
      m_settings.SymbolCount = kSplitCounts[k];
      Rebuild();
    }
    return TRUE;
  }
  for (int id : kSplitSubCharts) {
    if (command == kSplitSubChartCommandBase + static_cast<UINT>(id)) {
      ApplySubChart(static_cast<int>(command));
      return TRUE;
    }
  }
  return CPageViewWnd::OnCommand(wParam, lParam);
}

BOOL CSplitPageView::UpdateSplitCommand(CCmdUI& cmdUI) {
  const UINT id = cmdUI.m_nID;
  if (id == kCmdSplitPreviousPage || id == kCmdSplitNextPage) {
    cmdUI.Enable(ReadList().empty() ? FALSE : TRUE);
    return TRUE;
  }
  for (size_t k = 0; k < std::size(kSplitCounts); ++k) {
    if (id == kCmdSplitCountFirst + k) {
      cmdUI.SetCheck(m_settings.SymbolCount == kSplitCounts[k] ? 1 : 0);
      return TRUE;
    }
  }
  return FALSE;
}

LRESULT CSplitPageView::RouteSymbol(WPARAM wParam, LPARAM lParam) {
  CPaneFrame* active = GetActivePaneFrame();
  const int b = GetPaneFrameIndex(active);
  CPaneWnd* pane = active != nullptr ? active->GetCurPane() : nullptr;
  if (pane == nullptr || b < 0) return CPageViewWnd::WindowProc(WM_PANE_SYMBOL, wParam, lParam);
  if (b < m_settings.SymbolCount) SetPaneTitle(pane, TRUE);
  pane->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
  active->UpdateSymbolCaption(TRUE);
  const int twin = m_settings.TwinFrame(b, GetPaneFrameCount());
  CPaneFrame* twinFrame = twin >= 0 ? GetPaneFrame(twin) : nullptr;
  if (CPaneWnd* other = twinFrame != nullptr ? twinFrame->GetCurPane() : nullptr) {
    if (twin < m_settings.SymbolCount) SetPaneTitle(other, TRUE);
    other->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
    twinFrame->UpdateSymbolCaption(TRUE);
  }
  return 1;
}

LRESULT CSplitPageView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PANE_SYMBOL) return RouteSymbol(wParam, lParam);
  return CPageViewWnd::WindowProc(message, wParam, lParam);
}
