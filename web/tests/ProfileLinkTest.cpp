// The company profile's link rules: which symbol and list a profile link names, how it becomes the address
// that is opened (the list cut and kept by the terminal) and back, how the configured template is filled, and
// where stepping through the list goes.

#include <gtest/gtest.h>

#include <string>

#include "web/ProfileLink.h"

namespace {

TEST(ProfileLinkTest, TheQueryNamesTheSymbolAndTheList) {
  const struct {
    const char* query;
    const char* previous;
    const char* symbol;
    const char* list;
  } cases[] = {
      {"@symbolid=2330.TW|1,Mine", "1,Old", "2330.TW", "1,Mine"},
      {"@symbolid=2330.TW|1,Mine;SetSymbolToDoc", "", "2330.TW", "1,Mine"},
      {"@symbolid=2330.TW|1,Mine&x=1", "", "2330.TW", "1,Mine"},
      // Without a list of its own a link keeps the previous one.
      {"@symbolid=2330.TW", "1,Old", "2330.TW", "1,Old"},
      {"@symbolid=2330.TW&x=1", "1,Old", "2330.TW", "1,Old"},
      {"@symbolid=2330.TW?@funcid=3", "1,Old", "2330.TW", "1,Old"},
      {"@symbolid=2330.TW&@funcid=3", "", "2330.TW", ""},
      {"  @symbolid=2317.TW|2,TW,Cement  ", "", "2317.TW", "2,TW,Cement"},
      {"b=2330.TW|1,Mine", "1,Old", "2330.TW", "1,Mine"},
      {"b=2330.TW|1,Mine&c=1", "", "2330.TW", "1,Mine"},
      {"b=2330.TW", "1,Old", "2330.TW", "1,Old"},
      {"a=1&b=2330.TW&c=2", "1,Old", "2330.TW", "1,Old"},
      {"ab=2330.TW", "1,Old", "", "1,Old"},
      {"", "1,Old", "", "1,Old"},
  };
  for (const auto& c : cases) {
    const ProfileTarget target = ParseProfileQuery(c.query, c.previous);
    EXPECT_EQ(target.symbol, c.symbol) << c.query;
    EXPECT_EQ(target.list, c.list) << c.query;
  }
}

TEST(ProfileLinkTest, TheNavigableAddressCarriesNoListAndTheListBecomesTheSharedOne) {
  const struct {
    const char* link;
    const char* address;
    const char* current;  // the shared list after, from "1,Old"
  } cases[] = {
      {"http-F10://h/p.htm?@symbolid=2330.TW|1,Mine", "http://h/p.htm?@symbolid=2330.TW", "1,Mine"},
      {"http-F10://h/p.htm?@symbolid=2330.TW|1,Mine;SetSymbolToDoc&t=1", "http://h/p.htm?@symbolid=2330.TW&t=1",
       "1,Mine"},
      {"http-F10://h/p.htm?@symbolid=2330.TW&amp;t=1", "http://h/p.htm?@symbolid=2330.TW&t=1", "1,Old"},
      {"http-F10://h/p.htm?@symbolid=2330.TW|&t=1", "http://h/p.htm?@symbolid=2330.TW&t=1", "1,Old"},
      {"http-F10://h/p.htm?b=2330.TW|5,2330.TW,2317.TW&c=1|1,Two", "http://h/p.htm?b=2330.TW&c=1", "1,Two"},
      {"http://h/p.htm", "http://h/p.htm", "1,Old"},
  };
  for (const auto& c : cases) {
    ProfileListState state{"1,Old", ""};
    EXPECT_EQ(ToNavigableUrl(c.link, state), c.address) << c.link;
    EXPECT_EQ(state.current, c.current) << c.link;
    // The previous list is the one before a link that carried a list part.
    EXPECT_EQ(state.previous, std::string(c.link).find('|') != std::string::npos ? "1,Old" : "") << c.link;
  }
}

TEST(ProfileLinkTest, AnAddressBecomesAProfileLinkWithTheListBehindTheSymbol) {
  const struct {
    const char* address;
    const char* list;
    const char* link;
  } cases[] = {
      {"http://h/p.htm?@symbolid=2330.TW", "1,Mine", "http-F10://h/p.htm?@symbolid=2330.TW|1,Mine"},
      {"http://h/p.htm?@symbolid=2330.TW&@funcid=3", "1,Mine", "http-F10://h/p.htm?@symbolid=2330.TW|1,Mine&@funcid=3"},
      {"http://h/p.htm?@symbolid=2330.TW?@funcid=3", "1,Mine", "http-F10://h/p.htm?@symbolid=2330.TW?|1,Mine@funcid=3"},
      {"http-F10://h/p.htm?@symbolid=2330.TW", "1,Mine", "http-F10://h/p.htm?@symbolid=2330.TW|1,Mine"},
      // A link with a list keeps it; one without a symbol or an empty list takes none.
      {"http://h/p.htm?@symbolid=2330.TW|1,Kept", "1,Mine", "http-F10://h/p.htm?@symbolid=2330.TW|1,Kept"},
      {"http://h/p.htm?b=2330.TW", "1,Mine", "http-F10://h/p.htm?b=2330.TW"},
      {"http://h/p.htm?@symbolid=2330.TW", "", "http-F10://h/p.htm?@symbolid=2330.TW"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToProfileLink(c.address, c.list), c.link) << c.address;

  // There and back: the list survives the round trip through the shared state.
  ProfileListState state;
  const std::string address = ToNavigableUrl(ToProfileLink("http://h/p.htm?@symbolid=2330.TW", "1,Mine"), state);
  EXPECT_EQ(address, "http://h/p.htm?@symbolid=2330.TW");
  EXPECT_EQ(state.current, "1,Mine");
}

TEST(ProfileLinkTest, TheTemplateIsFilledByReplacementWithEncodedTexts) {
  const char* item = "http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=%s&t=%d&st=%d";
  const struct {
    const char* pattern;
    const char* symbol;
    const char* list;
    const char* address;
  } cases[] = {
      {item, "2330.TW", "1,Mine", "http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=2330.TW|1,Mine&t=1&st=0"},
      {item, "2330.TW", "", "http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=2330.TW&t=1&st=0"},
      // Texts from outside add no query member and end no list part.
      {item, "2330&x=1", "1,A&B|C",
       "http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=2330%26x%3D1|1,A%26B%7CC&t=1&st=0"},
      {"http://h/p.htm?s=%s&t=%d&st=%d&x=%d%%", "1", "", "http://h/p.htm?s=1&t=1&st=0&x=%"},
      {"page://x.kvp?%s", "2330.TW", "", ""},
      {"", "2330.TW", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FillProfileAddress(c.pattern, c.symbol, c.list, 1, 0), c.address) << c.pattern;
}

TEST(ProfileLinkTest, ListSteppingWrapsAtBothEnds) {
  const struct {
    int position, count;
    bool forward;
    int next;
  } cases[] = {
      {0, 3, true, 1}, {2, 3, true, 0}, {0, 3, false, 2}, {2, 3, false, 1},
      {-1, 3, true, 0}, {-1, 3, false, 0}, {5, 3, true, 0}, {0, 1, true, 0}, {0, 1, false, 0}, {-1, 0, true, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StepProfileListPosition(c.position, c.count, c.forward), c.next)
        << c.position << "/" << c.count << (c.forward ? " forward" : " back");
}

TEST(ProfileLinkTest, TheDocumentMarkerIsNeverPartOfTheList) {
  for (const auto& [text, list] : {std::pair{"1,Mine;SetSymbolToDoc", "1,Mine"}, std::pair{"1,Mine", "1,Mine"},
                                   std::pair{";SetSymbolToDoc", ""}})
    EXPECT_EQ(StripSetSymbolToDoc(text), list) << text;
}

}  // namespace
