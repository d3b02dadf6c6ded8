// The K-chart pane's symbol road: which symbol it binds, the list it steps through, the edited settings it
// applies, the rotation timer and the migration of the drawing tools of old page files.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/RankingList.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/TAStockKey.h"
#include "pages/model/ModeStockList.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolMgr.h"
#include "platform/core/TextCompare.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/kchart/KChartModeData.h"

namespace {

std::string KPaneTrim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The frequency index a version-105 page stored, as later versions number it.
constexpr int kKPaneFreqIndexMap[] = {0, 1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Applies f to every record of every "[key]rec|rec" section of a tool-data text; text outside sections stays.
template <class F>
std::string KPaneMapToolRecords(const std::string& text, F f) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t open = text.find('[', pos);
    if (open == std::string::npos) {
      out += text.substr(pos);
      break;
    }
    out += text.substr(pos, open - pos);
    const size_t close = text.find(']', open);
    if (close == std::string::npos) {
      out += text.substr(open);
      break;
    }
    out += text.substr(open, close - open + 1);
    const size_t next = text.find('[', close + 1);
    const std::string body = text.substr(close + 1, next == std::string::npos ? std::string::npos : next - close - 1);
    size_t from = 0;
    while (true) {
      const size_t bar = body.find('|', from);
      out += f(body.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
      if (bar == std::string::npos) break;
      out += '|';
      from = bar + 1;
    }
    pos = next == std::string::npos ? text.size() : next;
  }
  return out;
}

// The record with its second comma field (the frequency index) renumbered; a record without one stays.
std::string KPaneRenumberFreq(const std::string& record) {
  const size_t first = record.find(',');
  if (first == std::string::npos) return record;
  const size_t second = record.find(',', first + 1);
  const std::string field = record.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  char* end = nullptr;
  const long index = std::strtol(field.c_str(), &end, 10);
  if (field.empty() || *end != '\0' || index < 0 || index >= static_cast<long>(std::size(kKPaneFreqIndexMap)))
    return record;
  return record.substr(0, first + 1) + std::to_string(kKPaneFreqIndexMap[index]) +
         (second == std::string::npos ? std::string() : record.substr(second));
}

// Records beginning "37,2" get "1" as the last character of their second field.
std::string KPaneFlagCommentTool(const std::string& record) {
  if (record.rfind("37,2", 0) != 0) return record;
  const size_t second = record.find(',', 3);
  const size_t end = second == std::string::npos ? record.size() : second;
  std::string out = record;
  out[end - 1] = '1';
  return out;
}

}  // namespace

std::string CKChartPaneWnd::ModeSymbol(CKChartModeData* data) {
  std::string symbol;
  if (data != nullptr) data->GetSymbolID(symbol);
  return symbol;
}

std::vector<std::string> CKChartPaneWnd::ParseToolKeys(const std::string& text) {
  std::vector<std::string> keys;
  size_t pos = 0;
  while ((pos = text.find('[', pos)) != std::string::npos) {
    const size_t close = text.find(']', pos);
    if (close == std::string::npos) break;
    keys.push_back(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
  }
  return keys;
}

std::string CKChartPaneWnd::MigrateToolDataFreq(const std::string& text, int pageVersion) {
  if (pageVersion != kpane::kPageVersionFreqTable) return text;
  return KPaneMapToolRecords(text, KPaneRenumberFreq);
}

std::string CKChartPaneWnd::MigrateToolData(const std::string& text, int pageVersion) {
  if (pageVersion >= kpane::kPageVersionToolFlag) return text;
  return KPaneMapToolRecords(text, KPaneFlagCommentTool);
}

void CKChartPaneWnd::RebindSymbol() {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  // One key at a time: the previous symbol's key leaves the pool before the new one comes in.
  m_keyPool->ClearPoolStockKey();
  m_boundSymbol = ModeSymbol(data);
  if (!m_boundSymbol.empty()) {
    // The chart object reads history and minute data through the analysis key, so the pool holds one of those.
    auto key = std::make_unique<CTAStockKey>();
    if (key->Setup(m_boundSymbol, 0, nullptr, std::string(), 1, 0)) m_keyPool->AddPoolStockKey(m_boundSymbol, std::move(key));
  }
  CStockKey* key = GetStockKey();
  if (key == nullptr) {
    m_latestBars.Clear();
    return;
  }
  key->UpdateQuote();
  key->UpdateTick(1, 0, 0);
  const int freq = GetDataFreq(key, data);
  if (freq != 1) key->UpdateTick(freq, 0, 0);
  if (CToolMgr* tools = GetToolMgr(); tools != nullptr && m_chartWnd != nullptr && tools->CurToolBelongsTo(m_chartWnd)) {
    m_chartWnd->ReleaseToolCapture();
    m_chartWnd->ActivateTools();
  }
  RefreshLatestBars(-1);
  if (m_chartWnd != nullptr) m_chartWnd->OnStockUpdate(key);
}

BOOL CKChartPaneWnd::ReloadSymbolList() {
  if (!ReplaceModeStockList(GetKModeData(), m_symbolList)) return FALSE;
  RebuildSymbolTable();
  return TRUE;
}

void CKChartPaneWnd::RebuildSymbolTable() {
  m_symbolTable.RemoveAll();
  if (dynamic_cast<CSpecialList*>(m_symbolList) == nullptr) return;
  for (int i = 0; i < m_symbolList->GetCount(); ++i) {
    std::string id;
    if (m_symbolList->GetSymbolID(i, id, FALSE)) m_symbolTable.Add(id, i);
  }
}

std::vector<std::string> CKChartPaneWnd::GetListSymbols() const {
  std::vector<std::string> symbols;
  if (m_symbolList == nullptr) return symbols;
  for (int i = 0; i < m_symbolList->GetCount(); ++i) {
    std::string id;
    m_symbolList->GetSymbolID(i, id, FALSE);
    symbols.push_back(id);
  }
  return symbols;
}

std::string CKChartPaneWnd::GetFirstListSymbol() const {
  const std::vector<std::string> symbols = GetListSymbols();
  return symbols.empty() ? std::string() : symbols.front();
}

std::string CKChartPaneWnd::GetAdjacentSymbol(BOOL next) const {
  const std::vector<std::string> symbols = GetListSymbols();
  if (symbols.empty()) return std::string();
  const std::string current = ModeSymbol(const_cast<CKChartPaneWnd*>(this)->GetKModeData());
  const auto it = std::find(symbols.begin(), symbols.end(), current);
  std::string found;
  if (it == symbols.end()) {
    found = symbols.front();
  } else {
    const size_t index = static_cast<size_t>(it - symbols.begin());
    found = next ? symbols[(index + 1) % symbols.size()] : symbols[(index + symbols.size() - 1) % symbols.size()];
  }
  return KPaneTrim(found).empty() ? symbols.front() : found;
}

void CKChartPaneWnd::AfterSymbolChanged() {
  if (m_chartWnd != nullptr) m_chartWnd->OnSymbolChanged();
  RefreshLatestBars(-1);
}

void CKChartPaneWnd::StepSymbol(UINT command, BOOL sync) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr || data->GetLockSymbol()) return;
  const std::string symbol = GetAdjacentSymbol(command == ID_PANE_NEXT_SYMBOL);
  // An empty list has no neighbour: the symbol shown stays rather than the pane going blank.
  if (KPaneTrim(symbol).empty() || symbol == ModeSymbol(data)) return;
  const std::string before = ModeSymbol(data);
  data->SetSymbolID(symbol, TRUE, 1);
  if (ModeSymbol(data) != before) {
    data->EnsureCompareSymbol();
    RebindSymbol();
  }
  if (CPaneData* pane = GetPaneData()) pane->SetToolKey(symbol);
  AfterSymbolChanged();
  ShowSymbolInPage(std::string());
  UpdateFrameTabs();
  if (sync) SyncSymbol(symbol);
  SetModified(1, TRUE, FALSE);
}

BOOL CKChartPaneWnd::ApplySymbol(const std::string& symbol, BOOL force) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return FALSE;
  if (symbol.empty()) {
    CListID* list = data->GetListID(1);
    if (list == nullptr || list->GetType() != kpane::kListTypeNoLink) return FALSE;
    data->SetSymbolID(std::string(), TRUE, 0);
  }
  if (data->GetLockSymbol() && !force) return FALSE;
  CPaneData* pane = GetPaneData();
  if (GetStockKey() != nullptr && !force && EqualsNoCase(symbol, ModeSymbol(data))) {
    if (pane != nullptr) pane->SetToolKey(symbol);
    return FALSE;
  }
  const std::string before = ModeSymbol(data);
  data->SetSymbolID(symbol, TRUE, 1);
  const bool changed = ModeSymbol(data) != before || GetStockKey() == nullptr;
  if (ModeSymbol(data) != before) data->EnsureCompareSymbol();
  if (pane != nullptr) pane->SetToolKey(symbol);
  CPaneFrame* frame = GetPaneFrame();
  const bool current = frame == nullptr || frame->GetCurPane() == this;
  if (current) {
    if (!changed) return FALSE;
    RebindSymbol();
    SetModified(1, TRUE, FALSE);
    AfterSymbolChanged();
    UpdateFrameTabs();
  }
  return pane != nullptr;
}

void CKChartPaneWnd::UpdateRotationTimer() {
  CKChartModeData* data = GetKModeData();
  if (GetSafeHwnd() == nullptr) return;
  if (m_symbolRotate && data != nullptr) {
    const int seconds = data->GetSymbolCycleTime() > 0 ? data->GetSymbolCycleTime() : kchart::kDefaultSymbolCycleTime;
    m_rotationElapse = static_cast<UINT>(seconds * kpane::kMillisPerSecond);
    SetTimer(kpane::kRotationTimer, m_rotationElapse, nullptr);
  } else {
    KillTimer(kpane::kRotationTimer);
    m_rotationElapse = 0;
  }
}

void CKChartPaneWnd::OnTimer(UINT_PTR id) {
  if (id != kpane::kRotationTimer) {
    CPaneWnd::OnTimer(id);
    return;
  }
  StepSymbol(ID_PANE_NEXT_SYMBOL, FALSE);
}

BOOL CKChartPaneWnd::ApplyModeData(CKChartModeData* target, CKChartModeData* source) {
  if (target == nullptr || source == nullptr) return FALSE;
  SetModified(2, FALSE, FALSE);
  CKChartModeData old = *target;
  BOOL changed = FALSE;
  BOOL symbolChanged = FALSE;
  BOOL listChanged = FALSE;
  if (GetStockKey() == nullptr || (!ModeSymbol(source).empty() && ModeSymbol(source) != ModeSymbol(target))) {
    const std::string before = ModeSymbol(target);
    target->SetSymbolID(ModeSymbol(source), FALSE, 1);
    if (ModeSymbol(target) != before) {
      target->EnsureCompareSymbol();
      target->SetFreq(source->GetFreqType());
      RebindSymbol();
      CPaneData* pane = GetPaneData();
      if (pane == nullptr) return FALSE;
      pane->SetToolKey(ModeSymbol(target));
      symbolChanged = TRUE;
    }
    ShowSymbolInPage(std::string());
    UpdateFrameTabs();
    changed = TRUE;
  }
  if (source->GetFreqType() != old.GetFreqType()) {
    target->SetFreq(source->GetFreqType());
    RefreshLatestBars(-1);
    changed = TRUE;
  }
  CListID* sourceList = source->GetListID(1);
  CListID* targetList = target->GetListID(1);
  if (sourceList != nullptr && targetList != nullptr && !(*sourceList == *targetList)) {
    target->SetListID(*sourceList);
    target->AttachWatchList();
    ReloadSymbolList();
    SyncActiveFrameTabs();
    listChanged = TRUE;
    changed = TRUE;
  }
  BOOL rebuild = FALSE;
  if (source->GetLineWidth() != target->GetLineWidth()) target->SetLineWidth(source->GetLineWidth()), changed = TRUE;
  if (source->GetShowHighLowPrice() != target->GetShowHighLowPrice())
    target->SetShowHighLowPrice(source->GetShowHighLowPrice()), changed = TRUE;
  const BOOL inspectorChanged = source->GetFixedShowInspectWnd() != target->GetFixedShowInspectWnd();
  if (inspectorChanged) {
    target->SetFixedShowInspectWnd(source->GetFixedShowInspectWnd());
    rebuild = TRUE;
    changed = TRUE;
  }
  if (source->GetFocusIndex() != target->GetFocusIndex()) target->SetFocusIndex(source->GetFocusIndex()), changed = TRUE;
  if (source->GetShowSymbolID() != target->GetShowSymbolID() || source->GetShowTitle() != target->GetShowTitle()) {
    target->SetShowSymbolID(source->GetShowSymbolID());
    target->SetShowTitle(source->GetShowTitle());
    if (m_chartWnd != nullptr) m_chartWnd->Invalidate(FALSE);
    changed = TRUE;
  }
  if (source->GetSymbolRotate() != target->GetSymbolRotate() ||
      source->GetSymbolCycleTime() != target->GetSymbolCycleTime()) {
    target->SetSymbolRotate(source->GetSymbolRotate());
    target->SetSymbolCycleTime(source->GetSymbolCycleTime());
    m_symbolRotate = target->GetSymbolRotate();
    UpdateRotationTimer();
    changed = TRUE;
  }
  const int freq = source->GetFreqType();
  const int newType = source->GetMainChartType(freq);
  if (!rebuild && m_chartWnd != nullptr && m_mainType == newType) {
    m_chartWnd->OnModeDataApplied(old, *source, symbolChanged);
    m_chartWnd->RefreshInspectorTool();
  } else {
    const int oldType = m_mainType;
    m_mainType = newType;
    if ((oldType == kpane::kMainTypeOX) != (newType == kpane::kMainTypeOX)) {
      // Heights kept for the point-and-figure chart mean nothing to the bar chart and back.
      source->SetMainY(freq, 0);
      for (int i = 0; i < kchart::kSubChartCount; ++i)
        if (CKChartSubParam* sub = source->GetSubParam(freq, i)) sub->SetY(0);
    }
    const CTABaseWnd* before = m_chartWnd;
    if (!CreateChartWnd(newType)) return FALSE;
    if (target != source) target->Copy(*source);
    CRect client;
    GetClientRect(&client);
    LayoutChildren(client);
    m_chartWnd->SetNeedRecalc();
    if (CToolMgr* tools = GetToolMgr(); tools != nullptr && (m_chartWnd != before || inspectorChanged) &&
                                        tools->CurToolBelongsTo(m_chartWnd)) {
      m_chartWnd->ReleaseToolCapture();
      m_chartWnd->ActivateTools();
    }
    changed = TRUE;
  }
  if (CPaneFrame* frame = GetPaneFrame()) frame->RefreshListID();
  // The other panes of the link group learn the new list last, once this pane shows it.
  if (listChanged) BroadcastListID();
  return changed;
}

void CKChartPaneWnd::OnModeDataChanged(CModeData* copy) {
  auto* edited = dynamic_cast<CKChartModeData*>(copy);
  CKChartModeData* data = GetKModeData();
  if (edited == nullptr || data == nullptr) return;
  if (ApplyModeData(data, edited) && GetSafeHwnd() != nullptr) Invalidate(FALSE);
}
