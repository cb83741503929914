// A part made at its first use: not before, once, by its maker or from a
// null owner, and freed with its holder.
#include <gtest/gtest.h>

#include "platform/vcl/forms.h"
#include "platform/vcl/made_at_first_use.h"

namespace {

struct Counted {
  explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
  ~Counted() { --*alive_; }
  int* alive_;
  int uses = 0;
};

TEST(MadeAtFirstUse, MadeOnceAtTheFirstUseAndFreedWithItsHolder) {
  int alive = 0, made = 0;
  {
    MadeAtFirstUse<Counted> part([&] {
      ++made;
      return std::make_unique<Counted>(&alive);
    });
    EXPECT_EQ(part.if_made(), nullptr);
    EXPECT_EQ(made, 0);
    part->uses++;
    (*part).uses++;
    part.get().uses++;
    EXPECT_EQ(made, 1);
    ASSERT_NE(part.if_made(), nullptr);
    EXPECT_EQ(part.if_made()->uses, 3);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST(MadeAtFirstUse, AFormWithoutAMakerIsMadeWithoutAnOwner) {
  MadeAtFirstUse<TForm> form;
  EXPECT_EQ(form.if_made(), nullptr);
  form->Caption = "对话框";
  ASSERT_NE(form.if_made(), nullptr);
  EXPECT_EQ(form->GetOwner(), nullptr);
  EXPECT_EQ(AnsiString(form->Caption), AnsiString("对话框"));
}

}  // namespace
