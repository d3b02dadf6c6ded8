#include "ext/symbols/SymbolSearchDlg.h"

#include <algorithm>
#include <cctype>

#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

const CRect kSymbolListRect(12, 64, 388, 300);

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

CSymbolSearchDlg::CSymbolSearchDlg(CWnd* owner, std::string text, std::vector<SymbolRecord> candidates,
                                   std::vector<UINT> exchOrder)
    : CDialog(kIdSymbolSearchDlg, owner),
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
    const auto it = std::find(exchOrder.begin(), exchOrder.end(), static_cast<UINT>(exch));
    return static_cast<size_t>(it - exchOrder.begin());
  };
  std::stable_sort(rows.begin(), rows.end(), [&rank](const SymbolRecord& a, const SymbolRecord& b) {
    const size_t ra = rank(a.exchId), rb = rank(b.exchId);
    if (ra != rb) return ra < rb;
    return a.GetID() < b.GetID();
  });
  if (maxRows >= 0 && rows.size() > static_cast<size_t>(maxRows)) rows.resize(static_cast<size_t>(maxRows));
  return rows;
}

void CSymbolSearchDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kTextSymbolSearchCaption).Size(400, 350);
  tpl.Static(kIdSearchLabel, kTextSymbolSearchLabel, CRect(12, 10, 388, 30));
  tpl.Edit(kIdSearchEdit, CRect(12, 32, 388, 58), ES_AUTOHSCROLL);
  // The list of matches (kIdSearchList) is made in OnInitDialog between the edit and the buttons.
  tpl.Button(IDOK, kTextSearchOK, CRect(200, 310, 290, 338), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kTextSearchCancel, CRect(298, 310, 388, 338));
}

BOOL CSymbolSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_list.GetSafeHwnd() == nullptr) m_list.CreateListBox(this, kIdSearchList, kSymbolListRect);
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
  m_chosen = m_rows[selected >= 0 && selected < static_cast<int>(m_rows.size()) ? static_cast<size_t>(selected) : 0];
  CDialog::OnOK();
}

BOOL CSymbolSearchDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (id == kIdSearchEdit && code == EN_CHANGE) {
    m_text = GetDlgItemText(kIdSearchEdit);
    Refill();
    return TRUE;
  }
  if (id == kIdSearchList && code == LBN_DBLCLK) {
    OnOK();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}
