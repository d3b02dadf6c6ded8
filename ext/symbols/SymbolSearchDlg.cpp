/*
 * Filters a fixed set of candidate symbols by the typed text and hands back the one the user
 * confirms. FindMatches matches, orders and cuts without touching the dialog's state. Opening the
 * dialog and each change of the text run Refill, which stores the result in m_rows and rebuilds
 * the list box from it. OnOK reads the selected position back as an index into m_rows, so the two
 * must be filled together and in the same order.
 */
#include "ext/symbols/SymbolSearchDlg.h"

#include <algorithm>
#include <cctype>

#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {


bool StartsWith(const std::string& text, const std::string& prefix) {
  // compare clips the range to the text's length, so a text shorter than the prefix is unequal and
  // needs no check of its own.
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

CSymbolSearchDlg::CSymbolSearchDlg(CWnd* owner, std::string text, std::vector<SymbolRecord> candidates,
                                   std::vector<UINT> exchOrder)
    : CSearchListDlg(kIdSymbolSearchDlg, owner),
      m_text(std::move(text)),
      m_candidates(std::move(candidates)),
      m_exchOrder(std::move(exchOrder)) {}

std::vector<SymbolRecord> CSymbolSearchDlg::FindMatches(const std::vector<SymbolRecord>& candidates,
                                                        const std::string& text, const std::vector<UINT>& exchOrder,
                                                        int maxRows) {
  const std::string key = Upper(text);
  std::vector<SymbolRecord> rows;
  for (const SymbolRecord& record : candidates) {
    if (key.empty() || StartsWith(Upper(record.GetID()), key) || StartsWith(Upper(record.GetCode()), key) ||
        Upper(record.GetName()).find(key) != std::string::npos) {
      rows.push_back(record);
    }
  }
  // The rank of an exchange: its place in the order, unlisted exchanges after every listed one.
  auto rank = [&exchOrder](int exch) {
    // With the order {5, 3}, exchange 5 ranks 0, exchange 3 ranks 1 and any other ranks 2, the
    // position of end().
    const auto it = std::find(exchOrder.begin(), exchOrder.end(), static_cast<UINT>(exch));
    return static_cast<size_t>(it - exchOrder.begin());
  };
  std::stable_sort(rows.begin(), rows.end(), [&rank](const SymbolRecord& a, const SymbolRecord& b) {
    const size_t ra = rank(a.exchId), rb = rank(b.exchId);
    if (ra != rb) return ra < rb;
    return a.GetID() < b.GetID();
  });
  // Cutting only after the sort keeps the best-ranked rows; a negative maxRows means no limit.
  if (maxRows >= 0 && rows.size() > static_cast<size_t>(maxRows)) rows.resize(static_cast<size_t>(maxRows));
  return rows;
}

void CSymbolSearchDlg::BuildTemplate(CDialogTemplate& tpl) {
  BuildSearchTemplate(tpl, kTextSymbolSearchCaption, kTextSymbolSearchLabel);
}

BOOL CSymbolSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateList();
  SetDlgItemText(kIdSearchEdit, m_text);
  Refill();
  GotoDlgCtrl(GetDlgItem(kIdSearchEdit));
  return TRUE;
}

void CSymbolSearchDlg::Refill() {
  m_rows = FindMatches(m_candidates, m_text, m_exchOrder, kMaxSearchRows);
  m_list.ResetContent();
  for (const SymbolRecord& record : m_rows)
    m_list.AddString(StrFormat("%s %s", record.GetID().c_str(), record.GetName().c_str()));
  if (!m_rows.empty()) m_list.SetCurSel(0);
}

void CSymbolSearchDlg::OnOK() {
  if (m_rows.empty()) return;
  const int selected = m_list.GetCurSel();
  // A position outside the rows falls back to row 0, which exists because empty rows returned
  // above.
  m_chosen = m_rows[selected >= 0 && selected < static_cast<int>(m_rows.size()) ? static_cast<size_t>(selected) : 0];
  CDialog::OnOK();
}

void CSymbolSearchDlg::OnSearchTextChanged() {
  m_text = GetDlgItemText(kIdSearchEdit);
  Refill();
}
