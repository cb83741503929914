// What a teacher builds and sets comes back whole: every group and template
// the bars and menus attach, the colours and light of 环境设置, the view's
// turn and zoom, the line width and the model library's structures, through
// 另存为, 新建 and 打开 under a Chinese name, and through 撤消 and 重做.
#include <cstring>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/settings_form.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// The tables without the scratch marks, which no document carries.
std::vector<Atom> rows_of(const World& w) {
  std::vector<Atom> out;
  for (int m = 0; m < w.MoleculeCount; ++m)
    for (int r = 0; r < w.Molecules[m].RowCount; ++r) {
      Atom a = w.Molecules[m].Rows[r];
      a.Drawn = a.Moved = 0;
      // A name is kept up to its end; what lies after it is not the name.
      auto cut = [](char* n) {
        for (int i = int(std::strlen(n)); i < NAME_BYTES; ++i) n[i] = 0;
      };
      cut(a.Name);
      for (BondSlot& s : a.Slots) {
        s.Picked = s.Drawn = s.Moved = 0;
        cut(s.NeighbourName), cut(s.BondName);
      }
      out.push_back(a);
    }
  return out;
}

struct Kept {
  std::vector<Atom> rows;
  int molecules;
  ViewSettings view;
  float rot[3], scale[3], ambient[4];
  TLight light;
  int bars[12];
};

// Every part of the two the same, each told by name where it differs.
void expect_same(const Kept& a, const Kept& b, const char* when) {
  SCOPED_TRACE(when);
  EXPECT_EQ(a.molecules, b.molecules);
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t i = 0; i < a.rows.size(); ++i)
    EXPECT_TRUE(a.rows[i] == b.rows[i]) << "row " << i << " " << a.rows[i].Name;
  const Rgb ViewSettings::*colours[] = {
      &ViewSettings::CarbonColor,     &ViewSettings::HydrogenColor,   &ViewSettings::NitrogenColor,
      &ViewSettings::OxygenColor,     &ViewSettings::SingleBondColor, &ViewSettings::DoubleBondColor,
      &ViewSettings::TripleBondColor, &ViewSettings::RingBondColor,   &ViewSettings::BackgroundColor};
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(a.view.*colours[i] == b.view.*colours[i]) << "colour " << i;
  EXPECT_EQ(a.view.LineWidth, b.view.LineWidth);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(a.rot[i], b.rot[i]);
    EXPECT_EQ(a.scale[i], b.scale[i]);
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(a.ambient[i], b.ambient[i]);
    EXPECT_EQ(a.light.diffuse[i], b.light.diffuse[i]);
    EXPECT_EQ(a.light.position[i], b.light.position[i]);
    EXPECT_EQ(a.light.specular[i], b.light.specular[i]);
  }
  for (int i = 0; i < 12; ++i) EXPECT_EQ(a.bars[i], b.bars[i]) << "bar " << i;
}

// What the window holds, and what 环境设置 shows when it opens (取消).
Kept kept(TForm1& w) {
  Kept k{rows_of(*w.world), w.world->MoleculeCount, w.settings, {}, {}, {}, w.scene.light, {}};
  k.rot[0] = w.scene.rotX, k.rot[1] = w.scene.rotY, k.rot[2] = w.scene.rotZ;
  k.scale[0] = w.scene.scaleX, k.scale[1] = w.scene.scaleY, k.scale[2] = w.scene.scaleZ;
  for (int i = 0; i < 4; ++i) k.ambient[i] = w.scene.ambient[i];
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm2*>(&form);
    if (!d) return;
    for (int i = 0; i < 9; ++i) k.bars[i] = d->ScrollBar[i]->Position;
    for (int a = 0; a < 3; ++a) k.bars[9 + a] = d->TrackBar[a]->Position;
    seam::MouseClick(d->SpeedButton2, 5, 5);  // 取消
  });
  seam::ChooseMenuItem(menu(w, "N15"));
  EXPECT_EQ(driver.Count(), 1);
  return k;
}

// A group from its bar button or menu item on the first hydrogen of a row.
void attach(TForm1& w, int molecule, int row, TControl* button, TMenuItem* item) {
  // The first row from `row` on that still has a hydrogen.
  const Molecule& mol = w.world->Molecules[molecule];
  auto has_h = [&](int r) {
    for (const BondSlot& s : mol.Rows[r].Slots)
      if (s.Kind == KIND_H) return true;
    return false;
  };
  // A hydrogen behind another object is not the one clicked: the next row.
  while (row < mol.RowCount && (mol.Rows[row].Id < 0 || !has_h(row) || !pick_hydrogen(w, molecule, row))) ++row;
  ASSERT_LT(row, mol.RowCount) << molecule << " " << row << " "
                               << (button ? button->GetName().str() : item->GetName().str());
  const int before = w.world->Molecules[molecule].RowCount;
  const std::vector<Atom> was = rows_of(*w.world);
  if (button) seam::MouseClick(button, 5, 5);
  if (item) seam::ChooseMenuItem(item);
  EXPECT_TRUE(w.world->Molecules[molecule].RowCount > before || rows_of(*w.world) != was)
      << (button ? button->GetName().str() : item->GetName().str());
}

TEST(MainWindowKeeping, EveryGroupColourAndLightComeBackFromTheFileAndFromUndo) {
  ProgramCopy folder("keeping");
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  // The molecules, each built on a methane (or a benzene) by the bar
  // buttons and the 连接 menu: {button or menu item, first row to try}.
  struct Step {
    const char* name;
    int row;
  };
  const std::vector<std::vector<Step>> cases = {
      {{"SpeedButton3", 0}, {"SpeedButton4", 0}, {"SpeedButton5", 1}},     // -CH3, =CH2, ≡CH
      {{"SpeedButton7", 0}, {"SpeedButton8", 0}, {"SpeedButton21", 0}},    // -OH, -CHO, -NH2
      {{"SpeedButton22", 0}, {"SpeedButton23", 0}, {"SpeedButton26", 0}},  // -NO2, -SO3H, -CN
      {{"N84", 0}, {"N85", 0}, {"N86", 0}},                                // F, Cl, Br
      {{"SpeedButton3", 0}, {"N87", 0}, {"N98", 1}},                       // -CH3, I, 叁键
      {{"SpeedButton6", 0}, {"SpeedButton3", 1}, {"N99", 2}},              // phenyl, -CH3, 羟基 on it
      {{"benzene", 0}, {"SpeedButton8", 0}, {"N104", 0}},                  // benzene, -CHO, 硝基
  };
  int n = 0;
  for (const auto& steps : cases) {
    SCOPED_TRACE(steps[0].name);
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建, the document before dropped
    ASSERT_EQ(molecules(*w), 0);
    const int told = boxes.Count();
    for (const Step& step : steps) {
      if (std::string(step.name) == "benzene") {
        seam::MouseClick(w->SpeedButton6, 5, 5);
        seam::MouseClick(w->View, 200, 150);
        continue;
      }
      if (molecules(*w) == 0) place_methane(*w);
      TComponent* c = w->FindComponent(step.name);
      attach(*w, 0, step.row, dynamic_cast<TControl*>(c), dynamic_cast<TMenuItem*>(c));
    }
    ASSERT_EQ(molecules(*w), 1);
    EXPECT_EQ(boxes.Count(), told) << boxes.Last().text.c_str();

    // Colours, light and background off their defaults.
    seam::ModalDriver driver([](TForm& form) {
      auto* d = dynamic_cast<TForm2*>(&form);
      if (!d) return;
      static const TColor colours[8] = {RGB(255, 255, 0), RGB(10, 20, 30),   RGB(200, 0, 100), RGB(1, 2, 3),
                                        RGB(90, 91, 92),  RGB(250, 128, 64), RGB(0, 255, 0),   RGB(7, 77, 177)};
      for (int i = 0; i < 8; ++i) {
        seam::DialogResponder pick;
        pick.Color(colours[i]);
        seam::MouseClick(d->Swatch[i], 5, 5);
      }
      seam::PressKey(d->TrackBar[0], VK_HOME);
      seam::PressKey(d->TrackBar[1], VK_END);
      seam::PressKey(d->TrackBar[2], VK_LEFT);
      for (int i = 0; i < 9; ++i) seam::PressKey(d->ScrollBar[i], i % 2 ? VK_END : VK_RIGHT);
      seam::MouseClick(d->SpeedButton1, 5, 5);  // 确定
    });
    seam::ChooseMenuItem(menu(*w, "N15"));
    ASSERT_EQ(driver.Count(), 1);
    seam::ChooseMenuItem(menu(*w, "N410"));  // 线宽 4
    seam::ChooseMenuItem(menu(*w, "N17"));   // 放大
    seam::PressKey(w->View, VK_LEFT);        // a turn
    seam::PressKey(w->View, VK_UP);
    idle(*w);
    const Kept built = kept(*w);
    EXPECT_FALSE(built.view.CarbonColor == ViewSettings().CarbonColor);

    save_as(*w, folder.at(("取代基" + std::to_string(++n) + ".mzd").c_str()));
    seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
    ASSERT_EQ(molecules(*w), 0);
    // 新建 keeps the line width and the turn: others chosen, to be replaced.
    seam::ChooseMenuItem(menu(*w, "N210"));  // 线宽 2
    seam::PressKey(w->View, VK_RIGHT);
    boxes.Answer(IDNO);  // 打开 asks about them: dropped
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at(("取代基" + std::to_string(n) + ".mzd").c_str()));
      seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
    }
    expect_same(kept(*w), built, "after 打开");
    ASSERT_EQ(boxes.Count(), told + 1) << "only the question before the changes are dropped";
    EXPECT_NE(boxes.Last().text.str().find("是否保存"), std::string::npos);

    // An edit, then 撤消 and 重做.
    attach(*w, 0, 0, w->SpeedButton7, nullptr);
    idle(*w);
    const Kept edited = kept(*w);
    seam::ChooseMenuItem(w->N109);
    idle(*w);
    expect_same(kept(*w), built, "after 撤消");
    seam::ChooseMenuItem(w->N63);
    idle(*w);
    expect_same(kept(*w), edited, "after 重做");
  }
}

// A document's light between the steps of the bars (written by another
// program, or by hand): 环境设置 shows the nearest steps, and 取消, or 确定
// with only a colour changed, leaves the light as the document has it.
TEST(MainWindowKeeping, TheSettingsDialogKeepsALightItsBarsCannotHold) {
  ProgramCopy folder("light-steps");
  {
    auto maker = main_window();
    place_methane(*maker);
    const float diffuse[4] = {0.333f, 0.5f, 0.125f, 1}, specular[4] = {0.9f, 0.8f, 0.7f, 1};
    const float position[4] = {0.7f, -1.5f, 2.25f, 0}, ambient[4] = {0.255f, 0.1f, 0.2f, 1};
    for (int i = 0; i < 4; ++i) {
      maker->scene.light.diffuse[i] = diffuse[i], maker->scene.light.specular[i] = specular[i];
      maker->scene.light.position[i] = position[i], maker->scene.ambient[i] = ambient[i];
    }
    put(folder.on_disk("灯光.mzd"), document_text(*maker->world, maker->settings, maker->scene, maker->structures));
  }
  const struct {
    const char* how;
    bool confirm;
  } cases[] = {{"取消", false}, {"确定 after a colour", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    auto w = main_window();
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at("灯光.mzd"));
      seam::ChooseMenuItem(menu(*w, "N3"));
    }
    ASSERT_EQ(molecules(*w), 1);
    const TLight light = w->scene.light;
    float ambient[4];
    std::copy(w->scene.ambient, w->scene.ambient + 4, ambient);
    int x = -1;
    seam::ModalDriver driver([&](TForm& form) {
      auto* d = dynamic_cast<TForm2*>(&form);
      if (!d) return;
      x = d->TrackBar[0]->Position;
      if (c.confirm) {
        seam::DialogResponder colours;
        colours.Color(RGB(255, 255, 0));
        seam::MouseClick(d->Swatch[0], 5, 5);
      }
      seam::MouseClick(c.confirm ? d->SpeedButton1 : d->SpeedButton2, 5, 5);
    });
    seam::ChooseMenuItem(menu(*w, "N15"));
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_EQ(x, 5) << "the nearest step below";
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(w->scene.light.diffuse[i], light.diffuse[i]) << i;
      EXPECT_EQ(w->scene.light.specular[i], light.specular[i]) << i;
      EXPECT_EQ(w->scene.light.position[i], light.position[i]) << i;
      EXPECT_EQ(w->scene.ambient[i], ambient[i]) << i;
    }
    EXPECT_EQ(w->settings.CarbonColor == ViewSettings().CarbonColor, !c.confirm);
  }
}

// A structure of the model library shown from 模型库 (a Chinese name, its
// spheres and bonds with their colours) comes back from the file whole.
TEST(MainWindowKeeping, ALibraryStructureComesBackFromTheFile) {
  ProgramCopy folder("keeping-library");
  put(folder.on_disk("res/3d model/water.txt"),
      "2107\n水分子\n2\n1\n1\n1\n1\n"
      "O\n1.5\n0.25\n1\n2\n3\n0.5\n0.25\n0.125\n"
      "H\n0.75\n0.125\n-1\n-2\n-3\n0.1\n0.2\n0.3\n"
      "OH\n1\n2\n3\n-1\n-2\n-3\n0.9\n0.8\n0.7\n0.05\n");
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  seam::ModalDriver driver([](TForm& form) {
    if (auto* d = dynamic_cast<TForm8*>(&form)) {
      d->FileListBox1->SetSelected(0, true);
      seam::MouseClick(d->Button1, 5, 5);  // 确定
    }
  });
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  ASSERT_EQ(w->structures.structures.size(), 1u);
  const StructureTable shown = w->structures;
  const std::string text = document_text(*w->world, w->settings, w->scene, w->structures);
  save_as(*w, folder.at("水.mzd"));
  seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
  ASSERT_EQ(w->structures.structures.size(), 0u);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("水.mzd"));
    seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
  }
  ASSERT_EQ(w->structures.structures.size(), 1u);
  const ExistingStructure &a = shown.structures[0], &b = w->structures.structures[0];
  EXPECT_EQ(a.name, b.name);
  ASSERT_EQ(a.spheres.size(), b.spheres.size());
  ASSERT_EQ(a.bonds.size(), b.bonds.size());
  for (std::size_t i = 0; i < a.spheres.size(); ++i) {
    const StructureSphere &p = a.spheres[i], &q = b.spheres[i];
    EXPECT_EQ(p.name, q.name);
    EXPECT_EQ(std::vector<float>({p.fillRadius, p.ballRadius, p.x, p.y, p.z, p.r, p.g, p.b}),
              std::vector<float>({q.fillRadius, q.ballRadius, q.x, q.y, q.z, q.r, q.g, q.b}));
  }
  for (std::size_t i = 0; i < a.bonds.size(); ++i) {
    const StructureBond &p = a.bonds[i], &q = b.bonds[i];
    EXPECT_EQ(p.name, q.name);
    EXPECT_EQ(std::vector<float>({p.x1, p.y1, p.z1, p.x2, p.y2, p.z2, p.r, p.g, p.b, p.radius}),
              std::vector<float>({q.x1, q.y1, q.z1, q.x2, q.y2, q.z2, q.r, q.g, q.b, q.radius}));
  }
  EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), text);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
}

}  // namespace
}  // namespace molecule::test
