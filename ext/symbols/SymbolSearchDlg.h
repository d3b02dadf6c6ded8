#pragma once
// The symbol library's symbol search: a modal dialog that offers the symbols whose ID or code begins with the
// typed text or whose name holds it, the preferred exchanges first, and hands back the record the user chose.

#include <string>
#include <vector>

#include "ext/symbols/SymbolRecord.h"
#include "ext/symbols/SearchListDlg.h"

class CSymbolSearchDlg : public CSearchListDlg {
 public:
  // candidates: the symbols offered (the whole universe or one list); exchOrder: the preferred exchanges.
  CSymbolSearchDlg(CWnd* owner, std::string text, std::vector<SymbolRecord> candidates,
                   std::vector<UINT> exchOrder);

  // The matches of text among candidates: ID or code beginning with the text, or a name holding it (ASCII
  // letters compared without case); ordered by the exchange order (listed exchanges first, in that order),
  // then by ID; at most maxRows. An empty text matches every candidate.
  static std::vector<SymbolRecord> FindMatches(const std::vector<SymbolRecord>& candidates, const std::string& text,
                                               const std::vector<UINT>& exchOrder, int maxRows);

  // The rows shown now (after the last change of the text).
  const std::vector<SymbolRecord>& GetRows() const { return m_rows; }
  // The chosen record; valid after DoModal returned IDOK.
  const SymbolRecord& GetChosen() const { return m_chosen; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // OK takes the selected row (the first row when none is selected); with no rows the dialog stays open.
  void OnOK() override;
  void OnSearchTextChanged() override;

 private:
  void Refill();

  std::string m_text;
  std::vector<SymbolRecord> m_candidates;
  std::vector<UINT> m_exchOrder;
  std::vector<SymbolRecord> m_rows;
  SymbolRecord m_chosen;
};
