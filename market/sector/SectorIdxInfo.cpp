#include "market/sector/SectorIdxInfo.h"

#include <algorithm>
#include <numeric>

#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "data/QuoteDataBuf.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "market/sector/SectorConstants.h"
#include "market/sector/SectorIdxInfoGrid.h"
#include "market/sector/SectorMembers.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/model/SectorModeData.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"

using namespace sector;

namespace {
constexpr UINT kGridCtrlId = 8889;
constexpr int kGridColumnSlots = 8;
// A member's dividend yield and earnings per share; the upper view's weights.
constexpr int kFieldDividendYield = 199;
constexpr int kFieldEarningsPerShare = 200;
// Fields 158 and 159 carry a member's stock value and weight here; the owner names them by their other records.
constexpr int kFieldStockValue = kTickFieldTextPrice;
constexpr int kFieldWeight = kRelatedTextField;
constexpr int kFieldRelativeWeight = -1034;
constexpr UINT IDS_INFO_NAME = 62679;
constexpr UINT IDS_INFO_CHANGE_RATE = 62681;
constexpr UINT IDS_INFO_DIVIDEND_YIELD = 62683;
constexpr UINT IDS_INFO_EARNINGS = 62684;
constexpr UINT IDS_INFO_STOCK_VALUE = 40307;
constexpr UINT IDS_INFO_WEIGHT = 40308;
constexpr UINT IDS_INFO_RELATIVE = 40310;
// Notification types the view reloads on.
constexpr int kNotifyTable = 1;
constexpr int kNotifyTableChange = 2;
constexpr int kNotifyFirstQuote = 3;
constexpr int kNotifyLastQuote = 6;
constexpr int kNotifyMembersChanged = 8;
// The title's room beyond its text: 8/10 of a double-byte character.
constexpr int kTitleRoomTenths = 8;
constexpr int kTitleTenths = 10;
constexpr int kKeptColumns = 2;
}  // namespace

CSectorIdxInfo::CSectorIdxInfo() : m_grid(std::make_unique<CSectorIdxInfoGrid>()) {}

CSectorIdxInfo::~CSectorIdxInfo() = default;

BOOL CSectorIdxInfo::Create(CWnd* parent, UINT id) {
  return CWnd::Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), parent, id);
}

CSectorPaneWnd* CSectorIdxInfo::GetPane() const { return dynamic_cast<CSectorPaneWnd*>(GetParent()); }

CSectorModeData* CSectorIdxInfo::GetModeData() const {
  CSectorPaneWnd* pane = GetPane();
  return pane != nullptr ? pane->GetSectorModeData() : nullptr;
}

int CSectorIdxInfo::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (GetWndColorSet(this) == nullptr || m_grid->Create(this, CRect(), kGridCtrlId, kGridColumnSlots) == -1) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSectorIdxInfo: the member grid could not be made");
    return -1;
  }
  m_grid->SetOwnerPane(GetPane());
  m_grid->SetView(this);
  return 0;
}

void CSectorIdxInfo::OnDestroy() {
  if (m_quoteListId != 0) m_pool.RemoveQuoteListWithData(m_quoteListId);
  m_quoteListId = 0;
  m_grid->SetSymbolList(nullptr, 0, FALSE);
  m_grid->DestroyWindow();
  CWnd::OnDestroy();
}

void CSectorIdxInfo::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  m_grid->MoveWindow(0, 0, cx, cy);
  if (m_loaded) FitColumns();
}

// ---- what the view shows -------------------------------------------------------------------------------------------

std::vector<int> CSectorIdxInfo::GetColumnFields(int type) const {
  (void)type;
  return {kFieldName, kFieldChangeRatio, kFieldDividendYield, kFieldEarningsPerShare};
}

std::vector<UINT> CSectorIdxInfo::GetColumnTitles(int type) const {
  (void)type;
  return {IDS_INFO_NAME, IDS_INFO_CHANGE_RATE, IDS_INFO_DIVIDEND_YIELD, IDS_INFO_EARNINGS};
}

CStockKey* CSectorIdxInfo::GetSectorKey() {
  CSectorPaneWnd* pane = GetPane();
  CSectorModeData* data = GetModeData();
  if (pane == nullptr || data == nullptr) return nullptr;
  for (int p = 0; p < pane->GetSectorCount(); ++p) {
    CStockKey* key = pane->GetSectorKey(p);
    if (key != nullptr && EqualsNoCase(key->GetAttr().GetID(), data->GetActiveSymbolID(0))) return key;
  }
  return nullptr;
}

int CSectorIdxInfo::GetMembersItem() const { return m_type == 0 ? kDBSectorMembers : kDBMemberPeers; }

// ---- members -------------------------------------------------------------------------------------------------------

void CSectorIdxInfo::LoadMembers(CStockKey* sector) {
  m_members.clear();
  m_memberIndex.clear();
  if (sector == nullptr) return;
  const std::string id = sector->GetAttr().GetID();
  auto cached = m_memberCache.find(id);
  std::string text;
  if (cached != m_memberCache.end()) {
    text = cached->second;
  } else {
    text = ReadMemberText(sector, GetMembersItem(), true);
    // A sector without its text is asked again next time.
    if (!text.empty()) m_memberCache[id] = text;
  }
  m_members = ResolveMembers(text);
  for (size_t i = 0; i < m_members.size(); ++i) m_memberIndex[m_members[i]] = static_cast<int>(i);
}

int CSectorIdxInfo::MemberIndex(const std::string& id) const {
  auto it = m_memberIndex.find(id);
  return it != m_memberIndex.end() ? it->second : -1;
}

void CSectorIdxInfo::CreateQuoteBuffer() {
  m_buffer = std::make_unique<CQuoteDataBuf>();
  std::vector<int> rows(m_members.size());
  std::iota(rows.begin(), rows.end(), 0);
  m_buffer->LoadRows(m_pool, m_members, m_fields, rows);
}

void CSectorIdxInfo::ReloadMembers() {
  LoadMembers(GetSectorKey());
  m_grid->SetRowKeys(m_members);
  if (m_members.empty()) {
    m_grid->SetSymbolList(nullptr, 0, FALSE);
    m_buffer.reset();
    m_grid->SetRowCount(0);
    return;
  }
  const std::string text = JoinIds(m_members);
  if (m_quoteListId != 0)
    m_pool.UpdateQuoteListWithData(m_quoteListId, text, TRUE, FALSE);
  else
    m_quoteListId = m_pool.AddQuoteListWithData(text, TRUE, FALSE, TRUE);
  m_grid->SetStockPool(&m_pool);
  CreateQuoteBuffer();
  for (size_t c = 0; c < m_fields.size(); ++c) m_grid->SetColumnField(static_cast<int>(c), m_fields[c]);
  m_grid->SetSymbolList(m_buffer.get(), 0, TRUE);
  m_grid->SetRowCount(static_cast<int>(m_members.size()));
}

void CSectorIdxInfo::ApplyColumns() {
  std::vector<std::string> titles;
  for (UINT id : GetColumnTitles(m_type)) titles.push_back(LoadString(id));
  m_grid->RemoveAllColumns();
  for (const std::string& title : titles) m_grid->AddColumn(title, 0);
  for (size_t c = 0; c < m_fields.size(); ++c) m_grid->SetColumnField(static_cast<int>(c), m_fields[c]);
  m_grid->SetFixedRowHeight(m_grid->GetFontHeight());
  m_grid->ShowHeader(m_showHeader);
}

void CSectorIdxInfo::Init() {
  CSectorModeData* data = GetModeData();
  if (data == nullptr) return;
  m_pool.Init(std::string());
  m_fields = GetColumnFields(m_type);
  ReloadMembers();
  ApplyColumns();
  RestoreActiveSymbol();
  const int first = static_cast<int>(data->GetScreenStart(GetEntry()));
  m_grid->SetFirstRow(std::clamp(first, 0, std::max(0, static_cast<int>(m_members.size()) - 1)));
  m_loaded = TRUE;
  FitColumns();
  m_grid->Invalidate(FALSE);
}

void CSectorIdxInfo::Activate(BOOL active) {
  if (active) {
    if (CSectorModeData* data = GetModeData()) m_showUpDownSign = data->GetShowUpDownSymbol();
    m_grid->SetShowUpDownSign(m_showUpDownSign);
    Init();
    return;
  }
  m_loaded = FALSE;
  m_selectedRow = 0;
  m_current.clear();
  m_grid->SetRowCount(0);
  m_grid->SetSymbolList(nullptr, 0, FALSE);
  m_grid->RemoveAllColumns();
  if (m_quoteListId != 0) m_pool.UpdateQuoteListWithData(m_quoteListId, std::string(), TRUE, FALSE);
}

void CSectorIdxInfo::SetType(int type) {
  if (type == m_type) return;
  m_type = type;
  if (m_loaded) Init();
}

void CSectorIdxInfo::SetShowHeader(BOOL shown) {
  if ((shown != FALSE) == (m_showHeader != FALSE)) return;
  m_showHeader = shown;
  m_grid->ShowHeader(shown);
  if (m_loaded) FitColumns();
}

void CSectorIdxInfo::SetShowUpDownSign(BOOL shown) {
  if ((shown != FALSE) == (m_showUpDownSign != FALSE)) return;
  m_showUpDownSign = shown;
  m_grid->SetShowUpDownSign(shown);
  if (m_loaded) FitColumns();
}

// ---- the active member -----------------------------------------------------------------------------------------------

void CSectorIdxInfo::SetActiveSymbol(const std::string& symbol) {
  CSectorModeData* data = GetModeData();
  if (data == nullptr) return;
  m_current = data->GetActiveSymbolID(GetEntry());
  data->SetActiveSymbolID(GetEntry(), symbol);
}

void CSectorIdxInfo::OnActiveSymbolChanged(const std::string& symbol) {
  CSectorPaneWnd* pane = GetPane();
  if (pane != nullptr && !EqualsNoCase(symbol, m_current)) pane->SetModified(1, TRUE, FALSE);
}

void CSectorIdxInfoFI::OnActiveSymbolChanged(const std::string& symbol) {
  CSectorPaneWnd* pane = GetPane();
  if (pane != nullptr && !EqualsNoCase(symbol, GetPrevious())) pane->SetModified(2, TRUE, FALSE);
}

void CSectorIdxInfo::RestoreActiveSymbol() {
  CSectorModeData* data = GetModeData();
  if (data == nullptr || m_members.empty()) return;
  const std::string stored = data->GetActiveSymbolID(GetEntry());
  const int index = MemberIndex(stored);
  if (index >= 0) {
    m_current = stored;
    m_selectedRow = std::max(0, m_grid->FindRowOfSource(index));
  } else {
    m_current = m_members.front();
    data->SetActiveSymbolID(GetEntry(), m_current);
    m_selectedRow = std::max(0, m_grid->FindRowOfSource(0));
  }
  m_grid->SetSelRow(m_selectedRow - m_grid->GetFirstRow());
}

CStockKey* CSectorIdxInfo::GetActiveKey() {
  CSectorModeData* data = GetModeData();
  if (data == nullptr || m_members.empty()) return nullptr;
  const std::string stored = data->GetActiveSymbolID(GetEntry());
  return m_pool.FindPoolStockKey(MemberIndex(stored) >= 0 ? stored : m_members.front());
}

void CSectorIdxInfo::ResetSelection() {
  m_loaded = FALSE;
  m_selectedRow = 0;
  m_grid->SetFirstRow(0);
  m_grid->SetRowCount(0);
  if (CSectorModeData* data = GetModeData()) data->SetScreenStart(GetEntry(), 0);
  Init();
  if (!m_members.empty()) SetActiveSymbol(m_members[static_cast<size_t>(m_grid->GetRowItem(m_selectedRow))]);
  m_grid->Invalidate(FALSE);
}

void CSectorIdxInfo::SelectMember(const std::string& symbol) {
  if (MemberIndex(symbol) < 0) return;
  SetActiveSymbol(symbol);
  OnActiveSymbolChanged(symbol);
  RestoreActiveSymbol();
  FitColumns();
  m_grid->Invalidate(FALSE);
}

void CSectorIdxInfo::OnRowClicked(int screenRow) {
  m_selectedRow = screenRow + m_grid->GetFirstRow();
  m_grid->SetSelRow(screenRow);
  m_grid->Invalidate(FALSE);
}

// ---- column widths -------------------------------------------------------------------------------------------------

std::vector<int> CSectorIdxInfo::FitWidths(std::vector<int> widths, int available) {
  const auto sum = [&widths] { return std::accumulate(widths.begin(), widths.end(), 0); };
  const auto share = [&widths, available](int total) {
    std::vector<size_t> shown;
    for (size_t c = 0; c < widths.size(); ++c)
      if (widths[c] > 0) shown.push_back(c);
    if (shown.empty()) return;
    const int each = (available - total) / static_cast<int>(shown.size());
    int before = 0;
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
      widths[shown[i]] += each;
      before += widths[shown[i]];
    }
    widths[shown.back()] = std::max(0, available - before);
  };
  if (sum() < available) {
    share(sum());
    return widths;
  }
  // Columns go from the right, one at a time, keeping the first two.
  for (size_t c = widths.size(); c-- > kKeptColumns && sum() >= available;) widths[c] = 0;
  if (sum() < available) {
    share(sum());
  } else if (widths.size() >= kKeptColumns) {
    // The first keeps its width; the second gets what is left, never a negative width.
    widths[1] = std::max(0, available - widths[0]);
  }
  return widths;
}

void CSectorIdxInfo::FitColumns() {
  CSectorModeData* data = GetModeData();
  CFontRef font = data != nullptr ? data->GetFontRef(kSectorTextFont) : nullptr;
  if (!font || m_grid->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CDC* dc = CGrid::GetMemDC(1, 1, FALSE);
  CFont* old = dc->SelectObject(&font->GetFont());
  const int wide = dc->GetTextExtent("國").cx;
  std::vector<int> widths;
  for (int c = 0; c < m_grid->GetColumnCount(); ++c) {
    CGridColumn info;
    m_grid->GetColumnInfo(c, &info);
    widths.push_back(dc->GetTextExtent(info.title).cx + wide * kTitleRoomTenths / kTitleTenths);
  }
  dc->SelectObject(old);
  for (size_t m = 0; m < m_members.size() && m_buffer; ++m) {
    for (size_t c = 0; c < widths.size() && c < m_fields.size(); ++c) {
      std::string text;
      m_buffer->GetFieldValue(static_cast<int>(m), m_fields[c], text);
      if (m_fields[c] == kFieldName && (text.empty() || text == "--")) {
        if (CStockKey* key = m_pool.FindPoolStockKey(m_members[m])) text = CSectorPaneWnd::KeyName(key);
      }
      widths[c] = std::max(widths[c], m_grid->CalcCellWidth(m_fields[c], text));
    }
  }
  widths = FitWidths(widths, client.Width());
  for (size_t c = 0; c < widths.size(); ++c) m_grid->SetColumnWidth(static_cast<int>(c), widths[c]);
  m_grid->CalcColumnRects();
  m_grid->Invalidate(FALSE);
}

// ---- quotes --------------------------------------------------------------------------------------------------------

void CSectorIdxInfo::UpdateMemberRow(CStockKey* key) {
  const int row = key != nullptr ? MemberIndex(key->GetSymbolID()) : -1;
  if (row < 0 || !m_buffer) return;
  key->UpdateQuote();
  m_buffer->UpdateField(key, nullptr, nullptr, {}, row, nullptr, FALSE, 0);
  m_grid->RedrawRowIfChanged(row);
}

void CSectorIdxInfo::OnDataNotify(int type, const void* payload) {
  if (!m_loaded) return;
  if (type == kNotifyTable || type == kNotifyTableChange) {
    ReloadMembers();
    FitColumns();
  } else if (type >= kNotifyFirstQuote && type <= kNotifyLastQuote) {
    // The pool takes the quotes the notice brings; each member whose key changed redraws its row.
    if (m_pool.DoHQSDataNotify(type, payload) > 0)
      for (const std::string& id : m_members) UpdateMemberRow(m_pool.FindPoolStockKey(id));
  } else if (type == kNotifyMembersChanged) {
    if (CStockKey* sector = GetSectorKey()) m_memberCache.erase(sector->GetAttr().GetID());
    ReloadMembers();
    FitColumns();
  }
}

// ---- the upper view ------------------------------------------------------------------------------------------------

std::vector<int> CSectorIdxInfoFI::GetColumnFields(int type) const {
  if (type == 1) return {kFieldName, kFieldStockValue, kFieldWeight, kFieldRelativeWeight};
  return CSectorIdxInfo::GetColumnFields(type);
}

std::vector<UINT> CSectorIdxInfoFI::GetColumnTitles(int type) const {
  if (type == 1) return {IDS_INFO_NAME, IDS_INFO_STOCK_VALUE, IDS_INFO_WEIGHT, IDS_INFO_RELATIVE};
  return CSectorIdxInfo::GetColumnTitles(type);
}

CStockKey* CSectorIdxInfoFI::GetSectorKey() { return CSectorIdxInfo::GetSectorKey(); }

int CSectorIdxInfoFI::GetMembersItem() const { return kDBSectorMembers; }
