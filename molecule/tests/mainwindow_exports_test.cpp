// The exports and the start as the user meets them: VRML in each style and
// after 字体, the packed viewer started on its own, the snapshot folders of
// earlier runs.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/settings_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/documents/reals.h"
#include "molecule/tests/window_fixture.h"
#include "platform/testing/commands.h"
#include "platform/vcl/printer.h"

namespace molecule::test {
namespace {

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

TEST(MainWindowVrml, LabelsTakeTheChosenFontsSizeAndTheDialogItsTitle) {
  ProgramCopy folder("vrml");
  auto w = main_window();
  place_methane(*w);
  seam::ChooseMenuItem(menu(*w, "N34"));  // 三维字符
  ASSERT_EQ(w->scene.outlineTexts.size() + w->scene.bitmapTexts.size(), 5u);
  {
    seam::DialogResponder dialogs;
    TFont big;
    big.SetSize(24);
    dialogs.Font(big);
    seam::ChooseMenuItem(menu(*w, "N25"));  // 字体
  }
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("methane.wrl"));
  seam::ChooseMenuItem(menu(*w, "VRML1"));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_STREQ(dialogs.Requests()[0].title.c_str(), "生成虚拟现实网页文件");
  EXPECT_STREQ(dialogs.Requests()[0].filter.c_str(), "( 虚拟现实网页文件*.wrl)|*.wrl");
  EXPECT_EQ(dialogs.Requests()[0].initial_dir.str(), w->ProgramFolder.str());
  const std::string text = bytes_of(folder.on_disk("methane.wrl"));
  EXPECT_EQ(count_of(text, "size 0.8\r\n") + count_of(text, "size 0.8\n"), 5);
}

// 生成VRML文件 in each model style writes a node for every sphere, bond
// cylinder and line the view holds, the first atom where the view has it;
// 取消 writes nothing, and a file that cannot be made is told.
TEST(MainWindowVrml, EachStyleWritesWhatTheViewShowsCancelWritesNothingAMissingFolderIsTold) {
  ProgramCopy folder("vrml-styles");
  auto w = main_window();
  build_ethane(*w);
  for (const char* style : {"N106", "N37", "N75"}) {  // 球棍, 比例, 框架
    SCOPED_TRACE(style);
    seam::ChooseMenuItem(menu(*w, style));
    int spheres = 0, cylinders = 0, lines = 0;
    for (const TOGLObject& o : w->scene.objects) {
      spheres += o.kind == OBJ_SPHERE;
      cylinders += o.kind == OBJ_CYLINDER;
      lines += o.kind == OBJ_LINE || o.kind == OBJ_DISK;
    }
    ASSERT_GT(spheres + cylinders + lines, 0);
    const std::string name = std::string(style) + ".wrl";
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at(name.c_str()));
      seam::ChooseMenuItem(menu(*w, "VRML1"));
    }
    const std::string text = bytes_of(folder.on_disk(name.c_str()));
    EXPECT_EQ(text.rfind("#VRML V2.0 utf8\r\n", 0), 0u);
    EXPECT_EQ(count_of(text, "geometry Sphere {"), spheres);
    EXPECT_EQ(count_of(text, "geometry Cylinder {"), cylinders);
    EXPECT_EQ(count_of(text, "geometry IndexedLineSet {"), lines);
    for (const TOGLObject& o : w->scene.objects)
      if (o.kind == OBJ_SPHERE) {
        const std::string at = "translation " + real_text(o.points[0][0] / 8) + "," + real_text(o.points[0][1] / 8) +
                               "," + real_text(o.points[0][2] / 8) + "\r\n";
        EXPECT_NE(text.find(at), std::string::npos) << at;
        break;
      }
  }
  const fs::path written = fs::path(folder.on_disk("N106.wrl")).parent_path();
  auto files = [&] { return std::distance(fs::directory_iterator(written), fs::directory_iterator()); };
  const auto before = files();
  seam::DialogResponder dialogs;
  dialogs.Cancel();
  seam::ChooseMenuItem(menu(*w, "VRML1"));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(files(), before);
  // A folder that is not there: the user is told, in Chinese, with the name.
  seam::MessageBoxResponder boxes;
  dialogs.FileName(folder.at("没有的文件夹/x.wrl"));
  seam::ChooseMenuItem(menu(*w, "VRML1"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("不能写入VRML文件"), std::string::npos);
  EXPECT_NE(boxes.Last().text.str().find("x.wrl"), std::string::npos);
}

TEST(MainWindowPacked, AViewerStartedOnItsOwnShowsItsMoleculeUnnamedAndSavingAsks) {
  ProgramCopy folder("packed");
  std::string document;
  {
    auto maker = main_window();
    place_methane(*maker);
    document = document_text(*maker->world, maker->settings, maker->scene, maker->structures);
  }
  const std::string stub = "a viewer program of its own";
  put(folder.on_disk("toluene.exe"), pack_viewer(stub, document));
  put(folder.on_disk("plain.exe"), stub + std::string("\x10\0\0\0", 4));  // a trailer that names nothing whole
  EXPECT_FALSE(open_payload_of(folder.at("plain.exe")));
  EXPECT_FALSE(open_payload_of(folder.at("missing.exe")));
  ASSERT_TRUE(open_payload_of(folder.at("toluene.exe")));

  auto w = main_window();
  w->Show();  // the program shows its window
  EXPECT_EQ(molecules(*w), 1);
  EXPECT_TRUE(w->DocumentPath.IsEmpty());
  EXPECT_STREQ(AnsiString(w->Caption).c_str(), "Melkaron——三维分子模型");
  // 保存 asks for a name.
  seam::DialogResponder dialogs;
  dialogs.Cancel();
  seam::ChooseMenuItem(menu(*w, "N4"));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::Save);
  w.reset();
  // No work file is left behind.
  for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
    EXPECT_EQ(e.path().filename().string().rfind("qvrc3d", 0), std::string::npos) << e.path();
}

// 编译成可执行文件 with a name answered: the viewer is written and says so,
// and started on its own it shows the ethane it was made from.
TEST(MainWindowPacked, TheViewerMadeFromTheMenuShowsTheMoleculeItWasMadeFrom) {
  ProgramCopy folder("compile");
  put(folder.on_disk("res/data.obj"), "a viewer program of its own");
  std::string ethane;
  {
    auto w = main_window();
    build_ethane(*w);
    ethane = document_text(*w->world, w->settings, w->scene, w->structures);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("乙烷.exe"));
    seam::ChooseMenuItem(menu(*w, "C1"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_STREQ(boxes.Last().text.c_str(), "编译已经完成。");
    // The viewer is no save of the document: 退出 still asks, and 否 lets
    // the ethane go.
    boxes.Answer(IDNO);
    seam::ChooseMenuItem(menu(*w, "N9"));
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_STREQ(boxes.Last().text.c_str(), "当前文档已经改变，是否保存？");
    EXPECT_EQ(dialogs.Requests().size(), 1u) << "no save dialog after 否";
  }
  ASSERT_TRUE(open_payload_of(folder.at("乙烷.exe")));
  auto viewer = main_window();
  viewer->Show();
  ASSERT_EQ(molecules(*viewer), 1);
  EXPECT_EQ(viewer->world->Molecules[0].RowCount, 2);
  EXPECT_EQ(document_text(*viewer->world, viewer->settings, viewer->scene, viewer->structures), ethane);
}

// The snapshot folders of every run of the program are under the user's one
// temporary folder, which other test programs running at the same time share:
// the running process and the folder that is not a run's are this test's own.
TEST(MainWindowStart, SnapshotFoldersOfEndedRunsGoAndThoseOfRunningOnesStay) {
  ProgramCopy folder("runs");
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  waitpid(child, nullptr, 0);  // an id no process has now
  int hold[2];
  ASSERT_EQ(pipe(hold), 0);
  const pid_t held = fork();  // runs until the test lets it go
  if (held == 0) {
    close(hold[1]);
    char c;
    while (read(hold[0], &c, 1) < 0 && errno == EINTR) {}
    _exit(0);
  }
  close(hold[0]);
  ASSERT_GT(held, 0);
  const std::string ended = std::to_string(child), running = std::to_string(held);
  const std::string notes = "notes-" + std::to_string(getpid());
  const fs::path runs = fs::path(NativePath(WindowsFolder())) / "temp" / "molecule-undo";
  for (const std::string& run : {ended, running})
    for (int n = 1; n <= 5; ++n) put(runs / run / ("temp" + std::to_string(n) + ".tmp"), "2107");
  put(runs / notes / "temp1.tmp", "not a run's");
  auto w = main_window();
  EXPECT_FALSE(fs::exists(runs / ended));
  EXPECT_TRUE(fs::exists(runs / running / "temp5.tmp"));
  EXPECT_TRUE(fs::exists(runs / notes / "temp1.tmp"));
  close(hold[1]);
  waitpid(held, nullptr, 0);
  fs::remove_all(runs / running);
  fs::remove_all(runs / notes);
  idle(*w);
  EXPECT_FALSE(w->N109->Enabled);
}

TEST(MainWindowExamples, EachLessonsExampleOpensAsItsMolecule) {
  const struct {
    const char* file;
    const char* formula;
  } cases[] = {{"乙醇.mzd", "C2H6O"},   {"乙烯.mzd", "C2H4"},   {"乙炔.mzd", "C2H2"},
               {"溴乙烷.mzd", "C2H5X"}, {"乙醛.mzd", "C2H4O"},  {"甲苯.mzd", "C7H8"},
               {"丙酮.mzd", "C3H6O"},   {"methane.mzd", "CH4"}, {"benzene.mzd", "C6H6"}};
  ProgramCopy folder("examples");
  auto w = main_window();
  for (const auto& c : cases) {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("res/3d example/") + c.file);
    seam::ChooseMenuItem(menu(*w, "N3"));
    seam::ChooseMenuItem(menu(*w, "N111"));  // 计算分子式 (F9)
    const std::string panel = AnsiString(w->StatusBar1->Panels->Items[0]->Text).str();
    EXPECT_NE(panel.find(std::string(c.formula)), std::string::npos) << c.file << ": " << panel;
  }
}

int about_boxes(TForm1& w) {
  int n = 0;
  for (int i = 0; i < w.ComponentCount; ++i) n += dynamic_cast<TAbout*>(w.Components(i)) ? 1 : 0;
  return n;
}

TEST(MainWindowStart, TheSplashShowsUnlessADocumentIsNamed) {
  ProgramCopy folder("splash");
  {
    auto w = main_window();
    w->Show();
    for (int i = 0; i < 20 && about_boxes(*w) == 0; ++i) {
      usleep(5000);
      seam::ProcessEvents();
    }
    EXPECT_EQ(about_boxes(*w), 1);
  }
  ASSERT_TRUE(set_command_line(folder.at("res/3d example/methane.mzd").c_str()));
  auto w = main_window();
  w->Show();  // the program shows its window
  for (int i = 0; i < 20; ++i) {
    usleep(5000);
    seam::ProcessEvents();
  }
  EXPECT_EQ(about_boxes(*w), 0);
  EXPECT_EQ(molecules(*w), 1);
}

TEST(MainWindowLibrary, TheCharacterModelOfALargeStructureShowsTheProgressWindow) {
  ProgramCopy folder("library");
  std::string file = "2107\nchain\n501\n0\n1\n1\n1\n";
  for (int i = 0; i < 501; ++i) file += "C\n1\n0.5\n1\n0\n0\n" + std::to_string(i) + "\n0\n0\n";
  put(folder.on_disk("res/3d model/chain.txt"), file);
  auto w = main_window();
  seam::ModalDriver driver([](TForm& form) {
    if (auto* d = dynamic_cast<TForm8*>(&form)) {
      d->FileListBox1->SetSelected(0, true);
      seam::MouseClick(d->Button1, 5, 5);  // 确定
    }
  });
  seam::ChooseMenuItem(menu(*w, "N20"));  // 显示已有结构
  ASSERT_EQ(w->structures.structures.size(), 1u);
  int shown = 0;
  w->progress_form().OnShow = [&](TObject*) { ++shown; };
  seam::ChooseMenuItem(menu(*w, "N37"));  // 比例模型: no window of its own
  EXPECT_EQ(shown, 0);
  seam::ChooseMenuItem(menu(*w, "N39"));  // 平面字符
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(w->scene.bitmapTexts.size(), 501u);
  EXPECT_FALSE(w->progress_form().Visible);
  EXPECT_EQ(w->progress_form().ProgressBar1->Position, 0);
}

// The library's structures take the template bar away with its buttons;
// 显示模板 brings both back, and CH4 places a methane beside the structure.
TEST(MainWindowLibrary, TheTemplateBarComesBackAfterTheStructuresWithItsButtons) {
  ProgramCopy folder("library-bar");
  put(folder.on_disk("res/3d model/water.txt"), "2107\nwater\n1\n0\n1\n1\n1\nO\n1\n0.5\n1\n0\n0\n0\n0\n0\n");
  auto w = main_window();
  seam::ModalDriver driver([](TForm& form) {
    if (auto* d = dynamic_cast<TForm8*>(&form)) {
      d->FileListBox1->SetSelected(0, true);
      seam::MouseClick(d->Button1, 5, 5);  // 确定
    }
  });
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  ASSERT_EQ(w->structures.structures.size(), 1u);
  EXPECT_FALSE(w->CoolBar2->Visible);
  EXPECT_FALSE(w->N28->Checked);
  EXPECT_FALSE(w->SpeedButton2->Enabled);
  seam::ChooseMenuItem(w->N28);  // 显示模板
  EXPECT_TRUE(w->CoolBar2->Visible);
  EXPECT_TRUE(w->N28->Checked);
  for (TSpeedButton* b : {w->SpeedButton2, w->SpeedButton3, w->SpeedButton6, w->SpeedButton26})
    EXPECT_TRUE(b->Enabled) << b->GetName().str();
  place_methane(*w);
  EXPECT_EQ(molecules(*w), 1);
  EXPECT_EQ(w->structures.structures.size(), 1u);
}

TEST(MainWindowCommands, OnlyThePopupsSavePictureItemIsLeftWithoutACommand) {
  auto w = main_window();
  // The pop-up's 保存为图片 has no command of its own: pictures are saved
  // from the file menu (另存为图片).
  const std::vector<AnsiString> expected = {"N59"};
  EXPECT_EQ(seam::CommandsWithoutHandler(w.get()), expected);
  // The list passes over buttons that latch in a group (a mode shown by
  // the button alone); here every one of them runs a command too.
  int buttons = 0;
  for (int i = 0; i < w->ComponentCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(w->Components(i))) {
      ++buttons;
      EXPECT_TRUE(static_cast<bool>(b->OnClick)) << b->GetName().str();
    }
  EXPECT_GE(buttons, 25);
  // Nor do the windows the commands open leave any of theirs without one.
  std::vector<std::string> shown;
  seam::ModalDriver driver([&](TForm& form) {
    shown.push_back(AnsiString(form.Caption).str());
    EXPECT_EQ(seam::CommandsWithoutHandler(&form), std::vector<AnsiString>{}) << AnsiString(form.Caption).str();
  });
  seam::ChooseMenuItem(menu(*w, "N15"));                                               // 环境设置
  seam::ChooseMenuItem(menu(*w, "N94"));                                               // 精度设置
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  seam::ChooseMenuItem(menu(*w, "N41"));                                               // 关于
  EXPECT_EQ(shown.size(), 4u);
  seam::MouseClick(w->SpeedButton24, 5, 5);  // X: the halogen palette
  ASSERT_NE(w->Form6, nullptr);
  EXPECT_EQ(seam::CommandsWithoutHandler(w->Form6), std::vector<AnsiString>{});
}

// The builders and reactions of the Edit menu stand in the order a lesson
// meets them: the two templates, the groups, deletion, then the reactions.
TEST(MainWindowCommands, TheEditMenuListsItsBuildersAndReactionsInLessonOrder) {
  auto w = main_window();
  auto captions = [](TMenuItem* parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent->Count; ++i)
      if (!parent->Items(i)->IsLine()) out.push_back(AnsiString(parent->Items(i)->Caption).str());
    return out;
  };
  std::vector<std::string> edit = captions(menu(*w, "N10"));
  const auto first = std::find(edit.begin(), edit.end(), "苯环");
  ASSERT_NE(first, edit.end());
  const std::vector<std::string> expected = {"苯环", "甲烷分子", "连接", "删除碳原子", "断裂",
                                             "加成", "羟基脱氢", "消去", "计算分子式"};
  EXPECT_EQ(std::vector<std::string>(first, edit.end()), expected);
  const std::vector<std::string> groups = {"单键", "双键", "叁键", "羟基",   "醛基",
                                           "氰基", "氨基", "硝基", "磺酸基", "卤素原子"};
  EXPECT_EQ(captions(menu(*w, "N95")), groups);  // 连接
}

// The window as the program makes it, drawing; null where no GL context can
// be made.
std::unique_ptr<TForm1> drawing_window() {
  auto w = main_window();
  if (w->View->ContextProblem() != 0) return nullptr;
  idle(*w);
  return w;
}

// A background chosen in 环境设置 (the red bar taken to its end with the
// keyboard, then 确定) is the colour of the next frame.
TEST(MainWindowExports, TheBackgroundChosenInTheSettingsIsTheFrames) {
  auto w = drawing_window();
  if (!w) GTEST_SKIP() << "no GL context here";
  seam::ModalDriver driver([](TForm& form) {
    auto* d = dynamic_cast<TForm2*>(&form);
    ASSERT_NE(d, nullptr);
    seam::PressKey(d->ScrollBar[0], VK_END);  // 红色分量: 255
    seam::MouseClick(d->SpeedButton1, 5, 5);  // 确定
  });
  seam::PressKey(w.get(), 'E', ssCtrl);  // 环境设置
  ASSERT_EQ(driver.Count(), 1);
  idle(*w);
  TBitmap frame;
  ASSERT_TRUE(CaptureView(*w->View, frame));
  const std::uint8_t* p = frame.ScanLine(5) + 4 * 5;
  EXPECT_EQ(p[2], 255);  // red
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[0], 0);
}

// 打印 from the bar, the file menu and Ctrl+P: the print dialog cancelled
// prints nothing, confirmed it prints the page.
TEST(MainWindowExports, EachWayToPrintAsksAndPrintsOnConfirmation) {
  auto w = drawing_window();
  if (!w) GTEST_SKIP() << "no GL context here";
  place_methane(*w);
  idle(*w);
  const fs::path pdf = fs::temp_directory_path() / ("mol-print-" + std::to_string(::getpid()) + ".pdf");
  fs::remove(pdf);
  Printer()->SetOutputFile(pdf.string().c_str());
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    auto print = [&] {
      if (how == 0) seam::MouseClick(w->SpeedButton9, 5, 5);  // 打印
      else if (how == 1) seam::ChooseMenuItem(menu(*w, "N8"));
      else seam::PressKey(w.get(), 'P', ssCtrl);
    };
    {
      seam::DialogResponder dialogs;
      dialogs.Cancel();
      print();
      EXPECT_EQ(dialogs.Requests().size(), 1u);
      EXPECT_FALSE(fs::exists(pdf));
    }
    {
      seam::DialogResponder dialogs;
      dialogs.Confirm();
      print();
      EXPECT_EQ(dialogs.Requests().size(), 1u);
    }
    EXPECT_EQ(bytes_of(pdf).substr(0, 4), "%PDF");
    fs::remove(pdf);
  }
  Printer()->SetOutputFile("");
}

// 另存为图片, 打印 and 显示已有结构 (here left with 取消) give up an armed
// template (CH4, 苯环): its button no longer shows pressed after the next
// frame, and a click in the view then places nothing, as the button says.
TEST(MainWindowExports, APictureAPrintOrTheLibraryGiveUpTheArmedTemplateAndItsButtonShowsIt) {
  const fs::path pdf = fs::temp_directory_path() / ("mol-armed-" + std::to_string(::getpid()) + ".pdf");
  Printer()->SetOutputFile(pdf.string().c_str());
  for (const char* command : {"另存为图片", "打印", "显示已有结构"}) {
    for (const char* button : {"SpeedButton2", "SpeedButton6"}) {
      SCOPED_TRACE(std::string(command) + " " + button);
      auto w = main_window();
      auto* b = dynamic_cast<TSpeedButton*>(w->FindComponent(button));
      seam::MouseClick(b, 5, 5);
      idle(*w);
      ASSERT_TRUE(b->Down);
      seam::MessageBoxResponder boxes;
      seam::DialogResponder dialogs;
      if (std::string(command) == "打印") {
        dialogs.Confirm();
        seam::PressKey(w.get(), 'P', ssCtrl);
      } else if (std::string(command) == "另存为图片") {
        dialogs.Cancel();
        seam::PressKey(w.get(), 'B', ssCtrl);
      } else {
        seam::ModalDriver driver([](TForm& form) {
          if (auto* d = dynamic_cast<TForm8*>(&form)) seam::MouseClick(d->Button2, 5, 5);  // 取消
        });
        seam::PressKey(w.get(), 'D', ssCtrl);
        ASSERT_EQ(driver.Count(), 1);
      }
      if (std::string(command) != "显示已有结构") ASSERT_EQ(dialogs.Requests().size(), 1u);
      bool done = true;
      w->AppIdle(nullptr, done);  // the idle turn after the dialog
      EXPECT_FALSE(b->Down);
      seam::MouseClick(w->View, 200, 150);
      EXPECT_EQ(molecules(*w), 0);
    }
  }
  Printer()->SetOutputFile("");
  fs::remove(pdf);
}

}  // namespace
}  // namespace molecule::test
