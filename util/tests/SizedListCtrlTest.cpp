// The sortable list of the user-information pages: heading clicks sort by the column's texts, the left button
// turning the direction round on the column sorted last, the right one taking the direction the header shows,
// other buttons left to the list; the flat header shows the arrow.

#include "util/SizedListCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr int kIdList = 6640;

class AuthDlg : public CDialog {
 public:
  AuthDlg() : CDialog(376) {}
  CSizedListCtrl list;
  std::vector<int> columnClicks;  // what reached the dialog as LVN_COLUMNCLICK

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("Authorisations").Size(420, 220); }
  BOOL OnInitDialog() override {
    list.Create(LVS_REPORT, CRect(10, 10, 410, 210), this, kIdList);
    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FLATSB | LVS_EX_INFOTIP);
    int column = 0;
    for (const char* title : {"", "Exchange", "Start", "End", "Remark"}) list.InsertColumn(column++, title);
    const char* rows[][3] = {{"TSE", "2024/01/02 09:00", "b"}, {"otc", "2023/12/31 00:00", "C"},
                             {"HK", "2024/01/02 08:30", "a"}};
    for (int i = 0; i < 3; ++i) {
      list.InsertItem(i, "");
      list.SetItemText(i, 1, rows[i][0]);
      list.SetItemText(i, 2, rows[i][1]);
      list.SetItemText(i, 4, rows[i][2]);
    }
    list.SubclassHeader(TRUE);
    return TRUE;
  }
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT*) override {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
    if (nm->hdr.code == LVN_COLUMNCLICK) columnClicks.push_back(nm->iSubItem);
    return TRUE;
  }
};

std::vector<std::string> Column(const CListCtrl& list, int column) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.GetItemCount(); ++i) texts.push_back(list.GetItemText(i, column));
  return texts;
}

// A click of a button on a heading, as the header tells the list.
void ClickHeading(CSizedListCtrl& list, int column, int button) {
  NMHEADER nm;
  nm.hdr.hwndFrom = list.GetSafeHwnd();
  nm.hdr.code = button == 1 ? HDN_ITEMCLICKA : HDN_ITEMCLICKW;
  nm.iItem = column;
  nm.iButton = button;
  list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
}

TEST(SizedListCtrlTest, HeadingClicksSortByTheColumnsTexts) {
  struct Step {
    int column;
    int button;
    std::vector<std::string> exchanges;  // column 1 afterwards
    int arrowColumn;
    BOOL ascending;
  };
  const std::vector<Step> steps = {
      {1, 0, {"HK", "otc", "TSE"}, 1, TRUE},   // first click: ascending, letters without regard to case
      {1, 0, {"TSE", "otc", "HK"}, 1, FALSE},  // again: descending
      {2, 0, {"otc", "HK", "TSE"}, 2, TRUE},   // another column: ascending
      {4, 1, {"HK", "TSE", "otc"}, 4, TRUE},   // right button: the header's direction (ascending)
      {4, 0, {"otc", "TSE", "HK"}, 4, FALSE},
      {1, 1, {"TSE", "otc", "HK"}, 1, FALSE},  // right button keeps the shown descending direction
      {2, 2, {"TSE", "otc", "HK"}, 1, FALSE},  // the middle button is left to the list: nothing sorts
  };
  AuthDlg dlg;
  SetModalResponder([&](const ModalRequest& request) {
    auto* list = static_cast<CDialog*>(request.dialog)->GetDlgItemAs<CSizedListCtrl>(kIdList);
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return IDCANCEL;
    EXPECT_EQ(list->GetSortArrowColumn(), -1) << "no sort before the first click";
    for (const Step& step : steps) {
      ClickHeading(*list, step.column, step.button);
      EXPECT_EQ(Column(*list, 1), step.exchanges) << step.column << "/" << step.button;
      EXPECT_EQ(list->GetSortArrowColumn(), step.arrowColumn) << step.column << "/" << step.button;
      EXPECT_EQ(list->IsSortArrowAscending(), step.ascending) << step.column << "/" << step.button;
    }
    // Rows move whole: each exchange keeps its remark.
    EXPECT_EQ(Column(*list, 4), (std::vector<std::string>{"b", "C", "a"}));
    // A left click through the header's own path sorts as well.
    list->ClickHeaderAsUser(2);
    EXPECT_EQ(Column(*list, 1), (std::vector<std::string>{"otc", "HK", "TSE"}));
    return IDOK;
  });
  dlg.DoModal();
  SetModalResponder(nullptr);
  EXPECT_EQ(dlg.columnClicks, (std::vector<int>{2})) << "only the unhandled middle click reached the dialog";
}

TEST(SizedListCtrlTest, TheFlatHeaderFitsTheColumnsToTheirTexts) {
  AuthDlg dlg;
  SetModalResponder([&](const ModalRequest& request) {
    auto* list = static_cast<CDialog*>(request.dialog)->GetDlgItemAs<CSizedListCtrl>(kIdList);
    // The dates are the longest texts: their column is wider than the remarks'.
    EXPECT_GT(list->GetColumnWidth(2), list->GetColumnWidth(4));
    const int before = list->GetColumnWidth(4);
    list->SetItemText(0, 4, "a remark longer than every date of the list");
    list->AutoSizeColumn(4);
    EXPECT_GT(list->GetColumnWidth(4), before);
    EXPECT_GT(list->GetColumnWidth(4), list->GetColumnWidth(2));
    return IDOK;
  });
  dlg.DoModal();
  SetModalResponder(nullptr);
}

}  // namespace
