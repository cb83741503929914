// An experiment of strings, ropes over pulleys, rods and an arc track, drawn
// with the tools, saved with 另存为 and opened again with 打开: every link
// holds the same balls, lengths and pulleys, with its look and variables.
#include <cstring>
#include <vector>

#include "mechsim/dialogs/objects/link_dialogs.h"
#include "mechsim/model/display_list.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/object_dialogs_fixture.h"
#include "platform/testing/modal.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

using LinksDocumentTest = ObjectDialogsTest;

template <class R>
bool same(const R& a, const R& b) {
  return std::memcmp(&a, &b, sizeof(R)) == 0;
}

TEST_F(LinksDocumentTest, LinksAndAnArcComeBackAsTheyWereSaved) {
  TempFolder folder;
  const AnsiString path = folder.file("links.exp");
  const TColor green = RGB(10, 200, 30);
  seam::DialogResponder colours;  // the swatch's colour dialog
  colours.Color(green);
  // Every dialog confirmed; the rope's given a green 虚线.
  seam::ModalDriver ok([](TForm& form) {
    if (auto* rope = dynamic_cast<TForm37*>(&form)) {
      seam::MouseClick(rope->Pages->Tab(1), 5, 5);
      rope->ComboBox3->SetFocus();
      seam::PressKey(rope->ComboBox3, VK_DOWN);
      seam::PressKey(rope->ComboBox3, VK_DOWN);
      seam::MouseClick(rope->Shape2, 5, 5);
    }
    press_ok(dynamic_cast<PropertyDialog&>(form));
  });
  place_ball(200, 400);
  place_ball(500, 400);
  place_ball(650, 400);
  tool(21);
  click(350, 200);
  tool(17);
  click(200, 400);
  click(350, 200);
  click(500, 400);
  tool(16);
  click(650, 400);
  click(650, 250);
  tool(19);
  click(500, 400);
  click(650, 400);
  tool(15);
  click(150, 150);
  click(220, 150);
  ASSERT_FALSE(w->e_sh_names[0].IsEmpty());
  ASSERT_EQ(w->e_sh_path_tab[0].count, 1);
  ASSERT_FALSE(w->sh_names[0].IsEmpty());
  ASSERT_FALSE(w->e_gan_names[0].IsEmpty());
  ASSERT_FALSE(w->ct_names[0].IsEmpty());
  const SUB_STRUCT* rope_look = sub_struct_of(*w, w->e_sh_names[0]);
  ASSERT_NE(rope_look, nullptr);
  ASSERT_EQ(rope_look->style2, 3);
  ASSERT_EQ(rope_look->colour2, green);

  const SH_OBJ string = w->sh_tab[0];
  const E_SH_OBJ rope = w->e_sh_tab[0];
  const E_SH_PATH rope_path = w->e_sh_path_tab[0];
  const E_GAN_OBJ rod = w->e_gan_tab[0];
  const CT_OBJ arc = w->ct_tab[0];
  const HUA_LUN pulley = w->hua_lun_tab[0];
  const AnsiString names[] = {w->sh_names[0], w->e_sh_names[0], w->e_gan_names[0], w->ct_names[0]};
  std::vector<AnsiString> variables;
  for (int i = 0; i < w->bl_tab.count; ++i) variables.push_back(w->bl_tab.items[static_cast<std::size_t>(i)].name);
  save_as(path);

  // The world emptied first, so that all that comes back is read from the file.
  boxes.Answer(IDNO);
  clear_all_obj(*w);
  open_document(path);
  EXPECT_EQ(w->file_name, path);
  EXPECT_TRUE(same(w->sh_tab[0], string));
  EXPECT_TRUE(same(w->e_sh_tab[0], rope));
  EXPECT_EQ(w->e_sh_path_tab[0].count, rope_path.count);
  EXPECT_EQ(w->e_sh_path_tab[0].pulley[0], rope_path.pulley[0]);
  EXPECT_TRUE(same(w->e_gan_tab[0], rod));
  EXPECT_TRUE(same(w->ct_tab[0], arc));
  EXPECT_EQ(w->hua_lun_tab[0].x, pulley.x);
  EXPECT_EQ(w->hua_lun_tab[0].y, pulley.y);
  EXPECT_EQ(w->hua_lun_tab[0].name, pulley.name);
  EXPECT_EQ(w->sh_names[0], names[0]);
  EXPECT_EQ(w->e_sh_names[0], names[1]);
  EXPECT_EQ(w->e_gan_names[0], names[2]);
  EXPECT_EQ(w->ct_names[0], names[3]);
  const SUB_STRUCT* look = sub_struct_of(*w, names[1]);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->style2, 3);
  EXPECT_EQ(look->colour2, green);
  for (const AnsiString& v : variables) EXPECT_NE(find_bl_index(w->bl_tab, v), -1) << v.str();
}

}  // namespace
}  // namespace mechsim
