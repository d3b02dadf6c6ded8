#include "ext/base/ServerRegistration.h"

#include <cstdio>
#include <string>
#include <strings.h>

#include "platform/core/CommandLine.h"

int ProcessServerRegistrationCmdLine(const char* service, const char* commandLine, int* keepRunning) {
  for (const std::string& word : SplitCommandLineWords(commandLine != nullptr ? commandLine : "")) {
    if (word.size() < 2 || (word[0] != '/' && word[0] != '-')) continue;
    const char* option = word.c_str() + 1;
    if (strcasecmp(option, "RegServer") != 0 && strcasecmp(option, "UnregServer") != 0) continue;
    std::printf("%s: %s needs no registration here\n", service != nullptr ? service : "", word.c_str());
    if (keepRunning != nullptr) *keepRunning = 0;
    return 0;
  }
  return 1;
}
