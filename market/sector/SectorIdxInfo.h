#pragma once
// CSectorIdxInfo: an index-information view of the sector pane, the members of one sector with live quotes in a
// grid whose columns the view type chooses. CSectorIdxInfoFI, the upper view, lists the members of the sector the
// pane has selected (or the scatter view picked) and keeps its active member, first row and sort in the pane's
// settings (entry 1 of their arrays).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/ui/Wnd.h"

class CQuoteDataBuf;
class CSectorIdxInfoGrid;
class CSectorModeData;
class CSectorPaneWnd;
class CStockKey;

class CSectorIdxInfo : public CWnd {
  DECLARE_DYNCREATE(CSectorIdxInfo, CWnd)
  CSectorIdxInfo();
  ~CSectorIdxInfo() override;

  BOOL Create(CWnd* parent, UINT id);
  CSectorPaneWnd* GetPane() const;
  CSectorModeData* GetModeData() const;
  CSectorIdxInfoGrid* GetGrid() const { return m_grid.get(); }
  const std::vector<std::string>& GetMembers() const { return m_members; }
  int GetType() const { return m_type; }
  BOOL IsLoaded() const { return m_loaded; }

  // TRUE fills the view from the sector it follows; FALSE empties it.
  virtual void Activate(BOOL active);
  virtual void OnDataNotify(int type, const void* payload);
  void SetType(int type);
  void SetShowHeader(BOOL shown);
  void SetShowUpDownSign(BOOL shown);
  // The sector changed: the view starts again at its first member.
  void ResetSelection();
  // A member picked elsewhere (the scatter view) becomes the active member.
  void SelectMember(const std::string& symbol);
  // The active member's key: the stored one when it is a member, else the first member's.
  virtual CStockKey* GetActiveKey();
  virtual void SetActiveSymbol(const std::string& symbol);
  virtual void OnActiveSymbolChanged(const std::string& symbol);
  void OnRowClicked(int screenRow);

  // The widths of the columns in the room available: widened to share what is left, or columns dropped from the
  // right (at most all but two) until they fit; the second of two left takes the rest, never below 0.
  static std::vector<int> FitWidths(std::vector<int> widths, int available);

  // The quote fields of a type's columns and their title texts' ids.
  virtual std::vector<int> GetColumnFields(int type) const;
  virtual std::vector<UINT> GetColumnTitles(int type) const;

 protected:
  // The entry of the settings' arrays this view keeps its state in.
  virtual int GetEntry() const { return m_type == 0 ? 1 : 2; }
  // The sector whose members are listed, and the data-base item naming them.
  virtual CStockKey* GetSectorKey();
  virtual int GetMembersItem() const;
  // The active member before the last change.
  const std::string& GetPrevious() const { return m_current; }

  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;

  int m_type = 0;

 private:
  void Init();
  void LoadMembers(CStockKey* sector);
  void ReloadMembers();
  void CreateQuoteBuffer();
  void ApplyColumns();
  void RestoreActiveSymbol();
  void FitColumns();
  void UpdateMemberRow(CStockKey* key);
  int MemberIndex(const std::string& id) const;

  std::unique_ptr<CSectorIdxInfoGrid> m_grid;
  CStockkeyPoolMgr m_pool;
  std::unique_ptr<CQuoteDataBuf> m_buffer;
  std::vector<std::string> m_members;
  std::map<std::string, int> m_memberIndex;
  std::vector<int> m_fields;
  std::map<std::string, std::string> m_memberCache;
  int m_quoteListId = 0;
  int m_selectedRow = 0;
  std::string m_current;
  BOOL m_loaded = FALSE;
  BOOL m_showHeader = TRUE;
  BOOL m_showUpDownSign = TRUE;
};

class CSectorIdxInfoFI : public CSectorIdxInfo {
  DECLARE_DYNCREATE(CSectorIdxInfoFI, CSectorIdxInfo)

  std::vector<int> GetColumnFields(int type) const override;
  std::vector<UINT> GetColumnTitles(int type) const override;
  void OnActiveSymbolChanged(const std::string& symbol) override;

 protected:
  int GetEntry() const override { return 1; }
  CStockKey* GetSectorKey() override;
  int GetMembersItem() const override;
};
