/*
 * Loads title lists from XML text and files and reads them back through the manager. Titles come
 * out as pointers that the caller must delete, so each is put into a unique_ptr at once. The tests
 * cover the lookups, the memory a large file takes, and what a failed load leaves behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

#include "ext/symbols/KVTitleMgr.h"
#include "testsupport/TempFolder.h"

namespace {

// The zero in F2 of list B marks an unused slot: its field list reads 112,9, without the zero.
const char* kLists = R"(<TitleLists Default="B">
  <Title ID="A" Name="Basic" Cycle="3"><Col F1="1"/><Col F1="6" F2="7"/></Title>
  <Title ID="B" Name="Wide" Cycle="5"><Col F1="112" F2="0" F3="9"/></Title>
  <Field ID="6" Text="Bid"/>
</TitleLists>)";

TEST(KVTitleMgrTest, LoadsListsFromAFile) {
  CKVTitleMgr mgr;
  {
    // The folder is gone at the end of this block, so the checks below can pass only on what the
    // manager holds in memory.
    TempFolder dir("vksym");
    ASSERT_TRUE(mgr.LoadFile(dir.Write("Title.xml", kLists)));
  }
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
  // List A has two columns, so index 2 is past the end.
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

// Every list of a file shows the file's field captions; a file of thousands of lists and thousands of fields
// (130 KB) loads without a copy of the captions per list, which would take over a gigabyte.
TEST(KVTitleMgrTest, FieldCaptionsAreSharedByEveryList) {
  // With a copy per list this would be 3000 times 3000, nine million captions.
  constexpr int kCount = 3000;
  constexpr long kMostGrowthKb = 256 * 1024;
  std::string xml = "<TitleLists>";
  for (int i = 0; i < kCount; ++i)
    xml += "<Field ID=\"" + std::to_string(i) + "\" Text=\"caption " + std::to_string(i) + "\"/>";
  for (int i = 0; i < kCount; ++i) xml += "<Title ID=\"T" + std::to_string(i) + "\"/>";
  xml += "</TitleLists>";
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  CKVTitleMgr mgr;
  ASSERT_TRUE(mgr.LoadText(xml));
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  // The figure is a peak that never falls, so the difference catches memory used and freed again
  // during the load.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, kMostGrowthKb) << "peak resident memory grew, in KB";
  ASSERT_EQ(mgr.GetCount(), kCount);
  ASSERT_EQ(mgr.GetFieldCount(), kCount);
  struct Row {
    int title;
    int field;
    bool found;
    const char* text;
  };
  for (const Row& row : {Row{0, 0, true, "caption 0"}, Row{kCount - 1, kCount - 1, true, "caption 2999"},
                         Row{17, 2345, true, "caption 2345"}, Row{3, kCount, false, ""}}) {
    CKVTitle* raw = nullptr;
    ASSERT_TRUE(mgr.GetTitle(row.title, &raw));
    std::unique_ptr<CKVTitle> title(raw);
    std::string text;
    EXPECT_EQ(title->GetFieldText(row.field, text), row.found ? TRUE : FALSE) << row.title << "," << row.field;
    EXPECT_EQ(text, row.text);
  }
}

TEST(KVTitleMgrTest, BrokenOrMissingFilesLeaveNoLists) {
  CKVTitleMgr mgr;
  ASSERT_TRUE(mgr.LoadText(kLists));
  // A failed load empties the manager, unlike the symbol lists, which survive one.
  EXPECT_FALSE(mgr.LoadText("<TitleLists><Title"));
  EXPECT_EQ(mgr.GetCount(), 0);
  EXPECT_EQ(mgr.GetDefault(), nullptr);
  EXPECT_FALSE(mgr.LoadFile("/nonexistent/Title.xml"));
}

}  // namespace
