// Draws the parts box's pictures into one strip beside the program, as its
// build does after each link:
//   lenssim_make_tool_glyphs <program folder>
// The folder's data pictures ("dat/", "tool0.bmp") are the ones the classes
// draw with, as in the program.
#include <cstdio>
#include <filesystem>

#include "lenssim/mainwindow/tool_glyphs.h"
#include "platform/vcl/fileutils.h"

int main(int argc, char** argv) {
  using namespace lenssim;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
    return 2;
  }
  AnsiString folder(std::filesystem::absolute(argv[1]).string());
  if (!folder.IsEmpty() && folder[folder.Length()] != '/') folder += "/";
  FolderPictures pictures(folder);
  World w;
  w.ports.Folder = &pictures;
  w.ports.Images = &pictures;
  TBitmap strip;
  AnsiString failed;
  if (!DrawToolStrip(w, strip, failed)) {
    std::fprintf(stderr, "%s: the class %s cannot be drawn\n", argv[0], failed.c_str());
    return 1;
  }
  try {
    ForceDirectories(folder + "dat");
    strip.SaveToFile(folder + TOOL_STRIP_FILE);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
