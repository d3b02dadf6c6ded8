#pragma once
// The play clock and position of a main frame showing its play list in turn. The frame keeps one of these,
// starts it when the user picks a list and, on every tick of its half-second play timer, asks it whether an
// address is to be opened now. Each entry stays its Time in seconds (Time 0: one tick); after the last entry
// the list starts again.

#include <string>

#include "pages/PlayList.h"
#include "platform/core/WinTypes.h"

class CAutoPlayer {
 public:
  // Position 0 and the clock at 0: the first tick opens the first entry.
  void Start();
  // Position -1 and the clock at -1.0; FALSE when it was not playing.
  BOOL Stop();
  BOOL IsPlaying() const { return m_position >= 0; }
  int GetPosition() const { return m_position; }
  double GetCountdown() const { return m_countdown; }

  // The entry at the play position: an empty entry of the default time when there is no list or the position
  // is past its end.
  CPlayItem GetItem(const CPlayList* list) const;
  // The clock's half of a tick: a running clock falls by half a second; once it is at zero it is set to the
  // entry's time and TRUE says the entry's time is up.
  BOOL CountDown(const CPlayItem& item);
  // The step when the time is up: with a list that has entries, the address of the entry at the position (empty
  // when a shortened list no longer reaches it) is given to be opened and the position moves on, to 0 after the
  // last entry. FALSE, and nothing moves, without a list or entries.
  BOOL Step(const CPlayList* list, std::string& address);
  // One whole tick: TRUE when the address is to be opened now. Nothing while stopped.
  BOOL Tick(const CPlayList* list, std::string& address);

 private:
  int m_position = -1;
  double m_countdown = -1.0;
};
