#pragma once
// The snapshot data output ("实验闪照数据输出"): the read-only log of the
// values taken at each stroboscopic snapshot, kept for the whole program run
// and saved as a text file on request; and the curve object chooser
// ("曲线对象"), where the moving objects the data curve window plots are ticked.
#include <vector>

#include "mechsim/ports/data_windows.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

namespace mechsim {

struct World;

// Made once, at the first snapshot or the first look at the log, and kept
// behind the world's snapshot memo (DataWindows): Run empties it, the
// snapshot drawing appends to it.
class TDatatxt : public TForm, public SnapshotMemo {
public:
  explicit TDatatxt(TComponent* owner);

  TMemo* Memo1;
  TButton *BitBtn1, *BitBtn2;  // "另存为", "确定"
  TSaveDialog* SaveDialog1;

  // "另存为": the log's lines as a text file, replacing an existing one.
  void BitBtn1Click(TObject* sender);
  void BitBtn2Click(TObject* sender);

  // SnapshotMemo
  void clear() override;
  void add_line(const AnsiString& line) override;

private:
  // The memo lays its whole text out anew at every change of its lines: while
  // the window is hidden the changes are held, and the memo shows them all
  // at once when the window is shown. Laid out line by line, a long run
  // with snapshots grew slower frame by frame.
  void hold_while_hidden();
  bool held_ = false;
};

class TForm30 : public TForm {
public:
  TForm30(TComponent* owner, World& w);

  TScrollBox* CheckListBox1;      // one check box per moving object
  std::vector<TCheckBox*> items;  // item i is moving object i
  TButton *BitBtn1, *BitBtn2;

  void FormActivate(TObject* sender);
  void BitBtn1Click(TObject* sender);

private:
  World& w_;
};

}  // namespace mechsim
