#pragma once
// The dialogs the main frame's commands run but that live elsewhere (the page dialogs of the page folders, the
// about and agreement boxes), handed to the frame once at start-up. Each entry runs its dialog modally over the
// owner and answers TRUE on OK with what the user chose; an empty entry means the dialog is not there and the
// command does nothing.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CColorSet;
class CWnd;
struct ColorEntry;

struct FrameDialogs {
  // New page: the chosen layout file (or "Blank") and whether it came from the system's layouts.
  std::function<BOOL(CWnd* owner, std::string& name, BOOL& fromSystem)> askNewPageName;
  // Open page: the chosen page file.
  std::function<BOOL(CWnd* owner, std::string& name)> askOpenPageName;
  // Save page: in the default path, out the chosen one, and whether to save as a system page set.
  std::function<BOOL(CWnd* owner, std::string& path, BOOL& saveAsSystem)> askPageSaveName;
  // Layout export: the layout file's path.
  std::function<BOOL(CWnd* owner, std::string& path)> askLayoutSaveName;
  // The about box (57664) and the agreement (6441).
  std::function<void(CWnd* owner)> showAbout;
  std::function<void(CWnd* owner)> showAgreement;
  // The symbol colours (command 6419) or field colours (6420): the entries edited in place, the colour set
  // giving the selectable colours of each style.
  using ColorEditor =
      std::function<BOOL(CWnd* owner, UINT command, const CColorSet& colors, std::vector<ColorEntry>& entries)>;
  ColorEditor editColors;
};

// An editor that answers OK with every entry as it came (no dialog: the program installs none until the
// colour dialogs are built, and their commands stay greyed).
BOOL KeepColorEntries(CWnd* owner, UINT command, const CColorSet& colors, std::vector<ColorEntry>& entries);

void SetFrameDialogs(FrameDialogs dialogs);
const FrameDialogs& GetFrameDialogs();
