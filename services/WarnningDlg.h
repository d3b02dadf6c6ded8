#pragma once
// The list of warnings the login service attaches to the user's exchange entitlements, one row per exchange of
// the market data's table whose entitlement carries a warning text; shown after a login, it closes by itself
// when there is nothing to tell.

#include <string>
#include <vector>

#include "platform/ui/ListCtrl.h"
#include "platform/ui/Dialog.h"

class CWarnningDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 25194;
  static constexpr int kListId = 1226;
  static constexpr int kTextId = 651;
  static constexpr UINT kIntroFirst = 38882;
  static constexpr UINT kIntroSecond = 38883;
  static constexpr int kExchangeColumnWidth = 170;
  static constexpr int kWarningColumnWidth = 200;

  struct Row {
    std::string exchange;
    std::string warning;
    bool operator==(const Row&) const = default;
  };

  explicit CWarnningDlg(CWnd* parent = nullptr);
  CListCtrl& GetList() { return m_list; }
  // The rows shown, in the order of the exchange table: for each exchange, the first entitlement of its number
  // with a warning text.
  const std::vector<Row>& GetRows() const { return m_rows; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  void FillRows();

  CListCtrl m_list;
  std::vector<Row> m_rows;
};
