#pragma once
// The login name as the terminal shows it to anyone but its user: the main frame's caption and the main log
// hide its tail, so a picture of the screen or a log sent to the broker does not give the whole trade user id.

#include <string>

// The login name with its last five characters replaced by "*****"; a name of five characters or fewer is only
// "*****". Characters, not bytes: a Chinese name is cut between characters.
std::string HideLoginNameTail(const std::string& name);
