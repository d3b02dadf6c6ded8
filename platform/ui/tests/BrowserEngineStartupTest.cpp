// The browser engine's start-up settings: the sandbox is switched off for root only and never against the
// environment's own choice; the shared OpenGL contexts can be asked for only before the application exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/ui/BrowserEngineStartup.h"
#include "platform/ui/WinApp.h"

namespace {

constexpr const char* kSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";

struct SandboxCase {
  const char* name;
  BOOL root;
  std::optional<std::string> before;
  std::optional<std::string> after;
};

TEST(BrowserEngineStartupTest, TheSandboxIsOffForRootOnlyAndAnExplicitChoiceStays) {
  const char* saved = std::getenv(kSandboxVariable);
  const std::optional<std::string> original = saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
  const SandboxCase cases[] = {
      {"root without a choice", TRUE, std::nullopt, "1"},
      {"root that keeps the sandbox", TRUE, "0", "0"},
      {"a normal user", FALSE, std::nullopt, std::nullopt},
      {"a normal user who switched it off", FALSE, "1", "1"},
  };
  for (const SandboxCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.before) {
      setenv(kSandboxVariable, c.before->c_str(), 1);
    } else {
      unsetenv(kSandboxVariable);
    }
    PrepareBrowserEngine(c.root);
    const char* value = std::getenv(kSandboxVariable);
    EXPECT_EQ(value != nullptr ? std::optional<std::string>(value) : std::nullopt, c.after);
  }
  if (original) {
    setenv(kSandboxVariable, original->c_str(), 1);
  } else {
    unsetenv(kSandboxVariable);
  }
}

TEST(BrowserEngineStartupTest, TheSharedContextsComeTooLateOnceTheApplicationExists) {
  EnsureApplicationInstance();
  EXPECT_FALSE(PrepareBrowserEngine(FALSE));
}

}  // namespace
