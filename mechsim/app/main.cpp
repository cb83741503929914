#include <cstdio>

#include "vcl/ansistring.h"

int main() {
  AnsiString title("Kestavon");
  std::puts(title.c_str());
  return 0;
}
