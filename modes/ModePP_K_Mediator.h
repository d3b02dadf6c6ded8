#pragma once
// CModePP_K_Mediator: the per-indicator editors of the sub-chart page, of the settings sheet and of the K-line
// wizard's sub-chart step alike. Choosing an indicator for a sub chart runs the editor its key's row of the key
// table (modes/KMediatorKeys.h) names, one editor per kind of row, which labels, ranges and fills that sub
// chart's four parameter rows, its line boxes and its symbol row. An editor's key is the type key (type position
// + 1) written in decimal digits followed by the entry key (catalogue entry + 1): type 0, entry 29 is key 130.

#include <map>

#include "platform/core/WinTypes.h"

class CModePP_K_5;

class CModePP_K_Mediator {
 public:
  explicit CModePP_K_Mediator(CModePP_K_5* page) : m_page(page) {}

  // Empties the map and registers the editor of every key of the key table.
  BOOL Register();
  // FALSE (rows untouched) when the key has no editor.
  BOOL ShowEditor(int freq, int sub, int typeKey, int entryKey);
  static int MakeKey(int typeKey, int entryKey);

  void NoParameters(int freq, int sub);

 private:
  using Editor = void (CModePP_K_Mediator::*)(int freq, int sub);
  void Standard(int freq, int sub);
  void SignalLines(int freq, int sub);
  void VolumeLines(int freq, int sub);
  void SymbolRow(int freq, int sub);
  // Rows 0-3 of the running sub chart cleared and hidden.
  void ClearRows();

  CModePP_K_5* m_page;
  std::map<int, Editor> m_editors;
  int m_sub = -1;
  int m_firstRow = -1;
};
