// Every kind of file the program saves, each saved through its own code: a write that fails part of the way (as
// on a full disk) leaves the old file as it was with no temporary file beside it, and a save keeps the file's
// permission bits, except the login accounts, which are always their owner's only.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "ext/login/KvsServiceFile.h"
#include "ext/trade/KvtAppProp.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/CommonPageList.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/tests/FileSizeLimit.h"
#include "testsupport/TempFolder.h"
#include "trade/LoginInfo.h"
#include "trade/buckets/BucketConstants.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/minitrade/MiniTradeQuoteXml.h"

namespace {

// Runs one scenario over a table of savers, each calling a class's own save code on a file in a
// temporary folder. It saves once, changes the file's mode, saves again under a size limit that
// breaks the write, then saves once more without the limit, checking mode, content and leftover
// files on the way. A new kind of file needs a row whose name is the one its saver writes, since
// the scenario reads that path back.
unsigned ModeOf(const std::string& path) {
  struct stat st {};
  // A file that cannot be examined gives 0, which differs from both 0600 and 0640.
  return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
}

unsigned OrdinaryMode() {
  // umask cannot be read without being set, so it is set to 0 and put back at once. It belongs to
  // the whole process, so no other thread should create files in between. A mask of 022 gives
  // 0644.
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// One kind of saved file. save gets the folder as well as the path because a class such as the
// login servers' is given only the folder and adds the file name itself.
struct SavedFile {
  const char* kind;
  const char* name;  // the file's name in the folder
  // Saves the file at path with `text` in it (some files are longer than the write limit below whatever the text).
  std::function<bool(const std::string& folder, const std::string& path, const std::string& text)> save;
  bool ownerOnly;  // always 0600, a new file as well
};

const std::vector<SavedFile>& SavedFiles() {
  // Built on the first call and kept. The savers keep no object from one save to the next, so what
  // carries over is the file.
  static const std::vector<SavedFile> rows = {
      {"profile", "kv.ini",
       [](const std::string&, const std::string& path, const std::string& text) {
         return WritePrivateProfileStringA("Main", "Text", text.c_str(), path) != FALSE;
       },
       false},
      {"registry", "CurrentUser.reg",
       [](const std::string&, const std::string& path, const std::string& text) {
         CRegistryStore store(path);
         // The result is ignored because the first save finds no file yet.
         store.Load();
         store.SetValue("Software\\Veska", "Text", RegValue::Text(text));
         return store.Save();
       },
       false},
      {"system parameters", "SysParam.xml",
       [](const std::string& folder, const std::string& path, const std::string&) {
         // The size source is shared by the whole class, so it is cleared again once the save's
         // result is held. The text is unused here, so the file must pass the write limit by
         // itself.
         CSysParam::SetScreenDefaultSizeSource([] { return 12; });
         CSysParam param;
         param.SetFolder(folder);
         const bool saved = param.Save(path) != FALSE;
         CSysParam::SetScreenDefaultSizeSource(nullptr);
         return saved;
       },
       false},
      {"common pages", "CommonPage.xml",
       [](const std::string&, const std::string& path, const std::string& text) {
         CCommonPageList list;
         list.Set(1, "page://a.kvp", text);
         return list.Save(path, true, {}) != FALSE;
       },
       false},
      {"login servers", "Kvs.cfg",
       [](const std::string& folder, const std::string&, const std::string& text) {
         CLoginInfo info;
         info.SetPath(folder);
         info.AddServer("10.0.0.1/" + text, TRUE);
         return info.SaveFile() != FALSE;
       },
       false},
      {"symbol lists", "SymbolList.xml",
       [](const std::string&, const std::string& path, const std::string& text) {
         CKVSymbolListMgr lists;
         lists.AddSymbolList("L1", kListUser, "Mine", "2330.TW,:" + text, 0);
         return lists.SaveFile(path) != FALSE;
       },
       false},
      {"trade layout", "TradeLayout.xml",
       [](const std::string&, const std::string& path, const std::string& text) {
         CKvtAppProp document(TRUE);
         // The group must exist before State can be written to it, so the document starts as a
         // minimal layout holding group 500.
         if (!document.InitAppDataFromText(1, "VESKA", "<YVConfig><GroupDocs><GroupDoc ID='500' type='1'/>"
                                                       "</GroupDocs></YVConfig>")) {
           return false;
         }
         std::unique_ptr<CXTPPropExchangeXMLNode> group = document.FindGroupDoc(500, FALSE);
         std::string state = text;
         return group && PX_String(group.get(), "State", state) && document.SaveToFile(path);
       },
       false},
      {"order buckets", kOrderBucketFile,
       [](const std::string&, const std::string& path, const std::string& text) {
         CBucketOrderMgr buckets;
         return buckets.AddTab(nullptr, "X", 0, 0, text) != nullptr && buckets.Save(path) != FALSE;
       },
       false},
      {"quick-trade settings", kQuickTradeSettingsFile,
       [](const std::string&, const std::string& path, const std::string& text) {
         CQTModeData4 slot(0);
         slot.SetLastStock(text, 0);
         return CQTModeData4::SaveSlots(path, {&slot}) != FALSE;
       },
       false},
      {"mini trade quote settings", MiniTradeQuoteXml::kFileName,
       [](const std::string&, const std::string& path, const std::string& text) {
         pugi::xml_document document;
         document.append_child("Mode").append_attribute("Note").set_value(text.c_str());
         return MiniTradeQuoteXml::SaveTo(path, document) != FALSE;
       },
       false},
      {"login accounts", CKvsServiceFile::kFileName,
       [](const std::string&, const std::string& path, const std::string& text) {
         std::string error;
         // The text becomes part of the user name, so each save is for a different account:
         // ufirst, then usecond.
         return CKvsServiceFile::SetPassword(path, "u" + text, "secret", &error, 1) != FALSE;
       },
       true},
  };
  return rows;
}

// Names in the folder that are neither the saved file nor a save's lock file.
std::vector<std::string> Leftovers(const std::string& folder, const std::string& name) {
  std::vector<std::string> out;
  // A lock file may stay behind after a save; any other name, such as a temporary file's, is
  // reported.
  for (const auto& found : FindFiles(folder, "*"))
    if (found.name != name && found.name != name + ".lock") out.push_back(found.name);
  return out;
}

TEST(SavedFiles, AFailedWriteKeepsTheOldFileAndASaveKeepsTheMode) {
  constexpr rlim_t kWriteLimit = 64;
  for (const SavedFile& row : SavedFiles()) {
    // Each kind has a folder of its own, so Leftovers sees only this row's files. A failed ASSERT
    // ends the whole test, leaving the later rows unrun.
    TempFolder dir;
    const std::string path = dir / row.name;
    ASSERT_TRUE(row.save(dir.Path(), path, "first")) << row.kind;
    EXPECT_EQ(ModeOf(path), row.ownerOnly ? 0600u : OrdinaryMode()) << row.kind;
    // 0640 differs from the owner-only 0600 and, under a mask of 022, from a new file's 0644, so a
    // save that loses the old mode shows.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const std::string before = ReadWholeFile(path);

    bool saved = true;
    {
      // The limit lasts for this block only, so the last save can write in full.
      FileSizeLimit limit(kWriteLimit);
      saved = row.save(dir.Path(), path, std::string(4096, 'x'));
    }
    EXPECT_FALSE(saved) << row.kind;
    EXPECT_EQ(ReadWholeFile(path), before) << row.kind;
    // This holds for the login accounts too: a failed save leaves the old file in place, mode
    // included.
    EXPECT_EQ(ModeOf(path), 0640u) << row.kind;
    EXPECT_EQ(Leftovers(dir.Path(), row.name), std::vector<std::string>{}) << row.kind;

    ASSERT_TRUE(row.save(dir.Path(), path, "second")) << row.kind;
    // A save that succeeds brings the login accounts back from 0640 to 0600.
    EXPECT_EQ(ModeOf(path), row.ownerOnly ? 0600u : 0640u) << row.kind;
  }
}

}  // namespace
