// The page menu's state and its replace rules, which turn a chosen item's command into the address to open;
// and the symbol page map a page hands over.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "web/HtmlMenuData.h"
#include "web/SymbolPageMap.h"

namespace {

TEST(HtmlMenuDataTest, ReplaceRulesApplyInOrderAfterTheMacros) {
  const CHtmlMenuData menu([](const std::string& text) {
    std::string out = text;
    const std::string macro = "[VESKA.HTMLSERVER]";
    if (size_t at = out.find(macro); at != std::string::npos) out.replace(at, macro.size(), "demo.example");
    return out;
  });
  const struct {
    std::string command;
    std::string rules;
    std::string address;
  } cases[] = {
      {"http://[VESKA.HTMLSERVER]/a.htm?s=2330", "", "http://demo.example/a.htm?s=2330"},
      {"/z/old/a.htm?x=old&y=old", "old$new", "/z/new/a.htm?x=new&y=new"},
      {"/z/old/a.htm", "old$", "/z//a.htm"},
      {"/z/old/a.htm", "old$new$more", "/z//a.htm"},
      {"/z/a.htm;ZRHELP", ";ZRHELP", "/z/a.htm"},
      {"/a/b", "a$b,b$c", "/c/c"},
      {"/a/b", "b$c,a$b", "/b/c"},
      {"/a/b", ",,$x,,a$$z", "/z/b"},
      {"/a/b", "q$r", "/a/b"},
      {"demo.example", "[VESKA.HTMLSERVER]$x", "demo.example"},
      {"/aaa", "a$aa", "/aaaaaa"},
  };
  for (const auto& c : cases) EXPECT_EQ(menu.ApplyReplaceRules(c.command, c.rules), c.address) << c.rules;
  // Rules that double the text again and again stop at the address limit: the item opens nothing.
  std::string doubling;
  for (int i = 0; i < 40; ++i) doubling += "a$aa,";
  EXPECT_EQ(menu.ApplyReplaceRules("/aaaa", doubling), "");
}

TEST(HtmlMenuDataTest, ResetForgetsThePagesMenu) {
  CHtmlMenuData menu;
  EXPECT_EQ(menu.GetMenuType(), "-1");
  EXPECT_EQ(menu.GetMenuKey(), "-1");
  menu.SetMenuType("3");
  menu.SetMenuKey("quote");
  menu.SetMenuXml("<menu/>");
  menu.SetReplaceRules("a$b");
  menu.SetSelection("7");
  menu.Reset();
  EXPECT_EQ(menu.GetMenuType() + menu.GetMenuKey() + menu.GetMenuXml() + menu.GetReplaceRules() +
                menu.GetSelection(),
            "-1-1");
}

TEST(SymbolPageMapTest, EntriesMapTheExchangeCodeToThePage) {
  const struct {
    std::string list;
    std::map<std::string, std::string> map;
  } cases[] = {
      {"", {}},
      {"/VESKAWeb/tw.htm;TW,/VESKAWeb/hk.htm;HK", {{"TW", "/VESKAWeb/tw.htm"}, {"HK", "/VESKAWeb/hk.htm"}}},
      {",;;/p.htm;;TW;extra,,", {{"TW", "/p.htm"}}},
      {"/only.htm,/a.htm;TW,/b.htm;TW", {{"TW", "/b.htm"}}},
      {";TW", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseSymbolPageMap(c.list), c.map) << c.list;
}

}  // namespace
