// Starts the laboratory with a document, selects its first object, opens the
// property editor on it with the colour row's editor open and saves the
// editor's picture as a BMP file, for looking at it on a virtual display.
// Usage: lenssim_dialog_pictures <document> <out.bmp> [page]
// ("page": the page's properties, nothing selected).
#include <cstring>
#include <memory>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/mainwindow/main_form.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"
#include "platform/vcl/timer.h"

namespace {

// Runs once after ms milliseconds.
void After(unsigned ms, std::function<void()> then) {
  auto* t = new TTimer(nullptr);
  t->Interval = ms;
  t->OnTimer = [t, then = std::move(then)](TObject*) {
    t->Enabled = false;
    then();
  };
}

}  // namespace

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  Application->Initialize();
  if (argc > 1) lenssim::command_line_document = CommandLinePath(argv[1]);
  if (argc < 3) return 2;
  const AnsiString out = argv[2];
  const bool page = argc > 3 && std::strcmp(argv[3], "page") == 0;
  try {
    Application->CreateForm(lenssim::LensdeskNetworkFrm);
    lenssim::TLensdeskNetworkFrm* f = lenssim::LensdeskNetworkFrm;
    After(400, [f, page, out] {
      lenssim::PropertiesWindow& p = f->properties();
      After(300, [&p, out] {
        TValueListEditor* g = p.Grid();
        for (int row = 1; row <= g->ItemCount(); ++row)
          if (lenssim::ClassifyPropertyKey(g->Keys(row)) == lenssim::PropertyKey::Colour) {
            g->SetFocus();
            g->Col = 1;
            g->Row = row;
            g->ShowEditor();
            break;
          }
        After(300, [&p, out] {
          std::unique_ptr<TBitmap> picture(p.Form()->GetFormImage());
          picture->SaveToFile(out);
          p.CancelButton()->Click();
          Application->Terminate();
        });
      });
      if (!page && f->world->SceneList.Head()) f->editor->Select(f->world->SceneList.Head()->Object);
      f->ShowPropertiesMenuClick(nullptr);
    });
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  return 0;
}
