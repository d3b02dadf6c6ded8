#include "ext/symbols/IndicatorSearchDlg.h"

#include <cctype>

#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

CIndicatorSearchDlg::CIndicatorSearchDlg(CWnd* owner, int infoType, std::string current, std::string caption,
                                         std::string label)
    : CSearchListDlg(kIdIndicatorSearchDlg, owner),
      m_infoType(infoType),
      m_current(std::move(current)),
      m_caption(std::move(caption)),
      m_label(std::move(label)) {}

std::vector<CIndicatorSearchDlg::Row> CIndicatorSearchDlg::LoadRows(int infoType) {
  std::vector<Row> rows;
  for (const CInfoEntry& entry : CStockKey().GetInfoArray(infoType)) {
    if (entry.size() <= kInfoCode || entry[kInfoCode].empty()) continue;
    Row row;
    row.code = entry[kInfoCode];
    const std::string name = entry.size() > kInfoName ? entry[kInfoName] : std::string(kTextInfoUndefined);
    row.name = infoType == kInfoTable ? entry[kInfoPrefix] + name : name;
    row.number = entry[kInfoNumber];
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<CIndicatorSearchDlg::Row> CIndicatorSearchDlg::Filter(const std::vector<Row>& rows,
                                                                  const std::string& text) {
  const std::string key = Upper(text);
  std::vector<Row> out;
  for (const Row& row : rows) {
    if (Upper(row.code).compare(0, key.size(), key) == 0 || Upper(row.name).find(key) != std::string::npos)
      out.push_back(row);
  }
  return out;
}

void CIndicatorSearchDlg::BuildTemplate(CDialogTemplate& tpl) {
  BuildSearchTemplate(tpl, m_caption, m_label.empty() ? std::string(kTextIndicatorLabel) : m_label);
}

BOOL CIndicatorSearchDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateList();
  m_all = LoadRows(m_infoType);
  Refill();
  // The current code starts selected, so OK at once keeps it.
  for (size_t i = 0; i < m_shown.size(); ++i) {
    if (m_shown[i].code == m_current) {
      m_list.SetCurSel(static_cast<int>(i));
      break;
    }
  }
  GotoDlgCtrl(GetDlgItem(kIdSearchEdit));
  return TRUE;
}

void CIndicatorSearchDlg::Refill() {
  m_shown = Filter(m_all, GetDlgItemText(kIdSearchEdit));
  m_list.ResetContent();
  for (const Row& row : m_shown) m_list.AddString(StrFormat("%s %s", row.code.c_str(), row.name.c_str()));
}

void CIndicatorSearchDlg::OnOK() {
  const int selected = m_list.GetCurSel();
  if (selected < 0 || selected >= static_cast<int>(m_shown.size())) return;
  m_chosen = m_shown[static_cast<size_t>(selected)];
  CDialog::OnOK();
}

void CIndicatorSearchDlg::OnSearchTextChanged() { Refill(); }
