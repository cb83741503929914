#pragma once
// The windows of the data, measurement and settings family that live for the
// rest of the program run once made, with the main window as owner, and the
// ports they stand behind. None of them is in the main window's first
// picture: each is made the first time it is asked for (its opener, or the
// run writing to the snapshot log), and the ports work before that without
// making them. The dialogs created for one use (settings, notes,
// measurements, the auxiliary point, curve objects, the data curve window,
// parameter adjustment, scale, about) are made by their openers.
#include <functional>

#include "common/dialogs/drawing_board.h"
#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/dialogs/data/component_box.h"
#include "mechsim/dialogs/data/drawing_board_port.h"
#include "mechsim/dialogs/data/realtime_panel.h"
#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/dialogs/data/snapshot_output.h"

namespace mechsim {

struct World;
struct EditingState;

struct DataWindows;

// The snapshot log as the world's port: Run empties a log that was never
// made without making it (there is nothing in it); the first line a
// snapshot adds makes it.
class SnapshotLogPort : public SnapshotMemo {
public:
  explicit SnapshotLogPort(DataWindows& windows) : windows_(windows) {}
  void clear() override;
  void add_line(const AnsiString& line) override;

private:
  DataWindows& windows_;
};

struct DataWindows {
  DataWindows(TComponent* owner, World& w, EditingState& ed, std::function<TCanvas*()> canvas);
  // Gives the world's ports back to their defaults.
  ~DataWindows();
  DataWindows(const DataWindows&) = delete;
  DataWindows& operator=(const DataWindows&) = delete;

  // Each made when first asked for, owned by `owner` and freed with it.
  TForm26& realtime_settings();
  TDatatxt& snapshot_log();
  TForm31& component_box();
  Tbianyi_set& compile_settings();
  TForm36& background_settings();
  common::TForm43& drawing_board();
  // Those made so far (null: not yet).
  TDatatxt* snapshot_log_if_made() const { return snapshot_log_; }
  TForm31* component_box_if_made() const { return component_box_; }
  common::TForm43* drawing_board_if_made() const { return drawing_board_; }
  // The drawing board's host, given to the board now or when it is made.
  void set_board_host(common::DrawingBoardHost* host);

  // The ports installed into the world.
  RealtimePanelWindow realtime_panel;
  DrawingBoardWindow board_port;
  SnapshotLogPort snapshot_port;

private:
  TComponent* owner_;
  World& w_;
  EditingState& ed_;
  common::DrawingBoardHost* board_host_ = nullptr;
  TForm26* realtime_settings_ = nullptr;
  TDatatxt* snapshot_log_ = nullptr;
  TForm31* component_box_ = nullptr;
  Tbianyi_set* compile_settings_ = nullptr;
  TForm36* background_settings_ = nullptr;
  common::TForm43* drawing_board_ = nullptr;
};

}  // namespace mechsim
