#include "ext/trade/TSConfig.h"
#include "platform/core/TextCompare.h"

#include <algorithm>
#include <cstring>

ULONG CTSConfig::Release() {
  ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

BOOL CTSConfig::GetValue(const char* name, std::string* out) {
  if (name == nullptr || out == nullptr) return FALSE;
  auto it = config_.values.find(name);
  if (it == config_.values.end()) return FALSE;
  *out = it->second;
  return TRUE;
}

BOOL CTSConfig::GetServerInfo(HVP_SERVERINFO* out) {
  if (out == nullptr) return FALSE;
  std::memset(out, 0, sizeof(*out));
  CopyText(out->server, sizeof(out->server), config_.server);
  CopyText(out->path, sizeof(out->path), config_.path);
  return TRUE;
}

BOOL CTSConfig::GetText(HVP_CONFIGTEXT* inout) {
  if (inout == nullptr) return FALSE;
  auto it = config_.texts.find(inout->kind);
  std::string text;
  if (it != config_.texts.end()) {
    text = it->second;
  } else if (inout->kind == HVP_CONFIG_TEXT_NAME) {
    text = config_.name;
  } else {
    return FALSE;
  }
  CopyText(inout->text, sizeof(inout->text), text);
  return TRUE;
}

BOOL CTSConfig::GetBranch(int index, HVP_BRANCHINFO* out) {
  if (out == nullptr || index < 0 || index >= GetBranchCount()) return FALSE;
  std::memset(out, 0, sizeof(*out));
  const TradeServerBranch& branch = config_.branches[static_cast<size_t>(index)];
  CopyText(out->code, sizeof(out->code), branch.code);
  CopyText(out->name, sizeof(out->name), branch.name);
  CopyText(out->market, sizeof(out->market), branch.market);
  return TRUE;
}
