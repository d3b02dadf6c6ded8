// The news-bar settings dialog on a real offscreen window over the simulated market's news providers and
// categories: what it shows for the settings it is given, what OK refuses and what it stores, and the empty trees
// of a service without news tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SetNewsBarDlg.h"
#include "pages/tests/PageXml.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/ScopedGlobal.h"

namespace {

// Runs the news-bar settings dialog against a simulated market and checks the settings object
// behind it. The fixture starts a stock manager with its news store and makes it the program's
// current one, since the dialog's trees are filled from there. Each dialog test sets the dialog's
// mode data, lets a responder press items and buttons during DoModal, and then reads the same mode
// data back. The final test needs no window: it loads, validates, copies and saves the settings as
// XML.
constexpr UINT kNewsBarStockMgrId = 9701;

class SetNewsBarDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    HQTestReset(5);
    ASSERT_TRUE(stockMgr.Create(nullptr, kNewsBarStockMgrId));
    // The news tables come from the news store, which the program starts at the login step.
    stockMgr.StartNews();
    // The global pointer is switched last, when the manager is created and its news is started, so
    // code reading it does not meet a half-prepared one.
    stockMgrScope_.emplace(g_pStockMgr, &stockMgr);
  }
  void TearDown() override {
    // The previous global pointer is put back before the window goes, so nothing reaches a
    // destroyed manager through it. If SetUp stopped early the optional is still empty, and
    // resetting it does nothing.
    stockMgrScope_.reset();
    stockMgr.DestroyWindow();
    HQTestReset(1);
  }
  CStockMgr stockMgr;
  // Optional because the switch must wait until SetUp has prepared the manager, and must end in
  // TearDown before the manager's window is destroyed.
  std::optional<ScopedGlobal<CStockMgr*>> stockMgrScope_;  // the program's stock manager is this one while the test runs
};

// Walks the whole tree in display order, children included, and returns the first item with
// exactly this text, or null when there is none.
HTREEITEM FindNewsItem(const CNewsTree& tree, const std::string& text) {
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItemInOrder(item))
    if (tree.GetItemText(item) == text) return item;
  return nullptr;
}

// A press of the user on the item's label, by the tree's own mouse path.
void PressNewsItem(CNewsTree& tree, const std::string& text) {
  HTREEITEM item = FindNewsItem(tree, text);
  ASSERT_NE(item, nullptr) << text;
  CRect label;
  // The item is scrolled into view first, because an item outside the view has no usable
  // rectangle. A failed assertion here leaves this helper only, and the calling test goes on.
  ASSERT_TRUE(tree.EnsureVisible(item) && tree.GetItemRect(item, &label, TRUE)) << text;
  // The press lands one pixel inside the label's left edge at half its height: a label at left 20,
  // top 40 and 16 high is pressed at 21, 48.
  tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(label.left + 1, label.top + label.Height() / 2));
}

UINT CheckOf(CDialog& dlg, int id) { return dlg.GetDlgItemAs<CButton>(id)->GetCheck(); }

TEST_F(SetNewsBarDlgTest, OkRefusesAMissingChoiceAndStoresAHalfChosenParentWithItsChild) {
  struct Row {
    const char* name;
    BOOL filterProvider;
    BOOL filterCat;
    std::vector<std::string> pressProviders, pressCategories;
    UINT wantMessage;  // 0: OK closes
    BOOL wantFilterProvider, wantFilterCat;
    std::vector<std::string> wantProviders, wantCategories;
  };
  // The first two rows switch on one "all" box and leave the other side without a choice, so
  // exactly one refusal is possible. A chosen child stores its parent's code ahead of its own, as
  // in TW, TW01. The last row shows that a checked box with nothing picked is accepted and stores
  // empty lists.
  const std::vector<Row> rows = {
      {"no provider", FALSE, TRUE, {}, {}, IDS_NEWSBAR_NO_PROVIDER, FALSE, TRUE, {}, {}},
      {"no category", TRUE, FALSE, {}, {}, IDS_NEWSBAR_NO_CATEGORY, TRUE, FALSE, {}, {}},
      // A press on a provider checks its "all" box, as the tree's notice says.
      {"half-chosen parent", FALSE, FALSE, {"模擬證券日報"}, {"上市公司"}, 0, TRUE, TRUE, {"2"}, {"TW", "TW01"}},
      {"whole parent", FALSE, FALSE, {"模擬財經通訊社", "模擬期貨快訊"}, {"主板", "創業板"}, 0, TRUE, TRUE, {"1", "3"},
       {"HK", "HK01", "HK02"}},
      {"all boxes only", TRUE, TRUE, {}, {}, 0, TRUE, TRUE, {}, {}},
  };
  for (const Row& row : rows) {
    CSetNewsBarDlg dlg;
    dlg.GetModeData().SetFilterProvider(row.filterProvider);
    dlg.GetModeData().SetFilterCat(row.filterCat);
    std::vector<std::string> messages;
    bool stayedOpen = false;
    ResponderScope scope([&](const ModalRequest& request) {
      // Message boxes raised by OK come through this same responder, nested inside the Click on
      // the dialog, so they are answered before the cast to the settings dialog.
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return IDOK;
      }
      auto* news = dynamic_cast<CSetNewsBarDlg*>(request.dialog);
      if (news == nullptr) return IDCANCEL;
      for (const std::string& text : row.pressProviders) PressNewsItem(news->GetProviderTree(), text);
      for (const std::string& text : row.pressCategories) PressNewsItem(news->GetCategoryTree(), text);
      // The list of rows starts at 3, so index 7 stands for the 10 rows expected after OK.
      news->GetDlgItemAs<CComboBox>(IDC_NEWSBAR_ROWS)->SelectAsUser(7);
      news->GetDlgItemAs<CButton>(IDOK)->Click();
      // After a refusal the window and its OK button still exist and one message has arrived. An
      // accepted OK shows no message, which leaves this false and skips the Cancel click.
      stayedOpen = news->GetSafeHwnd() != nullptr && news->GetDlgItemAs<CButton>(IDOK) != nullptr && messages.size() == 1;
      if (stayedOpen) news->GetDlgItemAs<CButton>(IDCANCEL)->Click();
      return IDCANCEL;
    });
    const int result = dlg.DoModal();
    if (row.wantMessage != 0) {
      EXPECT_EQ(result, IDCANCEL) << row.name;
      ASSERT_EQ(messages.size(), 1u) << row.name;
      EXPECT_EQ(messages[0], LoadString(row.wantMessage)) << row.name;
      // Guards the comparison above: if the string resource were missing, two empty texts would
      // match.
      EXPECT_FALSE(messages[0].empty());
      EXPECT_TRUE(stayedOpen) << row.name;
      // A refused row ends here, since the stored settings are checked only for an accepted OK.
      continue;
    }
    EXPECT_EQ(result, IDOK) << row.name;
    EXPECT_TRUE(messages.empty()) << row.name;
    const CNewsBarModeData& data = dlg.GetModeData();
    EXPECT_EQ(data.GetRows(), 10) << row.name;
    EXPECT_EQ(data.GetFilterProvider(), row.wantFilterProvider) << row.name;
    EXPECT_EQ(data.GetFilterCat(), row.wantFilterCat) << row.name;
    EXPECT_EQ(data.GetProviders(), row.wantProviders) << row.name;
    EXPECT_EQ(data.GetCategories(), row.wantCategories) << row.name;
  }
}

TEST_F(SetNewsBarDlgTest, OpensOnTheGivenSettingsAndTheAllBoxClearsItsTree) {
  CSetNewsBarDlg dlg;
  // A reference into the dialog, not a copy, so the last check of this test sees what the dialog
  // did to its settings.
  CNewsBarModeData& data = dlg.GetModeData();
  data.SetRows(7);
  data.SetFontSize(20);
  data.SetTextFontFace("No Such Face");
  data.SetFilterProvider(TRUE);
  data.SetProviders({"3"});
  data.SetCategories({"tw", "tw01", "cn", "cn01", "cn02"});  // codes match without case
  std::vector<std::string> messages;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      messages.push_back(request.text);
      return IDOK;
    }
    auto* news = dynamic_cast<CSetNewsBarDlg*>(request.dialog);
    if (news == nullptr) return IDCANCEL;
    EXPECT_EQ(news->GetDlgItemAs<CComboBox>(IDC_NEWSBAR_ROWS)->GetCount(), 8);
    // Seven rows sit at index 4, as the eight entries run from 3 to 10.
    EXPECT_EQ(news->GetDlgItemAs<CComboBox>(IDC_NEWSBAR_ROWS)->GetCurSel(), 4);
    EXPECT_EQ(static_cast<const CFontSizeCombo*>(news->GetDlgItemAs<CComboBox>(IDC_NEWSBAR_SIZE))->GetSelSize(), 20);
    auto* faces = news->GetDlgItemAs<CComboBox>(IDC_NEWSBAR_FACE);
    EXPECT_EQ(faces->GetLBText(faces->GetCurSel()), LoadString(36021)) << "an unknown face selects the default";
    EXPECT_EQ(CheckOf(*news, IDC_NEWSBAR_ALL_PROVIDERS), 1u);
    // The categories' filter flag was not set, so its box opens unchecked although category codes
    // are given: the box follows the flag and not the codes.
    EXPECT_EQ(CheckOf(*news, IDC_NEWSBAR_ALL_CATEGORIES), 0u);

    CNewsTree& providers = news->GetProviderTree();
    EXPECT_EQ(providers.GetCount(), 3u);
    EXPECT_EQ(providers.GetMark(FindNewsItem(providers, "模擬期貨快訊")), kNewsMarkChosen);
    EXPECT_EQ(providers.GetMark(FindNewsItem(providers, "模擬財經通訊社")), kNewsMarkNone);
    CNewsTree& categories = news->GetCategoryTree();
    struct Mark {
      const char* text;
      int mark;
      HTREEITEM parent;
    };
    // A parent's mark follows its children. The first market is only partly chosen, because tw01
    // is given but its sibling is not, even though the parent's own code tw is in the list. The
    // second is fully chosen, with both cn01 and cn02 given. A null parent means a top-level item.
    const Mark marks[] = {{"台灣市場", kNewsMarkPartly, nullptr}, {"上市公司", kNewsMarkChosen, FindNewsItem(categories, "台灣市場")},
                          {"上櫃公司", kNewsMarkNone, FindNewsItem(categories, "台灣市場")},
                          {"大陸市場", kNewsMarkChosen, nullptr}, {"深市", kNewsMarkChosen, FindNewsItem(categories, "大陸市場")},
                          {"香港市場", kNewsMarkNone, nullptr}};
    for (const Mark& m : marks) {
      HTREEITEM item = FindNewsItem(categories, m.text);
      // Non-fatal checks with an explicit skip are used because a fatal assertion returns without
      // a value, which a responder that returns a result cannot do.
      EXPECT_NE(item, nullptr) << m.text;
      if (item == nullptr) continue;
      EXPECT_EQ(categories.GetMark(item), m.mark) << m.text;
      EXPECT_EQ(categories.GetParentItem(item), m.parent) << m.text;
    }

    // Clearing the providers' "all" box clears the provider tree, so OK has no provider left.
    news->GetDlgItemAs<CButton>(IDC_NEWSBAR_ALL_PROVIDERS)->Click();
    EXPECT_EQ(providers.GetMark(FindNewsItem(providers, "模擬期貨快訊")), kNewsMarkNone);
    news->GetDlgItemAs<CButton>(IDOK)->Click();
    EXPECT_EQ(messages.size(), 1u);
    // The refused OK left the dialog open, so it has to be closed here for DoModal to return.
    news->GetDlgItemAs<CButton>(IDCANCEL)->Click();
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], LoadString(IDS_NEWSBAR_NO_PROVIDER));
  EXPECT_EQ(data.GetProviders(), std::vector<std::string>{"3"}) << "a refused OK stores no choice";
}

TEST_F(SetNewsBarDlgTest, WithoutNewsTablesBothTreesAreEmpty) {
  // The failure must be set before StartNews below, because the store looks for its tables when it
  // starts.
  HQTestSetFail(HQOp::GetNews, true);
  // A news store that found no tables when it started has none to give.
  CStockMgr failed;
  failed.StartNews();
  // Replaces the fixture's manager for this test. Being declared after the failed manager, it is
  // destroyed first, so the global pointer returns to the fixture's manager while both still
  // exist.
  ScopedGlobal<CStockMgr*> failedScope(g_pStockMgr, &failed);
  CSetNewsBarDlg dlg;
  dlg.GetModeData().SetFilterProvider(TRUE);
  dlg.GetModeData().SetFilterCat(TRUE);
  dlg.GetModeData().SetProviders({"1"});
  // Starts at a count the test does not expect, so a zero below can come only from the responder
  // having read the trees.
  UINT providerCount = 99;
  UINT categoryCount = 99;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* news = dynamic_cast<CSetNewsBarDlg*>(request.dialog);
    if (news == nullptr) return IDCANCEL;
    providerCount = news->GetProviderTree().GetCount();
    categoryCount = news->GetCategoryTree().GetCount();
    news->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  // OK is accepted with empty trees because both "all" boxes are on.
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(providerCount, 0u);
  EXPECT_EQ(categoryCount, 0u);
  EXPECT_TRUE(dlg.GetModeData().GetProviders().empty()) << "a code no item stands for is not kept";
}

// Uses no fixture, since the settings are handled as plain XML without a market or a window.
TEST(NewsBarModeDataTest, LoadsValidatesCopiesAndKeepsTheRestOfItsElement) {
  struct Row {
    const char* rows;  // the Rows attribute as stored; null: none
    int wantRows;
  };
  // Values from 3 to 10 are kept. A missing attribute, 2, 11 and text that is no number all end up
  // as 3.
  const Row rows[] = {{nullptr, 3}, {"10", 10}, {"11", 3}, {"2", 3}, {"abc", 3}, {"5", 5}};
  for (const Row& row : rows) {
    std::string element = "<Mode FontSize=\"15\" TextFontFace=\"A\" DigitFontFace=\"B\" FilterProvider=\"1\" "
                          "arProvider=\"1,,3\" arCat=\"TW\" Speed=\"2\"";
    if (row.rows != nullptr) element += std::string(" Rows=\"") + row.rows + "\"";
    element += "><Keep Me=\"1\" /></Mode>";
    XmlDoc doc(element);
    ASSERT_TRUE(doc.ok);
    CNewsBarModeData data;
    AttrSetPtr reader = doc.Reader();
    ASSERT_TRUE(data.Load(reader.get(), 116));
    // The row count is read after both Load and Validate, so the expected values describe the two
    // steps together.
    data.Validate();
    EXPECT_EQ(data.GetRows(), row.wantRows) << (row.rows ? row.rows : "none");
    EXPECT_TRUE(data.GetFilterProvider());
    EXPECT_FALSE(data.GetFilterCat());
    EXPECT_EQ(data.GetProviders(), (std::vector<std::string>{"1", "3"})) << "empty pieces are dropped";

    CNewsBarModeData copy;
    // Everything from here on works on the assigned object, so the save below also proves that the
    // unknown attribute and the child element travel with an assignment.
    copy = data;
    EXPECT_FALSE(copy.IsFilterDifferent(&data));
    copy.SetCategories({"TW", "HK"});
    EXPECT_TRUE(copy.IsFilterDifferent(&data));
    // A null to compare with counts as different.
    EXPECT_TRUE(copy.IsFilterDifferent(nullptr));
    XmlDoc out;
    AttrSetPtr writer = out.Writer("Mode");
    ASSERT_TRUE(copy.Save(writer.get(), 116));
    const pugi::xml_node saved = out.doc.document_element();
    EXPECT_STREQ(saved.attribute("Speed").value(), "2") << "an attribute of the bar's own kept as it stood";
    EXPECT_STREQ(saved.child("Keep").attribute("Me").value(), "1");
    EXPECT_STREQ(saved.attribute("arCat").value(), "TW,HK");
    // The list was loaded as "1,,3" and is written without the gap, so a save tidies the stored
    // text.
    EXPECT_STREQ(saved.attribute("arProvider").value(), "1,3");
  }
}

}  // namespace
