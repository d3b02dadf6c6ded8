#include "pages/window/PageRule.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/ModeData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/MsgWnd.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/TextCompare.h"

namespace {

constexpr const char* kKeyWarrant = "Warrant";
constexpr const char* kKeyWarrantHK = "Warrant_HK";
constexpr const char* kListChangeWord = "SymbolListChange";
constexpr const char* kSortPrefix = "sort:";
constexpr const char* kAttrTag = "V1";
// What ParseExtAttr gives for a tag the text does not hold.
constexpr const char* kAttrMissing = "--";

enum RulePart { kPartList = 0, kPartSymbol = 1, kPartUnderlying = 2 };

CPageRule::MessageWindowLookup& Lookup() {
  static CPageRule::MessageWindowLookup lookup;
  return lookup;
}


CPaneFrame* FrameOfPart(CPageViewWnd* wnd, const std::vector<std::string>& parts, size_t position) {
  if (position >= parts.size()) return nullptr;
  return wnd->GetPaneFrame(CPageRule::GetFrameNumber(parts[position]));
}

// The message window covers the frame's panes (show) or uncovers them.
void CoverFrame(CPaneFrame* frame, CWnd* message, const std::string& text, BOOL show) {
  if (auto* line = dynamic_cast<CMsgWnd*>(message)) {
    line->SetText(text);
    line->ShowMsg(show);
  } else {
    message->SetWindowText(text);
    message->ShowWindow(show ? SW_SHOW : SW_HIDE);
  }
  if (CPaneWnd* pane = frame->GetCurPane()) pane->ShowWindow(show ? SW_HIDE : SW_SHOW);
}

// A sort order as a sort text gives it: the list's symbol, the first row shown, the sort column, the ascending
// flag (kSortFieldKept where the text has no value) and the row indices in sorted order.
struct RuleSortOrder {
  std::string symbol;
  int screenStart = kSortFieldKept;
  int column = kSortFieldKept;
  int ascending = kSortFieldKept;
  std::vector<UINT> rows;
};

// Takes the text before the separator, and the separator, off the front of rest; without the separator rest
// stays whole and field is left as it is.
bool TakeSortField(std::string& rest, char separator, std::string& field) {
  const size_t at = rest.find(separator);
  if (at == std::string::npos) return false;
  field = rest.substr(0, at);
  rest.erase(0, at + 1);
  return true;
}

// A field read as a decimal number (kSortFieldKept without its separator).
int TakeSortNumber(std::string& rest, char separator) {
  std::string field;
  if (!TakeSortField(rest, separator, field)) return kSortFieldKept;
  const long value = std::strtol(field.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// Reads "sort:symbol,screen start,column,ascending;Idxs:row,row,..." (the text must hold "sort:").
RuleSortOrder ParseRuleSortOrder(const std::string& text) {
  RuleSortOrder order;
  std::string rest = text.substr(text.find(kSortPrefix) + std::strlen(kSortPrefix));
  TakeSortField(rest, ',', order.symbol);
  order.screenStart = TakeSortNumber(rest, ',');
  order.column = TakeSortNumber(rest, ',');
  order.ascending = TakeSortNumber(rest, ';');
  for (size_t at = rest.find(kSortRowsTag); at != std::string::npos; at = rest.find(kSortRowsTag))
    rest.erase(at, std::strlen(kSortRowsTag));
  // Empty pieces and negative numbers name no row; they are left out rather than kept as huge indices.
  for (const std::string& piece : CPageRule::SplitText(rest, ',')) {
    if (piece.empty()) continue;
    const long row = std::strtol(piece.c_str(), nullptr, 10);
    if (row >= 0 && row <= static_cast<long>(INT_MAX)) order.rows.push_back(static_cast<UINT>(row));
  }
  return order;
}

// A tab not built yet keeps the sort in its quote settings, so the table opens sorted when the tab is shown.
void StoreSortOrder(CQuoteModeData* quote, const RuleSortOrder& order) {
  if (quote == nullptr || order.rows.empty()) return;
  quote->SetSymbolID(order.symbol, TRUE, 0);
  quote->SetSortIdx(order.rows);
  quote->SetSortIdxInList(order.rows);
  quote->SetScreenStart(order.screenStart == kSortFieldKept ? quote->GetScreenStart() : order.screenStart);
  quote->SetSort(order.column == kSortFieldKept ? quote->GetSortColumn() : order.column,
                 order.ascending == kSortFieldKept ? quote->GetAscending() : order.ascending);
}

}  // namespace

CPageRule::CPageRule(std::string key, std::string value) : m_key(std::move(key)), m_value(std::move(value)) {}

std::vector<std::string> CPageRule::SplitText(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> CPageRule::GetParts() const { return SplitText(m_value, ','); }

int CPageRule::GetFrameNumber(const std::string& part) {
  const size_t dash = part.find('-');
  const std::string number = dash == std::string::npos ? part : part.substr(dash + 1);
  return static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
}

void CPageRule::Apply(CListID* listId, CPageViewWnd* wnd, const std::string& text) const {
  const std::vector<std::string> parts = GetParts();
  if (wnd == nullptr || m_key.empty() || m_value.empty()) return;
  if (m_key != kKeyWarrant && m_key != kKeyWarrantHK) return;
  if (listId != nullptr && listId->GetType() != kListSymbols) return;
  if (Contains(text, kListChangeWord)) {
    const size_t colon = text.find(':');
    SetListToFrame(colon == std::string::npos ? std::string() : text.substr(colon + 1),
                   FrameOfPart(wnd, parts, kPartList));
  } else if (Contains(text, kSortWord)) {
    ApplySortToFrame(listId, text, FrameOfPart(wnd, parts, kPartList));
  } else {
    const std::string underlying = GetSymbolAttrV1(text, kExtAttrUnderlying);
    if (CPaneFrame* frame = FrameOfPart(wnd, parts, kPartSymbol)) CPageViewWnd::SetFrameSymbol(frame, text);
    if (CPaneFrame* frame = FrameOfPart(wnd, parts, kPartUnderlying)) CPageViewWnd::SetFrameSymbol(frame, underlying);
  }
}

void CPageRule::SetListToFrame(const std::string& name, CPaneFrame* frame) {
  if (frame == nullptr) return;
  CListID prepared(kListSymbols, std::string());
  CWnd* message = GetMessageWindow(frame);
  if (message == nullptr) {
    if (CPaneWnd* pane = frame->GetCurPane()) pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&prepared), 0);
    return;
  }
  const std::string noList = LoadString(IDS_PAGE_RULE_NO_LIST_NAME);
  if (name.empty())
    CoverFrame(frame, message, LoadString(IDS_PAGE_RULE_EMPTY_LIST), TRUE);
  else if (name == noList)
    CoverFrame(frame, message, LoadString(IDS_PAGE_RULE_NO_LIST), TRUE);
  else
    CoverFrame(frame, message, std::string(), FALSE);
  if (name != noList) prepared.SetData(kListSymbols, name);
  for (int t = 0; t < frame->GetTabCount(); ++t) {
    CPaneWnd* pane = frame->GetPane(t);
    if (pane != nullptr && pane->IsReady()) {
      pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&prepared), 0);
      continue;
    }
    CPaneData* data = frame->GetPaneData(t);
    CModeData* mode = data != nullptr ? data->GetCurModeData() : nullptr;
    if (mode != nullptr && mode->HasListID()) mode->SetListID(CListID(kListSymbols, name));
  }
}

void CPageRule::ApplySortToFrame(CListID* listId, const std::string& text, CPaneFrame* frame) {
  if (frame == nullptr || !Contains(text, kSortPrefix)) return;
  const RuleSortOrder order = ParseRuleSortOrder(text);
  for (int t = 0; t < frame->GetTabCount(); ++t) {
    CPaneWnd* pane = frame->GetPane(t);
    if (pane != nullptr && pane->IsReady()) {
      pane->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(listId), reinterpret_cast<LPARAM>(text.c_str()));
      continue;
    }
    CPaneData* data = frame->GetPaneData(t);
    if (data != nullptr) StoreSortOrder(dynamic_cast<CQuoteModeData*>(data->GetModeData(PM_QUOTE)), order);
  }
}

void CPageRule::SetMessageWindowLookup(MessageWindowLookup lookup) { Lookup() = std::move(lookup); }

CWnd* CPageRule::GetMessageWindow(const CPaneFrame* frame) {
  if (Lookup()) return Lookup()(frame);
  return frame != nullptr ? frame->GetMsgWnd() : nullptr;
}

std::string CPageRule::GetSymbolAttrV1(const std::string& symbol, int /*attribute*/) {
  // The quote library's static look-up keeps one extended-attribute text per symbol, so every attribute
  // number reads that text.
  if (symbol.empty()) return std::string();
  const std::string value = CStockKey::ParseExtAttr(CStaticKey(symbol).GetExtAttrField(), kAttrTag);
  return value == kAttrMissing ? std::string() : value;
}
