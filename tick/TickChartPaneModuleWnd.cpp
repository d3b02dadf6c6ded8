#include "tick/TickChartPaneModuleWnd.h"

#include <memory>

#include "ext/base/KVLog.h"
#include "pages/document/kvDoc.h"
#include "pages/model/PageModelConstants.h"
#include "pages/modules/ChildViewWnd.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/TickChartModuleWnd.h"
#include "tick/TickChildWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickModuleRules.h"

namespace {

// The settings every module pane shows with: one chart in layout 1, no tabs, title, indicator or benchmarks,
// volume in the second form and the line in one colour.
constexpr int kModuleLayout = 1;
constexpr int kModuleSubchart = 1;
constexpr int kModuleVolume = 2;
constexpr int kModuleLineColor = 1;

}  // namespace

CTickChartPaneModuleWnd::CTickChartPaneModuleWnd() {
  m_paneData.SetModeNo(PM_TICK);
  m_paneData.AddModeData(std::make_unique<CTickModeData>(), PM_TICK);
}

CTickChartPaneModuleWnd::~CTickChartPaneModuleWnd() = default;

CPaneData* CTickChartPaneModuleWnd::GetPaneData() const { return const_cast<CPaneData*>(&m_paneData); }

const CRuntimeClass* CTickChartPaneModuleWnd::GetChildClass(int kind) const {
  if (kind < kTickKindFirst || kind > kTickKindLast) return nullptr;
  // The tick pane keeps a window for each of its kinds; the module's other kinds are placeholders it never shows.
  if (kind != kTickModuleChartNumber) return RUNTIME_CLASS(CTickKindPlaceholderWnd);
  const CRuntimeClass* cls = CRuntimeClass::FromName(CTickModuleRules::ChildClassName(m_kind, kind));
  // A rate chart this program has not registered shows as the plain module chart.
  return cls != nullptr ? cls : RUNTIME_CLASS(CTickChartModuleWnd);
}

void CTickChartPaneModuleWnd::PrepareModeData() {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr) return;
  data->Validate();
  data->SetLayout(kModuleLayout);
  data->SetSubchart(kModuleSubchart);
  data->SetShowTab(0);
  data->SetInd(0);
  data->SetShowInd(0);
  data->SetShowBenchmark(false);
  data->SetShowTitle(0);
  data->SetVolume(kModuleVolume);
  data->SetLineColor(kModuleLineColor);
  auto* module = dynamic_cast<CChildViewWnd*>(GetParent());
  CkvDoc* document = module != nullptr ? module->GetDocument() : nullptr;
  if (document == nullptr) return;
  const std::string symbol = CTickModuleRules::ModuleSymbol(m_kind, document->GetPageURL().GetQuery());
  if (!symbol.empty()) data->SetSymbolID(symbol, TRUE, 0);
}

int CTickChartPaneModuleWnd::OnCreate(LPCREATESTRUCT createStruct) {
  PrepareModeData();
  return CTickPaneWnd::OnCreate(createStruct);
}

BOOL CTickChartPaneModuleWnd::ChangeSymbol(const std::string& symbol) {
  CTickModeData* data = GetTickModeData();
  if (data == nullptr || symbol.empty() || data->GetSymbol() == symbol) return FALSE;
  return SetSymbol(symbol, TRUE, FALSE);
}

void CTickChartPaneModuleWnd::PrintPaneScaled(CDC* dc, int printKind, int vertReserve, int horzReserve, int top,
                                              int headerHeight, const std::function<void(CDC*)>& header,
                                              int mapMode) {
  if (dc == nullptr || GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width(), h = client.Height() + headerHeight;
  const int vertRes = dc->GetDeviceCaps(VERTRES), horzRes = dc->GetDeviceCaps(HORZRES);
  m_printFactor = CTickModuleRules::PrintFactor(vertRes, horzRes, w, h, vertReserve, horzReserve);
  CPoint margin(0, 0);
  if (printKind == 1 || printKind == 2) margin = CPoint((horzRes - w * m_printFactor) / 2, top);
  const int oldMode = dc->SetMapMode(mapMode);
  dc->SetWindowExt(w, h);
  dc->SetViewportExt(w * m_printFactor, h * m_printFactor);
  dc->OffsetViewportOrg(margin.x, margin.y);
  if (header) header(dc);
  dc->OffsetViewportOrg(0, headerHeight * m_printFactor);
  PrintContent(dc, 1);
  dc->OffsetViewportOrg(-margin.x, -margin.y - headerHeight * m_printFactor);
  dc->SetMapMode(oldMode);
}

BOOL CTickChartPaneModuleWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  // The frame's own commands of the pane's menus go to the main frame.
  if (IsTickModuleFrameCommand(id)) {
    auto* module = dynamic_cast<CChildViewWnd*>(GetParent());
    if (CWnd* frame = module != nullptr ? module->GetMainFrameWnd() : nullptr) frame->SendMessage(WM_COMMAND, id, 0);
    return TRUE;
  }
  return CTickPaneWnd::OnCommand(wParam, lParam);
}

LRESULT CTickChartPaneModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Without a title there is no symbol text to click: the module window's menu is the parent's.
  if (message == WM_CONTEXTMENU) {
    if (CWnd* parent = GetParent()) return parent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), lParam);
    return 0;
  }
  return CTickPaneWnd::WindowProc(message, wParam, lParam);
}
