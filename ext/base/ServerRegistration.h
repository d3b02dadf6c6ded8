#pragma once
// The command-line options a service library's server answers where servers register themselves with the system
// ("/RegServer", "/UnregServer", also written with '-'). No class registry exists here: the option is answered
// with one line on standard output and ends the run, as the registration run ends there.

// 0 when the command line holds such an option (*keepRunning is then 0), 1 otherwise. service names the
// library in the answer.
int ProcessServerRegistrationCmdLine(const char* service, const char* commandLine, int* keepRunning);
