# Runs the globals check over a small folder, each case planting one file in it; checks that it passes exactly
# where no file but the allowed ones names a global, and names the file and line where one does.
#   cmake -DWORK_DIR=<scratch folder> -P GlobalsCheckTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/CaseTable.cmake)
set(check ${CMAKE_CURRENT_LIST_DIR}/GlobalsCheck.cmake)

set(tree
  "kvApp.cpp|CkvApp theApp%\nCKvcMgr& KvcMgr() { return theApp.Services()% }"
  "Wiring.cpp|void Wire() { KvcMgr().Start(theApp)% }"
  "FrameMgr.cpp|CFrameMgr::CFrameMgr(IProgramFacts& program, CKvcMgr& services) : services_(services) {}")
set(allowed kvApp.cpp Wiring.cpp)

# Cases: name | expected result | a text the output must show | the file planted | its text.
set(cases
  "as laid out|pass|3 files read||"
  "the application object in another file|fail|Planted.cpp:2: names the application object theApp|Planted.cpp|void Run() {\n  theApp.RecordAppList()%\n}"
  "the accessor in a header|fail|Planted.h:1: names the service managers' accessor KvcMgr()|Planted.h|inline int State() { return KvcMgr ( ).GetState()% }"
  "both on one line of a folder below|fail|sub/Planted.cpp:1: names the application object&&sub/Planted.cpp:1: names the service managers' accessor|sub/Planted.cpp|auto& s = KvcMgr()% auto& a = theApp%"
  "a test starts the program|pass|3 files read|tests/PlantedTest.cpp|TEST(A, B) { EXPECT_TRUE(theApp.IsAppInitDone())% KvcMgr().Renew()% }"
  "in a comment, or a longer name|pass|4 files read|Planted.cpp|// asked of theApp once, as KvcMgr() was\nCKvcMgr::CKvcMgr() : theAppFolder_(MyKvcMgr()) {}")

run_planted_cases("cases of the globals check" ${check} FOLDER ALLOWED allowed tree cases)
