// The task panel: groups of link items, a click on an item tells the owner and marks it selected in its group,
// a click on a caption folds the group, and the panel paints what it holds.

#include "platform/ui/TaskPanel.h"

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kIdTaskPanel = 6662;
// Ids as the schedule window gives them: a group per exchange, an item per symbol type of it.
constexpr UINT kGroupTaiwan = 1 * 40 + 10060;
constexpr UINT kGroupHongKong = 7 * 40 + 10060;

class PanelDlg : public CDialog {
 public:
  PanelDlg() : CDialog(379) {}
  CTaskPanel panel;
  std::vector<std::pair<WPARAM, UINT>> heard;  // (code, item id)

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Panel").Size(300, 320);
    tpl.Button(IDOK, "Close", CRect(210, 285, 290, 310));
  }
  BOOL OnInitDialog() override {
    panel.Create(WS_CLIPCHILDREN, CRect(9, 9, 200, 280), this, kIdTaskPanel);
    CTaskPanelGroup* taiwan = panel.AddGroup(kGroupTaiwan);
    taiwan->SetCaption("Taiwan");
    for (UINT type : {1u, 2u, 3u}) taiwan->AddLinkItem(kGroupTaiwan + type)->SetCaption("Type " + std::to_string(type));
    taiwan->GetItem(0)->SetItemSelected(TRUE);
    taiwan->SetExpanded(TRUE);
    CTaskPanelGroup* hongKong = panel.AddGroup(kGroupHongKong);
    hongKong->SetCaption("Hong Kong");
    hongKong->AddLinkItem(kGroupHongKong + 1)->SetCaption("Stocks");
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == XTPWM_TASKPANEL_NOTIFY) {
      heard.emplace_back(wParam, reinterpret_cast<CTaskPanelItem*>(lParam)->GetID());
      return 1;
    }
    return CDialog::WindowProc(message, wParam, lParam);
  }
};

// Presses and releases a mouse button at the middle of the item, through the panel's window procedure.
void ClickItem(CTaskPanel& panel, const CTaskPanelItem* item, bool right = false) {
  CRect rect;
  ASSERT_TRUE(panel.GetItemRect(item, &rect));
  const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
  panel.SendMessage(right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, at);
  panel.SendMessage(right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, at);
}

TEST(TaskPanelTest, ClicksSelectItemsTellTheOwnerAndFoldGroups) {
  PanelDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<PanelDlg&>(d);
    auto* panel = d.GetDlgItemAs<CTaskPanel>(kIdTaskPanel);
    ASSERT_NE(panel, nullptr);
    CTaskPanelGroup* taiwan = panel->FindGroup(kGroupTaiwan);
    CTaskPanelGroup* hongKong = panel->FindGroup(kGroupHongKong);
    ASSERT_NE(taiwan, nullptr);
    EXPECT_EQ(panel->FindItem(kGroupTaiwan + 2), taiwan->GetItem(1));
    EXPECT_EQ(panel->FindItem(kGroupTaiwan), taiwan);

    // A click on the third type: the owner hears it, and it becomes the group's selected item.
    ClickItem(*panel, taiwan->GetItem(2));
    EXPECT_EQ(host.heard, (std::vector<std::pair<WPARAM, UINT>>{{XTP_TPN_CLICK, kGroupTaiwan + 3}}));
    EXPECT_EQ(taiwan->GetSelectedItem(), taiwan->GetItem(2));
    EXPECT_FALSE(taiwan->GetItem(0)->IsItemSelected());
    EXPECT_EQ(panel->GetFocusedItem(), taiwan->GetItem(2));

    // The Hong Kong group is shut: its item cannot be hit until its caption is clicked.
    CRect rect;
    EXPECT_FALSE(panel->GetItemRect(hongKong->GetItem(0), &rect));
    host.heard.clear();
    ClickItem(*panel, hongKong);
    EXPECT_TRUE(hongKong->IsExpanded());
    ASSERT_TRUE(panel->GetItemRect(hongKong->GetItem(0), &rect));
    EXPECT_EQ(panel->HitTest(rect.CenterPoint()), hongKong->GetItem(0));
    // Folding Taiwan moves Hong Kong up to just below Taiwan's caption.
    CRect taiwanCaption, hongKongCaption;
    ClickItem(*panel, taiwan);
    EXPECT_FALSE(taiwan->IsExpanded());
    panel->GetItemRect(taiwan, &taiwanCaption);
    panel->GetItemRect(hongKong, &hongKongCaption);
    EXPECT_LT(hongKongCaption.top - taiwanCaption.bottom, rect.Height()) << "no rows between the two captions";
    EXPECT_FALSE(panel->GetItemRect(taiwan->GetItem(0), &rect));
    EXPECT_EQ(host.heard, (std::vector<std::pair<WPARAM, UINT>>{{XTP_TPN_GROUPEXPANDED, kGroupHongKong},
                                                                 {XTP_TPN_GROUPEXPANDED, kGroupTaiwan}}));
    // A group that may not fold stays open; a right click tells the owner.
    host.heard.clear();
    hongKong->SetExpandable(FALSE);
    ClickItem(*panel, hongKong);
    EXPECT_TRUE(hongKong->IsExpanded());
    ClickItem(*panel, hongKong->GetItem(0), true);
    EXPECT_EQ(host.heard, (std::vector<std::pair<WPARAM, UINT>>{{XTP_TPN_RCLICK, kGroupHongKong + 1}}));
    // A press on one item and a release over another is no click.
    host.heard.clear();
    taiwan->SetExpanded(TRUE);
    CRect first, second;
    panel->GetItemRect(taiwan->GetItem(0), &first);
    panel->GetItemRect(taiwan->GetItem(1), &second);
    panel->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.CenterPoint().x, first.CenterPoint().y));
    panel->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(second.CenterPoint().x, second.CenterPoint().y));
    EXPECT_TRUE(host.heard.empty());
  });
}

TEST(TaskPanelTest, ThePanelPaintsCaptionsOverItsItemsAndMarksTheSelectedOne) {
  PanelDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto* panel = d.GetDlgItemAs<CTaskPanel>(kIdTaskPanel);
    CDC dc;
    CBitmap picture;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&dc, 191, 271));
    dc.SelectObject(&picture);
    panel->DrawPanel(dc, CRect(0, 0, 191, 271));
    CTaskPanelGroup* taiwan = panel->FindGroup(kGroupTaiwan);
    CRect caption, selected, plain;
    panel->GetItemRect(taiwan, &caption);
    panel->GetItemRect(taiwan->GetItem(0), &selected);
    panel->GetItemRect(taiwan->GetItem(1), &plain);
    // Sample the right ends, where no text lies.
    EXPECT_EQ(dc.GetPixel(caption.right - 2, caption.top + 1), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(dc.GetPixel(selected.right - 2, selected.top + 1), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(dc.GetPixel(plain.right - 2, plain.top + 1), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(dc.GetPixel(2, 2), GetSysColor(COLOR_WINDOW));
    // The caption's text is drawn: some pixel of its left part differs from the bar.
    bool inked = false;
    for (int x = caption.left + 8; x < caption.left + 40 && !inked; ++x)
      for (int y = caption.top; y < caption.bottom && !inked; ++y)
        inked = dc.GetPixel(x, y) != GetSysColor(COLOR_BTNFACE);
    EXPECT_TRUE(inked);
  });
}

}  // namespace

TEST(TaskPanelTest, TheMarginsPlaceTheGroupsAndTheRoomBetweenThem) {
  PanelDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto* panel = d.GetDlgItemAs<CTaskPanel>(kIdTaskPanel);
    ASSERT_NE(panel, nullptr);
    CTaskPanelGroup* taiwan = panel->FindGroup(kGroupTaiwan);
    CTaskPanelGroup* hongKong = panel->FindGroup(kGroupHongKong);
    CRect client;
    panel->GetClientRect(&client);
    const auto placed = [&](const CTaskPanelItem* item) {
      CRect rect;
      EXPECT_TRUE(panel->GetItemRect(item, &rect));
      return rect;
    };
    const CRect lastItem = placed(taiwan->GetItem(2));
    const int spacingBefore = placed(hongKong).top - lastItem.bottom;

    panel->SetMargins(2, 3, 4, 2, 10);
    const CRect caption = placed(taiwan);
    EXPECT_EQ(caption.left, 2);
    EXPECT_EQ(caption.top, 3);
    EXPECT_EQ(caption.right, client.right - 4);
    EXPECT_EQ(placed(hongKong).top - placed(taiwan->GetItem(2)).bottom, 10);
    EXPECT_NE(spacingBefore, 10) << "the room between groups came from the margins set";
    EXPECT_EQ(panel->GetGroupSpacing(), 10);
    d.EndDialog(IDOK);
  });
}
