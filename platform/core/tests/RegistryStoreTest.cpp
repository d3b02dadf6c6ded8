/*
 * Checks the registry that is kept in one text file, from the text form up to several processes
 * saving at once. Most tests change a store, save it and load the file into a second store, so
 * that the answers come from the file and not from memory. The fixture gives each test its own
 * folder and gathers the lines the store logs, which lets a test require silence as well as a
 * message. Files built by hand are closed with a checksum computed here, so the reader gets past
 * that check to the line in question.
 */
#include "platform/core/RegistryStore.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/RegistryFormat.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"

namespace {

const char* const kSettings = "Software\\Veska\\Terminal\\TW01\\Settings";

// An independent FNV-1a (64 bits), to forge files whose checksum is right.
std::uint64_t Fnv1a64(const std::string& s) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  // The byte is mixed in before the multiplication, which is what sets FNV-1a apart from FNV-1. It
  // must be unsigned: a signed 0xFF would widen to -1 and flip all 64 bits of the hash.
  for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ULL;
  return h;
}

// Collects the lines the store reports, and stops collecting when the test ends.
class RegistryFile : public testing::Test {
 protected:
  void SetUp() override {
    // The hook is static and so shared by the stores of a test, and it holds a pointer to this
    // fixture. TearDown has to remove it before the fixture is destroyed.
    CRegistryStore::SetLogHook([this](const std::string& line) { logged_.push_back(line); });
  }
  void TearDown() override { CRegistryStore::SetLogHook(nullptr); }
  // The fixture does not make the cfg folder, so a first Save has to create it.
  std::string File() const { return dir_ / "cfg/CurrentUser.reg"; }

  TempFolder dir_;
  std::vector<std::string> logged_;
};

struct RoundTripValue {
  const char* name;
  RegValue value;
};

// The rows hold what a line-based text form could lose: line ends, quotes and percent signs in
// text, zero bytes in binary data, an empty value name, and a DWORD of only two bytes, which must
// come back with its type and both bytes.
TEST_F(RegistryFile, ValuesSurviveSaveAndLoadExactly) {
  const std::vector<RoundTripValue> rows = {
      {"LastMonitorOpened", RegValue::Dword(2)},
      {"Max", RegValue::Dword(0xFFFFFFFFu)},
      {"Zero", RegValue::Dword(0)},
      {"UserIDFull", RegValue::Text("dXNlcjE=")},
      {"Empty", RegValue::Text("")},
      {"Spaces and \"quotes\" 100%", RegValue::Text("  a b\tc\r\nd %41 \"x\"  ")},
      {"中文名", RegValue::Text("臺灣證券")},
      {"", RegValue::Text("default value")},
      {"Blob", RegValue::Binary(std::string("\x00\x01\xFF\n end 0\x00", 10))},
      {"EmptyBlob", RegValue::Binary("")},
      {"Expand", RegValue{REG_EXPAND_SZ, "%HOME%/x"}},
      {"ShortDword", RegValue{REG_DWORD, std::string("\x01\x02", 2)}},  // kept as bytes
  };
  {
    CRegistryStore store(File());
    for (const auto& row : rows) ASSERT_TRUE(store.SetValue(kSettings, row.name, row.value));
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());
  }
  CRegistryStore loaded(File());
  ASSERT_TRUE(loaded.Load());
  for (const auto& row : rows) {
    auto value = loaded.GetValue(kSettings, row.name);
    ASSERT_TRUE(value.has_value()) << row.name;
    EXPECT_EQ(*value, row.value) << row.name;
  }
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(row.name);
  // Names come back in the order they were set, not sorted.
  EXPECT_EQ(loaded.ValueNames(kSettings), names);
  EXPECT_TRUE(logged_.empty());
  // The file is text a person can read.
  std::string text = ReadWholeFile(File());
  EXPECT_NE(text.find("key \"Software\\Veska\\Terminal\\TW01\\Settings\""), std::string::npos) << text;
  // A DWORD is written as its type number, 4, and then its value in decimal.
  EXPECT_NE(text.find("value \"LastMonitorOpened\" 4 2\n"), std::string::npos) << text;
}

TEST(RegistryFormat, TextFormAndRoundTrip) {
  const std::vector<RegistryFileKey> keys = {
      {"Software\\A", {{"n", RegValue::Dword(5)}, {"t", RegValue::Text("a b%\"")}, {"b", RegValue::Binary("\x01\xff")}}},
      {"Software\\A\\Empty", {}},
  };
  const std::string text = FormatRegistryFile(keys);
  const std::string body =
      "vkreg 1\n"
      "key \"Software\\A\"\n"
      "value \"n\" 4 5\n"
      "value \"t\" 1 \"a%20b%25%22\"\n"
      "value \"b\" 3 #01ff\n"
      "key \"Software\\A\\Empty\"\n";
  // The body is compared first and the checksum line on its own, so a wrong form is not reported
  // as a wrong checksum.
  ASSERT_EQ(text.substr(0, body.size()), body);
  const std::string last = text.substr(body.size());
  ASSERT_EQ(last.size(), 21u);  // "end " + 16 hex digits + line end
  EXPECT_EQ(last.substr(0, 4), "end ");
  // The digits fill positions 4 to 19, so the first other character is the line end at 20. Capital
  // hex digits would fail here.
  EXPECT_EQ(last.find_first_not_of("0123456789abcdef", 4), 20u);

  std::vector<RegistryFileKey> parsed;
  std::string reason;
  ASSERT_TRUE(ParseRegistryFile(text, &parsed, &reason)) << reason;
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0].path, "Software\\A");
  EXPECT_EQ(parsed[0].values, keys[0].values);
  EXPECT_TRUE(parsed[1].values.empty());

  // The checksum is FNV-1a (64 bits) of everything before the last line.
  EXPECT_EQ(last, StrFormat("end %016llx\n", static_cast<unsigned long long>(Fnv1a64(body))));

  // Lines that do not belong to the form are refused even with a matching checksum.
  const std::vector<std::string> badBodies = {
      "vkreg 1\nvalue \"x\" 4 1\n",                   // a value before any key
      "vkreg 1\nkey unquoted\n",
      "vkreg 1\nkey \"K\"\nvalue \"x\" 4 99999999999\n",  // more than a DWORD
      "vkreg 1\nkey \"K\"\nvalue \"x\" 3 #0\n",           // half a byte
      "vkreg 1\nkey \"K\"\nvalue \"x\" 1 \"a%4\"\n",     // a cut escape
      "vkreg 1\nkey \"K\"\nvalue \"x\" 1 \"a\"b\"\n",  // a bare quote inside
      "vkreg 1\nkey \"K\" extra\n",
      "vkreg 2\n",
  };
  for (const auto& bad : badBodies) {
    // The checksum is made for the bad body itself, so the reader cannot turn the text down for
    // that reason.
    std::string forged = bad + StrFormat("end %016llx\n", static_cast<unsigned long long>(Fnv1a64(bad)));
    EXPECT_FALSE(ParseRegistryFile(forged, &parsed, &reason)) << bad;
    // A reason that names the checksum would mean the faulty line was not what got the text
    // refused.
    EXPECT_EQ(reason.find("checksum"), std::string::npos) << bad << ": " << reason;
  }
  // The same check on a good body passes, so the rows above fail for their line alone.
  const std::string good = "vkreg 1\nkey \"K\"\nvalue \"x\" 1 \"a%41\"\n";
  ASSERT_TRUE(ParseRegistryFile(good + StrFormat("end %016llx\n", static_cast<unsigned long long>(Fnv1a64(good))),
                                &parsed, &reason))
      << reason;
  // The escape %41 is the character A, so a%41 reads as aA.
  EXPECT_EQ(parsed[0].values[0].second, RegValue::Text("aA"));
}

TEST_F(RegistryFile, KeysAndValueNamesIgnoreCaseAndKeepFirstSpelling) {
  CRegistryStore store(File());
  bool created = false;
  ASSERT_TRUE(store.CreateKey("Software\\Veska\\Terminal", &created));
  EXPECT_TRUE(created);
  ASSERT_TRUE(store.CreateKey("SOFTWARE\\veska\\TERMINAL", &created));
  EXPECT_FALSE(created);
  EXPECT_TRUE(store.KeyExists("software\\VESKA"));
  // Empty names in a path are skipped, so leading, doubled and trailing separators lead to the
  // same key.
  EXPECT_TRUE(store.KeyExists("\\Software\\\\Veska\\"));
  store.SetValue("software\\veska\\terminal", "Version", RegValue::Text("1"));
  store.SetValue("Software\\Veska\\Terminal", "VERSION", RegValue::Text("2"));
  EXPECT_EQ(store.GetValue("SOFTWARE\\VESKA\\TERMINAL", "version"), RegValue::Text("2"));
  // Setting VERSION replaced the value but left the name as it was first written.
  EXPECT_EQ(store.ValueNames("Software\\Veska\\Terminal"), std::vector<std::string>{"Version"});
  store.CreateKey("Software\\Veska\\b");
  store.CreateKey("Software\\Veska\\A");
  store.CreateKey("Software\\Veska\\A\\deep");
  // Only direct sub-keys are listed, so deep is absent. Sorting ignores case: by plain byte values
  // Terminal would come before b.
  EXPECT_EQ(store.SubKeyNames("software\\veska"), (std::vector<std::string>{"A", "b", "Terminal"}));
  EXPECT_EQ(store.SubKeyNames(""), std::vector<std::string>{"Software"});
  // A missing key gives no list at all, which differs from the empty list of a key without
  // sub-keys.
  EXPECT_FALSE(store.SubKeyNames("Software\\Nope").has_value());
  EXPECT_FALSE(store.GetValue("Software\\Nope", "x").has_value());
}

// The file keeps its form byte for byte: keys in the order of their paths without case (so "A", then "A!",
// then "A\\Sub", then "A]"), each spelled as first written, values in the order first set, a value set again
// in its place and one deleted and set anew at the end.
TEST_F(RegistryFile, FileFormIsStable) {
  CRegistryStore store(File());
  // The keys are written out of path order on purpose, so the order in the file must come from
  // sorting.
  store.SetValue("Software\\B", "x", RegValue::Dword(1));
  // The exclamation mark sorts before the backslash and the closing bracket after it, which puts
  // a! between A and A\Sub, and A] behind them. This key line also keeps its own lower-case
  // software, although its parent is spelled Software.
  store.SetValue("software\\a!", "y", RegValue::Text("t"));
  store.CreateKey("Software\\A\\Sub");
  store.SetValue("Software\\A]", "z", RegValue::Binary("\x01"));
  store.SetValue("SOFTWARE\\a", "One", RegValue::Dword(1));
  store.SetValue("Software\\A", "Two", RegValue::Text("2"));
  store.SetValue("Software\\A", "Three", RegValue::Text("3"));
  // Set again under another case, One keeps its place and spelling and takes the value 11.
  store.SetValue("software\\A", "ONE", RegValue::Dword(11));
  store.DeleteValue("Software\\A", "two");
  store.SetValue("Software\\A", "TWO", RegValue::Text("22"));
  // B comes back below as the parent of C, and must do so without its old value x.
  store.DeleteTree("Software\\B");
  store.CreateKey("Software\\B\\C");
  ASSERT_TRUE(store.Save());
  const std::string body =
      "vkreg 1\n"
      "key \"Software\"\n"
      "key \"Software\\A\"\n"
      "value \"One\" 4 11\n"
      "value \"Three\" 1 \"3\"\n"
      "value \"TWO\" 1 \"22\"\n"
      "key \"software\\a!\"\n"
      "value \"y\" 1 \"t\"\n"
      "key \"Software\\A\\Sub\"\n"
      "key \"Software\\A]\"\n"
      "value \"z\" 3 #01\n"
      "key \"Software\\B\"\n"
      "key \"Software\\B\\C\"\n";
  EXPECT_EQ(ReadWholeFile(File()), body + StrFormat("end %016llx\n", static_cast<unsigned long long>(Fnv1a64(body))));
  EXPECT_EQ(store.SubKeyNames("SOFTWARE"), (std::vector<std::string>{"A", "a!", "A]", "B"}));
  EXPECT_EQ(store.SubKeyNames("Software\\A"), std::vector<std::string>{"Sub"});
  EXPECT_EQ(store.ValueNames("Software\\A"), (std::vector<std::string>{"One", "Three", "TWO"}));
}

// A path of `depth` key names, each `name`.
std::string Chain(size_t depth, const std::string& name) {
  // Chain(3, "k") gives k\k\k, with no separator at either end.
  std::string path;
  for (size_t i = 0; i < depth; ++i) path += (i ? "\\" : "") + name;
  return path;
}

TEST_F(RegistryFile, KeyPathsBeyondTheBoundsAreRefused) {
  const std::string chinese255 = [] {
    std::string s;
    // This character takes three bytes in UTF-8, so the name has 765 bytes but 255 characters. The
    // row is accepted only if the bound counts characters.
    for (int i = 0; i < 255; ++i) s += "登";
    return s;
  }();
  struct Row {
    const char* name;
    std::string path;
    bool accepted;
  };
  // Pairs of rows stand on both sides of a bound. For the whole path, 128 names of 255 characters
  // and 127 separators make 32,767; one more separator and letter make 32,769.
  const std::vector<Row> rows = {
      {"512 names deep", Chain(CRegistryStore::kMaxKeyDepth, "k"), true},
      {"513 names deep", Chain(CRegistryStore::kMaxKeyDepth + 1, "k"), false},
      {"4,000 names deep", Chain(4000, "k"), false},
      {"a name of 255 characters", "Software\\" + std::string(255, 'n'), true},
      {"a name of 256 characters", "Software\\" + std::string(256, 'n'), false},
      {"255 Chinese characters", "Software\\" + chinese255, true},
      {"256 Chinese characters", "Software\\" + chinese255 + "登", false},
      {"32,767 characters", Chain(128, std::string(255, 'p')), true},
      {"32,769 characters", Chain(128, std::string(255, 'p')) + "\\p", false},
      {"a 100 KB path", Chain(400, std::string(255, 'p')), false},
      {"a 100 KB name", std::string(100000, 'n'), false},
      {"empty names do not count", std::string(100000, '\\') + "A" + std::string(100000, '\\'), true},
      {"separators after broken UTF-8 still count", Chain(600, "\xE0"), false},
      {"continuation bytes are no free characters", "A\\" + std::string(1000, '\x80'), false},
  };
  for (const Row& row : rows) {
    std::error_code ec;
    // Rows share one file name, so a value saved by an earlier row must not be there for the next.
    std::filesystem::remove(File(), ec);
    logged_.clear();
    CRegistryStore store(File());
    // Starts as true so that a refused call has to set it to false; leaving it untouched would
    // fail the row.
    bool created = true;
    EXPECT_EQ(store.CreateKey(row.path, &created), row.accepted) << row.name;
    EXPECT_EQ(created, row.accepted) << row.name;
    EXPECT_EQ(store.SetValue(row.path, "v", RegValue::Dword(1)), row.accepted) << row.name;
    EXPECT_EQ(store.KeyExists(row.path), row.accepted) << row.name;
    EXPECT_EQ(store.GetValue(row.path, "v").has_value(), row.accepted) << row.name;
    // A refused row leaves the store empty, and saving and loading must still succeed.
    ASSERT_TRUE(store.Save()) << row.name;
    CRegistryStore loaded(File());
    ASSERT_TRUE(loaded.Load()) << row.name;
    EXPECT_EQ(loaded.GetValue(row.path, "v").has_value(), row.accepted) << row.name;
    if (row.accepted) {
      EXPECT_TRUE(logged_.empty()) << row.name;
    } else {
      // Both refusals say why, without the whole path.
      ASSERT_EQ(logged_.size(), 2u) << row.name;
      EXPECT_NE(logged_[0].find("CreateKey refused"), std::string::npos) << logged_[0];
      EXPECT_NE(logged_[1].find("SetValue refused"), std::string::npos) << logged_[1];
      // The message stays short even for the rows whose path is 100 KB long.
      EXPECT_LT(logged_[0].size(), 200u) << row.name;
    }
  }
}

// A file holding a chain of keys 4,000 deep (each key a line spelling its whole path, 16 MB) loads in time
// proportional to its size: the keys within the bounds and the other keys are kept, the deeper ones left out.
TEST_F(RegistryFile, AFileWithKeysBeyondTheBoundsKeepsTheRest) {
  std::string body = "vkreg 1\nkey \"Software\\Veska\"\nvalue \"kept\" 4 7\n";
  std::string path;
  for (int depth = 1; depth <= 4000; ++depth) {
    path += depth == 1 ? "k" : "\\k";
    body += "key \"" + path + "\"\n";
  }
  // The value belongs to the key line before it, the one 4,000 deep, so it has to be dropped
  // together with that key and not attached to the last key that was kept.
  body += "value \"deepest\" 4 1\n";
  dir_.Write("cfg/CurrentUser.reg", body + StrFormat("end %016llx\n", static_cast<unsigned long long>(Fnv1a64(body))));
  CRegistryStore store(File());
  ASSERT_TRUE(store.Load());
  EXPECT_EQ(store.GetValue("Software\\Veska", "kept"), RegValue::Dword(7));
  EXPECT_TRUE(store.KeyExists(Chain(CRegistryStore::kMaxKeyDepth, "k")));
  // The deepest kept key exists and has no sub-keys, hence an empty list and not a missing one.
  EXPECT_EQ(store.SubKeyNames(Chain(CRegistryStore::kMaxKeyDepth, "k")), std::vector<std::string>{});
  ASSERT_EQ(logged_.size(), 1u);
  // Of the 4,000 keys in the chain 512 are within the bound, which leaves 3,488. They are reported
  // in one line, not one line each.
  EXPECT_NE(logged_[0].find("3488 keys beyond the key-path bounds are left out"), std::string::npos) << logged_[0];
}

// Value names are found through a map: 50,000 values on one key are set, set again, read and half deleted at
// a cost that grows with n log n (a scan per value would take minutes and meet the test's time-out).
TEST_F(RegistryFile, ManyValuesOnOneKey) {
  const int kCount = 50000;
  CRegistryStore store(File());
  for (int i = 0; i < kCount; ++i) ASSERT_TRUE(store.SetValue(kSettings, StrFormat("Value%d", i), RegValue::Dword(i)));
  // The even values are set again through capital names, so each must be found without regard to
  // case and changed in place, to i + 1.
  for (int i = 0; i < kCount; i += 2) store.SetValue(kSettings, StrFormat("VALUE%d", i), RegValue::Dword(i + 1));
  for (int i = 1; i < kCount; i += 2) ASSERT_TRUE(store.DeleteValue(kSettings, StrFormat("value%d", i)));
  ASSERT_TRUE(store.Save());
  CRegistryStore loaded(File());
  ASSERT_TRUE(loaded.Load());
  auto names = loaded.ValueNames(kSettings);
  ASSERT_TRUE(names.has_value());
  ASSERT_EQ(names->size(), static_cast<size_t>(kCount / 2));
  for (int i = 0; i < kCount; i += 2) {
    // Only even numbers are left, in their first order and spelling: Value10 is at index 5.
    EXPECT_EQ((*names)[static_cast<size_t>(i / 2)], StrFormat("Value%d", i));
    EXPECT_EQ(loaded.GetValue(kSettings, StrFormat("value%d", i)), RegValue::Dword(static_cast<DWORD>(i + 1)));
  }
}

TEST_F(RegistryFile, DeleteKeyNeedsNoSubKeysDeleteTreeTakesAll) {
  CRegistryStore store(File());
  // The parents A and A\B come into being with this one call.
  store.SetValue("A\\B\\C", "v", RegValue::Dword(1));
  store.SetValue("A\\B", "w", RegValue::Dword(2));
  store.SetValue("A\\BB", "x", RegValue::Dword(3));
  EXPECT_FALSE(store.DeleteKey("A\\B"));  // has a sub-key
  // A key that holds values can be deleted; only sub-keys prevent it.
  EXPECT_TRUE(store.DeleteKey("a\\b\\c"));
  EXPECT_FALSE(store.KeyExists("A\\B\\C"));
  EXPECT_TRUE(store.DeleteValue("A\\B", "W"));
  EXPECT_FALSE(store.DeleteValue("A\\B", "w"));
  // Builds a branch two levels below B again, so that DeleteTree has more than direct sub-keys to
  // remove.
  store.SetValue("A\\B\\C\\D", "v", RegValue::Dword(1));
  EXPECT_TRUE(store.DeleteTree("A\\B"));
  EXPECT_FALSE(store.KeyExists("A\\B\\C\\D"));
  EXPECT_FALSE(store.KeyExists("A\\B"));
  EXPECT_TRUE(store.KeyExists("A\\BB"));  // a sibling with the same prefix stays
  EXPECT_FALSE(store.DeleteTree("A\\B"));
  // The saved file must carry the deletions too, not only the store in memory.
  ASSERT_TRUE(store.Save());
  CRegistryStore loaded(File());
  ASSERT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.SubKeyNames("A"), std::vector<std::string>{"BB"});
  EXPECT_EQ(loaded.GetValue("A\\BB", "x"), RegValue::Dword(3));
}

TEST_F(RegistryFile, CorruptFilesLoadEmptyWithAReason) {
  CRegistryStore good(File());
  good.SetValue(kSettings, "a", RegValue::Text("value"));
  good.SetValue(kSettings, "b", RegValue::Dword(7));
  ASSERT_TRUE(good.Save());
  const std::string whole = ReadWholeFile(File());

  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"truncated in the middle", whole.substr(0, whole.size() / 2)},
      {"truncated before the last line end", whole.substr(0, whole.size() - 1)},
      {"empty", ""},
      {"a changed byte", [&] {
         std::string s = whole;
         // The first value line starts with the word value, a blank and the quoted name a, so
         // eight characters on is the closing quote. Flipping its lowest bit makes it a number
         // sign, and the file keeps its length.
         s[s.find("value") + 8] ^= 1;
         return s;
       }()},
      {"garbage", std::string("\x00\xFF\x13 not a registry\n", 20)},
      {"another version", "vkreg 99\nend 0000000000000000\n"},
  };
  for (const auto& [what, content] : damaged) {
    dir_.Write("cfg/CurrentUser.reg", content);
    logged_.clear();
    CRegistryStore store(File());
    EXPECT_FALSE(store.Load()) << what;
    // Nothing is kept from a damaged file, not even keys that stand before the damage.
    EXPECT_FALSE(store.KeyExists(kSettings)) << what;
    // Each failed load logs once, and the line names the file.
    ASSERT_EQ(logged_.size(), 1u) << what;
    EXPECT_NE(logged_[0].find("CurrentUser.reg"), std::string::npos) << logged_[0];
  }
}

TEST_F(RegistryFile, SavingOverACorruptFileKeepsItAside) {
  dir_.Write("cfg/CurrentUser.reg", "half a regis");
  CRegistryStore store(File());
  EXPECT_FALSE(store.Load());
  store.SetValue(kSettings, "a", RegValue::Dword(1));
  // Saving succeeds in spite of the failed load, but the unreadable content is first put beside
  // the file under another name, so it is not lost.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadWholeFile(File() + ".corrupt"), "half a regis");
  CRegistryStore loaded(File());
  EXPECT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.GetValue(kSettings, "a"), RegValue::Dword(1));
}

TEST_F(RegistryFile, InterruptedSaveLeavesTheOldFileWhole) {
  CRegistryStore first(File());
  first.SetValue(kSettings, "kept", RegValue::Text("old"));
  ASSERT_TRUE(first.Save());
  const std::string before = ReadWholeFile(File());

  // A save that died after writing its temporary file (whole or half) never renamed it over the registry.
  // Under the registry's lock even one naming a live writer (this process) is a leftover; a file of another
  // name stays.
  std::string half = before.substr(0, before.size() / 2);
  const std::string dead = ".tmp-4194305-a1b2c3";
  const std::string live = ".tmp-" + std::to_string(getpid()) + "-zzzzzz";
  dir_.Write("cfg/CurrentUser.reg" + dead, half);
  // Carries a value that the real file lacks, so a reader that took up this leftover would show it
  // below.
  dir_.Write("cfg/CurrentUser.reg" + live, before + "value \"extra\" 4 1\n");
  dir_.Write("cfg/CurrentUser.reg.tmp-notes", "mine");
  CRegistryStore reader(File());
  // Loading passes over the leftovers without a log line; they are removed by the next save.
  ASSERT_TRUE(reader.Load());
  EXPECT_EQ(reader.GetValue(kSettings, "kept"), RegValue::Text("old"));
  EXPECT_FALSE(reader.GetValue(kSettings, "extra").has_value());
  EXPECT_TRUE(logged_.empty());

  // The next save clears the leftovers and writes a whole file.
  reader.SetValue(kSettings, "new", RegValue::Dword(5));
  ASSERT_TRUE(reader.Save());
  EXPECT_FALSE(PathExists(File() + dead));
  EXPECT_FALSE(PathExists(File() + live));
  // The name begins like a temporary file but does not have the number and suffix of one, so
  // clearing must leave it alone.
  EXPECT_EQ(ReadWholeFile(File() + ".tmp-notes"), "mine");
  CRegistryStore after(File());
  ASSERT_TRUE(after.Load());
  EXPECT_EQ(after.GetValue(kSettings, "kept"), RegValue::Text("old"));
  EXPECT_EQ(after.GetValue(kSettings, "new"), RegValue::Dword(5));
}

TEST_F(RegistryFile, TwoWritersLoseNoUpdate) {
  CRegistryStore a(File());
  CRegistryStore b(File());
  // Neither store has a file yet; loading a missing file succeeds and gives an empty store.
  ASSERT_TRUE(a.Load());
  ASSERT_TRUE(b.Load());
  a.SetValue(kSettings, "FromA", RegValue::Dword(1));
  a.SetValue(kSettings, "Shared", RegValue::Text("a"));
  b.SetValue(kSettings, "FromB", RegValue::Dword(2));
  b.SetValue("Software\\Other", "x", RegValue::Dword(3));
  ASSERT_TRUE(a.Save());
  b.SetValue(kSettings, "Shared", RegValue::Text("b"));  // the later save of a value wins
  // b last read the file before a saved. Its save must take in the present file and lay only its
  // own changes on top, or FromA would be lost.
  ASSERT_TRUE(b.Save());
  // b's save brought a's values in; a sees b's after a refresh.
  EXPECT_EQ(b.GetValue(kSettings, "FromA"), RegValue::Dword(1));
  // A save by another store does not reach a by itself; a goes on answering from memory until
  // Refresh.
  EXPECT_FALSE(a.GetValue(kSettings, "FromB").has_value());
  a.Refresh();
  EXPECT_EQ(a.GetValue(kSettings, "FromB"), RegValue::Dword(2));
  EXPECT_EQ(a.GetValue("Software\\Other", "x"), RegValue::Dword(3));
  EXPECT_EQ(a.GetValue(kSettings, "Shared"), RegValue::Text("b"));

  // A deletion in one store does not undo the other's unrelated changes.
  a.DeleteValue(kSettings, "FromB");
  b.SetValue(kSettings, "Later", RegValue::Dword(9));
  ASSERT_TRUE(b.Save());
  ASSERT_TRUE(a.Save());
  CRegistryStore check(File());
  ASSERT_TRUE(check.Load());
  EXPECT_FALSE(check.GetValue(kSettings, "FromB").has_value());
  EXPECT_EQ(check.GetValue(kSettings, "Later"), RegValue::Dword(9));
  EXPECT_EQ(check.GetValue(kSettings, "FromA"), RegValue::Dword(1));
}

TEST_F(RegistryFile, RefreshKeepsUnsavedChangesOnTop) {
  CRegistryStore a(File());
  CRegistryStore b(File());
  a.SetValue(kSettings, "Mine", RegValue::Dword(1));
  b.SetValue(kSettings, "Theirs", RegValue::Dword(2));
  ASSERT_TRUE(b.Save());
  // Refresh reads the file and puts the pending changes over it. They count as unsaved afterwards
  // because the file still lacks them.
  a.Refresh();
  EXPECT_EQ(a.GetValue(kSettings, "Mine"), RegValue::Dword(1));
  EXPECT_EQ(a.GetValue(kSettings, "Theirs"), RegValue::Dword(2));
  EXPECT_TRUE(a.HasUnsavedChanges());
}

TEST_F(RegistryFile, ForkedProcessesWritingAtOnceLoseNothing) {
  const int kChildren = 6;
  const int kValuesEach = 15;
  std::vector<pid_t> children;
  for (int c = 0; c < kChildren; ++c) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Each child makes its store after the fork, so the children meet only through the file and
      // its lock.
      CRegistryStore store(File());
      store.Load();
      store.SetAutoSave(true);  // every value is its own locked save, racing the other children
      bool ok = true;
      // SetValue stands first in the condition, so a child goes on writing its other values after
      // one has failed, and ok stays false from then on.
      for (int i = 0; i < kValuesEach; ++i)
        ok = store.SetValue(kSettings, StrFormat("c%d_%d", c, i), RegValue::Dword(static_cast<DWORD>(c * 100 + i))) &&
             !store.HasUnsavedChanges() && ok;
      // _exit skips destructors and exit handlers; a normal exit path could let a child remove the
      // temporary folder that the others still use.
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  // The file is read only after the children have ended, so the count below is final.
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  CRegistryStore all(File());
  ASSERT_TRUE(all.Load());
  auto names = all.ValueNames(kSettings);
  ASSERT_TRUE(names.has_value());
  // Six children with 15 values each make 90. The value also tells its writer: child 3 stores 307
  // under c3_7.
  EXPECT_EQ(names->size(), static_cast<size_t>(kChildren * kValuesEach));
  for (int c = 0; c < kChildren; ++c)
    for (int i = 0; i < kValuesEach; ++i)
      EXPECT_EQ(all.GetValue(kSettings, StrFormat("c%d_%d", c, i)), RegValue::Dword(static_cast<DWORD>(c * 100 + i)));
}

TEST_F(RegistryFile, UnwritableFolderKeepsChangesForLater) {
  // A plain file in the folder's place makes the save fail even for root, whom folder permissions
  // would not stop.
  dir_.Write("blocker", "a file where the folder should be");
  CRegistryStore store(dir_ / "blocker/CurrentUser.reg");
  store.SetValue(kSettings, "a", RegValue::Dword(1));
  EXPECT_FALSE(store.Save());
  // The failed save keeps the change pending, so a later save can still write it.
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_EQ(store.GetValue(kSettings, "a"), RegValue::Dword(1));
  EXPECT_FALSE(logged_.empty());
}

TEST_F(RegistryFile, MemoryOnlyStoreNeedsNoFile) {
  CRegistryStore store("");
  store.SetValue(kSettings, "a", RegValue::Dword(1));
  EXPECT_TRUE(store.Save());
  // Load replaces what the store holds and does not merge with it, so the key set above is gone
  // although Save reported success.
  EXPECT_TRUE(store.Load());
  EXPECT_FALSE(store.KeyExists(kSettings));  // nothing was kept anywhere
}

}  // namespace
