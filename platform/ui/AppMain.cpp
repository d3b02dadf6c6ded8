// The program's entry point: the application object (`theApp`, a global of the program) does the rest.

#include "platform/ui/WinApp.h"

int main(int argc, char** argv) { return RunApplication(argc, argv); }
