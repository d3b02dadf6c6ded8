#pragma once
// CAccountVerifier: the verified account list of the fills views' settings (the fills bar's dialog, the fills
// pane's accounts page and its wizard step). An account enters the list only after the order-return service
// accepted it: Add sends the account with the user's verification text, and the answer for that request lists the
// account that was sent, whatever the edit shows by then. One request is pending at a time; it is released when
// answered, on Escape, or when its window goes.

#include <cstdint>
#include <string>
#include <vector>

#include "ext/messaging/NEBVerify.h"
#include "platform/core/WinTypes.h"

class CDialog;
class CListCtrl;

class CAccountVerifier {
 public:
  // The controls of the window: the account edit, the verification text's edit, the add and remove buttons and
  // the account list.
  struct Controls {
    int account;
    int text;
    int add;
    int remove;
    int list;
  };
  // What a window asks beyond the verification itself: the login and edition checks before a request, and the
  // most accounts the list holds (0: no limit).
  struct Rules {
    bool checkLogin = false;
    int maxAccounts = 0;
  };
  static constexpr int kMaxAccounts = 2000;

  CAccountVerifier(CDialog& owner, CListCtrl& list, Controls controls, Rules rules);
  ~CAccountVerifier();

  // Digits only, not 0: seven digits with leading zeros; anything else as typed.
  static std::string NormalizeAccountText(const std::string& text);
  // Holds the account edit to an account's seven characters and the verification text's edit to its ten.
  void LimitEdits();

  // Rewrites the account edit and starts its verification (messages for no login, no fills report, no account).
  void Add();
  // A WM_NEB_NOTIFY: the answer of the pending request (status, handle); another handle or none pending changes
  // nothing.
  void OnAnswer(WPARAM status, LPARAM handle);
  // Releases the pending request (Escape, or the window going); TRUE when one was pending.
  BOOL Release();
  // The list shows the accounts the stock manager subscribes, in order (one column with the heading; beyond the
  // rules' most the rest is dropped).
  void ShowAccounts(const std::vector<std::string>& accounts, const std::string& heading, int width);
  // The listed accounts, in order.
  std::vector<std::string> GetListedAccounts() const;
  // Deletes the selected account; the one after it (or the new last) is selected.
  void Remove();
  void UpdateRemove();
  // The add and remove buttons' commands; TRUE when the id was one of them.
  BOOL OnCommand(int id);
  // WM_NEB_NOTIFY (the answers) and the list's clicks and changes (the remove button); TRUE when handled.
  BOOL OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Enter, Alt+A, Alt+D and Escape while pending; TRUE when the key was taken.
  BOOL PreTranslate(const MSG* msg);

  BOOL IsPending() const { return m_pending; }
  DWORD GetPendingHandle() const { return m_handle; }
  // The account the pending request was sent for.
  const std::string& GetSentAccount() const { return m_sent; }

 private:
  std::string EditText(int id) const;
  void SetEditText(int id, const std::string& text);
  void Enable(int id, BOOL enable);
  void Message(UINT id, const std::string& arg = std::string());
  void Start(const std::string& account);
  void ListAccepted();
  BOOL HandleEnter(HWND target);

  CDialog& m_owner;
  CListCtrl& m_list;
  Controls m_ids;
  Rules m_rules;
  DWORD m_handle = 0;
  BOOL m_pending = FALSE;
  std::string m_sent;
};
