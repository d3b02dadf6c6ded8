// The mini trade window's panels and frame: the panel menu's two commands (the last shown panel is never
// hidden: the message says so), the menu's checks, and the borders it may be sized by: never in height, in
// width only while the quote panel shows; minimising hides it; the caption's pin and the system menu's item
// flip its stay-on-top switch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "testsupport/TempFolder.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeDlg.h"

namespace mini_trade_dlg_test {

constexpr UINT kCmdTradePanel = 25536;
constexpr UINT kCmdQuotePanel = 25537;

class MiniTradeDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window's quote tab keeps its settings file in the user's data folder: one of the test's own.
    previousData_ = GetDataFolder();
    SetDataFolder(folder_.Path());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetModalResponder([this](const ModalRequest& request) {
      boxes_.push_back(request.text);
      return IDOK;
    });
    window_ = std::make_unique<CMiniTradeDlg>();
    ASSERT_TRUE(window_->Create(IDD_MINITRADE_DLG, nullptr));
    window_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    if (window_ != nullptr && window_->GetSafeHwnd() != nullptr) window_->DestroyWindow();
    window_.reset();
    SetModalResponder(nullptr);
    kvRCFileFini();
    SetDataFolder(previousData_);
  }
  // What the window answers for a point at that place of its frame (window coordinates).
  UINT HitAt(CPoint point) {
    ClientToScreen(window_->GetSafeHwnd(), &point);
    return static_cast<UINT>(window_->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)));
  }
  static bool Checked(const CMenu& menu, UINT id) { return (menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0; }

  TempFolder folder_{"minitradedlg"};
  std::string previousData_;
  std::unique_ptr<CMiniTradeDlg> window_;
  std::vector<std::string> boxes_;
};

TEST_F(MiniTradeDlgTest, TheLastShownPanelStaysAndTheMenuChecksTheShownOnes) {
  EXPECT_TRUE(window_->IsTradePanelShown());
  EXPECT_FALSE(window_->IsQuotePanelShown());
  window_->SendMessage(WM_COMMAND, kCmdTradePanel, 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], LoadString(63006));
  EXPECT_TRUE(window_->IsTradePanelShown()) << "the only shown panel stays";
  CRect narrow;
  window_->GetWindowRect(&narrow);

  window_->SendMessage(WM_COMMAND, kCmdQuotePanel, 0);
  EXPECT_TRUE(window_->IsQuotePanelShown());
  EXPECT_TRUE(window_->GetQuoteTab().IsWindowVisible());
  CRect wide;
  window_->GetWindowRect(&wide);
  EXPECT_GT(wide.Width(), narrow.Width()) << "the quote panel widens the window";
  EXPECT_GT(wide.Height(), narrow.Height()) << "the quote pages need more height than the order panes";
  std::unique_ptr<CMenu> menu = window_->BuildPanelMenu();
  EXPECT_TRUE(Checked(*menu, kCmdTradePanel));
  EXPECT_TRUE(Checked(*menu, kCmdQuotePanel));

  window_->SendMessage(WM_COMMAND, kCmdTradePanel, 0);
  EXPECT_FALSE(window_->IsTradePanelShown());
  EXPECT_FALSE(window_->GetTradeTab().IsWindowVisible());
  window_->SendMessage(WM_COMMAND, kCmdQuotePanel, 0);
  EXPECT_EQ(boxes_.size(), 2u) << "now the quote panel is the last one";
  EXPECT_TRUE(window_->IsQuotePanelShown());
  menu = window_->BuildPanelMenu();
  EXPECT_FALSE(Checked(*menu, kCmdTradePanel));
}

TEST_F(MiniTradeDlgTest, NeverSizedInHeightInWidthOnlyWithTheQuotePanelAndMinimisingHides) {
  CRect client;
  window_->GetClientRect(&client);
  const int middleX = client.Width() / 2;
  const int middleY = client.Height() / 2;
  struct Place {
    CPoint point;
    UINT withoutQuote;
    UINT withQuote;
  };
  const Place places[] = {
      {CPoint(middleX, client.bottom - 1), HTNOWHERE, HTNOWHERE},
      {CPoint(client.right - 1, client.bottom - 1), HTNOWHERE, HTNOWHERE},
      {CPoint(0, middleY), HTNOWHERE, HTLEFT},
      {CPoint(client.right - 1, middleY), HTNOWHERE, HTRIGHT},
  };
  for (const Place& place : places) EXPECT_EQ(HitAt(place.point), place.withoutQuote) << place.point.x << "," << place.point.y;
  window_->SendMessage(WM_COMMAND, kCmdQuotePanel, 0);
  window_->GetClientRect(&client);
  const Place shown[] = {
      {CPoint(client.Width() / 2, client.bottom - 1), HTNOWHERE, HTNOWHERE},
      {CPoint(0, middleY), HTNOWHERE, HTLEFT},
      {CPoint(client.right - 1, middleY), HTNOWHERE, HTRIGHT},
  };
  for (const Place& place : shown) EXPECT_EQ(HitAt(place.point), place.withQuote) << place.point.x << "," << place.point.y;

  window_->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_FALSE(window_->IsWindowVisible());
  EXPECT_FALSE(window_->IsIconic());
}

TEST_F(MiniTradeDlgTest, ThePinAndTheSystemMenuItemFlipStayingOnTop) {
  const auto onTop = [this] { return IsWindowTopMost(window_->GetSafeHwnd()) != FALSE; };
  const auto menuChecked = [this] { return Checked(*window_->GetSystemMenu(FALSE), kCaptionPinCommand); };
  ASSERT_TRUE(window_->IsTopmost());
  EXPECT_TRUE(onTop());
  EXPECT_TRUE(menuChecked());

  CPoint pin = window_->GetPinRect().CenterPoint();
  ClientToScreen(window_->GetSafeHwnd(), &pin);
  window_->SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pin.x, pin.y));
  EXPECT_FALSE(window_->IsTopmost()) << "a click on the pin";
  EXPECT_FALSE(onTop());
  EXPECT_FALSE(menuChecked());
  EXPECT_TRUE(window_->IsWindowVisible()) << "the pin is not the menu button";

  window_->SendMessage(WM_SYSCOMMAND, kCaptionPinCommand, 0);
  EXPECT_TRUE(window_->IsTopmost()) << "the system menu's item";
  EXPECT_TRUE(onTop());
  EXPECT_TRUE(menuChecked());
}

}  // namespace mini_trade_dlg_test
