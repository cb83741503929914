// A GL view makes its context when first asked for it, not when it is made:
// a window with a view shows before the GL driver is loaded.
#include <gtest/gtest.h>
#include <QOpenGLContext>

#include <memory>

#include "platform/gl/gl_view.h"
#include "platform/vcl/forms.h"

namespace {

TEST(GLViewContext, MadeAtTheFirstAskNotWithTheView) {
  auto form = std::make_unique<TForm>(nullptr);
  auto* view = new TGLView(form.get());
  view->Parent = form.get();
  view->SetBounds(0, 0, 64, 48);
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  EXPECT_TRUE(view->Frame().Empty());
  if (view->ContextProblem() != 0) GTEST_SKIP() << "no GL context here";
  EXPECT_NE(QOpenGLContext::currentContext(), nullptr);
  bool drawn = false;
  view->Render([&] { drawn = true; });
  EXPECT_TRUE(drawn);
  EXPECT_EQ(view->Frame().Width(), 64);
  EXPECT_EQ(view->Frame().Height(), 48);
}

}  // namespace
