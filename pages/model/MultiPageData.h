#pragma once
// A page set: the ordered pages of one page document with the set's tab, rotation, symbol-sync, system and
// lock switches. It is the root element of a page file: version rules, the pages, the user lists embedded by
// user saves, and the check sum that guards the pages against edits by hand.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pages/model/PageData.h"
#include "platform/core/CodePage.h"
#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"

class IAttrSet;

class CMultiPageData {
 public:
  CMultiPageData() = default;
  // Copies the switches and every page; a page that cannot be made records error 20003 and ends the copy.
  CMultiPageData(const CMultiPageData& other);
  CMultiPageData& operator=(const CMultiPageData&) = delete;
  virtual ~CMultiPageData();

  CPageData* GetPage(int i) const;
  CPageData* GetActivePage() const { return GetPage(m_active); }
  BOOL InsertPage(int after, std::unique_ptr<CPageData> page);
  void InsertPageAt(int position, std::unique_ptr<CPageData> page);
  BOOL RemovePage(int position);
  // Puts the pages in a new order: position i takes the page that was at order[i]. FALSE (nothing changed)
  // unless the order holds every page once.
  BOOL ReorderPages(const std::vector<int>& order);
  void ClearPages(BOOL deleteThem);
  BOOL HasPageNamed(const std::string& name) const;
  int CountPaneData() const;
  BOOL AreAllPagesEmpty() const;
  int GetStoredPageCount() const { return static_cast<int>(m_pages.size()); }
  // TRUE (and message 35092 shown) when adding `adding` pane data would pass 64: the caller refuses.
  BOOL CheckPaneLimit(int adding) const;

  BOOL LoadFromRoot(IAttrSet* root, BOOL fromSystemFile);
  BOOL Save(IAttrSet* root);
  // Save with the day a system save writes as its FileDate.
  BOOL SaveOn(IAttrSet* root, const SYSTEMTIME& today);
  // The text of a page file (UTF-8): the declaration, the root element as Save writes it into an empty root,
  // printed without indentation, and a line feed. FALSE (logged) when a page does not save, the text unfinished.
  BOOL SaveFileText(const std::string& declaration, std::string& text);
  BOOL SaveFileTextOn(const std::string& declaration, const SYSTEMTIME& today, std::string& text);

  // The check sum of an element's XML text in its multi-byte form: everything after the first '>' except
  // blanks and quotes, each byte sign-extended, shifted by 8 x (position mod 4) and XORed in.
  static std::string ComputeCheckSum(std::string_view bytes);
  // The check sum of an element's XML text (UTF-8) taken in Big5, the code page the program keeps its text in
  // whatever the language: the file's own code page (Big5, or GB2312 in Simplified Chinese) does not enter it,
  // so a page file written in either language loads in both.
  static std::string CheckSumOfXml(const std::string& utf8Xml);
  // The check sum of the element's XML text as CheckSumOfXml(element.GetXml()) gives it.
  static std::string CheckSumOfElement(const IAttrSet& element);
  // kv.ini [App] CheckSanity, handed down at start-up (default 1): 0 loads files without the check.
  static void SetCheckSanity(BOOL check);
  static BOOL GetCheckSanity();
  // The code page of page files (Big5, or GBK for the Simplified Chinese edition); the byte limits of texts
  // shown from a page document follow it. The check sum does not.
  static void SetFileCodePage(CodePage cp);
  static CodePage GetFileCodePage();

  int GetActive() const { return m_active; }
  void SetActive(int active) { m_active = active; }
  int GetPageCount() const { return m_pageCount; }
  void SetPageCount(int count) { m_pageCount = count; }
  BOOL GetSaveAsSystem() const { return m_saveAsSystem; }
  void SetSaveAsSystem(BOOL value) { m_saveAsSystem = value; }
  BOOL GetSyncSymbol() const { return m_syncSymbol; }
  void SetSyncSymbol(BOOL value) { m_syncSymbol = value; }
  BOOL GetSystem() const { return m_system; }
  void SetSystem(BOOL value) { m_system = value; }
  BOOL GetLock() const { return m_lock; }
  void SetLock(BOOL value) { m_lock = value; }
  BOOL GetShowTab() const { return m_showTab; }
  void SetShowTab(BOOL value) { m_showTab = value; }
  BOOL GetRotate() const { return m_rotate; }
  void SetRotate(BOOL value) { m_rotate = value; }
  int GetRotateTimer() const { return m_rotateTimer; }
  void SetRotateTimer(int seconds) { m_rotateTimer = seconds; }
  const std::string& GetCurrentSymbol() const { return m_currentSymbol; }
  void SetCurrentSymbol(const std::string& symbol) { m_currentSymbol = symbol; }

 private:
  BOOL SaveImpl(IAttrSet* root, const SYSTEMTIME& today);
  void WriteRootAttrs(IAttrSet* root, const SYSTEMTIME& today) const;
  // Page i with its lists into its element; FALSE (logged) when it does not save.
  BOOL SavePage(int i, IAttrSet* element) const;
  // The embedded lists go to the user's lists; called only once the check sum has held.
  static void ImportSymbolLists(IAttrSet* root);
  static void ImportTitleLists(IAttrSet* root);

  int m_pageCount = 0;
  int m_active = 0;
  BOOL m_system = FALSE;
  BOOL m_saveAsSystem = FALSE;
  BOOL m_lock = FALSE;
  BOOL m_showTab = FALSE;
  BOOL m_syncSymbol = FALSE;
  std::vector<std::unique_ptr<CPageData>> m_pages;
  BOOL m_rotate = FALSE;
  int m_rotateTimer = kDefaultRotateSeconds;
  std::string m_currentSymbol;
};
