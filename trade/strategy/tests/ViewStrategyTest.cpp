// The strategy page offscreen: one card per strategy template of its layout (an entry naming no template makes
// none), buttons only on type 0 cards, cards laid out in rows, and a card's first button building its strategy.
#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/PictureFolder.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/strategy/StrategySettingPage.h"
#include "trade/strategy/ViewStrategy.h"
#include "trade/strategy/WizardRules.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"

namespace strategy_rule_test {

const char* const kStrategyViewLayout = R"(<Holder><View-0 Class='CViewStrategy' Description='選擇權策略'>
  <Strategy Name='買進買權' Description='預期短期大漲' IconIndex='0' ClassRule='CRule00' />
  <Strategy Name='買權多頭價差' Description='預期緩漲，這段說明寫得很長很長，長到卡片放不下而以省略號結束' IconIndex='2' ClassRule='CRule02' />
  <Strategy Name='不是範本' Description='' ClassRule='CKvtView' />
  <Strategy Name='沒有類別' Description='' ClassRule='CRuleNone' />
  <Strategy Name='多面向策略快選' Description='多面向策略快選' IconIndex='1' Type='1' ClassRule='CRule34' />
</View-0></Holder>)";

class ViewStrategyTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(VK_SOURCE_DIR "/res", "TW"));
    SetResBitmapFolder(VK_SOURCE_DIR "/res/bitmaps");
    EnsureApplicationInstance();
    RegisterStrategyViews();
    AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}}, 17000, 18000, 100);
    Price(kStrategyTarget, 17530);
    ASSERT_TRUE(view_.CreateView(nullptr, CRect(0, 0, 720, 520), 100));
    CXTPPropExchangeXMLNode holder(TRUE, "Holder");
    ASSERT_TRUE(holder.LoadFromString(kStrategyViewLayout));
    CKvtPropExchangeXMLNode node(TRUE, holder, "View-0");
    view_.DoPropExchange(&node);
  }
  void TearDown() override {
    view_.DestroyWindow();
    SetModalResponder(nullptr);
    SetResBitmapFolder(std::string());
    kvRCFileFini();
    StrategyRuleFixture::TearDown();
  }
  CViewStrategy view_;
};

TEST_F(ViewStrategyTest, EveryTemplateEntryMakesACardAndTypeZeroCardsHaveButtons) {
  ASSERT_EQ(view_.GetPaneCount(), 3) << "an entry naming no strategy template makes no card";
  EXPECT_EQ(view_.GetPane(0)->m_strName, "買進買權");
  EXPECT_EQ(view_.GetPane(0)->m_nIconIndex, 0);
  EXPECT_EQ(view_.GetPane(2)->m_nType, 1);
  EXPECT_TRUE(view_.GetPane(0)->HasButtons());
  EXPECT_TRUE(view_.GetPane(1)->HasButtons());
  EXPECT_FALSE(view_.GetPane(2)->HasButtons()) << "a type other than 0 has no buttons";
  EXPECT_EQ(view_.GetPane(1)->GetButton(0)->GetDlgCtrlID(), 742);
  EXPECT_EQ(view_.GetPane(1)->GetButton(1)->GetDlgCtrlID(), 743);
  EXPECT_TRUE(view_.GetPane(0)->GetButton(1)->IsWindowEnabled()) << "the candidates' list is offered";
  // Three cards of 232 x 243 in a row of 720 pixels: the third starts the row after none.
  EXPECT_EQ(view_.GetPane(1)->GetCardRect(), CRect(232, 0, 464, 243));
  EXPECT_EQ(view_.GetPane(2)->GetCardRect(), CRect(464, 0, 696, 243));
  view_.MoveWindow(CRect(0, 0, 480, 520));
  SpinFor(20);
  EXPECT_EQ(view_.GetPane(2)->GetCardRect(), CRect(0, 243, 232, 486)) << "two a row";
  CRect button;
  view_.GetPane(1)->GetButton(0)->GetWindowRect(&button);
  EXPECT_EQ(button.Width(), kStrategyButtonWidth);
  EXPECT_EQ(button.Height(), kStrategyButtonHeight);
  EXPECT_TRUE(RenderToPng(&view_, (PictureFolder() / "strategy-tiles.png").string()));

  // Two rows in a window of 300 pixels: the wheel scrolls them, the buttons with them, never past the last row.
  view_.MoveWindow(CRect(0, 0, 480, 300));
  SpinFor(20);
  EXPECT_EQ(view_.GetMaxScroll(), 2 * kStrategyCardHeight - 300);
  CRect before;
  view_.GetPane(0)->GetButton(0)->GetWindowRect(&before);
  view_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(view_.GetScrollY(), kStrategyCardHeight / 3);
  CRect after;
  view_.GetPane(0)->GetButton(0)->GetWindowRect(&after);
  EXPECT_EQ(after.top, before.top - kStrategyCardHeight / 3);
  for (int i = 0; i < 5; ++i) view_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
  EXPECT_EQ(view_.GetScrollY(), view_.GetMaxScroll());
  for (int i = 0; i < 9; ++i) view_.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
  EXPECT_EQ(view_.GetScrollY(), 0);
}

TEST_F(ViewStrategyTest, TheFirstButtonBuildsThePanesStrategy) {
  CRuleBase* rule = view_.GetPane(1)->GetRule();
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->m_pack.GetCount(), 0);
  view_.GetPane(1)->GetButton(0)->Click();
  SpinFor(20);
  ASSERT_EQ(rule->m_pack.GetCount(), 2);
  EXPECT_EQ(rule->m_pack.m_arrLegs[0]->m_strSymbolID, "TXO17600C.TF");
  EXPECT_EQ(rule->m_pack.m_arrLegs[1]->m_strSymbolID, "TXO17500C.TF");
  EXPECT_EQ(StockMgr()->GetPoolRefCount(kStrategyTarget), 3) << "each card's rule holds the target";
}

TEST_F(ViewStrategyTest, AWizardCardRunsItsWizardWhenClickedAndACancelledOneHandsNothingOn) {
  std::vector<std::string> shown;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CPropertySheet*>(request.dialog);
    shown.push_back(sheet != nullptr && dynamic_cast<C3VStrategySetting*>(sheet->GetActivePage()) != nullptr
                        ? "quick wizard"
                        : request.text);
    return IDCANCEL;
  });
  auto clickCard = [&](int pane) {
    const CRect card = view_.GetPane(pane)->GetCardRect();
    view_.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(card.left + 30, card.top + 30));
  };
  clickCard(0);
  EXPECT_TRUE(shown.empty()) << "a card with buttons is not a button itself";
  clickCard(2);
  EXPECT_EQ(shown, std::vector<std::string>{"quick wizard"});
  auto* rule = dynamic_cast<CRule34*>(view_.GetPane(2)->GetRule());
  ASSERT_NE(rule, nullptr);
  EXPECT_FALSE(rule->m_bFinished);
  EXPECT_EQ(rule->m_pack.GetCount(), 0) << "no proposal was made";
  // The first page's cards show the bullish strip's pictures.
  EXPECT_TRUE(GetStrategyIcon(kFirstStrategyPictures, view_.GetPane(1)->m_nIconIndex));
}

}  // namespace strategy_rule_test
