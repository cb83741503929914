// The 帮助 command: the page opens, or a message says why not.
#include <gtest/gtest.h>
#include <unistd.h>

#include "common/dialogs/help_page.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

namespace {

TEST(HelpPage, AnExistingPageOpensAndAMissingOneIsNamed) {
  const AnsiString folder = TempFolder() + "帮助 测试" + IntToStr(static_cast<int>(getpid()));
  ForceDirectories(folder);
  const AnsiString page = folder + "\\help.htm";
  {
    TFileStream out(page, fmCreate);
    out.Write("<html></html>", 13);
  }
  seam::MessageBoxResponder boxes;
  seam::ShellOpened().clear();
  EXPECT_TRUE(common::OpenHelpPage(page, "电路实验室"));
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_EQ(seam::ShellOpened().size(), 1u);
  EXPECT_NE(seam::ShellOpened()[0].Pos("help.htm"), 0);

  DeleteFile(page);
  EXPECT_FALSE(common::OpenHelpPage(page, "电路实验室"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().caption, "电路实验室");
  EXPECT_NE(boxes.Last().text.Pos("找不到帮助文件"), 0);
  // Named whole, in the message's own characters (the folder's Chinese
  // name read as it is written).
  EXPECT_NE(boxes.Last().text.Pos(ExtractFileName(folder) + "/help.htm"), 0) << GbkToUtf8(boxes.Last().text);
  EXPECT_EQ(boxes.Last().text.Pos("\\"), 0) << "the path as the desktop writes it";
  EXPECT_EQ(seam::ShellOpened().size(), 1u);  // nothing more handed over
}

}  // namespace
