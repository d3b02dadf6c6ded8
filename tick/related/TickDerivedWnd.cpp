/*
 * Fills a symbol grid with related instruments, overlays their information texts and keeps a sort
 * request running at the command service. A sort passes from StartServerSort to the service, comes
 * back through OnCmdReply, is posted to the window and reaches the grid in OnSortAnswer. m_request
 * names the current request, with 0 for none, and replies for another id are dropped. m_sortWanted
 * follows the service and login state, and the sort timer starts a request when one is wanted and
 * none exists.
 */
#include "tick/related/TickDerivedWnd.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "config/SysParam.h"
#include "data/CmdSvrMgr.h"
#include "data/QuoteDataArray.h"
#include "data/QuoteDataBuf.h"
#include "data/QuoteDataItem.h"
#include "data/SymbolUtil.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Wnd.h"
#include "tick/TickConstants.h"
#include "tick/TickGrid.h"
#include "tick/related/RelatedListConstants.h"

using namespace tickrel;

namespace {

// The data notifications the lists answer beyond the base's: a new trading day asks the items again; the
// group kinds reload with the quotes asked again; the information table brings the rows' texts.
constexpr int kNotifyGroupType = 13;
constexpr int kNotifyGroup = 14;
constexpr int kNotifyInfo = 11;
constexpr int kNotifyStatus = 0;

template <size_t N>
bool IsOneOf(int code, const int (&codes)[N]) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Copies the bytes because the payload need not be aligned for a 32-bit read. The caller checks
// for null and must pass a buffer with four bytes at the offset.
std::int32_t ReadInt32(const void* payload, size_t offset) {
  std::int32_t value = 0;
  std::memcpy(&value, static_cast<const char*>(payload) + offset, sizeof value);
  return value;
}

}  // namespace

const int CTickDerivedWnd::kColumnFields[kColumns] = {kFieldSymbolID,   kFieldName,        kFieldLast,
                                                      kFieldChange,     kFieldChangeRatio, kTickFieldVolume,
                                                      kFieldTotalVolume, kTickFieldTime};
// These are column indexes into kColumnFields, not field numbers. Columns 1 and 2, the name and
// the last price, are left out, which is why the array is two shorter.
const int CTickDerivedWnd::kDropOrder[kColumns - 2] = {0, 7, 3, 5, 6, 4};

CTickDerivedWnd::CTickDerivedWnd()
    : CTickDerivedWnd({kTickKindDerivedGrid, std::vector<int>(std::begin(kColumnFields), std::end(kColumnFields)),
                       std::vector<int>(std::begin(kDropOrder), std::end(kDropOrder)), kDerivedFirstTitle,
                       kListItems, kDerivedItem},
                      TRUE) {}

CTickDerivedWnd::CTickDerivedWnd(TickSymbolGridSpec spec, BOOL infoTexts)
    : CTickSymbolGridWnd(std::move(spec)), m_infoTextsKept(infoTexts), m_cmd(std::make_unique<CCmdSvrMgr>()) {}

CTickDerivedWnd::~CTickDerivedWnd() {
  // The manager goes first: once its requests are released the service reports nothing more to this window.
  StopSortRequest();
  m_cmd.reset();
}

// ---- the server's answer, as texts ---------------------------------------------------------------------------------

std::string CTickDerivedWnd::ParseSortResult(const std::string& answer) {
  std::string ids;
  // Trimming and then adding one line end gives the reader a terminated last line however the
  // answer ended.
  for (const std::string& id : CCmdSvrMgr::ReadRankedIds(TrimRightWhitespace(answer) + "\n"))
    ids += (ids.empty() ? "" : ",") + id;
  return ids;
}

// Replaces the exchange number after the last dot by its code: with 5 mapped to "XY", "AB.C.5,D.5"
// becomes "AB.C.XY,D.XY". A piece without a dot, or with its only dot in front, is dropped. An
// unknown exchange leaves the piece ending in its dot.
std::string CTickDerivedWnd::ConvertSortResult(const std::string& ids, const std::map<int, std::string>& names) {
  std::string out;
  bool first = true;
  for (const std::string& piece : SplitAll(ids, ',')) {
    const size_t dot = piece.rfind('.');
    if (dot == std::string::npos || dot == 0) continue;
    const std::string number = piece.substr(dot + 1);
    int exchange = -1;
    if (!number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
      exchange = std::atoi(number.c_str());
    auto it = names.find(exchange);
    out += (first ? "" : ",") + piece.substr(0, dot + 1) + (it != names.end() ? it->second : std::string());
    first = false;
  }
  return out;
}

// Texts and buffer rows are matched by position, so both must be in list order. A cell whose text
// is equal apart from case gets flag 0 and is not rewritten, a changed one gets flag 1. The number
// is cut to an integer: "12.7" gives 12 and "--" gives 0.
void CTickDerivedWnd::ApplyInfoTexts(CQuoteDataBuf& buffer, const std::vector<std::string>& texts) {
  for (size_t row = 0; row < texts.size(); ++row) {
    CQuoteDataArray* cells = buffer.FindRow(static_cast<int>(row));
    if (cells == nullptr) continue;
    for (CQuoteDataItem& item : cells->Items()) {
      if (item.GetValue2() != kInfoField) continue;
      if (EqualsNoCase(item.GetText(), texts[row])) {
        item.SetFlag(0);
        continue;
      }
      item.SetText(texts[row]);
      item.SetValue(static_cast<int>(std::atof(texts[row].c_str())));
      item.SetFlag(1);
    }
  }
}

// ---- the server sort ------------------------------------------------------------------------------------------------

BOOL CTickDerivedWnd::IsServerSortActive() const {
  if (g_pSysParam == nullptr || !g_pSysParam->IsRTSortEnabled() || !g_pSysParam->GetFieldAutoSort()) return FALSE;
  const CTickGrid* grid = GetGrid();
  if (grid->GetSortState() == 0) return FALSE;
  const int field = grid->GetSortField();
  if (field == -1) return FALSE;
  // As long as the grid has no window, its field is not checked against those the server can sort
  // by.
  return grid->GetSafeHwnd() == nullptr || CTickGrid::IsServerSortField(field) ? TRUE : FALSE;
}

void CTickDerivedWnd::BuildExchAuthText() {
  if (g_pSysParam == nullptr || !g_pSysParam->IsRTSortEnabled() || !g_pSysParam->GetFieldAutoSort()) return;
  if (!m_rebuildAuth || !m_exchAuth.empty()) return;
  std::map<std::string, std::string> auth;
  LoadExchAuthMap(auth);
  // Exchanges with an empty value are left out: A with 1, B with nothing and C with 2 give
  // "A:1;C:2".
  for (const auto& [exchange, value] : auth)
    if (!value.empty()) m_exchAuth += (m_exchAuth.empty() ? "" : ";") + exchange + ":" + value;
  m_rebuildAuth = FALSE;
}

// With keepRunning an existing request is left alone, which is what the timer wants. Without it
// the old request is stopped first and a new one made from the grid's present field and direction.
void CTickDerivedWnd::StartServerSort(BOOL keepRunning) {
  if (keepRunning && m_request.load() != 0) return;
  StopSortRequest();
  if (!IsServerSortActive() || !m_sortWanted || !m_cmd) return;
  BuildExchAuthText();
  // The id is stored before the request starts, because AddSortRequest reads it from there and
  // OnCmdReply drops a reply whose id does not match.
  m_request.store(m_cmd->CreateRequest());
  if (m_request.load() == 0) return;
  AddSortRequest();
  m_cmd->StartRequest(m_request.load());
}

void CTickDerivedWnd::AddSortRequest() {
  const int request = m_request.load();
  if (!m_cmd || request == 0) return;
  const int field = GetGrid()->GetSortField();
  const int state = GetGrid()->GetSortState();
  if (field == -1 || state == 0) return;
  // The grid's first state puts the larger values first: the server is asked for the same order.
  const int descending = state == CTickGrid::kSortLargerFirst ? 1 : 0;
  m_sortCommand.clear();
  if (!GetList().empty())
    m_sortCommand = FormatResource(LoadString(kSortCommandFormat),
                                   {std::string(), std::string(),
                                    StrFormat("%s;%d;%d", JoinSymbols().c_str(), field, descending), m_exchAuth});
  // The setting is in seconds and the service takes milliseconds: 5 becomes 5000. Without system
  // parameters the period is 0.
  const int periodMs = (g_pSysParam != nullptr ? g_pSysParam->GetFieldAutoSortSecs() : 0) * kMsPerSortSecond;
  m_cmd->SetSortRequest(request, FALSE, m_sortCommand, kSortMode, periodMs);
}

BOOL CTickDerivedWnd::StopSortRequest() {
  const int request = m_request.load();
  if (!m_cmd || request == 0) return FALSE;
  // Forgotten first: a report the stop brings about no longer names the window's request.
  m_request.store(0);
  m_cmd->StopRequest(request);
  m_cmd->ReleaseRequest(request);
  return TRUE;
}

void CTickDerivedWnd::OnCmdReply(int requestId, int, LPARAM result, LPARAM) {
  // A reply to a request stopped or replaced in the meantime fails this test and cannot reorder
  // the grid.
  if (!m_cmd || requestId == 0 || requestId != m_request.load()) return;
  auto answer = std::make_unique<std::string>();
  if (!m_cmd->ReadResult(requestId, result, *answer)) return;
  // The answer travels with the message; the layer frees it when the window is gone.
  PostOwnedMessage(m_self.load(), WM_CMDSVC_RESULT, std::move(answer));
}

void CTickDerivedWnd::OnCmdComplete(int requestId, LPARAM, LPARAM) {
  if (!m_cmd || requestId == 0 || requestId != m_request.load() || !m_cmd->HasRequest(requestId)) return;
  ::PostMessage(m_self.load(), WM_CMDSVC_DONE, 0, 0);
}

void CTickDerivedWnd::OnSortAnswer(const std::string& answer) {
  ++m_answers;
  const std::string ids = ParseSortResult(answer);
  // An answer without usable ids leaves the grid's order as it is.
  if (ids.empty()) return;
  const std::string order = ConvertSortResult(ids, m_exchNames);
  if (order.empty()) return;
  if (GetGrid()->SetSortedSymbols(order)) m_appliedOrder = order;
  FollowGridSelection();
}

void CTickDerivedWnd::OnServiceStatus(BOOL up) {
  if (up) {
    m_rebuildAuth = TRUE;
    m_sortWanted = TRUE;
  } else {
    m_sortWanted = FALSE;
  }
  const int request = m_request.load();
  if (!IsServerSortActive()) {
    StopSortRequest();
    return;
  }
  // With no request to resume or pause, the flags set above are enough: once m_sortWanted is TRUE
  // a tick of the sort timer can start one.
  if (request == 0) return;
  if (up)
    m_cmd->StartRequest(request);
  else
    m_cmd->PauseRequest(request);
}

// ---- the list -------------------------------------------------------------------------------------------------------

void CTickDerivedWnd::LoadInfoTexts() {
  // Every row gets the placeholder first, so m_infoTexts stays as long as the list even when the
  // key has no text.
  m_infoTexts.assign(GetList().size(), kNoInfoText);
  const CStockKey* key = GetStockKey();
  if (!m_infoTextsKept || key == nullptr) return;
  std::vector<std::string> info;
  if (!key->GetInfoStringArray(kInfoKind, key->GetSymbolID(), info)) return;
  // The key yields a single record of three entries: the second names the row's symbol and the
  // third is its text. A record of another size, or one with an empty text, leaves all rows at the
  // placeholder.
  for (size_t row = 0; row < GetList().size(); ++row)
    if (info.size() == static_cast<size_t>(kInfoEntries) && info[1] == GetList()[row] && !info[2].empty())
      m_infoTexts[row] = info[2];
}

BOOL CTickDerivedWnd::GetRowText(int row, int field, std::string& text) const {
  if (!m_infoTextsKept || field != kInfoField || row < 0 || row >= static_cast<int>(m_infoTexts.size())) return FALSE;
  text = m_infoTexts[static_cast<size_t>(row)];
  return TRUE;
}

void CTickDerivedWnd::ApplyRowInfoTexts() {
  if (m_infoTextsKept && GetQuoteBuffer() != nullptr) ApplyInfoTexts(*GetQuoteBuffer(), m_infoTexts);
}

void CTickDerivedWnd::OnListLoaded() {
  LoadInfoTexts();
  ApplyRowInfoTexts();
}

// A row's update writes the key's own value into the information field's cells: the row's text goes back over it.
void CTickDerivedWnd::OnRowUpdated(int) { ApplyRowInfoTexts(); }

void CTickDerivedWnd::OnSize(UINT type, int cx, int cy) {
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) ApplyRowInfoTexts();
  CTickSymbolGridWnd::OnSize(type, cx, cy);
}

void CTickDerivedWnd::OnListReset() {
  m_infoTexts.clear();
  // The running request was built from the symbols of the list being dropped, so its answers would
  // no longer fit.
  StopSortRequest();
}

// A running request carries the old field and direction, hence FALSE to have it replaced.
void CTickDerivedWnd::OnHeaderSorted() { StartServerSort(FALSE); }

void CTickDerivedWnd::LoadExchangeNames() {
  if (!m_exchNames.empty() || !m_exchNumbers.empty()) return;
  HQExchange* records = nullptr;
  int count = 0;
  if (HQGetExch(&records, &count, kExchFlag) && records != nullptr)
    for (int i = 0; i < count; ++i) {
      // The length is bounded because a code filling the whole array has no terminating zero.
      const std::string code(records[i].code, strnlen(records[i].code, sizeof records[i].code));
      m_exchNames[records[i].id] = code;
      m_exchNumbers[code] = records[i].id;
    }
  // The array belongs to this method once HQGetExch has returned it, and deleting a null pointer
  // does nothing.
  delete[] records;
}

// ---- the tick window ------------------------------------------------------------------------------------------------

void CTickDerivedWnd::OnDataNotify(int type, const void* payload, int concerned) {
  // Status notices end here even when their code is in neither list, so the base does not see
  // them.
  if (type == kNotifyStatus) {
    if (payload == nullptr) return;
    const int code = ReadInt32(payload, 0);
    if (IsOneOf(code, kStatusResume))
      OnServiceStatus(TRUE);
    else if (IsOneOf(code, kStatusPause))
      OnServiceStatus(FALSE);
    return;
  }
  if (type == kNotifyGroupType || type == kNotifyGroup) {
    Refresh(TRUE);
    return;
  }
  if (type == kNotifyInfo) {
    if (!m_infoTextsKept || GetStockKey() == nullptr) return;
    // The texts are read again and written into the quote buffer before the grid is given that
    // buffer, so it is handed the new ones.
    LoadInfoTexts();
    ApplyRowInfoTexts();
    GetGrid()->SetSymbolList(GetQuoteBuffer(), GetSpec().kind, FALSE);
    if (GetGrid()->GetSafeHwnd() != nullptr) GetGrid()->Invalidate();
    return;
  }
  CTickSymbolGridWnd::OnDataNotify(type, payload, concerned);
}

void CTickDerivedWnd::OnActivateChild(int flag) {
  if (flag != 0) {
    // Loaded before the base activates the list, as ConvertSortResult needs the codes to turn an
    // answer into symbols.
    LoadExchangeNames();
    GetGrid()->SetServerSortFlag(TRUE);
  }
  CTickSymbolGridWnd::OnActivateChild(flag);
  if (GetGrid()->GetSafeHwnd() == nullptr) return;
  if (flag != 0)
    SetTimer(kSortTimer, kSortTimerMs);
  else
    KillTimer(kSortTimer);
}

void CTickDerivedWnd::OnPaneShow(BOOL shown) {
  // The request is dropped on showing as well as on hiding. After a show the timer starts a new
  // one at its next tick, about 3 seconds later.
  StopSortRequest();
  if (GetGrid()->GetSafeHwnd() == nullptr) return;
  if (shown)
    SetTimer(kSortTimer, kSortTimerMs);
  else
    KillTimer(kSortTimer);
}

void CTickDerivedWnd::OnKvsNotify(int type, const char* buffer) {
  if (type == kTickKvsPassOn && buffer != nullptr) {
    const int code = ReadInt32(buffer, 0);
    if (code == kKvsLoggedIn) {
      // A login lifts the stop set by a logout, and an active sort gets a fresh request in place
      // of the paused one.
      m_rebuildAuth = TRUE;
      m_sortWanted = TRUE;
      if (IsServerSortActive())
        StartServerSort(FALSE);
      else
        StopSortRequest();
    } else if (code == kKvsLoggedOut) {
      m_sortWanted = FALSE;
      // A logout only pauses the request while the sort is active. When the sort is no longer
      // active the request is released.
      if (IsServerSortActive() && m_request.load() != 0)
        m_cmd->PauseRequest(m_request.load());
      else if (!IsServerSortActive())
        StopSortRequest();
    }
    return;
  }
  if (type == kTickKvsUpdate && buffer != nullptr &&
      ReadInt32(buffer, static_cast<size_t>(kTickKvsKindOffset)) == kKvsStopSort) {
    StopSortRequest();
    if (GetGrid()->GetSafeHwnd() != nullptr) GetGrid()->Invalidate();
    return;
  }
  CTickSymbolGridWnd::OnKvsNotify(type, buffer);
}

int CTickDerivedWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CTickSymbolGridWnd::OnCreate(createStruct) == -1) return -1;
  // Stored before Attach, because the service's callbacks post to this handle.
  m_self.store(GetSafeHwnd());
  // The window asks for a server sort only while the system parameters allow it (IsServerSortActive).
  m_cmd->Enable(TRUE);
  m_cmd->Attach(this, this);
  return 0;
}

void CTickDerivedWnd::OnDestroy() {
  KillTimer(kSortTimer);
  // Stopped before the base tears the window down, so that later replies find no matching id.
  StopSortRequest();
  CTickSymbolGridWnd::OnDestroy();
}

void CTickDerivedWnd::OnTimer(UINT_PTR id) {
  if (id != kSortTimer) {
    CTickSymbolGridWnd::OnTimer(id);
    return;
  }
  // TRUE makes the tick harmless while a request exists: it fills a gap and does not restart the
  // sort every 3 seconds.
  if (IsServerSortActive() && m_sortWanted) StartServerSort(TRUE);
}

LRESULT CTickDerivedWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CMDSVC_RESULT: {
      // The message carries ownership of the string, and taking it into a unique_ptr at once frees
      // it on every way out of this case.
      std::unique_ptr<std::string> answer(reinterpret_cast<std::string*>(wParam));
      if (answer) OnSortAnswer(*answer);
      return 0;
    }
    default:
      return CTickSymbolGridWnd::WindowProc(message, wParam, lParam);
  }
}
