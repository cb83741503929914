#pragma once
// The model library's two windows: the file choice ("模型", TForm8) and the
// progress window shown while the chosen structures are built ("打开进度",
// TForm7).
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/progress_bar.h"

namespace molecule {

inline constexpr int MAX_LIBRARY_FILES = 4;

// The files of `folder` (plain files, not folders), sorted by name. Paths
// and names are program paths (GBK).
std::vector<std::string> library_listing(const std::string& folder);
// True when the first line of the file is the integer 2107.
bool library_signature_ok(const std::string& path);

class TForm8 : public TForm {
public:
  // `folder`: the library folder listed; `clear_document`: called once a
  // choice is confirmed (every file chosen starts with 2107), never for one
  // refused.
  TForm8(TComponent* owner, const std::string& folder, std::function<void()> clear_document);

  TListBox* FileListBox1;      // every file of the folder, several selectable
  TMemo* Memo1;                // the note
  TButton *Button1, *Button2;  // 确定, 取消

  std::string LibraryFolder;
  std::string LibraryPaths[MAX_LIBRARY_FILES];
  int LibraryFileCount = 0;
  bool Confirmed = false;

  // Lists the folder again; Confirmed 0.
  void FormShow(TObject* sender);
  // 确定 and a double click: the first four selected files, in list order;
  // the dialog closes only when every one starts with 2107.
  void Button1Click(TObject* sender);
  void Button2Click(TObject* sender);
  // The chosen paths, LibraryPaths[0 .. LibraryFileCount).
  std::vector<std::string> Chosen() const;

private:
  std::function<void()> clear_document_;
};

inline constexpr int MSG_BUILDING_OBJECTS = 23;  // "正在创建对象，请稍侯...."

class TForm7 : public TForm {
public:
  explicit TForm7(TComponent* owner);
  TLabel* Label1;
  TProgressBar* ProgressBar1;  // 0 .. 10
  // The bar at `step` of 10, painted at once.
  void Advance(int step);
  // Closing sets the bar back to 0.
  void FormClose(TObject* sender, TCloseAction& action);
};

}  // namespace molecule
