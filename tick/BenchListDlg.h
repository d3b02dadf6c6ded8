#pragma once
// CBenchListDlg: the dialog in which the user edits a tick pane's benchmark settings: whether benchmarks show,
// which of the two lists is in use, which entries of each list show, and up to five custom symbols of list 0.
// It edits copies of the lists; the pane reads the results after OK.

#include <array>
#include <memory>
#include <string>

#include "platform/ui/CheckListBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "tick/BenchList.h"
#include "tick/TickConstants.h"

class CBenchListDlg : public CDialog {
 public:
  // Both lists must exist; the dialog keeps copies of them.
  CBenchListDlg(BOOL show, int listIndex, const CBenchList& list0, const CBenchList& list1, CWnd* parent);

  BOOL GetShowBenchmark() const { return m_show; }
  int GetListIndex() const { return m_index; }
  // After OK: the user's shown flags and, for list 0, the custom entries; before or after Cancel the input.
  const CBenchList& GetResultList(int index) const { return *m_result.at(static_cast<size_t>(index)); }

  // Row i's symbol search (its search button): resolves the row's text; TRUE when it names a symbol.
  BOOL SearchRow(int row);
  // Enter in a row's edit box resolves that row (without closing the dialog) and is taken.
  BOOL PreTranslateMessage(MSG* msg) override;
  // Row i's search button.
  CKVIconButton* GetSearchButton(int row) const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FillEntries(int list);
  // The check marks of the entry list into the working copy of a list (only when the counts agree).
  void StoreChecks(int list);
  void UpdateLayout();
  void OnListChosen();
  void OnShowClicked();
  // Resolves row i's text to a symbol (search mode starts afresh from a row that shows its accepted text);
  // FALSE leaves the row as it was.
  BOOL ResolveRow(int row, BOOL search);
  // A row whose text changed since it was accepted is resolved again; an emptied row is cleared. FALSE when a
  // changed row names no symbol or one another row holds.
  // onLeave: the edit box lost the focus (the posted validation), else the row's check box or OK asks. Nothing is
  // valid while no window or Cancel holds the focus.
  BOOL ValidateRow(int row, bool onLeave = false);
  // The row whose edit box holds the focus; -1 for none.
  int FocusedRow() const;
  int ChosenList() const;

  BOOL m_show;
  int m_index;
  int m_current;
  std::array<std::shared_ptr<CBenchList>, kBenchListCount> m_result;
  std::array<std::shared_ptr<CBenchList>, kBenchListCount> m_work;
  CCheckListBox m_entries;
  std::array<std::string, kBenchExtraSlots> m_customIds;
  std::array<std::string, kBenchExtraSlots> m_customTexts;
  std::array<std::string, kBenchExtraSlots> m_accepted;
  BOOL m_guard = FALSE;
  CImageList m_searchImages;
  std::array<std::unique_ptr<CKVIconButton>, kBenchExtraSlots> m_search;
};
