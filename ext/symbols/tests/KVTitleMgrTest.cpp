#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "ext/symbols/KVTitleMgr.h"

namespace {

const char* kLists = R"(<TitleLists Default="B">
  <Title ID="A" Name="Basic" Cycle="3"><Col F1="1"/><Col F1="6" F2="7"/></Title>
  <Title ID="B" Name="Wide" Cycle="5"><Col F1="112" F2="0" F3="9"/></Title>
  <Field ID="6" Text="Bid"/>
</TitleLists>)";

TEST(KVTitleMgrTest, LoadsListsFromAFile) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vksym-XXXXXX").string();
  std::string dir = mkdtemp(pattern.data());
  std::ofstream(dir + "/Title.xml") << kLists;
  CKVTitleMgr mgr;
  ASSERT_TRUE(mgr.LoadFile(dir + "/Title.xml"));
  std::filesystem::remove_all(dir);
  ASSERT_EQ(mgr.GetCount(), 2);

  CKVTitle* raw = nullptr;
  ASSERT_TRUE(mgr.GetTitle("A", &raw, 0));
  std::unique_ptr<CKVTitle> a(raw);
  EXPECT_EQ(a->GetName(), "Basic");
  EXPECT_EQ(a->GetCycleTime(), 3);
  EXPECT_EQ(a->GetFieldList(), "1,6,7");
  KVTitleField field;
  ASSERT_TRUE(a->GetTitleField(1, &field));
  EXPECT_EQ(field.fields[0], 6);
  EXPECT_EQ(field.fields[1], 7);
  EXPECT_EQ(field.fields[2], 0);
  EXPECT_FALSE(a->GetTitleField(2, &field));
  std::string text;
  EXPECT_TRUE(a->GetFieldText(6, text));
  EXPECT_EQ(text, "Bid");
  EXPECT_FALSE(a->GetFieldText(7, text));

  EXPECT_FALSE(mgr.GetTitle("Z", &raw, 0));
  EXPECT_EQ(raw, nullptr);
  EXPECT_FALSE(mgr.GetTitle(2, &raw));
  std::unique_ptr<CKVTitle> def(mgr.GetDefault());
  ASSERT_TRUE(def);
  EXPECT_EQ(def->GetID(), "B");
  EXPECT_EQ(def->GetFieldList(), "112,9");
  EXPECT_TRUE(*def != *a);
  CKVTitle copy;
  copy.Copy(*def);
  EXPECT_FALSE(copy != *def);
}

TEST(KVTitleMgrTest, BrokenOrMissingFilesLeaveNoLists) {
  CKVTitleMgr mgr;
  ASSERT_TRUE(mgr.LoadText(kLists));
  EXPECT_FALSE(mgr.LoadText("<TitleLists><Title"));
  EXPECT_EQ(mgr.GetCount(), 0);
  EXPECT_EQ(mgr.GetDefault(), nullptr);
  EXPECT_FALSE(mgr.LoadFile("/nonexistent/Title.xml"));
}

}  // namespace
