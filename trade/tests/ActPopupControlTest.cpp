// The desktop pop-up of one notice as a unit of its class: it shows borderless at its bottom-right position, a
// little see-through, draws its items, tells its owner which item was clicked, moves when dragged, closes itself
// after its show delay (none: it stays) and tells the owner it closed; the order copy it keeps lives as long as
// it does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "testsupport/PictureFolder.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/ActReportConstants.h"

namespace {

// The owner hears the pop-up's notices as the frame manager does.
class PopupOwner : public CWnd {
 public:
  struct Notice {
    WPARAM code;
    int clicked;
  };
  std::vector<Notice> notices;
  CActPopupControl* popup = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_POPUPCONTROL_NOTIFY) {
      const int id = wParam == kPopupNotifyClick && popup->OwnsItem(reinterpret_cast<const PopupItem*>(lParam))
                         ? reinterpret_cast<const PopupItem*>(lParam)->id
                         : -1;
      notices.push_back({wParam, id});
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

std::unique_ptr<CActPopupControl> MakePopup(UINT showDelay, int height) {
  auto order = std::make_unique<COrder>();
  order->orderNo = "B0001";
  auto popup = std::make_unique<CActPopupControl>(std::move(order));
  popup->SetFonts(kActPopupSmallFont, kActPopupLargeFont);
  popup->SetIconPicture(CActPopupControl::kIconClose, kActReportIconIds[kCardIconClose], kCardCloseSize);
  PopupItem frame;
  frame.rect = CRect(0, 0, kActReportPopupWidth, height);
  frame.backColor = kActPopupFrameBack;
  frame.borderColor = kActPopupBorder;
  popup->AddItem(frame);
  PopupItem line;
  line.rect = CRect(8, 70, 274, height - 5);
  line.text = "全部成交";
  line.font = PopupItem::kLarge;
  line.textColor = kActPopupBuyInk;
  popup->AddItem(line);
  PopupItem link;
  link.rect = kActPopupLinkRect;
  link.text = "查看委託";
  link.id = ID_ACTPOPUP_OPEN;
  popup->AddItem(link);
  PopupItem close;
  close.rect = kActPopupCloseRect;
  close.icon = CActPopupControl::kIconClose;
  close.id = ID_ACTPOPUP_CLOSE;
  popup->AddItem(close);
  popup->SetPopupSize(CSize(kActReportPopupWidth, height));
  popup->SetShowDelay(showDelay);
  popup->SetTransparency(kActReportPopupAlpha);
  return popup;
}

TEST(ActPopupControlTest, ShowsAtItsCornerTellsItsClicksAndClosesAfterItsDelay) {
  PopupOwner owner;
  ASSERT_TRUE(owner.CreateHidden("TestActPopupOwner"));
  const struct {
    UINT showDelay;
    int height;
    bool closes;
  } cases[] = {{200, kActReportPopupHeight, true}, {0, kActReportPopupTallHeight, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    owner.notices.clear();
    auto popup = MakePopup(c.showDelay, c.height);
    owner.popup = popup.get();
    popup->SetPopupPos(CPoint(900, 700));
    ASSERT_TRUE(popup->Show(&owner));
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(popup->GetOrder()->orderNo, "B0001");
    CRect rect;
    popup->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(900 - kActReportPopupWidth, 700 - c.height, 900, 700)) << "placed by its bottom-right corner";
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(popup->GetSafeHwnd(), nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, kActReportPopupAlpha);
    if (c.closes) { EXPECT_TRUE(RenderToPng(popup.get(), (PictureFolder() / "act-popup-control.png").string())); }

    // A click on the link names it; one beside every item with an id names the plain item under it (id 0).
    const CPoint onLink = kActPopupLinkRect.CenterPoint();
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(onLink.x, onLink.y));
    popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 120));
    ASSERT_TRUE(PumpMessagesUntil([&] { return owner.notices.size() >= 2; }, 1000));
    EXPECT_EQ(owner.notices[0].code, kPopupNotifyClick);
    EXPECT_EQ(owner.notices[0].clicked, ID_ACTPOPUP_OPEN);
    EXPECT_EQ(owner.notices[1].clicked, 0);

    if (!c.closes) {
      // Dragged by a plain place it moves with the mouse, and the drag is no click.
      popup->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 120));
      popup->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 100));
      popup->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(60, 100));
      popup->GetWindowRect(&rect);
      EXPECT_EQ(rect.TopLeft(), CPoint(900 - kActReportPopupWidth - 40, 700 - c.height - 20));
      EXPECT_EQ(popup->GetPopupPos(), CPoint(860, 680));
      PumpMessagesUntil([] { return false; }, 100);
      EXPECT_EQ(owner.notices.size(), 2u) << "no click after a drag";
    }
    PumpMessagesUntil([&] { return !popup->IsShown(); }, c.showDelay + 800);
    EXPECT_EQ(!popup->IsShown(), c.closes);
    if (c.closes) {
      ASSERT_TRUE(PumpMessagesUntil([&] { return owner.notices.size() >= 3; }, 1000));
      EXPECT_EQ(owner.notices[2].code, kPopupNotifyState) << "the owner hears it closed";
    }
    popup->Close();
    EXPECT_FALSE(popup->IsShown());
  }
  owner.DestroyWindow();
}

}  // namespace
