// The toolkit's own texts (stock buttons and dialogs) read in Chinese, as the
// programs' own texts do.
#include <gtest/gtest.h>

#include "platform/vcl/dialogs.h"

namespace {

TEST(ToolkitTexts, MessageBoxButtonsReadInChinese) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {{IDOK, "确定"}, {IDCANCEL, "取消"}, {IDYES, "是(&Y)"}, {IDNO, "否(&N)"}};
  for (const Case& c : cases) EXPECT_EQ(MessageBoxButtonText(c.id), c.text) << c.id;
}

}  // namespace
