// The frame manager's notices at the screen's corner: the one service notice and the pushed messages of the
// data service, what the user's setting turns off, how they stack, their links and their closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/NoticePopupConstants.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "controls/PopupEdit.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Wait.h"
#include "services/HqSystemMsg.h"
#include "services/MgrHqConstants.h"
#include "trade/notices/ActPopupControl.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "controls/tests/WindowPicture.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"

namespace {

class FrameMgrNoticesTest : public FrameMgrFolderTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    StartFrames("notices", {CRect(0, 0, 1600, 1000)}, 1);
    ASSERT_NE(frameMgr_, nullptr);
    showPopup_ = GetUserSettings().GetShowPopup();
  }
  void TearDown() override {
    GetUserSettings().SetShowPopup(showPopup_);
    FrameMgrFolderTest::TearDown();
  }
  static HqPushedPopup Pushed(const std::string& title, const std::string& address) {
    HqPushedPopup message;
    message.text = "body of " + title;
    message.title = title;
    message.link = "PLMMSG,20270101-090000," + address;
    message.command = kHqNoticePopupCommand;
    return message;
  }
  // What a click on an item of a pop-up tells the frame manager.
  void Click(const CActPopupControl& popup, int id) {
    const ActPopupItem* item = popup.FindItem(id);
    ASSERT_NE(item, nullptr) << id;
    ::SendMessage(frameMgr_->GetSafeHwnd(), WM_POPUPCONTROL_NOTIFY, kPopupNotifyClick, reinterpret_cast<LPARAM>(item));
  }
  BOOL showPopup_ = TRUE;
};

// Turned off, the service notice shows nothing while the pushed messages still show; turned on, one notice pop-up
// at a time, in its kind's text, with the notice's text.
TEST_F(FrameMgrNoticesTest, TheSettingTurnsOffNoticesButNotPushedMessages) {
  GetUserSettings().SetShowPopup(FALSE);
  EXPECT_EQ(frameMgr_->ShowServiceNotice("hidden"), 1);
  EXPECT_EQ(frameMgr_->GetNoticePopup(), nullptr);
  EXPECT_EQ(frameMgr_->ShowPushedMessage(Pushed("shown", "")), 1);
  ASSERT_EQ(frameMgr_->GetTextPopups().size(), 1u);
  EXPECT_TRUE(frameMgr_->GetTextPopups()[0]->IsShown());

  GetUserSettings().SetShowPopup(TRUE);
  ASSERT_EQ(frameMgr_->ShowServiceNotice("first"), 1);
  ASSERT_EQ(frameMgr_->ShowServiceNotice("second"), 1);
  const CActPopupControl* notice = frameMgr_->GetNoticePopup();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->IsShown());
  std::vector<std::string> texts;
  for (const ActPopupItem& item : notice->GetItems()) texts.push_back(item.text);
  // The notice's text is in the pop-up's read-only box, in the notice's ground and the items' font.
  const CPopupEdit* box = frameMgr_->GetPopupEdit(notice);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetText(), "second") << "the open notice was replaced";
  EXPECT_TRUE(box->IsReadOnly());
  EXPECT_EQ(box->GetBackColor(), kNoticeTextBack);
  LOGFONT font;
  ASSERT_TRUE(box->GetFont(&font));
  EXPECT_EQ(font.lfHeight, -kNoticeFontHeight);
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "first"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), LoadString(IDS_NOTICE_KIND_FIRST + kNoticeKindService)), texts.end());
  EXPECT_EQ(notice->GetShowDelay(), 0u) << "a notice stays until closed";
  EXPECT_NE(notice->FindItem(ID_NOTICE_SERVICE_LINK), nullptr);
}

// A pushed message has its link only with an address; new ones stack above the older ones at the corner; a click
// on the close button closes that one alone.
TEST_F(FrameMgrNoticesTest, PushedMessagesStackAndOnlyAnAddressMakesALink) {
  ASSERT_EQ(frameMgr_->ShowPushedMessage(Pushed("plain", "")), 1);
  ASSERT_EQ(frameMgr_->ShowPushedMessage(Pushed("linked", "https://example.test/@TSID/n")), 1);
  ASSERT_EQ(frameMgr_->ShowPushedMessage(Pushed("third", "")), 1);
  const auto& popups = frameMgr_->GetTextPopups();
  ASSERT_EQ(popups.size(), 3u);
  EXPECT_EQ(popups[0]->FindItem(ID_NOTICE_MESSAGE_LINK), nullptr);
  EXPECT_TRUE(popups[0]->GetWindowText().empty());
  EXPECT_NE(popups[1]->FindItem(ID_NOTICE_MESSAGE_LINK), nullptr);
  EXPECT_EQ(popups[1]->GetWindowText(), "https://example.test/@TSID/n");
  // Bottom-right corners: the first at the work area's corner, each later one just above the one before.
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  ASSERT_FALSE(areas.empty());
  const CPoint corner(areas[0].right, areas[0].bottom);
  EXPECT_EQ(popups[0]->GetPopupPos(), corner);
  EXPECT_EQ(popups[1]->GetPopupPos(), CPoint(corner.x, corner.y - kPushedHeight));
  EXPECT_EQ(popups[2]->GetPopupPos(), CPoint(corner.x, corner.y - 2 * kPushedHeight));
  // Each shows its text in a read-only box of its own.
  for (const auto& popup : popups) {
    const CPopupEdit* box = frameMgr_->GetPopupEdit(popup.get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsWindowVisible());
    EXPECT_EQ(box->GetParent(), popup.get());
  }
  EXPECT_EQ(frameMgr_->GetPopupEdit(popups[2].get())->GetText(), "body of third");
  const CActPopupControl* middle = popups[1].get();
  Click(*middle, ID_NOTICE_CLOSE);
  ASSERT_TRUE(PumpMessagesUntil([&] { return frameMgr_->GetTextPopups().size() == 2; }, 10000));
  for (const auto& popup : frameMgr_->GetTextPopups()) EXPECT_NE(popup.get(), middle);
  EXPECT_EQ(frameMgr_->GetPopupEdit(middle), nullptr) << "the box went with its pop-up";
}

// A picture for a person: the notice pop-up and a stack of three pushed messages, each drawn in its colours (the
// notice's text box, the pushed message's frame and inner panel).
TEST_F(FrameMgrNoticesTest, PicturesOfANoticeBesideAStackOfPushedMessages) {
  ASSERT_EQ(frameMgr_->ShowServiceNotice("系統將於今晚 22:00 進行維護，屆時暫停服務。"), 1);
  for (const char* title : {"第一則", "第二則", "第三則"}) frameMgr_->ShowPushedMessage(Pushed(title, "https://example.test/m"));
  CActPopupControl* notice = const_cast<CActPopupControl*>(frameMgr_->GetNoticePopup());
  ASSERT_NE(notice, nullptr);
  WindowPicture noticePicture(notice);
  ASSERT_TRUE(noticePicture.ok);
  EXPECT_EQ(noticePicture.At(kNoticeTextRect.right - 3, kNoticeTextRect.bottom - 3), kNoticeTextBack);
  EXPECT_TRUE(RenderToPng(notice, (PictureFolder() / "notice-popup.png").string()));
  int n = 0;
  for (const auto& popup : frameMgr_->GetTextPopups()) {
    WindowPicture picture(popup.get());
    ASSERT_TRUE(picture.ok);
    EXPECT_EQ(picture.At(2, kPushedHeight - 2), kPushedBack);
    EXPECT_EQ(picture.At(kPushedInnerRect.right - 3, kPushedInnerRect.bottom - 3), kPushedInnerBack);
    EXPECT_TRUE(RenderToPng(popup.get(), (PictureFolder() / ("pushed-message-" + std::to_string(++n) + ".png")).string()));
  }
  EXPECT_EQ(n, 3);
}

}  // namespace
