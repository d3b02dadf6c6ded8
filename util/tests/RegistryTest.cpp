/*
 * Checks the registry key wrapper, the deletion of whole key trees and the copying of one tree
 * into a single key. The fixture points the registry at a temporary folder, so the tests start
 * from empty roots and leave nothing behind. Sources are written with the free write functions,
 * and results are read back through Values as a map that can be compared in one step. The copy
 * tests also cover the hook through which a derived class changes values on their way.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"
#include "util/RegCopyBase.h"
#include "util/Registry.h"

namespace {

const char* const kOld = "Software\\Old\\Terminal";
const char* const kNew = "Software\\Veska\\Terminal";

class RegistryTest : public testing::Test {
 protected:
  void SetUp() override { SetRegistryFolder(dir_ / "Config"); }
  // The redirection ends here, before the dir_ member is destroyed.
  void TearDown() override { SetRegistryFolder(""); }
  TempFolder dir_;
};

// The values of a key as "name=text" or "name=#number"; binary values as "name=bin".
std::map<std::string, std::string> Values(HKEY root, const std::string& path) {
  // A map sorts by name, so a comparison does not depend on the order of enumeration. A key that
  // is missing or holds just sub-keys gives an empty map.
  std::map<std::string, std::string> out;
  CRegistry key(root, path, KEY_READ);
  for (DWORD i = 0;; ++i) {
    char name[256];
    // Both lengths are set anew on each pass, because EnumValue takes the buffer size in and hands
    // the used length back through the same variable.
    DWORD nameLength = sizeof(name);
    DWORD type = 0;
    BYTE data[256];
    DWORD size = sizeof(data);
    if (!key.EnumValue(i, name, &nameLength, &type, data, &size)) break;
    // The size of a text counts its terminating zero: "n" is stored as 2 bytes, and size - 1
    // leaves the one character.
    std::string text = type == REG_SZ ? std::string(reinterpret_cast<char*>(data), size - 1)
                       : type == REG_DWORD ? "#" + std::to_string(*reinterpret_cast<DWORD*>(data))
                                           : "bin";
    out[name] = text;
  }
  return out;
}

void Binary(HKEY root, const std::string& path, const std::string& name) {
  CRegistry key(root, path, KEY_ALL_ACCESS, TRUE);
  const BYTE bytes[] = {1, 2, 3};
  // A failed ASSERT leaves this helper but not the test that called it, since gtest's fatal checks
  // return from the function they stand in.
  ASSERT_TRUE(key.SetValue(name, bytes, sizeof(bytes), REG_BINARY));
}

// Renames every copied text on its way, through the hook every value passes.
class PrefixingCopy : public CRegCopyBase {
 public:
  // Changes the name and leaves the writing to the base class. Numbers do not come through here,
  // so a DWORD keeps its name.
  BOOL WriteString(const std::string& name, const std::string& text) override {
    return CRegCopyBase::WriteString("old_" + name, text);
  }
};

TEST_F(RegistryTest, ACopyTakesTheLeafValuesIntoOneKeyAndNeverOverwritesATarget) {
  // One copy scenario: source fills the old tree, target prepares the new key, and expected lists
  // the values directly in the new key afterwards. The lambdas capture nothing, which lets them
  // convert to plain function pointers.
  struct Row {
    const char* what;
    void (*source)();
    void (*target)();
    const char* excluded;
    std::map<std::string, std::string> expected;
  };
  const Row rows[] = {
      {"values of a key with a sub-key are left, the sub-key's taken",
       [] {
         // "Top" lies in a key that has a sub-key, so it is not a leaf value and stays behind.
         WriteRegString(HKEY_CURRENT_USER, kOld, "Top", "t");
         WriteRegDword(HKEY_CURRENT_USER, std::string(kOld) + "\\Settings", "Width", 640);
         WriteRegString(HKEY_CURRENT_USER, std::string(kOld) + "\\Settings", "Name", "n");
       },
       [] {}, "", {{"Width", "#640"}, {"Name", "n"}}},
      {"leaves of every depth land in the one key, a binary value is skipped",
       [] {
         // "Deep" comes from two levels down and "Shallow" from one, yet both end up side by side
         // without any trace of their path.
         WriteRegString(HKEY_CURRENT_USER, std::string(kOld) + "\\A\\B", "Deep", "d");
         WriteRegDword(HKEY_CURRENT_USER, std::string(kOld) + "\\C", "Shallow", 1);
         Binary(HKEY_CURRENT_USER, std::string(kOld) + "\\C", "Blob");
       },
       [] {}, "", {{"Deep", "d"}, {"Shallow", "#1"}}},
      {"an excluded sub-key is left out at any depth",
       [] {
         // The excluded name is compared with the sub-key's own name, not its path: Skip and
         // A\Skip are both left out, and A\Keep is still copied.
         WriteRegString(HKEY_CURRENT_USER, std::string(kOld) + "\\Skip", "No", "x");
         WriteRegString(HKEY_CURRENT_USER, std::string(kOld) + "\\A\\Skip", "No2", "x");
         WriteRegString(HKEY_CURRENT_USER, std::string(kOld) + "\\A\\Keep", "Yes", "y");
       },
       [] {}, "Skip", {{"Yes", "y"}}},
      {"a target holding one value gets nothing",
       [] { WriteRegString(HKEY_CURRENT_USER, std::string(kOld) + "\\S", "Name", "n"); },
       [] { WriteRegDword(HKEY_CURRENT_USER, kNew, "Already", 1); }, "", {{"Already", "#1"}}},
      {"a target holding a sub-key gets nothing",
       [] { WriteRegString(HKEY_CURRENT_USER, std::string(kOld) + "\\S", "Name", "n"); },
       [] { WriteRegDword(HKEY_CURRENT_USER, std::string(kNew) + "\\Sub", "Already", 1); }, "", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears what the row before left in both trees. For the first row there is nothing to delete,
    // so the result is not checked.
    DeleteRegTree(HKEY_CURRENT_USER, "Software");
    row.source();
    row.target();
    CRegCopyBase copy;
    copy.SetKeys(HKEY_CURRENT_USER, kOld, HKEY_CURRENT_USER, kNew, row.excluded);
    // TRUE does not mean that something was copied: the last two rows also expect it, although
    // their targets are left as they were.
    EXPECT_TRUE(copy.Copy(FALSE));
    EXPECT_EQ(Values(HKEY_CURRENT_USER, kNew), row.expected);
    // Copying with FALSE must leave the source in place.
    EXPECT_TRUE(CRegCopyBase::HasContent(HKEY_CURRENT_USER, kOld));
  }
}

TEST_F(RegistryTest, ACopyPassesEveryValueThroughItsHooksAndCanDeleteTheSource) {
  WriteRegString(HKEY_LOCAL_MACHINE, std::string(kOld) + "\\S", "Name", "n");
  WriteRegDword(HKEY_LOCAL_MACHINE, std::string(kOld) + "\\S", "Size", 3);
  PrefixingCopy copy;
  copy.SetKeys(HKEY_LOCAL_MACHINE, kOld, HKEY_CURRENT_USER, kNew, "");
  // The source and the target may lie under different roots. With TRUE the source key is deleted
  // after the copy, but its parent Software\Old stays.
  EXPECT_TRUE(copy.Copy(TRUE));
  EXPECT_EQ(Values(HKEY_CURRENT_USER, kNew), (std::map<std::string, std::string>{{"old_Name", "n"}, {"Size", "#3"}}));
  EXPECT_FALSE(CRegistry(HKEY_LOCAL_MACHINE, kOld).IsOpen());
  EXPECT_TRUE(CRegistry(HKEY_LOCAL_MACHINE, "Software\\Old").IsOpen());

  // A copy refuses to run without keys, with an empty source path or with a null root.
  CRegCopyBase incomplete;
  EXPECT_FALSE(incomplete.Copy(FALSE));
  incomplete.SetKeys(HKEY_CURRENT_USER, "", HKEY_CURRENT_USER, kNew, "");
  EXPECT_FALSE(incomplete.Copy(FALSE));
  incomplete.SetKeys(nullptr, kOld, HKEY_CURRENT_USER, kNew, "");
  EXPECT_FALSE(incomplete.Copy(FALSE));
}

TEST_F(RegistryTest, TreeDeletionGoesDepthFirstAndNeedsAPath) {
  WriteRegString(HKEY_CURRENT_USER, "Software\\T\\A\\B\\C", "v", "x");
  WriteRegString(HKEY_CURRENT_USER, "Software\\T\\D", "v", "x");
  // An empty path would mean the root itself, so it is refused, as is a null root. The check that
  // C still opens shows that neither call deleted anything on the way.
  EXPECT_FALSE(DeleteRegTree(HKEY_CURRENT_USER, ""));
  EXPECT_FALSE(DeleteRegTree(nullptr, "Software\\T"));
  EXPECT_TRUE(CRegistry(HKEY_CURRENT_USER, "Software\\T\\A\\B\\C").IsOpen());
  EXPECT_FALSE(DeleteRegTree(HKEY_CURRENT_USER, "Software\\Missing"));
  EXPECT_TRUE(DeleteRegTree(HKEY_CURRENT_USER, "Software\\T"));
  EXPECT_FALSE(CRegistry(HKEY_CURRENT_USER, "Software\\T").IsOpen());
  EXPECT_TRUE(CRegistry(HKEY_CURRENT_USER, "Software").IsOpen());
}

TEST_F(RegistryTest, AKeyHelperOpensCreatesCountsAndDeletes) {
  // A missing key without the create flag: closed, every call refused.
  CRegistry missing(HKEY_CURRENT_USER, "Software\\K", KEY_ALL_ACCESS, FALSE);
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.LastError(), ERROR_FILE_NOT_FOUND);
  // On a closed key the two counts differ: ValueCount returns the largest DWORD, while SubKeyCount
  // returns 0, just as for an open key without sub-keys.
  EXPECT_EQ(missing.ValueCount(), 0xFFFFFFFFu);
  EXPECT_EQ(missing.SubKeyCount(), 0u);
  const BYTE one[] = {1};
  EXPECT_FALSE(missing.SetValue("x", one, 1, REG_BINARY));
  EXPECT_FALSE(missing.DeleteKey(TRUE));
  EXPECT_EQ(missing.Close(), ERROR_SUCCESS);

  struct Row {
    const char* path;
    DWORD disposition;
  };
  // The same path twice: the first pass creates the key, and the second finds it because closing
  // the handle does not delete the key.
  const Row rows[] = {{"Software\\K", REG_CREATED_NEW_KEY}, {"Software\\K", REG_OPENED_EXISTING_KEY}};
  for (const Row& row : rows) {
    DWORD disposition = 0;
    CRegistry key(HKEY_CURRENT_USER, row.path, KEY_ALL_ACCESS, TRUE, REG_OPTION_NON_VOLATILE, nullptr, &disposition);
    EXPECT_TRUE(key.IsOpen());
    EXPECT_EQ(disposition, row.disposition);
  }

  CRegistry key(HKEY_CURRENT_USER, "Software\\K");
  ASSERT_TRUE(key.IsOpen());
  EXPECT_EQ(key.ValueCount(), 0u);
  const DWORD number = 7;
  ASSERT_TRUE(key.SetValue("History0", reinterpret_cast<const BYTE*>(&number), sizeof(number), REG_DWORD));
  // The length 2 covers the letter and its terminating zero.
  ASSERT_TRUE(key.SetValue("History1", reinterpret_cast<const BYTE*>("a"), 2, REG_SZ));
  EXPECT_EQ(key.ValueCount(), 2u);
  DWORD read = 0;
  DWORD size = sizeof(read);
  DWORD type = 0;
  EXPECT_TRUE(key.QueryValue("History0", reinterpret_cast<BYTE*>(&read), &size, &type));
  EXPECT_EQ(read, 7u);
  EXPECT_EQ(type, REG_DWORD);
  // Asking for a missing value fails with the error code even when no data buffer is given.
  EXPECT_FALSE(key.QueryValue("Missing", nullptr, &size, &type));
  EXPECT_EQ(key.LastError(), ERROR_FILE_NOT_FOUND);

  // Three levels below: without the flag the key with sub-keys stays; with it the deepest go first.
  WriteRegString(HKEY_CURRENT_USER, "Software\\K\\A\\B\\C", "v", "x");
  WriteRegString(HKEY_CURRENT_USER, "Software\\K\\D", "v", "x");
  // Only direct children count: A and D, not B and C further down.
  EXPECT_EQ(key.SubKeyCount(), 2u);
  char name[16];
  DWORD nameLength = sizeof(name);
  // Indexes start at 0, so 1 is the second sub-key.
  ASSERT_TRUE(key.EnumKey(1, name, &nameLength));
  EXPECT_STREQ(name, "D");
  // DeleteKey returns TRUE on an open key even when the deletion itself was refused. Whether the
  // key is gone shows in LastError and IsOpen, so a caller has to look there; here the sub-keys A
  // and D keep it alive and the handle stays open.
  EXPECT_TRUE(key.DeleteKey(FALSE));
  EXPECT_NE(key.LastError(), ERROR_SUCCESS);
  EXPECT_TRUE(key.IsOpen());
  CRegistry leaf(HKEY_CURRENT_USER, "Software\\K\\D");
  EXPECT_TRUE(leaf.DeleteKey(FALSE));
  EXPECT_EQ(leaf.LastError(), ERROR_SUCCESS);
  EXPECT_FALSE(leaf.IsOpen());  // closed with the key: its destructor closes nothing twice
  // D is already gone, so this call removes C, B and A before K itself.
  EXPECT_TRUE(key.DeleteKey(TRUE));
  EXPECT_EQ(key.LastError(), ERROR_SUCCESS);
  EXPECT_FALSE(key.IsOpen());
  EXPECT_FALSE(CRegistry(HKEY_CURRENT_USER, "Software\\K").IsOpen());
  EXPECT_EQ(key.Close(), ERROR_SUCCESS);
}

}  // namespace
