// Column sets: the shipped system sets, the user's own sets, and where a change of each is saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ext/symbols/KVTitleMgr.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const char* kShippedSets = R"(<?xml version="1.0" encoding="utf-8"?>
<TitleLists Default="S1">
  <Title ID="S1" Name="Basic" Cycle="0"><Col F1="1"/><Col F1="2"/><Col F1="48" F2="6"/></Title>
  <Title ID="S2" Name="Range" Cycle="4"><Col F1="1"/><Col F1="8"/><Col F1="9"/></Title>
  <FieldGroup Name="Symbol"><Field ID="1" Text="Code"/><Field ID="2" Text="Name"/></FieldGroup>
  <FieldGroup Name="Price"><Field ID="6" Text="Ref"/><Field ID="8" Text="High"/><Field ID="9" Text="Low"/><Field ID="48" Text="Last"/></FieldGroup>
</TitleLists>)";

const char* kUserSets = R"(<?xml version="1.0" encoding="utf-8"?>
<TitleLists Default="U1">
  <Title ID="U1" Name="Mine" Cycle="2"><Col F1="1"/><Col F1="51"/></Title>
  <Field ID="51" Text="Volume"/>
</TitleLists>)";

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A system folder with the shipped file and a user folder with the user's sets, in a temporary folder.
class ColumnSetsTest : public testing::Test {
 protected:
  void SetUp() override {
    system_ = root_ / "System";
    user_ = root_ / "User" / "Data";
    fs::create_directories(system_);
    fs::create_directories(user_);
    std::ofstream(system_ / CKVTitleMgr::kSysTitleFile) << kShippedSets;
    std::ofstream(user_ / CKVTitleMgr::kUserTitleFile) << kUserSets;
    shipped_ = ReadWhole(system_ / CKVTitleMgr::kSysTitleFile);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string FieldsOf(const CKVTitleMgr& mgr, const std::string& id) {
    CKVTitle* raw = nullptr;
    if (!mgr.GetTitle(id, &raw, 0)) return "none";
    std::unique_ptr<CKVTitle> title(raw);
    return title->GetFieldList();
  }
  TempFolder temp_{"vk_colsets"};  // removed with what the test left in it
  const fs::path root_ = temp_.Path();
  fs::path system_;
  fs::path user_;
  std::string shipped_;
};

TEST_F(ColumnSetsTest, SystemAndUserSetsLoadTogetherWithOneFieldTable) {
  CKVTitleMgr mgr;
  ASSERT_TRUE(mgr.Load(system_.string(), user_.string()));
  ASSERT_EQ(mgr.GetCount(), 3);
  struct Case {
    const char* id;
    BOOL system;
    const char* fields;
  };
  for (const Case& c : {Case{"S1", TRUE, "1,2,48,6"}, Case{"S2", TRUE, "1,8,9"}, Case{"U1", FALSE, "1,51"}}) {
    EXPECT_EQ(mgr.IsSysTitle(c.id), c.system) << c.id;
    EXPECT_EQ(FieldsOf(mgr, c.id), c.fields) << c.id;
  }
  // The user's default wins; every set shows the captions of both files.
  std::unique_ptr<CKVTitle> def(mgr.GetDefault());
  ASSERT_TRUE(def);
  EXPECT_EQ(def->GetID(), "U1");
  std::string text;
  EXPECT_TRUE(def->GetFieldText(48, text));
  EXPECT_EQ(text, "Last");
  EXPECT_TRUE(mgr.GetFieldName(51, text));
  EXPECT_EQ(text, "Volume");
  EXPECT_FALSE(mgr.GetFieldName(77, text));
  EXPECT_EQ(mgr.GetFieldGroupNames(), (std::vector<std::string>{"Symbol", "Price"}));
  EXPECT_EQ(mgr.GetFieldGroupContent(1), (std::vector<int>{6, 8, 9, 48}));
  EXPECT_TRUE(mgr.GetFieldGroupContent(2).empty());
  EXPECT_EQ(mgr.GetFieldCount(), 7);
  EXPECT_EQ(mgr.GetFieldID(6), 51);
}

TEST_F(ColumnSetsTest, AChangedSystemSetIsSavedAsTheUsersCopyNeverIntoTheShippedFile) {
  {
    CKVTitleMgr mgr;
    ASSERT_TRUE(mgr.Load(system_.string(), user_.string()));
    ASSERT_TRUE(mgr.ChangeTitleField("S1", "1,48,2"));
    EXPECT_FALSE(mgr.ChangeTitleField("S1", "1,,2"));
    EXPECT_FALSE(mgr.ChangeTitleField("S1", "1,x"));
    EXPECT_FALSE(mgr.ChangeTitleField("NONE", "1"));
    ASSERT_TRUE(mgr.SaveSysTitleList());
    ASSERT_TRUE(mgr.ChangeTitleField("U1", "51,1"));
    ASSERT_TRUE(mgr.SaveTitleList());
  }
  EXPECT_EQ(ReadWhole(system_ / CKVTitleMgr::kSysTitleFile), shipped_) << "the shipped file stays as shipped";
  ASSERT_TRUE(fs::exists(user_ / CKVTitleMgr::kSysTitleFile));
  const std::string copies = ReadWhole(user_ / CKVTitleMgr::kSysTitleFile);
  EXPECT_NE(copies.find("\"S1\""), std::string::npos);
  EXPECT_EQ(copies.find("\"S2\""), std::string::npos) << "an unchanged system set is not copied";
  EXPECT_EQ(copies.find("\"U1\""), std::string::npos);

  CKVTitleMgr again;
  ASSERT_TRUE(again.Load(system_.string(), user_.string()));
  // Column 48 keeps its second row; the user's copy stands in the shipped set's place.
  EXPECT_EQ(FieldsOf(again, "S1"), "1,48,6,2");
  EXPECT_TRUE(again.IsSysTitle("S1"));
  EXPECT_EQ(FieldsOf(again, "S2"), "1,8,9");
  EXPECT_EQ(FieldsOf(again, "U1"), "51,1");
  std::string text;
  EXPECT_TRUE(again.GetFieldName(51, text)) << "the user's captions are written back with the user's sets";

  // Changing the set back to the shipped columns drops the copy.
  ASSERT_TRUE(again.ChangeTitleField("S1", "1,2,48"));
  ASSERT_TRUE(again.SaveSysTitleList());
  CKVTitleMgr third;
  ASSERT_TRUE(third.Load(system_.string(), user_.string()));
  EXPECT_EQ(FieldsOf(third, "S1"), "1,2,48,6");
  EXPECT_EQ(ReadWhole(user_ / CKVTitleMgr::kSysTitleFile).find("\"S1\""), std::string::npos);
}

TEST_F(ColumnSetsTest, SystemSetsCannotBeRemovedAndUserSetsGetFreshIds) {
  CKVTitleMgr mgr;
  ASSERT_TRUE(mgr.Load(system_.string(), user_.string()));
  EXPECT_FALSE(mgr.RemoveTitle("S1"));
  const std::string id = mgr.NewTitleID();
  EXPECT_FALSE(id.empty());
  CKVTitle added(id, "New", 0);
  added.AddColumn(1);
  mgr.Add(added);
  EXPECT_NE(mgr.NewTitleID(), id);
  ASSERT_TRUE(mgr.SaveTitleList());
  EXPECT_TRUE(mgr.RemoveTitle("U1"));
  EXPECT_FALSE(mgr.RemoveTitle("U1"));
  ASSERT_TRUE(mgr.SaveTitleList());
  CKVTitleMgr again;
  ASSERT_TRUE(again.Load(system_.string(), user_.string()));
  EXPECT_EQ(FieldsOf(again, id), "1");
  EXPECT_EQ(FieldsOf(again, "U1"), "none");
  EXPECT_EQ(again.GetCount(), 3);
}

TEST_F(ColumnSetsTest, MissingFoldersAndBrokenFiles) {
  CKVTitleMgr onlySystem;
  ASSERT_TRUE(onlySystem.Load(system_.string(), std::string()));
  EXPECT_EQ(onlySystem.GetCount(), 2);
  EXPECT_FALSE(onlySystem.SaveSysTitleList()) << "no user folder to save a copy into";
  EXPECT_FALSE(onlySystem.SaveTitleList());
  CKVTitleMgr absent;
  EXPECT_TRUE(absent.Load((root_ / "nowhere").string(), (root_ / "nobody").string()));
  EXPECT_EQ(absent.GetCount(), 0);
  std::ofstream(user_ / CKVTitleMgr::kUserTitleFile) << "<TitleLists><Title";
  CKVTitleMgr broken;
  EXPECT_FALSE(broken.Load(system_.string(), user_.string()));
  EXPECT_EQ(broken.GetCount(), 2) << "the system sets still load";
}

}  // namespace
