#pragma once
// The set-up of the page-document tests: a real install tree in a temporary folder (the System store, the
// user's data folder, the temporary page store), the language texts, and a main frame of workspaces that owns
// its documents as child frames would.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/Config.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/SaveTempFileToSQLite.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/RcFile.h"
#include "pages/document/PageFrameHost.h"
#include "pages/document/RecentFileMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/TempFolder.h"

// A recent-file list that keeps the addresses it is given.
class KeptRecentFiles : public CRecentFileMgr {
 public:
  BOOL AddDocument(CkvDoc& document) override {
    addresses.push_back(document.GetPageURL().GetText());
    return TRUE;
  }
  std::vector<std::string> addresses;
};

// A main frame with numbered workspaces; each workspace's child frame owns its document.
class WorkspaceFrame : public IPageFrameHost {
 public:
  int GetFrameWidth() const override { return width; }
  void ShowTradeView(BOOL shown) override { tradeViewShown.push_back(shown != FALSE); }
  int GetCurWorkspace() const override { return current; }
  CkvDoc* GetWorkspaceDocument(int workspace) const override {
    auto it = children.find(workspace);
    return it == children.end() ? nullptr : it->second.get();
  }
  BOOL SwitchWorkspace(int workspace) override {
    if (!switchable || children.count(workspace) == 0) return FALSE;
    current = workspace;
    return TRUE;
  }
  BOOL CreateWorkspaceFrame(int workspace, std::unique_ptr<CkvDoc> document) override {
    if (children.count(workspace) != 0) return FALSE;
    children[workspace] = std::move(document);
    current = workspace;
    return TRUE;
  }
  void DestroyWorkspaceFrame(int workspace) override { children.erase(workspace); }
  void InitialUpdateFrame(CkvDoc* document, BOOL visible) override { updates.push_back({document, visible != FALSE}); }
  BOOL AskPageSavePath(std::string& path, BOOL& saveAsSystem) override {
    if (savePath.empty()) return FALSE;
    path = savePath;
    saveAsSystem = FALSE;
    return TRUE;
  }
  void ShowError(UINT id, const std::string& text) override { errors.push_back(StrFormat("%u %s", id, text.c_str())); }
  CRecentFileMgr* GetRecentFileMgr() override { return &recent; }

  struct Update {
    CkvDoc* document;
    bool visible;
  };
  int width = 1280;
  int current = -1;
  bool switchable = true;
  std::string savePath;
  std::map<int, std::unique_ptr<CkvDoc>> children;
  std::vector<Update> updates;
  std::vector<std::string> errors;
  std::vector<bool> tradeViewShown;
  KeptRecentFiles recent;
};

class DocTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // Each test's own data folder: the temporary-file store lies there, and tests run in parallel processes.
    SetDataFolder(dir_.Path());
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.Path()));
    CConfig::SetXmlDeclaration(FormatResource(LoadString(36075), {LoadString(36076)}));
    system_ = dir_.Path() + "/System";
    // The user copies of system files go to the user's data folder, where a system page set's save puts them.
    userData_ = CConfig::GetUserDataPath();
    ASSERT_FALSE(userData_.empty());
    std::filesystem::create_directories(system_);
    std::filesystem::create_directories(userData_);
    kvRcSetSysFilePath(system_);
    kvRcSetUserPath(userData_);
    ResetTempFileStore("TW");
    CFontMgr2::SetUserDefaultSize(16);
    g_pSysParam->SetDefaultFontFaces("T", "D");
    g_pSysParam->SetAutoSavePage(FALSE);
    CMultiPageData::SetCheckSanity(TRUE);
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request.text);
      return answer;
    });
    _kvClearErr();
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    g_pSysParam->SetAutoSavePage(FALSE);
    CFontMgr2::SetUserDefaultSize(0);
    kvRcSetSysFilePath(std::string());
    kvRcSetUserPath(std::string());
    SaveTempFileToSQLite::GetInstance().RemoveDatabase();
    kvRCFileFini();
    SetDataFolder("");
  }

  // The text of a one-page set whose page carries `name`, as the document writes it.
  static std::string PageSetText(const std::string& name, BOOL system = FALSE) {
    CkvDoc maker;
    EXPECT_TRUE(maker.OnNewDocument());
    maker.GetActivePageData()->SetName(name);
    maker.GetMultiPageData()->SetSystem(system);
    std::string text;
    EXPECT_TRUE(CkvDoc::WritePageSetText(*maker.GetMultiPageData(), text));
    return text;
  }
  std::string WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::string PageName(const CkvDoc& doc) {
    CPageData* page = doc.GetActivePageData();
    return page != nullptr ? page->GetName() : std::string("<no page>");
  }

  TempFolder dir_;
  std::string system_;
  std::string userData_;
  int answer = IDNO;
  std::vector<std::string> boxes;
};
