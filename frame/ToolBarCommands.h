#pragma once
// The commands the main frame's tool bars know: the fixed command table (single commands, group placeholders
// and group members), the list the user may place on the custom bars, and what a bar's command ids become
// once each group placeholder stands for the controls it creates.

#include <vector>

#include "platform/core/WinTypes.h"

enum class ToolCommandKind { Single = 1, Group = 2, Member = 3 };

struct ToolCommand {
  UINT id;
  ToolCommandKind kind;
};

// The 105 rows in their fixed order.
const std::vector<ToolCommand>& GetToolCommandTable();
// Kind of a command id; FALSE when it is not in the table.
BOOL FindToolCommand(UINT id, ToolCommandKind* kind);
// A separator (0) and every command of the table that is not a group member, in table order.
std::vector<UINT> BuildCustomizableCommands();
// The ids that stand for a group placeholder in a bar's expanded list (empty for other ids).
std::vector<UINT> GetGroupExpansion(UINT placeholder);
// A bar's ids with every group replaced by its expanded ids and group members dropped.
std::vector<UINT> ExpandCommandIds(const std::vector<UINT>& ids);

// Pane modes offered in the mode selector: mode 17 never, mode 14 only with order-return account type 1 or 2.
BOOL IsModeUnavailable(int mode, int orderReturnAccountType);
// The modes the mode combo lists, in mode order (1 to 17).
std::vector<int> ListedModes(int orderReturnAccountType);

// The command-id list of a tool bar: the ids it was given and their expansion; the decision the bar takes when
// the kit creates one of its controls.
class CToolBarCommandList {
 public:
  void SetCommandIds(const std::vector<UINT>& ids);
  const std::vector<UINT>& GetCommandIds() const { return m_ids; }
  const std::vector<UINT>& GetExpandedIds() const { return m_expanded; }
  // A control the kit creates: the id is recorded (once); FALSE for an id outside the table. A group
  // placeholder creates its group once (groupCreated tells whether this call created it) and answers TRUE;
  // another command answers TRUE (button style 3) only when the bar shows captions.
  BOOL CreateControl(UINT id, bool showCaptions, bool* groupCreated, int* buttonStyle);
  BOOL IsGroupCreated(UINT placeholder) const;
  // The placeholders of the created groups, which the bar removes after loading.
  std::vector<UINT> CreatedPlaceholders() const;
  void RemoveGroups() { m_created.clear(); }
  // A group whose controls could not be made (its controller did not attach) does not count as created.
  void CancelGroup(UINT placeholder);

 private:
  std::vector<UINT> m_ids;
  std::vector<UINT> m_expanded;
  std::vector<UINT> m_created;
};
