// A property sheet as Windows lays it out and runs it: OK, Cancel, Apply and Help under the tab control at
// its right edge, a page's window made on its first selection, OK applying only the made pages in order, the
// data exchange's range check with its message, Alt with a mnemonic pressing a button of no size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Accelerator.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

constexpr int kLayoutSpinId = 1123;
constexpr int kLayoutSelectorId = 1115;

class LayoutPage : public CPropertyPage {
 public:
  LayoutPage(std::string caption, std::vector<std::string>* log) : CPropertyPage(0), m_caption(std::move(caption)), m_log(log) {}

  BOOL OnInitDialog() override {
    CPropertyPage::OnInitDialog();
    m_log->push_back(m_caption + " made");
    m_spin.Create(WS_CHILD | WS_VISIBLE, CRect(8, 8, 100, 30), this, kLayoutSpinId);
    m_spin.SetRange(3, 180);
    UpdateData(FALSE);
    return TRUE;
  }
  BOOL OnApply() override {
    m_log->push_back(m_caption + " apply");
    return apply;
  }

  int value = 10;
  BOOL apply = TRUE;
  CKVSpinBox m_spin;

 protected:
  void BuildPage(CDialogTemplate& tpl) override { tpl.Caption(m_caption).Size(260, 140); }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kLayoutSpinId, value);
    DDV_MinMaxInt(dx, value, 3, 180);
  }

 private:
  std::string m_caption;
  std::vector<std::string>* m_log;
};

// A sheet with a page selector of no size, as the mode sheets have.
class SelectorSheet : public CPropertySheet {
 public:
  SelectorSheet() : CPropertySheet("Sheet") {}

 protected:
  BOOL OnInitDialog() override {
    CPropertySheet::OnInitDialog();
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Button;
    item.id = kLayoutSelectorId + 1;
    item.text = "(&T)";
    m_selector.CreateFromTemplate(item, this);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kLayoutSelectorId + 1) {
      SetActivePage(1);
      return TRUE;
    }
    return CPropertySheet::OnCommand(wParam, lParam);
  }

 private:
  CButton m_selector;
};

CRect ChildRect(CWnd& parent, int id) {
  CRect rect;
  CWnd* child = dynamic_cast<CDialog&>(parent).GetDlgItem(id);
  if (child == nullptr) return rect;
  child->GetWindowRect(&rect);
  ScreenToClient(parent.GetSafeHwnd(), &rect);
  return rect;
}

TEST(PropertySheetLayoutTest, ButtonsLineUpUnderTheTabsAndPagesAreMadeWhenFirstSelected) {
  EnsureApplicationInstance();
  std::vector<std::string> log;
  LayoutPage first("First", &log);
  LayoutPage second("Second", &log);
  SelectorSheet sheet;
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  ResponderScope answer([&](const ModalRequest& request) {
    if (request.dialog != &sheet) return IDOK;
    CRect tab;
    sheet.GetTabControl().GetWindowRect(&tab);
    ScreenToClient(sheet.GetSafeHwnd(), &tab);
    EXPECT_EQ(tab.left, kSheetMargin);
    EXPECT_EQ(tab.top, kSheetMargin);
    // OK, Cancel, Apply, Help from the left, Help's right edge on the tab control's, a gap between each.
    int right = tab.right;
    for (int id : {ID_SHEET_HELP, ID_APPLY_NOW, IDCANCEL, IDOK}) {
      SCOPED_TRACE(id);
      const CRect button = ChildRect(sheet, id);
      EXPECT_EQ(button.right, right);
      EXPECT_EQ(button.Width(), kSheetButtonWidth);
      EXPECT_EQ(button.Height(), kSheetButtonHeight);
      EXPECT_EQ(button.top, tab.bottom + kSheetMargin);
      right = button.left - kSheetButtonGap;
    }
    // The page lies in the tab control's display area.
    const CRect area = sheet.GetPageRect();
    EXPECT_TRUE(tab.PtInRect(area.TopLeft()));
    EXPECT_GE(area.Width(), 260);
    EXPECT_EQ(log, (std::vector<std::string>{"First made"}));
    EXPECT_EQ(second.GetSafeHwnd(), nullptr) << "a page never selected has no window";

    // OK with only the first page made: only it applies.
    first.apply = FALSE;
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(sheet.IsModalRunning()) << "a refusing page keeps the sheet open";
    EXPECT_EQ(log.back(), "First apply");
    first.apply = TRUE;

    // Alt with the selector's letter reaches the selector of no size, from inside a page.
    log.clear();
    EXPECT_TRUE(SendKeyToWindow(first.m_spin.GetEdit(), 'T', FALT));
    EXPECT_EQ(sheet.GetActivePage(), &second);
    EXPECT_EQ(log, (std::vector<std::string>{"Second made"}));
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_FALSE(first.IsWindowVisible());
    EXPECT_EQ(second.GetParent(), &sheet) << "pages are the sheet's children";

    // Both pages made: OK applies them in page order after the current one let go.
    log.clear();
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"First apply", "Second apply"}));
    EXPECT_FALSE(sheet.IsModalRunning());
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(first.GetSafeHwnd(), nullptr);
}

TEST(PropertySheetLayoutTest, TheDataExchangeRefusesANumberOutsideItsRangeWithItsMessage) {
  EnsureApplicationInstance();
  std::vector<std::string> log;
  LayoutPage page("Only", &log);
  LayoutPage other("Other", &log);
  CPropertySheet sheet("Sheet");
  sheet.AddPage(&page);
  sheet.AddPage(&other);
  std::vector<std::string> messages;
  ResponderScope answer([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      messages.push_back(request.text);
      return IDOK;
    }
    EXPECT_EQ(page.m_spin.GetPos(), 10) << "UpdateData(FALSE) filled the control";
    struct Row {
      const char* typed;
      bool accepted;
      int value;
    };
    const Row rows[] = {{"2", false, 2}, {"181", false, 181}, {"abc", false, 181}, {"3", true, 3}, {"180", true, 180}};
    for (const Row& row : rows) {
      SCOPED_TRACE(row.typed);
      messages.clear();
      page.m_spin.TypeAsUser(row.typed);
      EXPECT_EQ(sheet.SetActivePage(1), row.accepted ? TRUE : FALSE) << "leaving runs the exchange";
      EXPECT_EQ(page.value, row.value);
      if (!row.accepted) {
        EXPECT_EQ(messages.size(), 1u);
        if (std::string(row.typed) != "abc" && !messages.empty()) { EXPECT_EQ(messages[0], RangeMessageText(3, 180)); }
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
      } else {
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        sheet.SetActivePage(0);
      }
    }
    return IDCANCEL;
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(RangeMessageText(1, 100), "請輸入 1 到 100 之間的整數。");
}

// A derived sheet's page members die before the sheet's own part: the sheet must not reach them afterwards.
TEST(PropertySheetLayoutTest, APageThatGoesBeforeItsSheetLeavesIt) {
  std::vector<std::string> log;
  CPropertySheet sheet("Sheet");
  LayoutPage kept("Kept", &log);
  {
    LayoutPage gone("Gone", &log);
    sheet.AddPage(&gone);
    sheet.AddPage(&kept);
    ASSERT_EQ(sheet.GetPageCount(), 2);
  }
  ASSERT_EQ(sheet.GetPageCount(), 1);
  EXPECT_EQ(sheet.GetPage(0), &kept);
}

}  // namespace
