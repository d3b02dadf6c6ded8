#pragma once
// Hands a news mail to the user's mail program: the desktop's "xdg-email" opens its compose window with the
// subject and the attached story filled in, and the user adds the recipients and sends it there. The program is
// started with its arguments as a list, never through a shell, so no text of a story can become a command.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class KvNewsMapiMessage;

class KvNewsMapi {
 public:
  static constexpr ULONG kSuccess = 0;
  // What Load answers without a mail hand-off on this desktop.
  static constexpr ULONG kNoLibrary = 2;
  // What a call answers when nothing is loaded or the mail program could not be started.
  static constexpr ULONG kFailure = 2;
  static constexpr const char* kProgramName = "xdg-email";

  KvNewsMapi();
  virtual ~KvNewsMapi();

  // Finds the hand-off program on PATH: kSuccess, or kNoLibrary when there is none.
  ULONG Load();
  ULONG Unload();
  BOOL IsLoaded() const { return m_program.empty() ? FALSE : TRUE; }
  const std::string& GetProgram() const { return m_program; }

  ULONG Logon(HWND parent, ULONG* session);
  // Starts the mail program's compose window with the message.
  ULONG SendMail(ULONG session, HWND parent, const KvNewsMapiMessage& message);
  ULONG Logoff(ULONG session, HWND parent);

  // The hand-off's argument list for a message: the program, "--utf8", "--subject" and the subject when there is
  // one, "--attach" and the attached file when there is one.
  static std::vector<std::string> BuildArguments(const std::string& program, const KvNewsMapiMessage& message);

 private:
  std::string m_program;
};
