// Writes the program's icon at every usual size into an icon theme folder:
//   tamberlock-icon DIR NAME
// gives DIR/hicolor/16x16/apps/NAME.png, ... DIR/hicolor/256x256/apps/NAME.png.
#include <cstdio>
#include <filesystem>
#include <string>

#include "media/sdl/png_writer.h"
#include "media/content/sprite_art.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tamberlock-icon DIR NAME\n");
    return 2;
  }
  for (const int size : tl::art::IconSizes) {
    const std::string edge = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "hicolor" / (edge + "x" + edge) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string file = (folder / (std::string(argv[2]) + ".png")).string();
    if (!tl::WritePng(tl::art::ProgramIcon(size), file, tl::art::IconKey)) {
      std::fprintf(stderr, "tamberlock-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
