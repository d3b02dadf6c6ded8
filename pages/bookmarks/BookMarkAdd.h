#pragma once
// The one-name dialog of the bookmarks: the name of a new or renamed category, or of a new folder in the
// organiser. The mode chooses the title and the label; OK takes the name only when it passes the bookmarks'
// name check (not blank, a valid caption, at most 61 bytes of the code page).

#include <string>

#include "platform/ui/Dialog.h"

class CBookMarkAdd : public CDialog {
 public:
  // Modes: 0 new category, 2 new folder, 4 rename a category (1, 3 and 5 name a bookmark, no command uses them).
  CBookMarkAdd(CWnd* parent, const std::string& name, int mode);

  const std::string& GetName() const { return m_name; }

  // The check the name dialogs share: the edit's text trimmed; blank gives 62989, an invalid caption the
  // caption check's own message, more than 61 bytes 62988. FALSE (the edit focused) when refused.
  static BOOL CheckName(CDialog& dialog, int editId, std::string& name);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  std::string m_name;
  int m_mode;
};

// Asks a new category's name and appends it; TRUE with its index.
BOOL BMAddCategory(int& index, CWnd* parent);
// Asks a new name for the category at index and writes it; FALSE when unchanged (also a change of letter case
// only), cancelled or refused (62927 for a name another category has).
BOOL BMRenameCategory(int index, const std::string& currentName, CWnd* parent);
