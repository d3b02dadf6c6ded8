// A tab control holding dialog pages: the current tab's page fills the display area, the user's choice asks
// the parent first, and the pages are modeless child dialogs with their own controls.

#include "platform/ui/TabCtrl.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTabBar>
#include <unistd.h>

#include <string>
#include <QTest>

#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WndInternal.h"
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

// A strip of two 32-pixel images, red and blue, on the grey mask colour a 4-pixel frame of each cell keeps.
std::string WriteTabStrip(const std::string& folder) {
  QImage strip(64, 16, QImage::Format_RGB32);
  strip.fill(QColor(192, 192, 192));
  for (int y = 4; y < 12; ++y)
    for (int x = 4; x < 28; ++x) {
      strip.setPixelColor(x, y, QColor(255, 0, 0));
      strip.setPixelColor(32 + x, y, QColor(0, 0, 255));
    }
  const std::string path = folder + "/tab-strip.bmp";
  EXPECT_TRUE(strip.save(QString::fromStdString(path), "BMP"));
  return path;
}

// How many pixels of the tab's rectangle in the tab row's picture have the colour.
int PixelsOfColour(QTabBar* bar, int tab, QColor colour) {
  const QImage picture = bar->grab().toImage();
  const QRect r = bar->tabRect(tab);
  int count = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (picture.pixelColor(x, y) == colour) ++count;
  return count;
}

TEST(TabCtrlTest, TabsShowTheirImagesAndTheirTextInTheFont) {
  const std::string folder = QDir::tempPath().toStdString() + "/vk-tab-images-" + std::to_string(::getpid());
  QDir().mkpath(QString::fromStdString(folder));
  CImageList images;
  ASSERT_TRUE(images.Create(WriteTabStrip(folder), 32, RGB(192, 192, 192)));
  CWnd host;
  ASSERT_TRUE(host.Create(std::string(), "tabs", WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(0, CRect(0, 0, 400, 200), &host, kIdTabs));
  // Images given before and after the list: the list draws them whenever it comes.
  tabs.InsertItem(0, "自選", 1);
  tabs.SetImageList(&images);
  tabs.InsertItem(1, "類股", 0);
  tabs.InsertItem(2, "最愛");
  auto* bar = wndlayer::WidgetOf(&tabs)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  struct ImageCase {
    int tab;
    int blue;  // pixels of the blue image (image 1) in the tab at least / exactly 0
    int red;
  };
  const ImageCase rows[] = {{0, 8 * 24, 0}, {1, 0, 8 * 24}, {2, 0, 0}};
  for (const ImageCase& row : rows) {
    SCOPED_TRACE(row.tab);
    EXPECT_EQ(PixelsOfColour(bar, row.tab, QColor(0, 0, 255)) >= row.blue, true);
    if (row.blue == 0) { EXPECT_EQ(PixelsOfColour(bar, row.tab, QColor(0, 0, 255)), 0); }
    EXPECT_EQ(PixelsOfColour(bar, row.tab, QColor(255, 0, 0)) >= row.red, true);
    if (row.red == 0) { EXPECT_EQ(PixelsOfColour(bar, row.tab, QColor(255, 0, 0)), 0); }
    // The mask's grey around the picture (320 pixels a cell) is left out; the style may draw a few of its own.
    EXPECT_LT(PixelsOfColour(bar, row.tab, QColor(192, 192, 192)), 40);
  }
  EXPECT_EQ(tabs.GetItemImage(0), 1);
  EXPECT_EQ(tabs.GetItemImage(2), -1);
  // A larger font widens the tab and makes the row higher.
  const int width = bar->tabRect(2).width();
  CRect row;
  ASSERT_TRUE(tabs.GetItemRect(2, &row));
  CFont large;
  ASSERT_TRUE(large.CreatePointFont(280, std::string()));
  tabs.SetFont(&large);
  EXPECT_GT(bar->tabRect(2).width(), width);
  CRect taller;
  ASSERT_TRUE(tabs.GetItemRect(2, &taller));
  EXPECT_GT(taller.Height(), row.Height());
  tabs.DestroyWindow();
  host.DestroyWindow();
  QDir(QString::fromStdString(folder)).removeRecursively();
}

}  // namespace
