// tamberlock-sim [--levels DIR] [--seed N] < SCRIPT
// Runs the real game headless from a script and prints what happens as JSON lines.
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>

#include "play/recording/json_text.h"
#include "simulator.h"

namespace {

std::string DefaultLevels(const char* argv0) {
  // The shipped levels lie beside the programs of the build.
  std::string self = argv0;
  const std::size_t slash = self.rfind('/');
  return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/levels/";
}

[[noreturn]] void Fail(int line, const std::string& text) {
  std::cout.flush();
  std::cerr << "{\"event\":\"script-error\",\"line\":" << line << ",\"text\":" << tl::JsonString(text) << "}\n";
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::string levels = DefaultLevels(argv[0]);
  std::uint32_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--levels" || a == "--seed") && i + 1 < argc) {
      const std::string v = argv[++i];
      if (a == "--levels") {
        levels = v;
      } else {
        const char* end = v.data() + v.size();
        auto [p, ec] = std::from_chars(v.data(), end, seed);
        if (v.empty() || ec != std::errc() || p != end) Fail(0, "--seed wants a number 0..4294967295");
      }
    } else {
      Fail(0, "usage: tamberlock-sim [--levels DIR] [--seed N] < SCRIPT");
    }
  }
  tl::sim::Simulator sim(std::cout, levels, seed);
  try {
    sim.Run(std::cin);
  } catch (const tl::ReplayDiffers& e) {
    // A recorded game that goes another way here than it went when recorded.
    std::cout.flush();
    std::string fields;
    for (const std::string& f : e.Fields) fields += (fields.empty() ? "" : ",") + tl::JsonString(f);
    std::cerr << "{\"event\":\"differs\",\"line\":" << sim.Line() << ",\"tick\":" << e.Tick << ",\"fields\":["
              << fields << "],\"text\":" << tl::JsonString(e.what()) << "}\n";
    return 1;
  } catch (const tl::ScriptError& e) {
    Fail(sim.Line(), e.what());
  }
  return 0;
}
