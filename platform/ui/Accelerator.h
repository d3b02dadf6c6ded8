#pragma once
// Keyboard accelerators of a frame window: a table of keys (virtual key and modifier flags) mapped to command
// ids. Once installed on a frame, a matching key pressed anywhere in the frame's window reaches the frame as
// WM_COMMAND (HIWORD 1, as an accelerator sends it), unless the child holding the focus wants the key itself
// (an edit keeps the plain characters typed into it).

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

// Modifier flags of an accelerator entry, with the Windows values.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FNOINVERT = 0x02;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
// The flags that take part in matching a key.
constexpr BYTE kAccelModifierMask = FSHIFT | FCONTROL | FALT;

// Virtual-key codes accelerator tables use beyond those of Messages.h (Windows values).
constexpr UINT VK_NUMPAD0 = 0x60;
constexpr UINT VK_MULTIPLY = 0x6A;
constexpr UINT VK_ADD = 0x6B;
constexpr UINT VK_SUBTRACT = 0x6D;
constexpr UINT VK_DECIMAL = 0x6E;
constexpr UINT VK_DIVIDE = 0x6F;
constexpr UINT VK_F2 = VK_F1 + 1;
constexpr UINT VK_F3 = VK_F1 + 2;
constexpr UINT VK_F4 = VK_F1 + 3;
constexpr UINT VK_F5 = VK_F1 + 4;
constexpr UINT VK_F6 = VK_F1 + 5;
constexpr UINT VK_F7 = VK_F1 + 6;
constexpr UINT VK_F8 = VK_F1 + 7;
constexpr UINT VK_F9 = VK_F1 + 8;
constexpr UINT VK_F10 = VK_F1 + 9;
constexpr UINT VK_F11 = VK_F1 + 10;
constexpr UINT VK_F12 = VK_F1 + 11;
// WM_COMMAND's notification code (HIWORD of wParam) for a command that came from an accelerator.
constexpr WORD kAccelNotifyCode = 1;

// One accelerator: the key (a virtual key; letters and digits are their upper-case ASCII), its modifier
// flags (FSHIFT, FCONTROL, FALT; FVIRTKEY may be set and is ignored) and the command it sends.
struct AccelEntry {
  BYTE fVirt = FVIRTKEY;
  UINT key = 0;
  UINT cmd = 0;
};

struct AcceleratorImpl;

class CAcceleratorTable {
 public:
  CAcceleratorTable();
  ~CAcceleratorTable();
  CAcceleratorTable(const CAcceleratorTable&) = delete;
  CAcceleratorTable& operator=(const CAcceleratorTable&) = delete;

  // Replaces the entries. Entries without a key or a command are dropped; for a key listed twice the first
  // entry wins, as Windows searches a table from its start.
  void SetEntries(const std::vector<AccelEntry>& entries);
  const std::vector<AccelEntry>& GetEntries() const;
  // The command of a key with these modifier flags, or 0.
  UINT Lookup(UINT vk, BYTE fVirt) const;

  // Starts serving the frame: keys pressed in its window or any child of it. FALSE for a null frame, a
  // message-only one or one without a live window. Installing again moves the table to the new frame.
  BOOL Install(CWnd* frame);
  // Stops serving; the entries stay.
  void Uninstall();
  BOOL IsInstalled() const;
  // Removes every entry: no key reaches the frame until new entries are set.
  void Reset();

 private:
  std::unique_ptr<AcceleratorImpl> m_impl;
};

// Acts as the user pressing and releasing a key (virtual key and FSHIFT/FCONTROL/FALT flags) while the given
// window has the keyboard focus: the key press is delivered to the window's control (an edit inside it, say; of
// several, the one that last took the focus) as the window system delivers one, so accelerators see it first;
// while a pop-up menu is open the menu gets it, as it holds the keyboard. For keyboard automation and tests;
// FALSE when the window has no widget or the key has no Qt counterpart.
BOOL SendKeyToWindow(CWnd* wnd, UINT vk, BYTE fVirt = 0);
// Acts as the user typing text (UTF-8) through an input method, as a Chinese character is typed: the text is
// committed to the window's control holding the focus, and a program window hears one WM_CHAR per character.
// FALSE when the window has no widget or the text is empty.
BOOL TypeTextToWindow(CWnd* wnd, const std::string& text);
