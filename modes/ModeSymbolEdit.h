#pragma once
// The pieces the settings pages share: a symbol edit whose typed text is resolved through the symbol search,
// and the choice of a font face in a list of faces.

#include <string>

#include "platform/core/WinTypes.h"

class CComboBox;
class CDialog;
struct MSG;

// Alt+X: the pages' key for the search button beside a symbol edit (a system key, the X key).
constexpr UINT kModeSearchKey = 'X';
bool IsModeSearchKey(const MSG* msg);

// A symbol edit of a page: the formatted text on show and the busy flag that stops its kill-focus handling
// while a resolution of its own runs.
struct CModeSymbolEdit {
  explicit CModeSymbolEdit(int id) : editId(id) {}
  // Resolves the typed text (empty: the search dialog opens); on success the edit shows the formatted text and
  // `id` holds the symbol. FALSE changes nothing.
  BOOL Resolve(CDialog* page, const std::string& text, std::string& id);
  // Shows the symbol's formatted text (nothing for an empty or unknown symbol).
  void Show(CDialog* page, const std::string& id);
  // As Show, the symbol known only on an exchange of the feed's exchange table.
  void ShowListed(CDialog* page, const std::string& id);
  // The formatted text on show, empty for none.
  void ShowText(CDialog* page, const std::string& text);
  // The text typed in the edit now.
  std::string Typed(CDialog* page) const;
  // Whether the typed text is the one on show (the shown symbol, not a new search).
  bool ShowsTyped(CDialog* page) const;

  int editId;
  std::string shown;
  BOOL busy = FALSE;
};

// The stock manager's symbol-list chooser on a list id (its type and text); TRUE and the list id holds the choice when
// the user confirmed one. `selectFlag` is the chooser's own first flag.
class CListID;
class CWnd;
BOOL ChooseSymbolList(CWnd* owner, CListID& list, int selectFlag = 0);

// Selects the entry with the face's text, else the fallback's; adds neither.
void SelectFaceOrFallback(CComboBox* combo, const std::string& face, const std::string& fallback);
