#include "platform/core/Registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/tests/FileWriteCounter.h"
#include "testsupport/TempFolder.h"

namespace {

const char* const kRegistrySettings = "Software\\Veska\\Terminal\\TW01\\Settings";

class Registry : public testing::Test {
 protected:
  void SetUp() override { SetRegistryFolder(dir_ / "config"); }
  TempFolder dir_;
};

LONG SetDword(HKEY key, const char* name, DWORD value) {
  return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

LONG SetText(HKEY key, const char* name, const std::string& text) {
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>(text.size() + 1));
}

TEST_F(Registry, CreateOpenSetQueryClose) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kRegistrySettings, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                            &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  EXPECT_EQ(SetDword(key, "LastMonitorOpened", 3), ERROR_SUCCESS);
  EXPECT_EQ(SetText(key, "UserIDFull", "dXNlcjE="), ERROR_SUCCESS);
  const BYTE blob[] = {0, 1, 2, 255};
  EXPECT_EQ(RegSetValueExA(key, "Blob", 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);  // a closed handle stays dead

  HKEY again = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "software\\VESKA\\terminal\\tw01\\SETTINGS", 0, nullptr, 0, KEY_READ,
                            nullptr, &again, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  EXPECT_NE(again, key);  // handles are never reused
  RegCloseKey(again);

  // Reading back through a fresh load of the files, as the next run would.
  SetRegistryFolder(dir_ / "config");
  HKEY read = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Veska\\Terminal\\TW01\\settings", 0, KEY_READ, &read),
            ERROR_SUCCESS);
  DWORD type = 0;
  DWORD value = 0;
  DWORD size = sizeof value;
  ASSERT_EQ(RegQueryValueExA(read, "lastmonitoropened", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(value, 3u);
  EXPECT_EQ(size, 4u);

  char text[64];
  size = sizeof text;
  ASSERT_EQ(RegQueryValueExA(read, "UserIDFull", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_STREQ(text, "dXNlcjE=");
  EXPECT_EQ(size, 9u);  // with the NUL

  BYTE got[8] = {};
  size = sizeof got;
  ASSERT_EQ(RegQueryValueExA(read, "Blob", nullptr, &type, got, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_BINARY);
  ASSERT_EQ(size, 4u);
  EXPECT_EQ(std::memcmp(got, blob, 4), 0);
  EXPECT_EQ(RegQueryValueExA(read, "Missing", nullptr, &type, got, &size), ERROR_FILE_NOT_FOUND);
  RegCloseKey(read);
  // The other root is separate.
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRegistrySettings, 0, KEY_READ, &read), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(PathExists(dir_ / "config/CurrentUser.reg"));
}

TEST_F(Registry, QuerySizingRules) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Test", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(SetText(key, "Version", "8.0.7601"), ERROR_SUCCESS);
  DWORD size = 0;
  DWORD type = 0;
  EXPECT_EQ(RegQueryValueExA(key, "Version", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 9u);
  char small[4] = {'x', 'x', 'x', 'x'};
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExA(key, "Version", nullptr, &type, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 9u);
  EXPECT_EQ(small[0], 'x');  // nothing half-written
  EXPECT_EQ(RegQueryValueExA(key, "Version", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);

  // Text without its NUL, or with NULs after it, is stored as the text.
  ASSERT_EQ(RegSetValueExA(key, "NoNul", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(key, "Nuls", 0, REG_SZ, reinterpret_cast<const BYTE*>("ab\0\0"), 4), ERROR_SUCCESS);
  char buffer[16];
  size = sizeof buffer;
  ASSERT_EQ(RegQueryValueExA(key, "NoNul", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buffer, "abc");
  size = sizeof buffer;
  ASSERT_EQ(RegQueryValueExA(key, "Nuls", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 3u);
  // A DWORD needs four bytes.
  EXPECT_EQ(RegSetValueExA(key, "Short", 0, REG_DWORD, reinterpret_cast<const BYTE*>("ab"), 2), ERROR_INVALID_PARAMETER);
  // The default value has an empty (or null) name.
  ASSERT_EQ(SetText(key, nullptr, "default"), ERROR_SUCCESS);
  size = sizeof buffer;
  ASSERT_EQ(RegQueryValueExA(key, "", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
  EXPECT_STREQ(buffer, "default");
  RegCloseKey(key);
}

TEST_F(Registry, EnumeratesValuesInOrderAndKeysSorted) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Enum", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  SetText(key, "Name", "veskavelt");
  SetText(key, "Executable", "veskavelt");
  SetDword(key, "Count", 2);
  HKEY sub = nullptr;
  for (const char* name : {"zeta", "Alpha", "beta"}) {
    ASSERT_EQ(RegCreateKeyExA(key, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &sub, nullptr), ERROR_SUCCESS);
    RegCloseKey(sub);
  }
  std::vector<std::string> values;
  char name[64];
  for (DWORD i = 0;; ++i) {
    DWORD nameSize = sizeof name;
    DWORD type = 0;
    LONG r = RegEnumValueA(key, i, name, &nameSize, nullptr, &type, nullptr, nullptr);
    if (r == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(r, ERROR_SUCCESS);
    EXPECT_EQ(nameSize, std::strlen(name));
    values.push_back(name);
  }
  EXPECT_EQ(values, (std::vector<std::string>{"Name", "Executable", "Count"}));
  std::vector<std::string> keys;
  for (DWORD i = 0;; ++i) {
    DWORD nameSize = sizeof name;
    LONG r = RegEnumKeyExA(key, i, name, &nameSize, nullptr, nullptr, nullptr, nullptr);
    if (r == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(r, ERROR_SUCCESS);
    keys.push_back(name);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Alpha", "beta", "zeta"}));
  char tiny[3];
  DWORD tinySize = sizeof tiny;
  EXPECT_EQ(RegEnumValueA(key, 0, tiny, &tinySize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  EXPECT_EQ(tinySize, 5u);
  // Values of the enumerated entry come with it.
  DWORD count = 0;
  DWORD dataSize = sizeof count;
  DWORD nameSize = sizeof name;
  ASSERT_EQ(RegEnumValueA(key, 2, name, &nameSize, nullptr, nullptr, reinterpret_cast<BYTE*>(&count), &dataSize),
            ERROR_SUCCESS);
  EXPECT_EQ(count, 2u);
  RegCloseKey(key);
}

TEST_F(Registry, DeletingValuesKeysAndTrees) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Del\\Sub\\Deep", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  SetDword(key, "v", 1);
  RegCloseKey(key);
  HKEY del = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Del", 0, KEY_ALL_ACCESS, &del), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyA(del, "Sub"), ERROR_ACCESS_DENIED);  // it has a sub-key
  EXPECT_EQ(RegDeleteKeyA(del, "Nope"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyA(del, "sub\\deep"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyA(del, "Sub"), ERROR_SUCCESS);
  SetDword(del, "a", 1);
  EXPECT_EQ(RegDeleteValueA(del, "A"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(del, "a"), ERROR_FILE_NOT_FOUND);

  ASSERT_EQ(RegCreateKeyExA(del, "T\\U\\V", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
  RegCloseKey(key);
  SetDword(del, "kept?", 1);
  EXPECT_EQ(RegDeleteTreeA(del, "t"), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExA(del, "T\\U", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(RegCreateKeyExA(del, "X\\Y", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(RegDeleteTreeA(del, nullptr), ERROR_SUCCESS);  // empties the key itself
  DWORD nameSize = 16;
  char name[16];
  EXPECT_EQ(RegEnumKeyExA(del, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegEnumValueA(del, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Del", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  RegCloseKey(del);
}

TEST_F(Registry, BadHandlesAndArguments) {
  HKEY bogus = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x7777));
  HKEY out = nullptr;
  DWORD value = 1;
  EXPECT_EQ(RegOpenKeyExA(bogus, "x", 0, KEY_READ, &out), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegSetValueExA(bogus, "x", 0, REG_DWORD, reinterpret_cast<BYTE*>(&value), 4), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegQueryValueExA(bogus, "x", nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(bogus), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "x", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, ""), ERROR_INVALID_PARAMETER);

  // A key deleted through another handle stops answering on the handle that stays open.
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Gone", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Gone"), ERROR_SUCCESS);
  EXPECT_EQ(SetDword(key, "x", 1), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  RegCloseKey(key);

  // Handles of an earlier registry folder no longer resolve.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Old", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  TempFolder other;
  SetRegistryFolder(other.Path());
  EXPECT_EQ(GetRegistryFolder(), other.Path());
  EXPECT_EQ(SetDword(key, "x", 1), ERROR_INVALID_HANDLE);
}

TEST_F(Registry, ChangesOfAnotherProcessAreSeenByReads) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kRegistrySettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(SetDword(key, "Mine", 1), ERROR_SUCCESS);
  // Another process (a second instance, an administrative run) writes the same file.
  CRegistryStore other(dir_ / "config/CurrentUser.reg");
  ASSERT_TRUE(other.Load());
  other.SetValue(kRegistrySettings, "Theirs", RegValue::Dword(2));
  ASSERT_TRUE(other.Save());
  DWORD value = 0;
  DWORD size = sizeof value;
  ASSERT_EQ(RegQueryValueExA(key, "Theirs", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 2u);
  ASSERT_EQ(SetDword(key, "Mine", 3), ERROR_SUCCESS);
  CRegistryStore check(dir_ / "config/CurrentUser.reg");
  ASSERT_TRUE(check.Load());
  EXPECT_EQ(check.GetValue(kRegistrySettings, "Theirs"), RegValue::Dword(2));
  EXPECT_EQ(check.GetValue(kRegistrySettings, "Mine"), RegValue::Dword(3));
  RegCloseKey(key);
}

TEST_F(Registry, UnwritableFolderReportsWriteFault) {
  std::vector<std::string> logged;
  CRegistryStore::SetLogHook([&](const std::string& line) { logged.push_back(line); });
  dir_.Write("blocker", "a file where the folder should be");
  SetRegistryFolder(dir_ / "blocker/config");
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kRegistrySettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_WRITE_FAULT);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kRegistrySettings, 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  EXPECT_EQ(SetDword(key, "x", 1), ERROR_WRITE_FAULT);
  RegCloseKey(key);
  CRegistryStore::SetLogHook(nullptr);
  EXPECT_FALSE(logged.empty());
}

TEST_F(Registry, MemoryOnlyBeforeAFolderIsSet) {
  std::vector<std::string> logged;
  CRegistryStore::SetLogHook([&](const std::string& line) { logged.push_back(line); });
  SetRegistryFolder("");
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kRegistrySettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(SetDword(key, "x", 7), ERROR_SUCCESS);
  DWORD value = 0;
  DWORD size = sizeof value;
  EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
  EXPECT_EQ(value, 7u);
  RegCloseKey(key);
  CRegistryStore::SetLogHook(nullptr);
  EXPECT_FALSE(PathExists(dir_ / "config/LocalMachine.reg"));  // nothing went to the folder set before
  EXPECT_EQ(GetRegistryFolder(), "");
}

// A run of changes inside save batches (nested, as the exit's steps nest them), saves asked for among them
// included, writes each root's file once, when the outer batch ends; until then the file holds what was there,
// and after it every change.
TEST_F(Registry, ABatchOfChangesIsSavedOnceWhenItEnds) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kRegistrySettings, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(SetDword(key, "before", 1), ERROR_SUCCESS);
  const std::string file = dir_ / "config/CurrentUser.reg";
  const std::string saved = ReadWholeFile(file);
  FileWriteCounter writes(dir_ / "config", "CurrentUser.reg");
  FileWriteCounter machineWrites(dir_ / "config", "LocalMachine.reg");
  ASSERT_TRUE(writes.Watching());
  {
    CRegistrySaveBatch outer;
    for (DWORD i = 0; i < 40; ++i) EXPECT_EQ(SetDword(key, ("v" + std::to_string(i)).c_str(), i), ERROR_SUCCESS);
    {
      CRegistrySaveBatch inner;
      EXPECT_EQ(SetText(key, "inner", "text"), ERROR_SUCCESS);
      EXPECT_EQ(RegDeleteValueA(key, "before"), ERROR_SUCCESS);
      // A save asked for inside the batch is the batch's.
      EXPECT_TRUE(GetRegistryStore(HKEY_CURRENT_USER)->Save());
    }
    EXPECT_EQ(writes.Writes(), 0) << "the inner batch's end saves nothing";
    EXPECT_EQ(ReadWholeFile(file), saved);
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(RegQueryValueExA(key, "v39", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size), ERROR_SUCCESS);
    EXPECT_EQ(value, 39u) << "reads see the changes meanwhile";
  }
  EXPECT_EQ(writes.Writes(), 1);
  EXPECT_EQ(machineWrites.Writes(), 0) << "a root without changes is not written";
  // Outside a batch every change is saved at once again.
  EXPECT_EQ(SetDword(key, "after", 2), ERROR_SUCCESS);
  EXPECT_EQ(writes.Writes(), 2);
  RegCloseKey(key);

  SetRegistryFolder(dir_ / "config");  // what the next run reads
  HKEY read = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kRegistrySettings, 0, KEY_READ, &read), ERROR_SUCCESS);
  for (const char* name : {"v0", "v39", "inner", "after"})
    EXPECT_EQ(RegQueryValueExA(read, name, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS) << name;
  EXPECT_EQ(RegQueryValueExA(read, "before", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  RegCloseKey(read);
}

}  // namespace
