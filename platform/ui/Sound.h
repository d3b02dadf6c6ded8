#pragma once
// Sounds in Win32 terms: the system's warning sound, and PlaySound of one of the program's sound resources (the
// file <id>.wav of the sound folder), played without waiting. Tests watch the plays through an observer, since
// a test machine may have no audio device.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

// Plays the desktop's alert sound; FALSE when there is no application to play it.
BOOL MessageBeep(UINT type);

constexpr DWORD SND_ASYNC = 0x0001;
constexpr DWORD SND_NODEFAULT = 0x0002;
constexpr DWORD SND_PURGE = 0x0040;
constexpr DWORD SND_NOWAIT = 0x00002000;
constexpr DWORD SND_RESOURCE = 0x00040004;

// Plays sound resource id (flags with SND_RESOURCE; the module is the program's own). SND_PURGE stops the
// sound first when it is still playing. FALSE for a call without SND_RESOURCE, a sound the folder lacks, or
// no audio device (said once on the error output); the observer hears of every sound that was found.
BOOL PlaySound(UINT id, HMODULE module, DWORD flags);
// The sound folder: the install folder's res/sounds unless set (tests use the source tree's).
void SetSoundFolder(const std::string& folder);
// Called with each sound PlaySound starts, before the device plays it; empty: none.
void SetSoundObserver(std::function<void(UINT id)> observer);
