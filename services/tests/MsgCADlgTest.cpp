// The certificate message window keeps the body of the page it is given, and a text without a whole body as it
// stands.
#include <gtest/gtest.h>

#include <string>

#include "services/MsgCADlg.h"

namespace {

TEST(MsgCADlgTest, APageIsKeptFromItsBodyToTheEndOfItsBody) {
  struct Row {
    std::string given;
    std::string kept;
  } rows[] = {
      {"<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY bgcolor='#fff'>憑證將到期</BODY></HTML>",
       "<BODY bgcolor='#fff'>憑證將到期</BODY>"},
      {"<BODY>a</BODY><P>after</P>", "<BODY>a</BODY>"},
      // Without a whole body the text stays as it was given, or from its body on.
      {"plain notice", "plain notice"},
      {"<HTML><BODY>no end", "<BODY>no end"},
      {"", ""},
  };
  for (const Row& row : rows) {
    CMsgCADlg dialog(nullptr);
    dialog.SetHtml(row.given);
    EXPECT_EQ(dialog.GetHtml(), row.kept) << row.given;
  }
}

}  // namespace
