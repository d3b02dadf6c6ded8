#include "market/panes/EffectPaneWnd.h"

#include <algorithm>
#include <vector>

#include "ext/base/FrequencyUtility.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/ui/Messages.h"
#include "ta/compare/EffectCompareData.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"

CEffectPaneWnd::CEffectPaneWnd() : m_chart(std::make_unique<CEffectCompareWnd>()) {}
CEffectPaneWnd::~CEffectPaneWnd() = default;

bool CEffectPaneWnd::Register() { return RegisterPaneWndClass(PM_EFFECT, RUNTIME_CLASS(CEffectPaneWnd)); }

CEffectModeData* CEffectPaneWnd::GetEffectModeData() const {
  return dynamic_cast<CEffectModeData*>(GetModeData(PM_EFFECT));
}

CStockKey* CEffectPaneWnd::GetOtherKey(int index) const {
  return index >= 0 && index < CEffectModeData::kOtherCount ? m_otherKeys[index] : nullptr;
}

int CEffectPaneWnd::GetFreqTypeFor(const CStockKey* key) const {
  CEffectModeData* data = GetEffectModeData();
  if (key == nullptr || data == nullptr) return CFrequencyUtility::kDaily;
  const int code = std::clamp(data->GetFreqTypeCode(), 0, 5);
  int f = kEffectPaneFirstFreq + code;
  // An adjusted frequency the symbol has no adjusted bars of falls back to the plain one.
  if (f >= kEffectPaneFirstFreq + CFrequencyUtility::kAdjustOffset && !key->IsAdjustDataAvailable())
    f -= CFrequencyUtility::kAdjustOffset;
  return f;
}

void CEffectPaneWnd::GetRangeDates(CTime& start, CTime& end) const {
  CEffectModeData* data = GetEffectModeData();
  start = end = CTime();
  if (data != nullptr) CEffectCompareData::GetDateRange(*data, CTime::GetCurrentTime(), start, end);
}

// ---- the keys -------------------------------------------------------------------------------------------------

void CEffectPaneWnd::BindKeys() {
  m_mainKey = nullptr;
  std::fill(std::begin(m_otherKeys), std::end(m_otherKeys), nullptr);
  m_pool.ClearPoolStockKey();
  CEffectModeData* data = GetEffectModeData();
  if (data == nullptr) return;
  const auto bind = [this](const std::string& symbol) -> CStockKey* {
    if (symbol.empty()) return nullptr;
    CStockKey* key = m_pool.GetPoolStockKey(symbol);
    if (key == nullptr && m_pool.AddPoolStockKey(symbol, 0, 1, 1, 0) != nullptr) key = m_pool.GetPoolStockKey(symbol);
    if (key == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CEffectPaneWnd: %s cannot be bound", symbol.c_str());
      return nullptr;
    }
    key->UpdateQuote();
    key->UpdateTick(CFrequencyUtility::kTick, 0, 0);
    return key;
  };
  std::string symbol;
  if (data->GetSymbolID(symbol)) m_mainKey = bind(symbol);
  const std::vector<std::string> others = data->GetOthersID();
  for (size_t i = 0; i < others.size() && i < static_cast<size_t>(CEffectModeData::kOtherCount); ++i)
    m_otherKeys[i] = bind(others[i]);
}

void CEffectPaneWnd::AddAllSymbols() {
  if (m_chart == nullptr) return;
  if (m_mainKey != nullptr) m_chart->AddSymbol(m_mainKey, GetFreqTypeFor(m_mainKey));
  for (CStockKey* key : m_otherKeys)
    if (key != nullptr) m_chart->AddSymbol(key, GetFreqTypeFor(key));
}

LRESULT CEffectPaneWnd::OnDataNotify(int type, const void* payload) {
  if (!IsReady() || m_chart == nullptr || m_chart->GetSafeHwnd() == nullptr) return 0;
  if (type == HQ_NOTIFY_SYMBOL_TABLE) {
    // A new symbol table may know symbols the pane could not bind before.
    BindKeys();
    m_chart->Reload();
    return 1;
  }
  const BOOL taken = CEffectCompareWnd::KeyTakesNotify(m_mainKey, type, payload);
  return m_chart->OnDataNotify(type, payload, taken);
}

void CEffectPaneWnd::OnPaneSymbol(const std::string& symbol) {
  CEffectModeData* data = GetEffectModeData();
  std::string current;
  if (data == nullptr || symbol.empty() || (data->GetSymbolID(current) && current == symbol)) return;
  if (!data->SetSymbolID(symbol, FALSE, 0)) return;
  BindKeys();
  if (m_chart != nullptr) m_chart->ResetData();
  AddAllSymbols();
  SetModified(1, TRUE, FALSE);
}

void CEffectPaneWnd::ReloadForSettings() {
  m_chart->ClearHistory();
  AddAllSymbols();
  m_chart->UpdateToolAtLast(1);
  Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
  SetModified(2, TRUE, FALSE);
}

BOOL CEffectPaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  CEffectModeData* data = GetEffectModeData();
  if (data != nullptr && id >= kCmdEffectFreqFirst && id <= kCmdEffectFreqLast) {
    const int code = static_cast<int>(id - kCmdEffectFreqFirst);
    if (code != data->GetFreqTypeCode()) {
      data->SetFreqTypeCode(code);
      ReloadForSettings();
    }
    return TRUE;
  }
  if (data != nullptr && id >= kCmdEffectRangeFirst && id <= kCmdEffectRangeLast) {
    if (CTime::GetCurrentTime().GetYear() <= kEffectEarliestYear) return TRUE;
    data->SetRangeMode(CEffectModeData::kRangeRelative);
    data->SetRangeType(static_cast<int>(id - kCmdEffectRangeFirst));
    ReloadForSettings();
    return TRUE;
  }
  return CPaneWnd::OnCommand(wParam, lParam);
}

// ---- the window -----------------------------------------------------------------------------------------------

int CEffectPaneWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  if (!m_chart->Create(std::string(), std::string(), style, CRect(), this, kEffectPaneChartId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CEffectPaneWnd: the chart could not be made");
    return -1;
  }
  return 0;
}

void CEffectPaneWnd::OnSize(UINT type, int cx, int cy) {
  CPaneWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_chart->GetSafeHwnd() == nullptr) return;
  m_chart->MoveWindow(CRect(0, 0, cx, cy));
}

void CEffectPaneWnd::OnDestroy() {
  if (m_chart->GetSafeHwnd() != nullptr) {
    m_chart->RemoveAlertMarks();
    m_chart->DestroyWindow();
  }
  m_pool.ClearPoolStockKey();
  m_mainKey = nullptr;
  std::fill(std::begin(m_otherKeys), std::end(m_otherKeys), nullptr);
  CPaneWnd::OnDestroy();
}

void CEffectPaneWnd::InitialUpdate() {
  if (GetEffectModeData() != nullptr) {
    BindKeys();
    m_chart->ClearHistory();
    AddAllSymbols();
  }
  CPaneWnd::InitialUpdate();
  m_chart->Invalidate(FALSE);
}

void CEffectPaneWnd::PrintContent(CDC* dc, int /*scale*/) { m_chart->DrawTo(dc); }

CToolPaneBase* CEffectPaneWnd::GetToolPane() const {
  return m_chart->GetSafeHwnd() != nullptr ? m_chart.get() : nullptr;
}

BOOL CEffectPaneWnd::GetSymbol(std::string& symbol) {
  CEffectModeData* data = GetEffectModeData();
  return data != nullptr && data->GetSymbolID(symbol) ? TRUE : FALSE;
}

LRESULT CEffectPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam));
    case WM_PANE_SYMBOL:
      if (wParam != 0) OnPaneSymbol(reinterpret_cast<const char*>(wParam));
      return 0;
    case WM_PANE_CHILD_CMD:
      if (lParam == 1) m_chart->RefreshTool(1);
      return 1;
    case WM_PANE_RELOAD:
      if (IsReady()) {
        BindKeys();
        m_chart->Reload();
      }
      return 0;
    default:
      return CPaneWnd::WindowProc(message, wParam, lParam);
  }
}
