// A tab control holding dialog pages: the current tab's page fills the display area, the user's choice asks
// the parent first, and the pages are modeless child dialogs with their own controls.

#include "platform/ui/TabCtrl.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "platform/ui/WindowPlacement.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kIdTabs = 6639;
constexpr int kIdCheckAll = 6674;

class PageDlg : public CDialog {
 public:
  explicit PageDlg(std::string name) : CDialog(382), name_(std::move(name)) {}
  int inits = 0;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption(name_).Size(200, 120).Style(WS_CHILD);
    tpl.Static(1000, name_, CRect(5, 5, 150, 25));
    tpl.Button(kIdCheckAll, "All", CRect(5, 30, 80, 55));
  }
  BOOL OnInitDialog() override {
    ++inits;
    return TRUE;
  }

 private:
  std::string name_;
};

class TabHostDlg : public CDialog {
 public:
  TabHostDlg() : CDialog(383) {}
  CTabCtrl tabs;
  PageDlg pages[3] = {PageDlg("Settings"), PageDlg("Exchanges"), PageDlg("Groups")};
  std::vector<UINT> heard;
  bool keepTab = false;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Refresh").Size(320, 240);
    tpl.Button(IDOK, "Close", CRect(230, 205, 310, 230));
  }
  BOOL OnInitDialog() override {
    tabs.Create(0, CRect(10, 10, 310, 195), this, kIdTabs);
    for (PageDlg& page : pages) {
      if (!page.Create(382, &tabs)) return FALSE;
      tabs.AddControl(page.GetWindowText(), &page);
    }
    tabs.SetCurSel(0);
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (static_cast<int>(wParam) != kIdTabs) return FALSE;
    const UINT code = reinterpret_cast<NMHDR*>(lParam)->code;
    heard.push_back(code);
    *result = code == TCN_SELCHANGING && keepTab ? TRUE : FALSE;
    return TRUE;
  }
};

std::vector<bool> PagesShown(TabHostDlg& dlg) {
  std::vector<bool> shown;
  for (PageDlg& page : dlg.pages) shown.push_back(page.IsWindowVisible() != FALSE);
  return shown;
}

TEST(TabCtrlTest, TheChosenTabsPageFillsTheDisplayAreaAndTheParentIsAskedFirst) {
  TabHostDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<TabHostDlg&>(d);
    auto* tabs = d.GetDlgItemAs<CTabCtrl>(kIdTabs);
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = VisibleTopLevel("Refresh")->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(1).toStdString(), "Exchanges");
    EXPECT_EQ(PagesShown(host), (std::vector<bool>{true, false, false}));
    for (PageDlg& page : host.pages) EXPECT_EQ(page.inits, 1);
    // The page's controls are its own, by id.
    EXPECT_EQ(host.pages[1].GetDlgItemText(1000), "Exchanges");
    EXPECT_NE(host.pages[1].GetDlgItem(kIdCheckAll), nullptr);
    EXPECT_EQ(tabs->GetPage(2), &host.pages[2]);

    // The user clicks the third tab.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    EXPECT_EQ(host.heard, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(tabs->GetCurSel(), 2);
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_EQ(PagesShown(host), (std::vector<bool>{false, false, true}));
    CRect area, page, whole;
    tabs->GetWindowRect(&whole);
    tabs->GetClientRect(&area);
    tabs->AdjustRect(FALSE, &area);
    ClientToScreen(tabs->GetSafeHwnd(), &area);
    host.pages[2].GetWindowRect(&page);
    EXPECT_EQ(page, area);
    EXPECT_GE(page.top - whole.top, bar->height()) << "the page lies below the tabs";

    // A parent that keeps the current tab: nothing changes.
    host.heard.clear();
    host.keepTab = true;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    EXPECT_EQ(host.heard, (std::vector<UINT>{TCN_SELCHANGING}));
    EXPECT_EQ(tabs->GetCurSel(), 2);
    EXPECT_EQ(bar->currentIndex(), 2);
    EXPECT_EQ(PagesShown(host), (std::vector<bool>{false, false, true}));

    // A choice from code tells nobody and shows the page.
    host.heard.clear();
    EXPECT_EQ(tabs->SetCurSel(1), 2);
    EXPECT_TRUE(host.heard.empty());
    EXPECT_EQ(PagesShown(host), (std::vector<bool>{false, true, false}));

    // The pages follow the control's size.
    tabs->MoveWindow(CRect(10, 10, 260, 150));
    tabs->GetClientRect(&area);
    tabs->AdjustRect(FALSE, &area);
    host.pages[1].GetClientRect(&page);
    EXPECT_EQ(page.Size(), area.Size());
  });
  for (PageDlg& page : dlg.pages) EXPECT_EQ(page.GetSafeHwnd(), nullptr) << "the pages went with the dialog";
}

TEST(TabCtrlTest, ModelessDialogsHideOnEndAndShowAgain) {
  SetModalResponderRequired(true);
  CWnd owner;
  ASSERT_TRUE(owner.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  PageDlg viewer("Viewer");
  // A caption window of its own this time.
  class ViewerDlg : public CDialog {
   public:
    ViewerDlg() : CDialog(239) {}

   protected:
    void BuildTemplate(CDialogTemplate& tpl) override {
      tpl.Caption("Log").Size(200, 100).Style(WS_POPUP | WS_CAPTION | WS_VISIBLE);
      tpl.Button(IDOK, "OK", CRect(10, 10, 80, 35));
    }
  } log;
  ASSERT_TRUE(log.Create(239, &owner));
  EXPECT_TRUE(log.IsWindowVisible());
  EXPECT_FALSE(log.IsModalRunning());
  log.GetDlgItemAs<CButton>(IDOK)->Click();
  EXPECT_NE(log.GetSafeHwnd(), nullptr) << "the window stays";
  EXPECT_FALSE(log.IsWindowVisible());
  EXPECT_EQ(log.GetEndResult(), IDOK);
  log.ShowWindow(SW_SHOW);
  EXPECT_TRUE(log.IsWindowVisible());
  EXPECT_FALSE(log.Create(239, &owner)) << "one window at a time";
  // A page needs a parent to live in.
  EXPECT_FALSE(viewer.Create(382, nullptr));
  log.DestroyWindow();
  EXPECT_EQ(log.GetDlgItem(IDOK), nullptr);
  owner.DestroyWindow();
}

TEST(TabCtrlTest, DialogUnitsFollowTheDialogsFont) {
  TabHostDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    QWidget* window = VisibleTopLevel("Refresh");
    const QFontMetrics metrics(window->font());
    const int baseX = (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    CRect rect(0, 0, 7, 8);
    d.MapDialogRect(&rect);
    EXPECT_EQ(rect.right, (7 * baseX + 2) / 4);
    EXPECT_EQ(rect.bottom, metrics.height());
    // The tab control made in code is found by its id like a template control.
    EXPECT_EQ(d.GetDlgItem(kIdTabs), &static_cast<TabHostDlg&>(d).tabs);
  });
}

}  // namespace
