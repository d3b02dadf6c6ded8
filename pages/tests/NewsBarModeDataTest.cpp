// The news bar's settings in both of their stored forms: the values of a real registry file under a main frame's
// key and an attribute set, what each reads for missing or out-of-range values, that both give the same object,
// copying, and which differences count as a filter change.

#include "pages/model/NewsBarModeData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/AppRegConfig.h"
#include "config/SysParam.h"
#include "pages/tests/PageXml.h"
#include "testsupport/ScopedRegistry.h"

namespace {

// The tests put raw values under this section and the object loads from the same one, so both
// sides must use this constant.
constexpr const char* kSection = "Setting";

class NewsBarSettingsTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test works on a configuration
  // that did not open.
  void SetUp() override { ASSERT_TRUE(frame_.Open(1)); }

  // Declared before frame_, so it is constructed first and destroyed last: the scoped registry is
  // in place before the frame's key opens and outlasts it.
  ScopedRegistry registry_{"newsbarmode"};
  CAppRegConfig frame_;
};

// A failed save is recorded but does not stop the helper, which still returns the text written so
// far.
std::string Saved(CNewsBarModeData& data) {
  XmlDoc doc;
  AttrSetPtr writer = doc.Writer("Mode");
  EXPECT_TRUE(data.Save(writer.get(), 0));
  return doc.RawText();
}

// Text that does not parse is recorded as a failure of its own, apart from the returned result of
// the load.
bool Load(CNewsBarModeData& data, const std::string& text) {
  XmlDoc doc(text);
  EXPECT_TRUE(doc.ok) << text;
  return data.Load(doc.Reader().get(), 0) != FALSE;
}

// Compares what both stored forms keep. The digit face and the Init flag are left out because the
// registry holds neither, so tests that care about them check them separately.
void ExpectSameSettings(const CNewsBarModeData& a, const CNewsBarModeData& b, const std::string& what) {
  EXPECT_EQ(a.GetRows(), b.GetRows()) << what;
  EXPECT_EQ(a.GetFilterProvider(), b.GetFilterProvider()) << what;
  EXPECT_EQ(a.GetFilterCat(), b.GetFilterCat()) << what;
  EXPECT_EQ(a.GetProviders(), b.GetProviders()) << what;
  EXPECT_EQ(a.GetCategories(), b.GetCategories()) << what;
  EXPECT_EQ(a.GetFontSize(), b.GetFontSize()) << what;
  EXPECT_EQ(a.GetTextFontFace(), b.GetTextFontFace()) << what;
}

// A value out of range is not moved to the nearest limit: 11 loads as 3, not as 10.
TEST_F(NewsBarSettingsTest, RegistryRowsOutsideThreeToTenLoadAsThree) {
  const struct { int stored, loaded; } cases[] = {{2, 3}, {3, 3}, {7, 7}, {10, 10}, {11, 3}, {-4, 3}, {0, 3}};
  for (const auto& c : cases) {
    ASSERT_TRUE(frame_.RegConfigSaveInt(kSection, "Rows", c.stored));
    CNewsBarModeData data;
    // No case expects 5, so a load that left the old row count in place would fail.
    data.SetRows(5);
    ASSERT_TRUE(data.LoadFromRegistry(&frame_, kSection));
    EXPECT_EQ(data.GetRows(), c.loaded) << c.stored;
  }
  // The value is removed, not set to 0, and the object starts at 8: the 3 must come from the load
  // writing its default.
  ASSERT_TRUE(frame_.RegConfigDelete(kSection, "Rows"));
  CNewsBarModeData data;
  data.SetRows(8);
  ASSERT_TRUE(data.LoadFromRegistry(&frame_, kSection));
  EXPECT_EQ(data.GetRows(), 3) << "a missing value is the default";
}

// ",TW01,TW" splits into an empty piece, "TW01" and "TW". The empty piece is dropped and the rest
// is joined again as "TW01,TW", with no comma at either end.
TEST_F(NewsBarSettingsTest, RegistryCodeListsDropEmptyPiecesAndSaveWithOneCommaBetween) {
  const struct { const char* stored; std::vector<std::string> codes; const char* saved; } cases[] = {
      {"1,,3,", {"1", "3"}, "1,3"}, {"HK", {"HK"}, "HK"},       {"", {}, ""},
      {",,,", {}, ""},              {",TW01,TW", {"TW01", "TW"}, "TW01,TW"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(frame_.RegConfigSaveString(kSection, "arProvider", c.stored));
    ASSERT_TRUE(frame_.RegConfigSaveString(kSection, "arCat", c.stored));
    CNewsBarModeData data;
    ASSERT_TRUE(data.LoadFromRegistry(&frame_, kSection));
    EXPECT_EQ(data.GetProviders(), c.codes) << c.stored;
    EXPECT_EQ(data.GetCategories(), c.codes) << c.stored;
    // Overwrites the provider list so that the save has to replace it even where the stored text
    // was already in its saved form, as with "HK".
    ASSERT_TRUE(frame_.RegConfigSaveString(kSection, "arProvider", "stale"));
    ASSERT_TRUE(data.SaveToRegistry(&frame_, kSection));
    // The fallback "none" is no case's expected text, so a value that the save did not write
    // cannot pass.
    EXPECT_EQ(frame_.RegConfigLoadString(kSection, "arProvider", "none"), c.saved) << c.stored;
    EXPECT_EQ(frame_.RegConfigLoadString(kSection, "arCat", "none"), c.saved) << c.stored;
  }
}

TEST_F(NewsBarSettingsTest, AnEmptyRegistryGivesTheDefaultsAndNoConfigurationFails) {
  CNewsBarModeData data;
  // Settings made before the load must not survive it: values missing from the registry reset the
  // flag and clear the list.
  data.SetFilterProvider(TRUE);
  data.SetProviders({"9"});
  ASSERT_TRUE(data.LoadFromRegistry(&frame_, kSection));
  std::string textFace, digitFace;
  // The expected face is asked from the system settings instead of written here, so the test holds
  // for whatever default is configured.
  CSysParam::GetDefaultFontFaces(textFace, digitFace);
  EXPECT_FALSE(data.GetFilterProvider());
  EXPECT_FALSE(data.GetFilterCat());
  EXPECT_TRUE(data.GetProviders().empty());
  EXPECT_TRUE(data.GetCategories().empty());
  EXPECT_EQ(data.GetRows(), 3);
  EXPECT_EQ(data.GetTextFontFace(), textFace);
  EXPECT_GT(data.GetFontSize(), 0) << "the validation gives a missing size the user's default";

  EXPECT_FALSE(data.LoadFromRegistry(nullptr, kSection));
  EXPECT_FALSE(data.SaveToRegistry(nullptr, kSection));
}

TEST_F(NewsBarSettingsTest, TheRegistryAndTheAttributeSetGiveTheSameObject) {
  CNewsBarModeData data;
  // The attribute set writes the fonts only with Init set. Without this line the copy loaded from
  // it would get the default fonts and the comparison would fail.
  data.SetInit(1);
  data.SetRows(7);
  data.SetFilterProvider(TRUE);
  data.SetFilterCat(TRUE);
  data.SetProviders({"1", "3"});
  data.SetCategories({"TW", "TW01"});
  data.SetFontSize(14);
  data.SetTextFontFace("Noto Sans CJK TC");
  data.SetDigitFontFace("DejaVu Sans Mono");

  CNewsBarModeData fromAttrs;
  ASSERT_TRUE(Load(fromAttrs, Saved(data)));
  ExpectSameSettings(fromAttrs, data, "attribute set");
  EXPECT_EQ(fromAttrs.GetDigitFontFace(), "DejaVu Sans Mono") << "the attribute set keeps the digit face";

  ASSERT_TRUE(data.SaveToRegistry(&frame_, kSection));
  CNewsBarModeData fromRegistry;
  ASSERT_TRUE(fromRegistry.LoadFromRegistry(&frame_, kSection));
  ExpectSameSettings(fromRegistry, data, "registry");
  EXPECT_EQ(frame_.RegConfigLoadString(kSection, "DigitFontFace", "none"), "none") << "no digit face is kept";

  // The registry keeps no Init flag: the page model's form writes the fonts once it is set.
  fromRegistry.SetInit(1);
  // Passes the settings through both forms in turn, so a value that one form writes differently
  // from how the other reads it would show.
  CNewsBarModeData both;
  ASSERT_TRUE(Load(both, Saved(fromRegistry)));
  ExpectSameSettings(both, fromRegistry, "registry then attribute set");
}

TEST_F(NewsBarSettingsTest, TheAttributeSetWritesTheFontsOnlyWithInitAndReadsDefaults) {
  CNewsBarModeData data;
  data.SetFontSize(12);
  data.SetTextFontFace("Noto Sans CJK TC");
  // The exact text shows that the font size and face set above are left out while Init is not set,
  // and that empty code lists are still written as attributes.
  EXPECT_EQ(Saved(data), R"(<Mode FilterProvider="0" FilterCat="0" arProvider="" arCat="" Rows="3"/>)");
  data.SetInit(1);
  const std::string withFonts = Saved(data);
  EXPECT_NE(withFonts.find(R"(FontSize="12")"), std::string::npos) << withFonts;
  EXPECT_NE(withFonts.find(R"(TextFontFace="Noto Sans CJK TC")"), std::string::npos) << withFonts;

  std::string textFace, digitFace;
  CSysParam::GetDefaultFontFaces(textFace, digitFace);
  CNewsBarModeData loaded;
  loaded.SetRows(9);
  loaded.SetFilterCat(TRUE);
  // An element without attributes has to bring back the defaults over the 9 rows and the category
  // flag set just before.
  ASSERT_TRUE(Load(loaded, "<Mode/>"));
  EXPECT_EQ(loaded.GetRows(), 3);
  EXPECT_FALSE(loaded.GetFilterCat());
  EXPECT_EQ(loaded.GetTextFontFace(), textFace);
  EXPECT_EQ(loaded.GetDigitFontFace(), digitFace);

  EXPECT_FALSE(loaded.Load(nullptr, 0)) << "a set that throws fails the load";
  EXPECT_FALSE(loaded.Save(nullptr, 0)) << "and the save";
}

// Three ways of copying are covered: assignment and Copy here, and the copy constructor in the
// loop below.
TEST_F(NewsBarSettingsTest, CopiesTakeEverySettingAndOnlyFiltersCountAsAFilterChange) {
  CNewsBarModeData source;
  source.SetRows(6);
  source.SetFilterProvider(TRUE);
  source.SetProviders({"2"});
  source.SetCategories({"HK"});
  source.SetFontSize(16);
  source.SetTextFontFace("Noto Serif CJK TC");
  CNewsBarModeData assigned;
  assigned = source;
  ExpectSameSettings(assigned, source, "operator=");
  CNewsBarModeData copied;
  copied.Copy(source);
  ExpectSameSettings(copied, source, "Copy");
  EXPECT_FALSE(copied.IsFilterDifferent(&source));
  // Having nothing to compare with counts as a filter change.
  EXPECT_TRUE(copied.IsFilterDifferent(nullptr));

  // Each row holds a single change as a lambda without captures, which converts to the plain
  // function pointer in the struct. Rows and font size affect only the display and must give
  // FALSE.
  const struct { const char* what; void (*change)(CNewsBarModeData&); BOOL differs; } cases[] = {
      {"rows", [](CNewsBarModeData& d) { d.SetRows(9); }, FALSE},
      {"font size", [](CNewsBarModeData& d) { d.SetFontSize(20); }, FALSE},
      {"provider flag", [](CNewsBarModeData& d) { d.SetFilterProvider(FALSE); }, TRUE},
      {"category flag", [](CNewsBarModeData& d) { d.SetFilterCat(TRUE); }, TRUE},
      {"one more provider", [](CNewsBarModeData& d) { d.SetProviders({"2", "3"}); }, TRUE},
      {"another category", [](CNewsBarModeData& d) { d.SetCategories({"TW"}); }, TRUE},
  };
  for (const auto& c : cases) {
    // A fresh copy for each case, so that the one change is the only difference from the source.
    CNewsBarModeData changed(source);
    c.change(changed);
    EXPECT_EQ(changed.IsFilterDifferent(&source), c.differs) << c.what;
  }
}

}  // namespace
