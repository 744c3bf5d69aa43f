#pragma once

namespace tl {

// The name and version the program tells (and a recorded game carries).
inline constexpr const char* ProgramVersionText = "Tamberlock 1.6c";

}  // namespace tl
