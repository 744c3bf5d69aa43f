// Writes the manual page tamberlock(6): tamberlock-manpage OUT DATE
#include <cstdio>
#include <fstream>

#include "frontend/startup/manual_page.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tamberlock-manpage OUT DATE\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << tl::ManualPage(argv[2]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "tamberlock-manpage: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
