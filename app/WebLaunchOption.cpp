#include "app/WebLaunchOption.h"

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/CmdParser.h"
#include "app/ShellConstants.h"
#include "platform/core/StrFormat.h"
#include "ext/base/KvMessage.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"

namespace {

std::string Mask(const std::string& secret) { return StrFormat("<hidden, %zu characters>", secret.size()); }

bool IsLaunchOption(std::string word) {
  // A second instance's text carries its prefix glued to the first argument.
  if (word.compare(0, std::char_traits<char>::length(kShellCmdPrefix), kShellCmdPrefix) == 0)
    word.erase(0, std::char_traits<char>::length(kShellCmdPrefix));
  return word.size() > 1 && (word[0] == '-' || word[0] == '/') && word.compare(1, std::string::npos, kWebLaunchOption) == 0;
}

}  // namespace

BOOL HandleWebLaunchOptions(const std::string& commandLine, HWND target) {
  CCmdParser parser(commandLine);
  std::string option, argument;
  bool handled = false;
  for (bool more = parser.GetFirstParam(option, argument); more; more = parser.GetNextParam(option, argument)) {
    if (option != kWebLaunchOption) continue;
    MainLog()(kShellLogInfo).Write("--YVL Cmd: login-- %s", Mask(argument).c_str());
    if (argument.empty()) break;
    if (argument.find_first_not_of(',') == std::string::npos) break;  // splitting at commas gives no part
    MainLog()(kShellLogInfo).Write("HandleYVLCmd(): %s", Mask(argument).c_str());
    // The word only, never the argument; an OK box of the program carries the exclamation icon.
    kvShowMessageStr(nullptr, kWebLaunchOption, MB_OK | MB_ICONEXCLAMATION);
    if (target != nullptr && ::IsWindow(target)) {
      std::string text = argument;
      ::SendMessage(target, WM_BROKER_WEB_LOGIN, 0, reinterpret_cast<LPARAM>(&text));
    }
    handled = true;
  }
  return handled ? TRUE : FALSE;
}

std::vector<std::string> MaskWebLaunchArguments(const std::vector<std::string>& args) {
  std::vector<std::string> out = args;
  for (size_t i = 1; i < out.size(); ++i) {
    if (IsLaunchOption(args[i - 1])) out[i] = Mask(args[i]);
  }
  return out;
}

std::string MaskWebLaunchArguments(const std::string& text) {
  // Words at blanks (the command line) and, inside a word, parts at commas (the joined form "-launchOvai,a,b,"):
  // everything after the option up to the next option word is hidden.
  std::string out;
  bool hiding = false;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find_first_of(" ,", i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    if (IsLaunchOption(word)) {
      out += word;
      hiding = true;
    } else if (hiding && !word.empty() && (word[0] == '-' || word[0] == '/') && text[i - 1] == ' ') {
      out += word;
      hiding = false;
    } else if (hiding && !word.empty()) {
      out += Mask(word);
    } else {
      out += word;
    }
    if (end < text.size()) out += text[end];
    i = end + 1;
  }
  return out;
}

std::string JoinLinkArguments(const std::vector<std::string>& args) {
  std::string joined;
  for (size_t i = 1; i < args.size(); ++i) joined = StrFormat("%s%s,", joined.c_str(), args[i].c_str());
  return joined;
}
