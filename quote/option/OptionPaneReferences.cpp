// COptionPaneWnd: the reference underlying of the arbitrage layout (selector 1279). The arbitrage columns weigh
// each strike's synthetic futures against the month futures of one underlying; the market data lists, per
// product, the underlyings it may be weighed against (the big and the mini index futures by listed month, the
// spot), and the selector chooses among them.

#include <string>
#include <vector>

#include "config/FontRef.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/CustomizeComboBox.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"

using namespace option;

CKVCustomizeComboBox* COptionPaneWnd::GetUnderlyingSelector() const { return m_underlyingSelector.get(); }

void COptionPaneWnd::ListReferenceUnderlyings() {
  if (!m_underlyingSelector || m_underlyingSelector->GetSafeHwnd() == nullptr) return;
  if (!m_bShowArbitrage || m_nViewType != kViewChain) return;
  m_underlyingSelector->ResetContent();
  CStockKey* product = m_strSymbol.empty() ? nullptr : m_keyPool.FindPoolStockKey(m_strSymbol);
  if (product == nullptr) {
    m_underlyingSelector->ShowWindow(SW_HIDE);
    return;
  }
  std::vector<std::string> lines;
  product->GetInfoStringArray(kInfoReferenceUnderlyings, m_strSymbol, lines);
  const std::string cut = LoadString(IDS_OPTION_UNDERLYING_NAME_CUT);
  bool listed = false;
  // The first text names the product; each further one is a list, and the last list stands.
  for (size_t line = 1; line < lines.size(); ++line) {
    m_arrUnderlyings.clear();
    for (const std::string& part : SplitAll(lines[line], ','))
      if (const std::string id = TrimWhitespace(part); !id.empty()) m_arrUnderlyings.push_back(id);
    m_underlyingSelector->ResetContent();
    listed = !m_arrUnderlyings.empty();
    for (const std::string& id : m_arrUnderlyings) {
      if (CStockKey* key = m_keyPool.AddPoolStockKey(id, 0, 1, 1, 0)) {
        const std::string read = key->GetAttr().GetReadID();
        if (!read.empty()) m_keyPool.AddPoolStockKey(read, 0, 1, 1, 0);
      }
      std::string name;
      if (g_pStockMgr != nullptr) g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, id, std::string(), name);
      const size_t at = cut.empty() ? std::string::npos : name.find(cut);
      if (at != std::string::npos) name.erase(at, cut.size());
      // A symbol without a name keeps its item under its id, so that items and symbols stay parallel.
      m_underlyingSelector->AddString(name.empty() ? id : name);
    }
  }
  if (!listed) {
    m_underlyingSelector->ShowWindow(SW_HIDE);
    return;
  }
  m_strUnderlyingID = m_arrUnderlyings.front();
  AddUnderlyingKeys();
  m_underlyingSelector->SetCurSel(0);
  m_underlyingSelector->ShowWindow(SW_SHOW);
}

void COptionPaneWnd::OnReferenceUnderlying() {
  if (!m_underlyingSelector) return;
  SetFocus();
  const int selected = m_underlyingSelector->GetCurSel();
  if (selected < 0 || selected >= static_cast<int>(m_arrUnderlyings.size())) return;
  const std::string& chosen = m_arrUnderlyings[static_cast<size_t>(selected)];
  if (chosen == m_strUnderlyingID) {
    m_underlyingSelector->Invalidate(FALSE);
    return;
  }
  m_strUnderlyingID = chosen;
  // The month futures of the chosen underlying and its keys; the arbitrage cells weigh the rows against it.
  AddUnderlyingKeys();
  SubscribeVisibleRows(TRUE);
  FeedQuoteBuffers(TRUE, FALSE);
  UpdateArbitrage(TRUE);
  RecalcLayout();
  RepaintAll();
}
