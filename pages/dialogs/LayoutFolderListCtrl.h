#pragma once
// The folder list of the layout dialogs: in mode 1 the user's layout files, in mode 2 the built-in layouts
// that the language texts name (one item per non-empty text, its title the name up to the first dot). In
// thumbnail style each layout draws its own miniature: read from the file in mode 1 and from the system store
// in mode 2; a layout that cannot be read keeps the list's default picture.

#include "platform/ui/FolderListCtrl.h"

class CLayout;

class CLayoutFolderListCtrl : public CKVFolderListCtrl {
 public:
  static constexpr int kModeUserFiles = 1;
  static constexpr int kModeBuiltin = 2;

  CLayoutFolderListCtrl();
  ~CLayoutFolderListCtrl() override;

  void SetMode(int mode) { m_mode = mode; }
  int GetMode() const { return m_mode; }
  void Refresh(int focusIndex = -1) override;
  // Reads the item's layout as its thumbnail does; FALSE for a folder or an unreadable layout.
  BOOL ReadItemLayout(int index, CLayout& layout) const;

 protected:
  LRESULT Notify(int code, int index, FLCDrawItem* draw = nullptr) override;

 private:
  int m_mode = kModeUserFiles;
};
