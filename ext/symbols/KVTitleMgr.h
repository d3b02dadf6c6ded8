#pragma once
// All column sets of the quote tables: the system sets shipped with the program and the user's own, read from
// title-list files: sets by ID or position, the default, and the field table with its captions and groups.
// The file: <TitleLists Default="id"><Title ID="" Name="" Cycle="n"><Col F1="" F2="" F3=""/>...</Title>
// <Field ID="n" Text="..."/>... <FieldGroup Name=""><Field .../>...</FieldGroup></TitleLists>; field captions
// apply to every set. The shipped file of system sets is only ever read: a system set the user changed is
// saved as the user's copy in the user's folder, which replaces the shipped one when the sets are loaded.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/KVTitle.h"
#include "platform/core/WinTypes.h"

class CWnd;
class CTitleEditDlg;

class CKVTitleMgr {
 public:
  // The file of system sets in the program's System folder, and the user's two files in the user's folder:
  // the user's own sets, and the user's copies of changed system sets.
  static constexpr const char* kSysTitleFile = "SysTitle.xml";
  static constexpr const char* kUserTitleFile = "TitleList.xml";

  // Replaces the sets with those of the file (or text), all taken as the user's; FALSE when it does not parse
  // (sets then empty).
  BOOL LoadFile(const std::string& path);
  BOOL LoadText(const std::string& xml);
  // Replaces the sets with the system sets of systemFolder's file (replaced by the user's copies) and the
  // user's own sets of userFolder; either folder may be empty. FALSE when a file that is there does not parse.
  BOOL Load(const std::string& systemFolder, const std::string& userFolder);
  void Add(const CKVTitle& title);
  void SetDefaultID(const std::string& id) { m_defaultId = id; }
  const std::string& GetDefaultID() const { return m_defaultId; }

  int GetCount() const { return static_cast<int>(m_titles.size()); }
  // A new copy of the set with that ID (flag unused by this store), or by position; the caller deletes it.
  // FALSE (and *out null) when there is none.
  BOOL GetTitle(const std::string& id, CKVTitle** out, int flag) const;
  BOOL GetTitle(int index, CKVTitle** out) const;
  // A new copy of the default set (the set named Default, else the first); null when there is none.
  CKVTitle* GetDefault() const;
  // TRUE for a set shipped with the program (also once the user changed it).
  BOOL IsSysTitle(const std::string& id) const { return m_sysIds.count(id) != 0 ? TRUE : FALSE; }

  // ---- changing sets ----
  // Replaces the set of the same ID by this one (its name, cycle and columns); FALSE when there is none.
  BOOL ReplaceTitle(const CKVTitle& title);
  // Takes a comma-separated list of row-0 field ids as the set's columns; FALSE for an unknown set or a list
  // that is not ids.
  BOOL ChangeTitleField(const std::string& id, const std::string& fieldList);
  // Removes a user set; system sets stay. FALSE when there is no such user set.
  BOOL RemoveTitle(const std::string& id);
  // An ID no set has yet, for a new user set.
  std::string NewTitleID() const;
  // Writes the system sets that differ from the shipped ones to the user's copy file (never to the shipped
  // file); a set changed back to the shipped one is dropped from the copies. FALSE without a user folder.
  BOOL SaveSysTitleList();
  // Writes the user's own sets to the user's file. FALSE without a user folder.
  BOOL SaveTitleList();

  // ---- the field table ----
  // Every quote field the sets know, in the files' order (system file first). Colour tables keep one entry per
  // field in this order.
  int GetFieldCount() const { return static_cast<int>(m_fieldIds.size()); }
  // The id of field k of the table; -1 outside it.
  int GetFieldID(int k) const;
  void SetFieldTable(const std::vector<int>& fieldIds) { m_fieldIds = fieldIds; }
  // The caption of a field; FALSE when the table has none.
  BOOL GetFieldName(int fieldId, std::string& name) const;
  // The named groups of fields the column menu and the column-set dialog offer, in file order.
  std::vector<std::string> GetFieldGroupNames() const;
  // The fields of group index; empty outside the groups.
  std::vector<int> GetFieldGroupContent(int index) const;

  // ---- the library's dialog ----
  // The modal column-set editor over this manager, starting on the set titleId (its ID comes back when the user
  // picked another). Non-zero when a set was changed, added or removed; the changes are saved (system sets as
  // the user's copies).
  int DoTitleEditUI(CWnd* owner, std::string& titleId);
  // The chooser of the default title list (TitleListDlg.cpp): IDOK when the user took a default over.
  int DoTitleListUI(CWnd* owner);
  // A new user set (TitleNewUI.cpp): the editor opens on a fresh set at the end of the sets, made from the
  // default set's columns. TRUE when the user kept it with OK (it is then the last set and saved, its ID in
  // *newId when given); Cancel, or deleting the fresh set in the editor, leaves no new set behind.
  BOOL DoTitleNewUI(CWnd* owner, std::string* newId = nullptr);

 private:
  struct FileContent {
    std::string defaultId;
    std::vector<CKVTitle> titles;
    std::vector<std::pair<int, std::string>> fields;
    std::vector<std::pair<std::string, std::vector<int>>> groups;
  };
  static BOOL ParseText(const std::string& xml, FileContent& out);
  static BOOL ParseFile(const std::string& path, FileContent& out, BOOL& present);
  BOOL WriteSets(const std::string& path, const std::vector<const CKVTitle*>& titles,
                 const std::vector<std::pair<int, std::string>>& fields, const std::string& defaultId) const;
  void Clear();
  // Takes the sets of an editor closed with OK over and saves what changed; TRUE when something did.
  bool ApplyTitleEdits(const CTitleEditDlg& dlg);
  void AddFields(const std::vector<std::pair<int, std::string>>& fields);
  // Every set shows the captions of the one shared table.
  void ShareTexts();
  CKVTitle* Find(const std::string& id);

  std::vector<CKVTitle> m_titles;
  std::string m_defaultId;
  std::vector<int> m_fieldIds;
  std::shared_ptr<std::map<int, std::string>> m_texts = std::make_shared<std::map<int, std::string>>();
  std::vector<std::pair<std::string, std::vector<int>>> m_groups;
  std::set<std::string> m_sysIds;
  std::map<std::string, CKVTitle> m_shipped;              // system sets as shipped, by ID
  std::vector<std::pair<int, std::string>> m_userFields;  // captions the user's file brought
  std::string m_userFolder;
};
