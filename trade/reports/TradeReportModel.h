#pragma once
// CTradeReportModel<Record>: what the six report models share over the proxy's records of one kind (an order
// or a fill record of a market group). It keeps the result view of the last full query (one reference), the
// record array in display order (each element a row's check mark and the record's index in the view), the sort
// order and sort column, and for two-line records the row map; it runs the full query, takes its answer, shows
// the rows in virtual mode through one row record, merges records refreshed after a notification (a new one
// enters at the top whatever the sort), sorts by the family's keys and answers each row's order. The families
// (the order and fill reports of each market group) give the request, the import, the keys and the row record.
// The refreshes of notices' orders come later than the notices: one asked before the last full query was made
// is left alone (that query's answer is at least as new), one that comes while the full query has not answered
// waits for its answer.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TSOrderMatchGet.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/KvtReportCtrl.h"
#include "trade/reports/QuickQueryRec.h"
#include "trade/reports/ReportNotice.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ReportSortKey.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"
#include "trade/reports/TradeReportHost.h"

// The stamps of the report rows' loads and refreshes, rising across every report of the program.
inline std::int64_t NextReportRowStamp() {
  static std::int64_t stamp = 0;
  return ++stamp;
}

template <class Record>
class CTradeReportModel : public CTradeAuthMatchReportInterface {
 public:
  using View = ITSResultMergeRecords<Record>;
  using RecordType = Record;

  CTradeReportModel(CKvtReportCtrl* control, CTradeReportHost* host) : CTradeAuthMatchReportInterface(control, host) {}
  ~CTradeReportModel() override { ReleaseView(); }

  BOOL RequestQuery(BOOL forced) override {
    if (m_host == nullptr) return FALSE;
    AccInfo account{};
    if (!m_host->GetSelectedAccount(&account) || !AcceptsAccountKind(account.kind)) return FALSE;
    if (Tag() == kReportTagFills && m_control != nullptr) m_control->SetVirtualMode(nullptr, 0);
    m_host->CancelPendingRequest(Tag());
    m_host->ForgetReportConfig();
    ClearRows();
    // The new query's answer holds what the kept refreshes found, or newer.
    m_keptRefreshes.clear();
    return SendQuery(forced);
  }

  BOOL OnQueryDone() override {
    if (m_host == nullptr) return FALSE;
    ITSResult* result = m_host->CheckRequestResult(Tag());
    if (result == nullptr) return FALSE;
    ClearRows();
    View* view = nullptr;
    if (!TakeView(result, &view) || view == nullptr) {
      result->Release();
      return FALSE;
    }
    if (!m_host->IsForcedQuery()) m_host->BroadcastRequery(Family());
    m_view = view;
    LoadRows();
    result->Release();
    // The refreshes asked after the query was made and answered before it: merged over its rows now.
    std::deque<std::shared_ptr<const TSOrderRefreshAnswer>> kept;
    kept.swap(m_keptRefreshes);
    for (const auto& refresh : kept)
      if (refresh->serial > m_querySerial) MergeRefresh(*refresh);
    return TRUE;
  }

  BOOL OnOrderRefresh(const std::shared_ptr<const TSOrderRefreshAnswer>& answer) override {
    if (answer == nullptr || !RefreshesMarket(answer->market) || answer->serial < m_querySerial) return FALSE;
    const unsigned mark = RefreshMark();
    if (std::none_of(answer->items.begin(), answer->items.end(),
                     [mark](const TSOrderRefreshItem& item) { return (item.marks & mark) != 0; }))
      return FALSE;
    if (m_view == nullptr) {
      if (m_keptRefreshes.size() >= kReportKeptRefreshes) m_keptRefreshes.pop_front();
      m_keptRefreshes.push_back(answer);
      return FALSE;
    }
    return MergeRefresh(*answer);
  }

  int OnColumnClick(const CReportColumn* column) override {
    if (column != nullptr && column->IsSortable()) m_sortColumn = column->GetItemIndex();
    return 1;
  }

  // Every cell a paint draws asks for its row's order: a row's order is imported once and kept until its
  // record is refreshed or the rows go.
  ReportRowOrderPtr GetRowOrder(int row) override {
    int line = 0;
    const int index = RowToRecord(row, &line);
    if (!ValidRecord(index)) return nullptr;
    const RowRecord& element = m_rows[static_cast<std::size_t>(index)];
    const RowOrderKey key{element.view, line};
    if (const auto kept = m_rowOrders.find(key); kept != m_rowOrders.end()) return kept->second;
    Record record{};
    if (!RecordAt(index, &record)) return nullptr;
    COrder* order = ScratchOrder();
    if (!ImportRecord(*order, record)) return nullptr;
    if (m_host != nullptr) m_host->CompleteOrder(order);
    auto answer = std::make_shared<ReportRowOrder>();
    answer->line = line;
    answer->order = *order;
    (Tag() == kReportTagFills ? answer->order.matchStamp : answer->order.orderStamp) = element.stamp;
    // Many more than a screen of rows: a walk over every row (a check of all of them) starts the keep afresh
    // rather than holding a copy of each order.
    if (m_rowOrders.size() >= kReportKeptRowOrders) m_rowOrders.clear();
    m_rowOrders.emplace(key, answer);
    return answer;
  }

  // The stamp of a row's last load or refresh, its order's order stamp (fill stamp in a fill report), without
  // reading its order. FALSE for a row outside.
  BOOL GetRowStamp(int row, std::int64_t* stamp) override {
    const int index = RowToRecord(row, nullptr);
    if (!ValidRecord(index) || stamp == nullptr) return FALSE;
    *stamp = m_rows[static_cast<std::size_t>(index)].stamp;
    return TRUE;
  }

  std::string GetCellText(const COrder* order, int column, int line) override {
    auto* record = m_control != nullptr ? dynamic_cast<CQuickQueryRec*>(m_control->GetVirtualRow()) : nullptr;
    return record != nullptr ? record->FormatColumn(order, column, line) : std::string();
  }

  void Sort(BOOL apply) override {
    if (!apply || m_control == nullptr) return;
    const CCustomReportHeader* header = m_control->GetReportHeader();
    if (header == nullptr) return;
    const int status = header->GetSortStatus();
    if (status != 1 && status != -1) {
      OnSortNone();
      return;
    }
    if (!BuildSortOrder()) return;
    SortEntries(status == 1);
    AfterSort();
  }

  // The rows' count, the records' count and the sort entries, for the host and the tests.
  int GetRowCount() const { return RowCount(); }
  int GetRecordCount() const { return static_cast<int>(m_rows.size()); }
  const std::vector<ReportSortEntry>& GetSortOrder() const { return m_sort; }
  int GetSortColumn() const { return m_sortColumn; }

 protected:
  // One element of the record array: the row's check mark (1 checked) and the record's index in the view.
  // The stamp of the row's last load or refresh: a row's order carries it as its order stamp (its fill stamp in
  // a fill report), so a report tells its newest rows, however often a row's order is read for drawing.
  struct RowRecord {
    int checked = 0;
    int view = 0;
    std::int64_t stamp = 0;
  };
  // A kept row order: its record's index in the view and the line of it.
  struct RowOrderKey {
    int view = 0;
    int line = 0;
    friend bool operator==(const RowOrderKey&, const RowOrderKey&) = default;
  };
  struct RowOrderKeyHash {
    std::size_t operator()(const RowOrderKey& key) const {
      return std::hash<std::int64_t>()((static_cast<std::int64_t>(key.view) << 1) | (key.line & 1));
    }
  };

  // ---- what a family gives ----
  virtual int Tag() const = 0;
  virtual int Family() const = 0;
  virtual bool AcceptsAccountKind(int kind) const = 0;
  // Makes the family's request of the day's records; forced: the query the program started on its own.
  virtual BOOL MakeRequest(ITSObject* service, ITSRequest** out, BOOL forced) = 0;
  virtual BOOL TakeView(ITSResult* result, View** out) = 0;
  virtual int ImportRecord(COrder& order, const Record& record) = 0;
  // The family's row record, made for the host window.
  virtual std::unique_ptr<CStockTradeRec> MakeRowRecord() = 0;
  // The keys of a record's order for the sort column.
  virtual ReportSortKey FirstKey(const COrder& order) = 0;
  virtual ReportSortKey SecondKey(const COrder&) { return ReportIntKey(0); }
  // After the records of a full answer were appended: the family's display order (a row map, an order by
  // time); the rows are shown afterwards.
  virtual void BuildDisplayOrder() {}
  // The heading's sort went back to none.
  virtual void OnSortNone() { ShowRows(); }
  // The sort order was rebuilt and sorted.
  virtual void AfterSort() { ShowRows(); }
  // A merged record that is new went in at the front of the array.
  virtual void OnRecordInserted() {}
  // The day's lists this family's notice refreshes ask (none: the family queries the day again instead).
  virtual bool RefreshesMarket(TSRefreshMarket) const { return false; }
  // What a refresh found of one order this report asked for, merged (the order's record, or its fills); TRUE
  // when a record merged.
  virtual bool MergeRefreshed(const TSOrderRefreshItem&) { return false; }
  // After a refresh's records were merged (merged: any was).
  virtual void AfterRefresh(bool /*merged*/) {}
  // Whether a record of the view has a row: every one, unless the family's host filters its rows.
  virtual bool KeepsRecord(const Record&) const { return true; }
  // The records and the sort order were emptied.
  virtual void OnRowsCleared() {}
  // Rows: the number the control shows, and the array element behind a row (line: which line of it).
  virtual int RowCount() const { return static_cast<int>(m_rows.size()); }
  virtual int RowToRecord(int row, int* line) const {
    if (line != nullptr) *line = 0;
    if (m_view == nullptr || row < 0 || row >= m_view->GetCount()) return -1;
    return row < static_cast<int>(m_sort.size()) ? m_sort[static_cast<std::size_t>(row)].record : row;
  }

  // ---- shared steps ----
  BOOL SendQuery(BOOL forced) {
    CDealMgr* deal = DealMgr();
    if (deal == nullptr) return FALSE;
    ITSObject* service = CDealMgr::GetTSObject(deal->GetActServiceTSID());
    if (service == nullptr) return FALSE;
    m_host->SetPendingRequest(Tag(), nullptr);
    ITSRequest* request = nullptr;
    BOOL sent = MakeRequest(service, &request, forced);
    if (sent) {
      int kind = 0;
      request->GetIDPair(&kind, &m_querySerial);
      m_host->SetPendingRequest(Tag(), request);
      HVP_ACCOUNT_INFO account{};
      sent = m_host->BuildAccountRequest(service, &account) && request->SetAccInfo(&account) &&
             m_host->StartAsyncRequest(Tag());
    }
    service->Release();
    return sent;
  }

  // Runs refresh(service, account) with the service object and the account record of the account a notice
  // names; FALSE without a notice, a service of its id or an account record. The answer is refresh's.
  template <class Refresh>
  BOOL ForNoticeAccount(const HVP_NOTIFY* notice, Refresh refresh) {
    if (notice == nullptr || m_host == nullptr) return FALSE;
    const ReportNoticeTarget target = ReadReportNoticeTarget(*notice);
    ITSObject* service = CDealMgr::GetTSObject(target.tsid);
    if (service == nullptr) return FALSE;
    HVP_ACCOUNT_INFO account{};
    BOOL done = FALSE;
    if (m_host->BuildAccountRequestFor(service, target.account, target.kind, &account))
      done = refresh(service, account);
    std::memset(&account, 0, sizeof(account));
    service->Release();
    return done;
  }

  // Asks the host's refresh for the order of that number, for this report.
  BOOL AskRefresh(TSRefreshMarket market, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                  const std::string& orderNo, int tdate) {
    return m_host->AskOrderRefresh(Tag(), market, service, account, orderNo, tdate);
  }
  // Asks it for the orders a notice names: the one a fill notice names (single), else each one an order notice
  // lists. FALSE without the notice's service and account, or (single) when it could not be asked.
  BOOL AskNoticeOrders(const HVP_NOTIFY* notice, bool single, TSRefreshMarket market) {
    return ForNoticeAccount(notice, [&](ITSObject* service, const HVP_ACCOUNT_INFO& account) {
      if (single) {
        const ReportNoticeFill fill = ReadReportNoticeFill(*notice);
        return AskRefresh(market, service, account, fill.orderNo, fill.tdate);
      }
      for (const ReportNoticeOrder& order : ReadReportNoticeOrders(*notice))
        AskRefresh(market, service, account, order.key, order.tdate);
      return TRUE;
    });
  }
  unsigned RefreshMark() const { return 1u << Tag(); }
  // Merges what a refresh found of the orders this report asked for. TRUE when a record merged.
  BOOL MergeRefresh(const TSOrderRefreshAnswer& answer) {
    bool merged = false;
    for (const TSOrderRefreshItem& item : answer.items)
      if ((item.marks & RefreshMark()) != 0) merged = MergeRefreshed(item) || merged;
    AfterRefresh(merged);
    return merged ? TRUE : FALSE;
  }

  void ReleaseView() {
    if (m_view != nullptr) m_view->Release();
    m_view = nullptr;
  }

  void ClearRows() {
    ReleaseView();
    m_sort.clear();
    m_rows.clear();
    m_rowOrders.clear();
    OnRowsCleared();
    if (m_control != nullptr) {
      m_control->SetVirtualMode(nullptr, 0);
      m_control->Populate();
    }
  }

  void LoadRows() {
    if (m_view == nullptr) return;
    if (m_host != nullptr) m_host->ClearReport(m_control);
    const int count = m_view->GetCount();
    m_rows.reserve(static_cast<std::size_t>(count));
    Record record{};
    for (int i = 0; i < count; ++i) {
      if (m_view->GetRecord(i, &record) && KeepsRecord(record)) m_rows.push_back(RowRecord{0, i, NextReportRowStamp()});
    }
    BuildDisplayOrder();
    ShowRows();
  }

  void ShowRows() {
    if (m_control == nullptr) return;
    m_control->SetVirtualMode(MakeRowRecord(), RowCount());
  }

  // The row of an array element goes (a refreshed record its host no longer shows): the sort order keeps
  // pointing at the others, and the control shows the rows again.
  void RemoveRecordRow(int index) {
    if (!ValidRecord(index)) return;
    m_rows.erase(m_rows.begin() + index);
    std::erase_if(m_sort, [index](const ReportSortEntry& entry) { return entry.record == index; });
    for (ReportSortEntry& entry : m_sort)
      if (entry.record > index) --entry.record;
    m_rowOrders.clear();
    OnRecordRemoved();
  }
  // A row went: the families of one row per record show the rows again; others rebuild theirs.
  virtual void OnRecordRemoved() { ShowRows(); }

  bool ValidRecord(int index) const { return index >= 0 && index < static_cast<int>(m_rows.size()); }
  bool RecordAt(int index, Record* out) const {
    return m_view != nullptr && ValidRecord(index) && m_view->GetRecord(m_rows[static_cast<std::size_t>(index)].view, out);
  }

  // The order the row record imports into; a model without its row record imports into its own.
  COrder* ScratchOrder() {
    CStockTradeRec* row = m_control != nullptr ? m_control->GetVirtualRow() : nullptr;
    if (row != nullptr && row->GetOrder() != nullptr) return row->GetOrder();
    return &m_scratch;
  }

  // A refreshed record into the view and the array: a new one goes in front of every row, unchecked, whatever
  // the sort; a known one keeps its place. The array element of the record, -1 when the view refused it;
  // isNew tells which.
  int MergeRecord(const Record& record, bool* isNew) {
    if (m_view == nullptr) return -1;
    int index = -1;
    BOOL added = FALSE;
    if (!m_view->MergeRecord(record, &index, &added)) return -1;
    if (isNew != nullptr) *isNew = added != FALSE;
    if (added) {
      m_rows.insert(m_rows.begin(), RowRecord{0, index, NextReportRowStamp()});
      // The sorted rows keep pointing at their records, and the new one heads them.
      if (!m_sort.empty()) {
        for (ReportSortEntry& entry : m_sort) ++entry.record;
        m_sort.insert(m_sort.begin(), ReportSortEntry{0, ReportNoKey(), ReportNoKey()});
      }
      OnRecordInserted();
      ShowMergedRecord(0, true);
      return 0;
    }
    // The record's kept orders are out of date (both lines of a two-leg order).
    for (int line = 0; line < 2; ++line) m_rowOrders.erase(RowOrderKey{index, line});
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
      if (m_rows[i].view != index) continue;
      m_rows[i].stamp = NextReportRowStamp();
      ShowMergedRecord(static_cast<int>(i), false);
      return static_cast<int>(i);
    }
    return -1;
  }

  // A merged record on the control without rebuilding its rows: a new record's row comes in at the top, a
  // known record's row is drawn again. A control that does not show this model's rows yet takes them afresh.
  // Families whose rows are not one per record (two-line orders) rebuild theirs after merging instead.
  virtual void ShowMergedRecord(int index, bool isNew) {
    if (m_control == nullptr) return;
    const int shown = m_control->GetRowCount();
    if (!m_control->IsVirtualMode() || shown != RowCount() - (isNew ? 1 : 0)) {
      ShowRows();
      return;
    }
    if (isNew) {
      m_control->InsertRows(0, 1);
      return;
    }
    for (int row = 0; row < shown; ++row) {
      if (RowToRecord(row, nullptr) == index) m_control->RedrawRow(row);
    }
  }

  // Every fill of a refresh's answer merged; how many it held.
  template <class Answer>
  int MergeFills(Answer* answer) {
    const int count = answer->GetMatchCount();
    Record fill{};
    for (int i = 0; i < count; ++i) {
      if (answer->GetMatch(i, &fill)) MergeRecord(fill, nullptr);
    }
    return count;
  }

  // The sort entries put in order by their keys, ascending or descending; entries of equal keys keep their
  // order. The entries' places are sorted and the entries moved once: an entry holds two keys, a text key
  // among them, which a sort of the entries themselves would move many times over.
  void SortEntries(bool ascending) {
    std::vector<int> places(m_sort.size());
    std::iota(places.begin(), places.end(), 0);
    const auto& entries = m_sort;
    std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
      const ReportSortEntry& x = entries[static_cast<std::size_t>(a)];
      const ReportSortEntry& y = entries[static_cast<std::size_t>(b)];
      return ascending ? x < y : y < x;
    });
    std::vector<ReportSortEntry> sorted;
    sorted.reserve(m_sort.size());
    for (int place : places) sorted.push_back(std::move(m_sort[static_cast<std::size_t>(place)]));
    m_sort.swap(sorted);
  }

  // The sort order rebuilt from every record's keys; FALSE (the entries built so far kept, unsorted) at a
  // record that cannot be read.
  bool BuildSortOrder() {
    m_sort.clear();
    m_sort.reserve(m_rows.size());
    COrder order;
    Record record{};
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
      if (!RecordAt(i, &record)) return false;
      ImportRecord(order, record);
      if (m_host != nullptr) m_host->CompleteOrder(&order);
      m_sort.push_back(ReportSortEntry{i, FirstKey(order), SecondKey(order)});
    }
    return true;
  }

  View* m_view = nullptr;
  std::vector<ReportSortEntry> m_sort;
  std::vector<RowRecord> m_rows;
  int m_sortColumn = -1;
  COrder m_scratch;
  std::unordered_map<RowOrderKey, ReportRowOrderPtr, RowOrderKeyHash> m_rowOrders;
  // The request serial of the last full query made, and the refreshes waiting for its answer.
  int m_querySerial = 0;
  std::deque<std::shared_ptr<const TSOrderRefreshAnswer>> m_keptRefreshes;
};
