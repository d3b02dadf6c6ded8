#pragma once
// The folders of a chart-style test: a temporary install folder that holds the writable folders, with the system
// folder and the user's data folder made as a logged-in program has them, and a UTF-8 XML header; the automatic
// choice of the writable folders comes back when it goes.

#include <filesystem>

#include "config/Config.h"
#include "platform/core/FileSystem.h"
#include "testsupport/TempFolder.h"

class KChartStyleFolders {
 public:
  KChartStyleFolders() {
    SetDataFolder(dir_.Path());
    ready_ = CConfig::SetBaseFolder(dir_.Path()) != FALSE;
    std::filesystem::create_directories(CConfig::GetSystemPath());
    std::filesystem::create_directories(CConfig::GetUserDataPath());
    CConfig::SetXmlDeclaration("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  }
  ~KChartStyleFolders() { SetDataFolder(""); }
  KChartStyleFolders(const KChartStyleFolders&) = delete;
  KChartStyleFolders& operator=(const KChartStyleFolders&) = delete;
  bool Ready() const { return ready_; }

 private:
  TempFolder dir_;
  bool ready_ = false;
};
