#pragma once
// The table of mode-data classes: for each pane mode 0..17 the run-time class whose objects hold that mode's
// settings (none for mode 0). Modes whose settings class is not in the terminal yet get the class of kept
// settings (CKeptModeData); a later settings class takes its mode's row with RegisterModeDataClass at start-up.

#include <array>
#include <memory>

class CModeData;

struct CModeDataClass {
  const char* className;
  int modeNo;
  CModeData* (*create)(int modeNo);

  std::unique_ptr<CModeData> CreateObject() const { return std::unique_ptr<CModeData>(create(modeNo)); }
};

using ModeDataClassTable = std::array<const CModeDataClass*, 18>;

// Built on first use and kept for the rest of the run.
const ModeDataClassTable& GetModeDataClassTable();
// Null for a mode outside 1..17.
const CModeDataClass* GetModeDataClass(const ModeDataClassTable& table, int mode);
// Replaces the class of a mode 1..17 (the class object must live for the rest of the run); FALSE otherwise.
bool RegisterModeDataClass(int mode, const CModeDataClass* cls);
