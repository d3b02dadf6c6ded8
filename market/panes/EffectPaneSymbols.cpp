// The performance pane's symbols: the main key and the six comparison keys from the pane's pool, the comparison
// symbols the symbol box adds and removes, the watch list it steps through, and the symbol a page hands it.
#include <algorithm>
#include <string>
#include <vector>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "market/panes/EffectPaneWnd.h"
#include "pages/model/ModeStockList.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

std::string Trimmed(const std::string& text) { return TrimBlanksTabs(text); }

// Empty stands both for missing mode data and for a symbol not set.
std::string MainSymbolOf(CEffectModeData* data) {
  std::string symbol;
  if (data != nullptr) data->GetSymbolID(symbol);
  return symbol;
}

}  // namespace

// Returns null for blank text or when the pool cannot supply a key. Callers store that null as an
// empty slot, which HandKeysToChart skips.
CStockKey* CEffectPaneWnd::BindKey(const std::string& symbol) {
  const std::string id = Trimmed(symbol);
  if (id.empty()) return nullptr;
  // Added, not only asked for: the pool subscribes the keys it adds to the feed.
  CStockKey* key = m_pool.FindPoolStockKey(id);
  if (key == nullptr) key = m_pool.AddPoolStockKey(id, 0, 1, 1, 0);
  if (key == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CEffectPaneWnd: %s cannot be bound", id.c_str());
    return nullptr;
  }
  key->UpdateQuote();
  key->UpdateTick(CFrequencyUtility::kTick, 0, 0);
  return key;
}

// The old key is dropped first, so an early return cannot leave the previous symbol bound. The
// fallback for an empty symbol reads m_symbolList, which therefore has to be loaded before this
// runs.
void CEffectPaneWnd::ReloadSymbolKey() {
  CEffectModeData* data = GetEffectModeData();
  m_mainKey = nullptr;
  if (data == nullptr) return;
  std::string symbol = Trimmed(MainSymbolOf(data));
  if (symbol.empty()) {
    const std::vector<std::string> list = GetListSymbols();
    if (!list.empty()) {
      symbol = Trimmed(list.front());
      // Written back to the settings because ReloadCompareKeys and StepSymbol read the main symbol
      // from there, not from the key.
      data->SetSymbolID(symbol, TRUE, TRUE);
    }
  }
  m_mainKey = BindKey(symbol);
  UpdateTitleQuote();
}

// Overwrites m_others from the settings, so a change made in m_others is lost unless
// WriteBackOthers ran first.
void CEffectPaneWnd::ReloadCompareKeys() {
  CEffectModeData* data = GetEffectModeData();
  std::fill(std::begin(m_otherKeys), std::end(m_otherKeys), nullptr);
  if (data == nullptr) return;
  m_others = data->GetOthersID();
  // The fixed length keeps each symbol at the same index as its key in m_otherKeys, which
  // RemoveCompareSymbol relies on.
  m_others.resize(CEffectModeData::kOtherCount);
  // One pass: the main symbol among them goes, and every later copy of a symbol.
  const std::string own = MainSymbolOf(data);
  bool emptied = false;
  // With main symbol A and slots B, A, B, C the result is B, empty, empty, C: slot 0 clears the
  // later B, slot 1 matches the main symbol, and C keeps its place because nothing shifts.
  for (size_t i = 0; i < m_others.size(); ++i) {
    if (m_others[i].empty()) continue;
    if (m_others[i] == own) {
      m_others[i].clear();
      emptied = true;
      continue;
    }
    for (size_t j = i + 1; j < m_others.size(); ++j)
      if (m_others[j] == m_others[i]) {
        m_others[j].clear();
        emptied = true;
      }
  }
  if (emptied) {
    // The message waits for a ready pane, but the cleaned slots are written back regardless.
    if (IsReady()) ShowPaneMessage(IDS_EFFECT_DUPLICATES_REMOVED);
    WriteBackOthers();
  }
  // Cleared slots pass through too; BindKey turns their empty text into null.
  for (size_t i = 0; i < m_others.size(); ++i) m_otherKeys[i] = BindKey(m_others[i]);
}

void CEffectPaneWnd::WriteBackOthers() {
  if (CEffectModeData* data = GetEffectModeData()) data->SetOthersID(m_others);
}

BOOL CEffectPaneWnd::ReloadSymbolList() { return ReplaceModeStockList(GetEffectModeData(), m_symbolList); }

std::vector<std::string> CEffectPaneWnd::GetListSymbols() const {
  std::vector<std::string> symbols;
  if (m_symbolList == nullptr) return symbols;
  for (int i = 0; i < m_symbolList->GetCount(); ++i) {
    std::string id;
    // Entries that give no symbol are skipped, so positions here can differ from those in the
    // list.
    if (m_symbolList->GetSymbolID(i, id, FALSE)) symbols.push_back(id);
  }
  return symbols;
}

void CEffectPaneWnd::UpdateTitleQuote() { m_titleBars.Update(m_mainKey, GetFreqTypeFor(m_mainKey)); }

// Refills the chart from nothing, the main symbol first and the others in slot order. A removed
// symbol thus needs no chart call of its own.
void CEffectPaneWnd::HandKeysToChart() {
  if (m_chart == nullptr) return;
  m_chart->ClearHistory();
  if (m_mainKey != nullptr) m_chart->AddSymbol(m_mainKey, GetFreqTypeFor(m_mainKey));
  for (CStockKey* key : m_otherKeys)
    if (key != nullptr) m_chart->AddSymbol(key, GetFreqTypeFor(key));
}

BOOL CEffectPaneWnd::ResolveBoxSymbol(std::string& symbol) {
  IPaneMainFrame* frame = GetPaneMainFrame(this);
  if (frame == nullptr) return FALSE;
  const std::string text = frame->GetSymbolBoxText();
  CSingleDBChecker guard;
  // Typed text skips the check; an empty box goes on to the frame's resolver only if the check
  // passes.
  if (text.empty() && !guard.Check(this)) return FALSE;
  if (!frame->ResolveSymbolInput(text, symbol)) return FALSE;
  symbol = Trimmed(symbol);
  return symbol.empty() ? FALSE : TRUE;
}

void CEffectPaneWnd::AddCompareSymbol() {
  CEffectModeData* data = GetEffectModeData();
  std::string symbol;
  if (data == nullptr || !ResolveBoxSymbol(symbol)) return;
  if (symbol == MainSymbolOf(data)) {
    ShowPaneMessage(IDS_EFFECT_OWN_SYMBOL);
    return;
  }
  m_others.resize(CEffectModeData::kOtherCount);
  const auto empty = std::find(m_others.begin(), m_others.end(), std::string());
  // Tested before the duplicate search, so with all slots taken this message appears even for a
  // symbol already compared.
  if (empty == m_others.end()) {
    ShowPaneMessage(IDS_EFFECT_SIX_COMPARED);
    return;
  }
  if (std::find(m_others.begin(), m_others.end(), symbol) != m_others.end()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_EFFECT_ALREADY_COMPARED), MB_OK);
    return;
  }
  *empty = symbol;
  // Has to come before ReloadCompareKeys, which reads the slots back from the settings and would
  // otherwise drop the new symbol.
  WriteBackOthers();
  ReloadCompareKeys();
  HandKeysToChart();
  Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
}

void CEffectPaneWnd::RemoveCompareSymbol() {
  if (GetEffectModeData() == nullptr) return;
  m_others.resize(CEffectModeData::kOtherCount);
  if (std::all_of(m_others.begin(), m_others.end(), [](const std::string& s) { return s.empty(); })) {
    ShowPaneMessage(IDS_EFFECT_NONE_TO_REMOVE);
    return;
  }
  std::string symbol;
  if (!ResolveBoxSymbol(symbol)) return;
  const auto it = std::find(m_others.begin(), m_others.end(), symbol);
  if (it == m_others.end()) {
    ShowPaneMessage(IDS_EFFECT_NOT_COMPARED);
    return;
  }
  it->clear();
  // The slot's index picks the matching key. Clearing that one pointer is enough, so the other
  // keys are not bound again.
  m_otherKeys[it - m_others.begin()] = nullptr;
  WriteBackOthers();
  HandKeysToChart();
  Invalidate(FALSE);
  m_chart->Invalidate(FALSE);
}

void CEffectPaneWnd::StepSymbol(UINT command, BOOL fromUser) {
  CEffectModeData* data = GetEffectModeData();
  if (data == nullptr || data->GetLockSymbol() != 0) return;
  if (command != ID_PANE_PREV_SYMBOL && command != ID_PANE_NEXT_SYMBOL) return;
  const std::vector<std::string> list = GetListSymbols();
  if (list.empty()) return;
  const std::string current = MainSymbolOf(data);
  // A symbol not in the list goes to the list's first, either way.
  std::string symbol = std::find(list.begin(), list.end(), current) == list.end()
                           ? list.front()
                           : CTickPaneWnd::GetNeighbourSymbol(list, current, command == ID_PANE_NEXT_SYMBOL);
  symbol = Trimmed(symbol);
  // A blank neighbour falls back to the list's first symbol; if that is the current one, the next
  // test ends the step with nothing reloaded.
  if (symbol.empty()) symbol = Trimmed(list.front());
  if (symbol.empty() || symbol == current) return;
  data->SetSymbolID(symbol, TRUE, TRUE);
  // The settings are read back to see whether they really took the new symbol before the main key
  // is bound again.
  if (MainSymbolOf(data) != current) ReloadSymbolKey();
  // The new main symbol may be among the compared ones, and this pass removes it there.
  ReloadCompareKeys();
  HandKeysToChart();
  ShowSymbolInPage(std::string());
  UpdateFrameTabs();
  // Steps not made by the user are not passed on to SyncSymbol.
  if (fromUser) SyncSymbol(symbol);
  HideAlertInspector();
  SetModified(1, TRUE, FALSE);
}

// Returns TRUE only when the keys were reloaded. Force passes the lock and the same-symbol test,
// which ignores case. With no main key bound, the same symbol is accepted again, so a binding that
// failed can be retried.
BOOL CEffectPaneWnd::SetSymbol(const std::string& symbol, BOOL force) {
  CEffectModeData* data = GetEffectModeData();
  if (symbol.empty() || data == nullptr) return FALSE;
  if (data->GetLockSymbol() != 0 && !force) return FALSE;
  const std::string current = MainSymbolOf(data);
  if (m_mainKey != nullptr && !force && EqualsNoCase(symbol, current)) return FALSE;
  data->SetSymbolID(symbol, TRUE, TRUE);
  if (CPaneData* pane = GetPaneData()) pane->SetToolKey(symbol);
  // Applies under force too: if the settings still hold the same symbol and its key is bound,
  // nothing is reloaded, though the tool key has been set by then.
  if (MainSymbolOf(data) == current && m_mainKey != nullptr) return FALSE;
  ReloadSymbolKey();
  // Follows the main key's reload, since that can put a list symbol into the settings, and
  // duplicates are judged against the symbol found there.
  ReloadCompareKeys();
  SetModified(1, TRUE, FALSE);
  HandKeysToChart();
  HideAlertInspector();
  Invalidate(FALSE);
  return TRUE;
}

void CEffectPaneWnd::HideAlertInspector() {
  if (IPaneMainFrame* frame = GetPaneMainFrame(this)) frame->HideAlertInspector();
}

void CEffectPaneWnd::ShowPaneMessage(UINT id) { kvShowMessageStr(GetSafeHwnd(), LoadString(id), MB_OK); }
