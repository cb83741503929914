// Two worlds in one process share no installed service: what is installed
// in one is never asked on behalf of the other.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mechsim/model/world.h"
#include "mechsim/ports/user_prompts.h"
#include "mechsim/variables/user_messages.h"

namespace mechsim {
namespace {

struct Recorder : UserPrompts {
  std::vector<std::string> shown;
  int message_box(const AnsiString& text, const AnsiString&, MsgButtons) override {
    shown.push_back(text.str());
    return MSG_OK;
  }
  AnsiString translate(int id, const AnsiString& def) override { return id == 2 ? AnsiString("Note") : def; }
};

TEST(TwoWorlds, EachWorldAsksOnlyItsOwnPrompts) {
  auto a = std::make_unique<World>();
  auto b = std::make_unique<World>();
  Recorder ra, rb;
  a->ports.prompts = &ra;

  show_plain_message(*b, "to b");  // b still has the silent default
  EXPECT_TRUE(ra.shown.empty());

  b->ports.prompts = &rb;
  show_plain_message(*a, "to a");
  show_plain_message(*b, "to b");
  EXPECT_EQ(ra.shown, std::vector<std::string>{"to a"});
  EXPECT_EQ(rb.shown, std::vector<std::string>{"to b"});

  // A fresh world starts on the defaults whatever the others installed.
  auto c = std::make_unique<World>();
  EXPECT_NE(c->ports.prompts, &ra);
  EXPECT_NE(c->ports.prompts, &rb);
  EXPECT_EQ(tr(*c, 2, "提示").str(), AnsiString("提示").str());
  EXPECT_EQ(tr(*a, 2, "提示").str(), "Note");
}

}  // namespace
}  // namespace mechsim
