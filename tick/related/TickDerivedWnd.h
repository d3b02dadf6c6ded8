#pragma once
// CTickDerivedWnd: the tick pane's related-instruments list (kind 18). It lists the symbols the data service relates
// to the pane's symbol (its database items of kind 35 whose first text is "1") as a live quote table of eight
// columns, and, while the system parameters allow it, asks the data server's command service to keep the list
// sorted by a clicked change or volume column: the server answers each period and the rows follow its order. The
// comparison list (CTickCompareWnd) is this window with a few parameters changed.
//
// The command service reports on its own thread: the report only reads the answer and posts it to the window as
// the message's owned payload; parsing and the grid's order run on the window's thread.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/marketdata/HQCmdSvc.h"
#include "tick/TickSymbolGridWnd.h"

class CCmdSvrMgr;
class CQuoteDataBuf;

class CTickDerivedWnd : public CTickSymbolGridWnd, public IHQCmdServiceEvent {
  DECLARE_DYNCREATE(CTickDerivedWnd, CTickSymbolGridWnd)
  CTickDerivedWnd();
  ~CTickDerivedWnd() override;

  static constexpr int kColumns = 8;
  static const int kColumnFields[kColumns];
  // Columns 1 and 2 (name and last price) always stay.
  static const int kDropOrder[kColumns - 2];

  // The ids of a server's sort answer (<Result ID="code.exch,..."/>, the text trimmed on the right); empty for an
  // answer that is not one.
  static std::string ParseSortResult(const std::string& answer);
  // The ids with each exchange number after the last '.' replaced by its text from names (a number the map lacks
  // gives an empty text); a piece without a '.' after its first character is dropped.
  static std::string ConvertSortResult(const std::string& ids, const std::map<int, std::string>& names);
  // Writes each row's information text into the buffer's cells of the information field (121) with its number
  // (the text read as a number, truncated): a cell whose text differs, letter case aside, is marked changed, the
  // others unchanged. Rows are the buffer's row keys 0 to n-1, as the list fills it.
  static void ApplyInfoTexts(CQuoteDataBuf& buffer, const std::vector<std::string>& texts);

  // ---- What tests and the pane read ----
  BOOL IsServerSortActive() const;
  // The current sort request at the command service, 0 when none.
  int GetSortRequest() const { return m_request.load(); }
  const CCmdSvrMgr* GetCmdSvrMgr() const { return m_cmd.get(); }
  // The command text the last sort request was given.
  const std::string& GetSortCommand() const { return m_sortCommand; }
  const std::string& GetExchAuthText() const { return m_exchAuth; }
  BOOL IsSortWanted() const { return m_sortWanted; }
  // The server's order the grid took last (ids with exchange texts), empty before any.
  const std::string& GetAppliedOrder() const { return m_appliedOrder; }
  const std::vector<std::string>& GetInfoTexts() const { return m_infoTexts; }
  // How many of the server's answers reached the window.
  int GetAnswerCount() const { return m_answers; }

  // Starts the server sort: nothing when keepRunning and a request runs, else the old request is stopped and a
  // new one made, configured and started while the sort is active and wanted.
  void StartServerSort(BOOL keepRunning);
  // Stops and releases the current request; FALSE when there was none.
  BOOL StopSortRequest();

  // ---- IHQCmdServiceEvent (the command service's thread) ----
  void OnCmdReply(int requestId, int event, LPARAM result, LPARAM reserved) override;
  void OnCmdComplete(int requestId, LPARAM value1, LPARAM value2) override;

  // ---- The tick window ----
  void OnDataNotify(int type, const void* payload, int concerned) override;
  void OnActivateChild(int flag) override;
  // The pane's view shown or hidden: the sort request stops, and its timer runs again only while shown.
  void OnPaneShow(BOOL shown) override;

 protected:
  // What the comparison window changes: its columns' titles, the item rows it takes and whether rows keep an
  // information text.
  CTickDerivedWnd(TickSymbolGridSpec spec, BOOL infoTexts);

  void OnListLoaded() override;
  void OnHeaderSorted() override;
  void OnListReset() override;
  void OnRowUpdated(int row) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL GetRowText(int row, int field, std::string& text) const override;
  void OnKvsNotify(int type, const char* buffer) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void BuildExchAuthText();
  void AddSortRequest();
  void LoadExchangeNames();
  void LoadInfoTexts();
  // The rows' information texts into the window's quote buffer (ApplyInfoTexts), when the rows keep them.
  void ApplyRowInfoTexts();
  // The server's answer arrived (the window's thread).
  void OnSortAnswer(const std::string& answer);
  // Resumes (code of kStatusResume), pauses (kStatusPause) or, with the sort off, stops the request.
  void OnServiceStatus(BOOL up);

  BOOL m_infoTextsKept;
  std::unique_ptr<CCmdSvrMgr> m_cmd;
  // Read by the command service's thread to tell the window's own request from an old one.
  std::atomic<int> m_request{0};
  // The window's handle as the command service's thread posts to it (set before any request exists).
  std::atomic<HWND> m_self{nullptr};
  std::string m_sortCommand;
  std::string m_exchAuth;
  std::string m_appliedOrder;
  std::map<int, std::string> m_exchNames;
  std::map<std::string, int> m_exchNumbers;
  std::vector<std::string> m_infoTexts;
  int m_answers = 0;
  BOOL m_rebuildAuth = TRUE;
  BOOL m_sortWanted = TRUE;
};
