// Writes the laboratory's pictures into a folder (lenssim/res/ in the tree):
//   lenssim_make_pictures <folder>
#include <cstdio>
#include <filesystem>

#include "lenssim/tools/pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  // Program paths are relative to the program folder; the argument is not.
  AnsiString folder(std::filesystem::absolute(argv[1]).string());
  if (!folder.IsEmpty() && folder[folder.Length()] != '/') folder += "/";
  lenssim::tools::WritePictures(folder);
  return 0;
}
