#pragma once
// The symbol lists kept at the broker: the stock manager's factory of the cloud list service and what the
// service reads of the program (the trade login's account, the notice pop-up). Start-up installs them once.

void InstallCloudLists();
