// The return-report list as a unit of its class: the cards the frame manager adds, the filters and counts,
// the close icon and the scrolled list, the settings menu's warnings and delete-all. The window runs
// offscreen; a card's close icon is where the list drew it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wait.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/ScopedRegistry.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportControl.h"
#include "trade/notices/WinActReportDlg.h"

namespace {

std::unique_ptr<COrder> Record(const char* orderNo, int flags, char side, int orderKind = 0) {
  auto order = std::make_unique<COrder>();
  order->orderNo = orderNo;
  order->symbolId = "2330.TW";
  order->reportFlags = flags;
  order->side = side;
  order->orderKind = orderKind;
  return order;
}

class WinActReportDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_.CreateHidden("TestActReportListOwner");
    ASSERT_TRUE(list_.Create(IDD_ACTREPORT_LIST, nullptr));
    list_.ShowWindow(SW_SHOWNOACTIVATE);
  }
  void TearDown() override {
    list_.DestroyWindow();
    owner_.DestroyWindow();
  }
  void Add(const char* orderNo, int flags, char side, int orderKind = 0) {
    list_.AddReport(Record(orderNo, flags, side, orderKind), std::string("成交 ") + orderNo, "X買進 1 張 @ 590",
                    "Y帳號 9801234", "10:15:00");
  }
  ScopedRegistry registry_{"vk-actreport-list"};
  CWnd owner_;
  CWinActReportDlg list_{&owner_};
};

TEST_F(WinActReportDlgTest, CardsTakeTheirKindIconAndColoursAndFollowTheFilter) {
  const struct {
    int flags;
    char side;
    int kind, icon;
  } cases[] = {{kActReportOrder | kActReportFill, kOrderSideBuy, kActReportCardFill, kCardIconBuyFill},
               {kActReportFill, kOrderSideSell, kActReportCardFill, kCardIconSellFill},
               {kActReportOrder, kOrderSideBuy, kActReportCardOrder, kCardIconBuyOrder},
               {kActReportOrder, kOrderSideSell, kActReportCardOrder, kCardIconSellOrder},
               {kActReportQuiet, 'N', kActReportCardOrder, kCardIconOther},
               {kActReportFailed, kOrderSideBuy, kActReportCardOrder, kCardIconFailed},
               {kActReportCancel, kOrderSideBuy, kActReportCardOther, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    Add("A1", c.flags, c.side);
    const ActReportData* card = list_.GetShownCard(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->kind, c.kind);
    EXPECT_EQ(card->icon, c.icon);
    EXPECT_EQ(card->line1, "買進 1 張 @ 590") << "without its first character";
    EXPECT_EQ(card->line2, "帳號 9801234");
  }
  // An options spread keeps the first character of its first line.
  Add("A2", kActReportOrder, kOrderSideBuy, kCardKeepsFirstCharacterKind);
  EXPECT_EQ(list_.GetShownCard(0)->line1, "X買進 1 張 @ 590");

  // Under the order filter a fill card is counted at the next tick but not listed. The chosen filter stays down.
  EXPECT_EQ(list_.IsDlgButtonChecked(IDC_ACTREPORT_ALL), BST_CHECKED);
  list_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTREPORT_ORDERS, BN_CLICKED), 0);
  EXPECT_EQ(list_.IsDlgButtonChecked(IDC_ACTREPORT_ORDERS), BST_CHECKED);
  EXPECT_EQ(list_.IsDlgButtonChecked(IDC_ACTREPORT_ALL), BST_UNCHECKED);
  const int orders = list_.GetShownCount();
  EXPECT_EQ(orders, 5);
  Add("A3", kActReportOrder | kActReportFill, kOrderSideBuy);
  EXPECT_EQ(list_.GetShownCount(), orders);
  EXPECT_EQ(list_.GetCardCount(), 9);
  EXPECT_EQ(list_.GetDlgItemText(IDC_ACTREPORT_FILLS), LoadString(IDS_ACTREPORT_FILL_CARDS) + " 2");
  list_.OnListTick();
  EXPECT_EQ(list_.GetDlgItemText(IDC_ACTREPORT_FILLS), LoadString(IDS_ACTREPORT_FILL_CARDS) + " 3");
  EXPECT_EQ(list_.GetDlgItemText(IDC_ACTREPORT_ALL), LoadString(IDS_ACTREPORT_ALL) + " 9");
  list_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTREPORT_FILLS, BN_CLICKED), 0);
  EXPECT_EQ(list_.GetShownCount(), 3);
}

TEST_F(WinActReportDlgTest, TheCloseIconRemovesACardAndAScrolledListStaysScrolled) {
  for (const char* no : {"B1", "B2", "B3", "B4", "B5"}) Add(no, kActReportOrder, kOrderSideBuy);
  list_.OnListTick();
  list_.SetTopRow(2);
  // The cards are drawn where the list shows them; the close icon's place is then known.
  ASSERT_TRUE(RenderToPng(list_.GetCardList(), (PictureFolder() / "act-report-cards.png").string()));
  const ActReportData* top = list_.GetShownCard(2);
  ASSERT_FALSE(top->closeRect.IsRectEmpty());
  const std::string removed = top->order->orderNo;
  list_.OnReportItemClick(2, top->closeRect.CenterPoint());
  EXPECT_EQ(list_.GetShownCount(), 4);
  EXPECT_EQ(list_.GetCardCount(), 5) << "marked, really deleted at the next reset";
  EXPECT_EQ(list_.GetTopRow(), 1) << "the card above the removed top card";
  for (int row = 0; row < list_.GetShownCount(); ++row) EXPECT_NE(list_.GetShownCard(row)->order->orderNo, removed);
  list_.ResetData(FALSE);
  EXPECT_EQ(list_.GetCardCount(), 4);
  // A click on the card elsewhere goes to the owner; delete-all asks first.
  std::string asked;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    asked = request.text;
    return IDOK;
  });
  list_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTREPORT_DELETE_ALL, BN_CLICKED), 0);
  SetModalResponder(previous);
  EXPECT_EQ(asked, LoadString(IDS_ACTREPORT_DELETE_ASK));
  EXPECT_EQ(list_.GetCardCount(), 0);
  EXPECT_EQ(list_.GetShownCount(), 0);
}

TEST_F(WinActReportDlgTest, TheSettingsMenuTogglesTheWarningsAndThePopups) {
  CUserSettings& s = GetUserSettings();
  const int savedAuto = s.GetLoginInfoInt(kLoginInfoActReportAuto), savedWarn = s.GetLoginInfoInt(kLoginInfoActReportWarn);
  const struct {
    const char* name;
    int autoValue, warn;
    UINT item;
    int autoAfter, warnAfter;
    bool ordersChecked;
  } cases[] = {
      {"orders off while fills are off: pop-ups off", 0x2, 0x1, IDS_ACTREPORT_MENU_ORDERS, 0x0, 0x0, true},
      {"orders off with fills on: pop-ups stay", 0x2, 0x3, IDS_ACTREPORT_MENU_ORDERS, 0x2, 0x2, true},
      {"fills on: pop-ups on", 0x8, 0x0, IDS_ACTREPORT_MENU_FILLS, 0xA, 0x2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    s.SetLoginInfoInt(kLoginInfoActReportAuto, c.autoValue);
    s.SetLoginInfoInt(kLoginInfoActReportWarn, c.warn);
    bool ordersChecked = false;
    const CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
      ordersChecked = (menu.GetMenuState(IDS_ACTREPORT_MENU_ORDERS, MF_BYCOMMAND) & MF_CHECKED) != 0;
      return c.item;
    });
    list_.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACTREPORT_SETTINGS, BN_CLICKED), 0);
    CMenu::SetTrackResponder(previous);
    EXPECT_EQ(ordersChecked, c.ordersChecked);
    EXPECT_EQ(s.GetLoginInfoInt(kLoginInfoActReportAuto), c.autoAfter);
    EXPECT_EQ(s.GetLoginInfoInt(kLoginInfoActReportWarn), c.warnAfter);
  }
  s.SetLoginInfoInt(kLoginInfoActReportAuto, savedAuto);
  s.SetLoginInfoInt(kLoginInfoActReportWarn, savedWarn);
}

// How many pixels of a window's picture inside a rectangle have exactly one colour.
int CountColour(CWnd* wnd, const CRect& area, COLORREF colour) {
  CBitmap bitmap;
  if (!RenderWindowToBitmap(wnd, &bitmap)) return -1;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) count += dc.GetPixel(x, y) == colour ? 1 : 0;
  return count;
}

// The pictures are read from the resource folder, which start-up finds in the installation; this unit test of
// the class points the folder at the source tree's pictures (or at an empty folder) instead. The font is the
// frame manager's to give before the window is made.
TEST(WinActReportDlgPictureTest, ButtonsAndCardsShowTheResourcePicturesAndTheBoldFont) {
  ScopedRegistry registry{"vk-actreport-pictures"};
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "vk-actreport-no-pictures";
  std::filesystem::create_directories(empty);
  // The buy fill icon's red disc and the close cross's grey.
  constexpr COLORREF kIconRed = RGB(0xD2, 0x32, 0x2D);
  constexpr COLORREF kCloseGrey = RGB(0x6A, 0x76, 0x84);
  constexpr COLORREF kButtonInk = RGB(0x44, 0x4C, 0x56);
  const struct {
    const char* name;
    std::string folder;
    bool pictures;
  } cases[] = {{"the source tree's pictures", std::string(VK_SOURCE_DIR) + "/res/bitmaps", true},
               {"no pictures: the cards still show", empty.string(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetResBitmapFolder(c.folder);
    CWnd owner;
    owner.CreateHidden("TestActReportPictureOwner");
    CWinActReportDlg list(&owner);
    LOGFONT lf;
    lf.lfHeight = -15;
    lf.lfFaceName = "Noto Sans CJK TC";
    CFont given;
    ASSERT_TRUE(given.CreateFontIndirect(&lf));
    list.SetBoldFont(&given);
    ASSERT_TRUE(list.Create(IDD_ACTREPORT_LIST, nullptr));
    list.ShowWindow(SW_SHOWNOACTIVATE);
    for (const int id : {IDC_ACTREPORT_ALL, IDC_ACTREPORT_ORDERS, IDC_ACTREPORT_FILLS}) {
      LOGFONT shown;
      auto* button = dynamic_cast<CDlgControl*>(list.GetDlgItem(id));
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->GetFont(&shown));
      EXPECT_EQ(shown.lfWeight, FW_BOLD) << id;
      EXPECT_EQ(shown.lfHeight, -15) << id;
      EXPECT_EQ(shown.lfFaceName, lf.lfFaceName) << id;
    }
    for (int i = 0; i < CWinActReportDlg::kIconCount; ++i) EXPECT_EQ(list.GetIcon(i) != nullptr, c.pictures) << i;
    for (const int id : {IDC_ACTREPORT_SETTINGS, IDC_ACTREPORT_DELETE_ALL}) {
      CWnd* button = list.GetDlgItem(id);
      ASSERT_NE(button, nullptr);
      CRect face;
      button->GetClientRect(&face);
      EXPECT_EQ(CountColour(button, face, kButtonInk) > 20, c.pictures) << "the button's picture, " << id;
    }
    list.AddReport(Record("P1", kActReportFill, kOrderSideBuy), "成交 2330 台積電", " 買進 1 張 @ 590",
                   " 帳號 9801234", "10:15:00");
    list.OnListTick();
    ActReportControl* cards = list.GetCardList();
    CRect area;
    cards->GetClientRect(&area);
    const int row = cards->GetRowHeight();
    EXPECT_EQ(CountColour(cards, CRect(kCardIconLeft, 0, kCardIconLeft + kCardIconSize, row), kIconRed) > 300,
              c.pictures)
        << "the buy fill's icon";
    if (c.pictures) {
      EXPECT_TRUE(RenderToPng(cards, (PictureFolder() / "act-report-card-icons.png").string()));
    }
    const ActReportData* card = list.GetShownCard(0);
    ASSERT_FALSE(card->closeRect.IsRectEmpty()) << "the close icon has its place with or without its picture";
    EXPECT_EQ(CountColour(cards, card->closeRect, kCloseGrey) > 4, c.pictures) << "the close cross";
    list.DestroyWindow();
    owner.DestroyWindow();
  }
  SetResBitmapFolder(std::string());
}

}  // namespace
