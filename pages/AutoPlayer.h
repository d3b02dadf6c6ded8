#pragma once
// What a main frame plays next when it shows its play list in turn: the frame keeps one of these, calls Start
// when the user picks a list, and on every tick of its play timer asks Tick what, if anything, to open now.
// Each entry stays about its Time in seconds; after the last entry the list starts again.

#include <string>

#include "platform/core/WinTypes.h"

class CPlayListSet;

class CAutoPlayer {
 public:
  void Start();
  void Stop();
  BOOL IsPlaying() const { return m_position >= 0; }
  int GetPosition() const { return m_position; }
  double GetCountdown() const { return m_countdown; }

  // One tick of the timer for the frame's list in the set: TRUE when an address is to be opened now (it may
  // be empty: a position past the end of a shortened list opens nothing once, then play goes on from the
  // first entry). Nothing while stopped.
  BOOL Tick(const CPlayListSet& set, int frame, std::string& address);

 private:
  int m_position = -1;
  double m_countdown = -1.0;
};
