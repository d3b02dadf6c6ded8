// The user-settings package over real files and a real registry store: a user folder's files in their
// sub-folders and the values of the user's key come back unchanged in another installation, and a package that
// is damaged or names a place outside the user folder or key is refused with nothing written at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "ext/ssfile/SettingsPackage.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace {

// The export and the import both use this key, so a test must clear it between them to see what
// the import wrote.
constexpr char kUserKey[] = "Software\\VeskaTest";

// Every file below the folder as "name=content", in name order.
std::vector<std::string> Tree(const std::string& folder) {
  // Paths are taken relative to the folder and with forward slashes, so the trees of two
  // installations compare equal. A folder that cannot be opened gives an empty list through the
  // error code, and empty sub-folders do not show.
  std::vector<std::string> out;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    if (it->is_regular_file())
      out.push_back(it->path().lexically_relative(folder).generic_string() + "=" + ReadWholeFile(it->path().string()));
  // Directory order is not fixed, so without the sort equal trees could compare unequal.
  std::sort(out.begin(), out.end());
  return out;
}

// Every value below the key as "sub\name" and its value.
std::map<std::string, RegValue> Values(const std::string& key, const std::string& sub = "") {
  // The map's keys join the sub-key path and the value name with "|": Visible below Frame\Bars
  // becomes "Frame\Bars|Visible", and a value of the key itself starts with the bar, as "|Top". A
  // missing key gives an empty map, which the refusal tests rely on.
  std::map<std::string, RegValue> out;
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  const std::string path = sub.empty() ? key : key + "\\" + sub;
  for (const std::string& name : store->ValueNames(path).value_or(std::vector<std::string>{}))
    out[sub + "|" + name] = *store->GetValue(path, name);
  // The recursion keeps the top key and lengthens only the sub path, so a child's results already
  // carry their full names and merge without a prefix.
  for (const std::string& child : store->SubKeyNames(path).value_or(std::vector<std::string>{}))
    for (auto& [name, value] : Values(key, sub.empty() ? child : sub + "\\" + child)) out[name] = value;
  return out;
}

class SettingsPackageTest : public ::testing::Test {
 protected:
  // Points the registry store at this test's own temporary folder, so values set by one test are
  // not found by the next.
  void SetUp() override { SetRegistryFolder(registry_.Path()); }
  void TearDown() override { SetRegistryFolder(std::string()); }

  SettingsPackagePlaces Places(const std::string& user) const { return {user, kUserKey}; }

  // A package as another program could make it: the files and values given, the counts as told.
  void WritePackage(const std::string& path, const std::vector<std::pair<std::string, std::string>>& files,
                    const std::vector<std::string>& keys, int fileCount, int valueCount, bool heads = true) {
    std::unique_ptr<CSSFile> package;
    // "Settings" has to be the storage name the import opens; under another name the entries would
    // not be seen.
    ASSERT_EQ(ssFileOpen(path, "Settings", 0, kSSFileModeCreateWrite, package), kSSFileOk);
    // The counts are written as given, not taken from the lists, so a package can claim more than
    // it holds; without heads it has no counts at all.
    if (heads) {
      WritePackageInt("FileHead", "FileCount", fileCount, package.get());
      WritePackageInt("RegHead", "FileCount", valueCount, package.get());
    }
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
      WritePackageString("FileContent", "FileName_" + std::to_string(i), files[i].first, package.get());
      WritePackageString("FileContent", "FileText_" + std::to_string(i), files[i].second, package.get());
    }
    // Items are numbered from 0 and spread over entries that share the number: key, name, type and
    // data. Only the key varies between the cases.
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
      WritePackageString("FileContent", "RegKey_" + std::to_string(i), keys[i], package.get());
      WritePackageString("FileContent", "RegName_" + std::to_string(i), "Value", package.get());
      WritePackageInt("FileContent", "RegType_" + std::to_string(i), REG_SZ, package.get());
      WritePackageString("FileContent", "RegData_" + std::to_string(i), "bad", package.get());
    }
    ASSERT_TRUE(package->Close());
  }

  TempFolder registry_;
  TempFolder folder_;
};

TEST_F(SettingsPackageTest, FilesAndRegistryValuesComeBackUnchangedInAnotherInstallation) {
  const std::string maker = folder_ / "Maker/User";
  folder_.Write("Maker/User/Data/SysParam.xml", "<SysParam KeyBoardType=\"1\"/>");
  // Zero, control and non-text bytes show that file contents travel as bytes; the explicit length
  // keeps what follows the zero.
  folder_.Write("Maker/User/Data/Dsl/List.xml", std::string("bytes\0\x01\xff", 8));
  folder_.Write("Maker/User/minimode.xml", "<MiniMode/>");
  folder_.Write("Maker/User/Page/\xe7\x9c\x8b\xe7\x9b\xa4.kvp", "<Page/>");
  folder_.Write("Maker/User/Empty.txt", "");
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  // One value each as text, number and bytes, at three depths of the key, so types and nested
  // sub-keys are both covered; the one below Software\Other must stay behind.
  ASSERT_TRUE(store->SetValue(kUserKey, "Top", RegValue::Text("one")));
  ASSERT_TRUE(store->SetValue(std::string(kUserKey) + "\\Frame\\Bars", "Visible", RegValue::Dword(7)));
  ASSERT_TRUE(store->SetValue(std::string(kUserKey) + "\\Frame", "Layout", RegValue::Binary(std::string("\0\x02", 2))));
  ASSERT_TRUE(store->SetValue("Software\\Other", "NotOurs", RegValue::Text("x")));
  const std::vector<std::string> files = Tree(maker);
  const std::map<std::string, RegValue> values = Values(kUserKey);
  // Makes sure the comparison after the import is not between two empty maps: Top, Frame's Layout
  // and Frame\Bars' Visible.
  ASSERT_EQ(values.size(), 3u);

  const std::string package = folder_ / "user.ksf";
  ASSERT_EQ(ExportSettingsPackage(package, Places(maker)), SettingsPackageResult::kDone);
  // Without these deletions the values would still be there from the set-up, and the checks below
  // would pass even if the import wrote nothing or the package carried the other key.
  ASSERT_TRUE(store->DeleteTree(kUserKey));
  ASSERT_TRUE(store->DeleteTree("Software\\Other"));

  const std::string taker = folder_ / "Taker/User";
  // One file clashes with the package and one does not: the first must take the package's content,
  // the second must survive.
  folder_.Write("Taker/User/minimode.xml", "<Old/>");
  folder_.Write("Taker/User/Kept.txt", "mine");
  ASSERT_EQ(ImportSettingsPackage(package, Places(taker)), SettingsPackageResult::kDone);
  std::vector<std::string> expected = files;
  expected.push_back("Kept.txt=mine");
  // Kept.txt was added at the end, while Tree returns its entries sorted.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Tree(taker), expected) << "the package's files replace the taker's; the taker's own others stay";
  EXPECT_EQ(Values(kUserKey), values);
  EXPECT_FALSE(store->KeyExists("Software\\Other")) << "only the user's key travels";
}

TEST_F(SettingsPackageTest, ADamagedOrEscapingPackageIsRefusedAndNothingIsWritten) {
  // Put ahead of the bad item in several cases: an import that wrote each item as it read it would
  // leave Data/A.xml behind before it met the fault.
  const std::vector<std::pair<std::string, std::string>> good = {{"Data/A.xml", "<A/>"}, {"B.xml", "<B/>"}};
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> keys;
    int fileCount;
    int valueCount;
    bool heads;
    SettingsPackageResult result;
  };
  // "Data/../../evil.xml" goes down one folder and up two, so it ends outside although it starts
  // with a harmless name. The backslash counts as a separator on every platform. A count of 3 over
  // two files fails at number 2, the first one absent, and a count of -1 is damage, not an empty
  // package.
  const Case cases[] = {
      {"a file name with ..", {good[0], {"../evil.xml", "x"}}, {}, 2, 0, true, SettingsPackageResult::kNameRefused},
      {"a deeper escape", {good[0], {"Data/../../evil.xml", "x"}}, {}, 2, 0, true, SettingsPackageResult::kNameRefused},
      {"an absolute name", {{"/tmp/vk-evil.xml", "x"}}, {}, 1, 0, true, SettingsPackageResult::kNameRefused},
      {"a Windows escape", {{"..\\evil.xml", "x"}}, {}, 1, 0, true, SettingsPackageResult::kNameRefused},
      {"a key with ..", good, {"..\\Evil"}, 2, 1, true, SettingsPackageResult::kNameRefused},
      {"a key with an empty part", good, {"A\\\\B"}, 2, 1, true, SettingsPackageResult::kNameRefused},
      {"a file count beyond its files", good, {}, 3, 0, true, SettingsPackageResult::kDamaged},
      {"a value count beyond its values", good, {"Frame"}, 2, 2, true, SettingsPackageResult::kDamaged},
      {"a negative count", good, {}, -1, 0, true, SettingsPackageResult::kDamaged},
      {"no heads", good, {}, 2, 0, false, SettingsPackageResult::kDamaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so a file wrongly written by one cannot blur the result of the
    // next.
    TempFolder user;
    const std::string package = folder_ / "bad.ksf";
    WritePackage(package, c.files, c.keys, c.fileCount, c.valueCount, c.heads);
    EXPECT_EQ(ImportSettingsPackage(package, Places(user.Path())), c.result);
    EXPECT_TRUE(Tree(user.Path()).empty());
    // The key cases carry good files and the file cases no values, so both places are checked each
    // time: a refusal in one half must also hold back the other.
    EXPECT_TRUE(Values(kUserKey).empty());
    EXPECT_FALSE(std::filesystem::exists("/tmp/vk-evil.xml"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "evil.xml"));
  }

  // What is no package at all, or a package cut short on the disk, is refused too.
  TempFolder user;
  WritePackage(folder_ / "whole.ksf", good, {}, 2, 0);
  const std::string whole = ReadWholeFile(folder_ / "whole.ksf");
  const std::string cut = folder_.Write("cut.ksf", whole.substr(0, whole.size() / 2));
  // Where the cut falls decides whether the package fails to open or opens with items missing, so
  // the test accepts any result but success.
  EXPECT_NE(ImportSettingsPackage(cut, Places(user.Path())), SettingsPackageResult::kDone);
  EXPECT_EQ(ImportSettingsPackage(folder_.Write("text.ksf", "no package"), Places(user.Path())),
            SettingsPackageResult::kFailed);
  EXPECT_EQ(ImportSettingsPackage(folder_ / "missing.ksf", Places(user.Path())), SettingsPackageResult::kFailed);
  EXPECT_TRUE(Tree(user.Path()).empty());
  // The counterpart of the cases above: the same helper with true counts imports fully, so the
  // refusals come from what each case changed.
  ASSERT_EQ(ImportSettingsPackage(folder_ / "whole.ksf", Places(user.Path())), SettingsPackageResult::kDone);
  EXPECT_EQ(Tree(user.Path()), (std::vector<std::string>{"B.xml=<B/>", "Data/A.xml=<A/>"}));
}

}  // namespace
