#include "frame/ConfigMenuBuilder.h"

#include <map>

#include <gtest/gtest.h>

#include "config/BaseXMLInfo.h"
#include "frame/CmdMgr.h"
#include "frame/MainFrameIds.h"
#include "frame/tests/MenuDescribe.h"

namespace {
std::unique_ptr<CBaseXMLInfo> Leaf(const std::string& text, const std::string& url, int code = -1) {
  auto item = CBaseXMLInfo::CreateItem(text, url, "");
  if (code >= 0) item->SetCode(code);
  return item;
}

std::unique_ptr<CBaseXMLInfo> Popup(const std::string& text) {
  auto item = std::make_unique<CBaseXMLInfo>();
  item->SetText(text);
  return item;
}

// The captions of a menu, pop-ups as "<caption>{...}", separators as "-".
std::string Describe(const CMenu& menu) { return DescribeMenu(menu); }

struct Fixture {
  CCmdMgr registry;
  MenuBuildContext context;
  std::map<int, std::string> pages;
  std::map<std::string, std::string> texts;
  Fixture() {
    registry.SetRange(kMainMenuFirstId, kMainMenuLastId);
    context.acceptPageNumber = [](int n) { return n < kMaxMenuPageNumber; };
    context.setPageNumber = [this](int n, const std::string& url, const std::string&) { pages[n] = url; };
    context.setText = [this](const std::string& link, const std::string& desc) { texts[link] = desc; };
    context.features = {"Alpha"};
    context.uiFunc = {"Beta"};
    context.exchangeAllowed = [](const std::string& list) { return list.find("TW") != std::string::npos; };
  }
};
}  // namespace

TEST(ConfigMenuBuilderTest, TwelveEntriesBuildTenMenusAndNineAreAttachedToTheMenuBar) {
  Fixture f;
  std::vector<std::unique_ptr<CBaseXMLInfo>> owned;
  std::vector<const CBaseXMLInfo*> entries;
  for (int i = 0; i < 12; ++i) {
    auto entry = Popup("Menu" + std::to_string(i));
    entry->AddChild(Leaf("Item" + std::to_string(i), "page://" + std::to_string(i) + ".kvp"));
    entries.push_back(entry.get());
    owned.push_back(std::move(entry));
  }
  CConfigMenuBuilder builder;
  ASSERT_TRUE(builder.BuildConfigMenus(&entries, f.registry, f.context));
  EXPECT_EQ(builder.GetBuiltCount(), 10);
  EXPECT_EQ(builder.GetMenu(10), nullptr);
  EXPECT_EQ(Describe(*builder.GetMenu(9)), "Item9");

  CMenu bar;
  bar.CreateMenu();
  for (int i = 0; i < 10; ++i) {
    auto placeholder = std::make_unique<CMenu>();
    placeholder->CreatePopupMenu();
    bar.AppendPopup(std::move(placeholder), "P" + std::to_string(i), MF_STRING, kMenuBarPopupFirstId + i);
  }
  EXPECT_EQ(builder.AttachToMenuBar(bar), 9);
  EXPECT_EQ(Describe(*bar.GetSubMenu(0)), "Item0");
  EXPECT_EQ(Describe(*bar.GetSubMenu(8)), "Item8");
  EXPECT_EQ(Describe(*bar.GetSubMenu(9)), "") << "control 6459 is not a configured menu's";
  EXPECT_FALSE(builder.BuildConfigMenus(nullptr, f.registry, f.context));
}

TEST(ConfigMenuBuilderTest, ItemsAreFilteredByTheirMarkers) {
  Fixture f;
  f.context.browserVersion = 8;
  int accountAnswer = 1;
  f.context.accountCheck = [&accountAnswer] { return accountAnswer; };
  auto root = Popup("root");
  root->AddChild(Leaf("Seven", "page://7.kvp", 7));
  root->AddChild(Leaf("Six", "page://six;IE:6.0"));
  root->AddChild(Leaf("NewIE", "page://new;IE:7.0"));
  root->AddChild(Leaf("", ""));
  root->AddChild(Leaf("TW only", "page://tw.kvp?EXCHAUTH:TW,HK;x=1"));
  root->AddChild(Leaf("US only", "page://us.kvp?EXCHAUTH:US"));
  root->AddChild(Leaf("Acct", "page://acct?RURURIDOVURE"));
  root->AddChild(Leaf("A&B", "page://ab.kvp", 600));
  auto noUrl = std::make_unique<CBaseXMLInfo>();
  noUrl->SetText("no url");
  root->AddChild(std::move(noUrl));
  auto featured = Popup("Feat;FUNC:Alpha");
  featured->AddChild(Leaf("f1", "page://f1"));
  root->AddChild(std::move(featured));
  auto hidden = Popup("Hidden;FUNC:Gamma");
  hidden->AddChild(Leaf("h1", "page://h1"));
  root->AddChild(std::move(hidden));
  auto byUi = Popup("Ui;FUNC:Beta");
  byUi->AddChild(Leaf("u1", "page://u1"));
  root->AddChild(std::move(byUi));
  auto empty = Popup("Empty");
  empty->AddChild(Leaf("six only", "page://x;IE:6.0"));
  root->AddChild(std::move(empty));
  auto sepOnly = Popup("Sep");
  sepOnly->AddChild(Leaf("", ""));
  root->AddChild(std::move(sepOnly));

  CConfigMenuBuilder builder;
  CMenu menu;
  menu.CreatePopupMenu();
  ASSERT_TRUE(builder.BuildMenu(f.registry, *root, menu, f.context));
  EXPECT_EQ(Describe(menu), "Seven [07]|NewIE|-|TW only|Acct|A&&B|Feat{f1}|Ui{u1}|Sep{-}");
  EXPECT_EQ(f.pages[7], "page://7.kvp");
  EXPECT_EQ(f.pages.count(600), 0u) << "user numbers are not menu numbers";
  CCmdMgr::Entry entry;
  ASSERT_TRUE(f.registry.Lookup(kMainMenuFirstId + 2, entry));
  EXPECT_EQ(entry.link, "page://new") << "the browser marker is removed";
  ASSERT_TRUE(f.registry.Lookup(kMainMenuFirstId + 3, entry));
  EXPECT_EQ(entry.link, "page://tw.kvp;x=1") << "the exchange marker and its list are removed";
  EXPECT_EQ(f.texts["page://7.kvp"], "Seven") << "an empty description takes the caption";

  accountAnswer = 0;
  f.context.browserVersion = 6;
  CMenu second;
  second.CreatePopupMenu();
  builder.BuildMenu(f.registry, *root, second, f.context);
  EXPECT_EQ(Describe(second), "Seven [07]|Six|-|TW only|A&&B|Feat{f1}|Ui{u1}|Empty{six only}|Sep{-}");
}

TEST(ConfigMenuBuilderTest, TheTradeOnlyItemNeedsTheTradeSettingAndAccountItemsNeedTheManager) {
  Fixture f;
  f.context.tradeOnlyText = "Trade";
  auto root = Popup("root");
  root->AddChild(Leaf("Trade", "page://t"));
  root->AddChild(Leaf("Acct", "page://a?RURURIDOVURE"));
  CConfigMenuBuilder builder;
  CMenu menu;
  menu.CreatePopupMenu();
  EXPECT_FALSE(builder.BuildMenu(f.registry, *root, menu, f.context)) << "nothing processed";
  f.context.tradeOnlyEnabled = [] { return true; };
  CMenu again;
  again.CreatePopupMenu();
  EXPECT_TRUE(builder.BuildMenu(f.registry, *root, again, f.context));
  EXPECT_EQ(Describe(again), "Trade");
}

TEST(ConfigMenuBuilderTest, GroupAndNewsExpansions) {
  Fixture f;
  f.context.groupEntries = [](int type, const std::string& group, std::string* caption,
                              std::vector<std::pair<std::string, std::string>>* entries) {
    if (type != 1 || group != "Sectors") return false;
    *caption = "Sectors";
    *entries = {{"01", "Cement"}, {"", "skipped"}, {"02", "Food"}};
    return true;
  };
  f.context.newsProviders = {{"7", "Wire"}, {"9", "Daily"}};
  f.context.newsAllCaption = "All";
  f.context.newsDescPattern = "News: %s";
  f.context.newsAllId = "0";
  f.context.newsMenuCaption = "News";
  std::string newsTemplate;
  f.context.setNewsTemplate = [&newsTemplate](const std::string& t) { newsTemplate = t; };
  auto root = Popup("root");
  auto group = Leaf("group", "page://q.kvp?list=%s");
  group->SetExtType(1);
  group->SetExtParam("Sectors");
  root->AddChild(std::move(group));
  auto news = Leaf("news", "page://n.kvp?p=%s");
  news->SetExtType(2);
  root->AddChild(std::move(news));
  CConfigMenuBuilder builder;
  CMenu menu;
  menu.CreatePopupMenu();
  ASSERT_TRUE(builder.BuildMenu(f.registry, *root, menu, f.context));
  EXPECT_EQ(Describe(menu), "Cement|Food|News{All|Wire|Daily}|-");
  CCmdMgr::Entry entry;
  ASSERT_TRUE(f.registry.Lookup(kMainMenuFirstId + 1, entry));
  EXPECT_EQ(entry.link, "page://q.kvp?list=2,Sectors,01");
  EXPECT_EQ(entry.description, "Sectors - Cement");
  ASSERT_TRUE(f.registry.Lookup(kMainMenuFirstId + 5, entry));
  EXPECT_EQ(entry.link, "page://n.kvp?p=9");
  EXPECT_EQ(entry.description, "News: Daily");
  EXPECT_EQ(newsTemplate, "page://n.kvp?p=%s");
  EXPECT_TRUE(builder.UsesGroup(1, "Sectors"));
  EXPECT_FALSE(builder.UsesGroup(1, "Other"));
  struct Row {
    int type;
    int kind;
    const char* group;
    BOOL rebuild;
  } rows[] = {{12, 0, "", TRUE},       {16, 0, "", TRUE},         {14, 1, "Sectors", TRUE}, {14, 1, "Other", FALSE},
              {13, 3, "Sectors", TRUE}, {14, 2, "Sectors", FALSE}, {3, 1, "Sectors", FALSE}};
  for (const Row& row : rows)
    EXPECT_EQ(builder.NeedsRebuild(row.type, row.kind, row.group), row.rebuild) << row.type << " " << row.group;

  f.context.newsProviders = {{"7", "Wire"}};
  CMenu single;
  single.CreatePopupMenu();
  builder.BuildMenu(f.registry, *root, single, f.context);
  EXPECT_EQ(Describe(single), "Cement|Food|All|-");
}

TEST(ConfigMenuBuilderTest, ARegistryOutOfIdsLeavesTheRestOut) {
  Fixture f;
  f.registry.SetRange(10, 12);
  auto root = Popup("root");
  for (int i = 0; i < 4; ++i) root->AddChild(Leaf("i" + std::to_string(i), "page://" + std::to_string(i)));
  CConfigMenuBuilder builder;
  CMenu menu;
  menu.CreatePopupMenu();
  builder.BuildMenu(f.registry, *root, menu, f.context);
  EXPECT_EQ(Describe(menu), "i0|i1");
}
