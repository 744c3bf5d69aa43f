#pragma once
// The host's level file as it travels to the other side of a two-player game.
#include <cstddef>
#include <string>

namespace tl {

// Room for a level file in one message, below the session's limit with the
// envelope and the level number around it.
inline constexpr std::size_t MaxLevelTravelBytes = 60 * 1024;

// The text the other side reads as this side's level file: the file's bytes
// as the level reader takes them (nothing for a missing file, which reads as
// the default level on both sides); a file too large for one message goes as
// the level it holds, written out afresh.
std::string LevelTextToSend(const std::string& path);

}  // namespace tl
