#pragma once
// The symbol library's indicator searches (finance, commodity and option indicators): a modal dialog over one
// information table of the quote library that offers its entries by code and name and hands back the chosen
// entry's name, code and number text.

#include <string>
#include <vector>

#include "ext/symbols/SearchListDlg.h"

class CIndicatorSearchDlg : public CSearchListDlg {
 public:
  // One offered entry of the table.
  struct Row {
    std::string code;
    std::string name;    // as shown: the finance table puts the entry's prefix before its name
    std::string number;  // the entry's number text (empty when it has none)
  };

  // caption and label: the dialog's caption and the text above the list (the library's own when empty);
  // infoType: the information table; current: the code selected when the dialog opens.
  CIndicatorSearchDlg(CWnd* owner, int infoType, std::string current, std::string caption, std::string label);

  // The entries of an information table that carry a code, in the table's order.
  static std::vector<Row> LoadRows(int infoType);
  // The rows whose code begins with the text or whose name holds it (ASCII letters without case).
  static std::vector<Row> Filter(const std::vector<Row>& rows, const std::string& text);

  const std::vector<Row>& GetRows() const { return m_shown; }
  // The chosen entry; valid after DoModal returned IDOK.
  const Row& GetChosen() const { return m_chosen; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // OK takes the selected row; without a selection the dialog stays open.
  void OnOK() override;
  void OnSearchTextChanged() override;

 private:
  void Refill();

  int m_infoType;
  std::string m_current;
  std::string m_caption;
  std::string m_label;
  std::vector<Row> m_all;
  std::vector<Row> m_shown;
  Row m_chosen;
};
