#pragma once
// Main-frame tests over the demo user's pages: the user's folders copied to a temporary folder, the page windows
// registered, the page numbers loaded, page addresses expanded against the copy, a logged-in program's frame
// services, and every modal dialog answered by the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/UrlMacros.h"
#include "app/tests/DemoUserSetup.h"
#include "frame/MainFrameServices.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/PageNoList.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/MessageBox.h"

class DemoPageFixture : public ::testing::Test {
 protected:
  // programKey names the settings key of the frames the test opens.
  void SetUpDemoPages(const char* programKey) {
    PrepareDemoUserFolder(dir_.path(), programKey);
    if (HasFatalFailure()) return;
    RegisterPageViewClasses();
    ASSERT_TRUE(CPageNoList::Load((std::filesystem::path(dir_.path()) / "User" / "Data").string()));
    UrlMacroSources sources;
    sources.installFolder = [this] { return dir_.path(); };
    macros_ = std::make_unique<CUrlMacros>(std::move(sources), UrlMacroSettings{});
    MainFrameServices services = LoggedInFrameServices();
    services.expandUrlMacros = [this](const std::string& text, const char* symbol) {
      return macros_->ExpandUrlMacros(text, symbol);
    };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
  }
  void TearDown() override {
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    ReleaseDemoUserFolder();
  }

  TempDir dir_;
  std::unique_ptr<CUrlMacros> macros_;
};
