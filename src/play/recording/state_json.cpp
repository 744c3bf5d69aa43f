/*
 * Writes the whole game state as one JSON object, field by field. WriteStateBody opens the object
 * with its "event" member, then writes each record table as an array of objects. For each record
 * it makes a fresh Writer and passes it to the Visit* function for that record type. The Visit*
 * functions reach the Writer only through its typed overloads. Scalars, the second player's fields
 * and the timer states follow. WriteState and StateLine share that body and differ only in the
 * trailing newline.
 */
#include "play/recording/state_json.h"

#include <algorithm>
#include <sstream>

#include "play/recording/json_text.h"
#include "play/assembly/game_assembly.h"
#include "game/state_fields.h"

namespace tl {

namespace {

// Writes the fields of a record as JSON members.
struct Writer {
  // Leading commas depend on it: true means no member has been written yet in the current object.
  std::ostream& out;
  bool first = true;
  void Key(const char* field) {
    // A comma goes before every member except the first, so the output never has a leading or
    // trailing comma.
    if (!first) out << ',';
    first = false;
    out << '"' << field << "\":";
  }
  void operator()(const char* f, bool& v) { Key(f), out << JsonBool(v); }
  void operator()(const char* f, std::int32_t& v) { Key(f), out << v; }
  // The int cast makes a byte print as a number; without it the stream would print it as a
  // character.
  void operator()(const char* f, std::uint8_t& v) { Key(f), out << int(v); }
  void operator()(const char* f, std::string& v) { Key(f), out << JsonString(v); }
};

template <class Records, class Visit>
void WriteRecords(std::ostream& out, const char* name, Records& records, std::size_t from, std::size_t to, Visit visit) {
  out << ",\"" << name << "\":[";
  for (std::size_t i = from; i < to; ++i) {
    // Records are separated by commas, so an empty range writes "[]".
    if (i > from) out << ',';
    out << '{';
    Writer w{out};
    visit(records[i], w);
    out << '}';
  }
  out << ']';
}

void WriteStateBody(std::ostream& o, GameAssembly& form) {
  GameState& s = form.S;
  o << "{\"event\":\"state\"";
  WriteRecords(o, "Tanks", s.Tanks, 0, TankSlots, [](TTank& t, Writer& w) { VisitTank(t, w); });
  WriteRecords(o, "Shots", s.Shots, 0, ShotSlots, [](TShot& t, Writer& w) { VisitShot(t, w); });
  // Index 0 is skipped. The first player's mines are indices 1 through MineSlots.
  WriteRecords(o, "Mines", s.Mines, 1, MineSlots + 1, [](TMine& t, Writer& w) { VisitMine(t, w); });
  // The clamp keeps the loop inside the table. For example, a BlockCount of -3 writes an empty
  // array.
  WriteRecords(o, "Blocks", s.Blocks, 0, std::size_t(std::clamp(s.BlockCount, 0, MaxBlocks)),
               [](TBlock& t, Writer& w) { VisitBlock(t, w); });
  // This is the raw BlockCount, not the clamped one, so a count out of range still shows up in the
  // output.
  o << ",\"BlockCount\":" << s.BlockCount;
  WriteRecords(o, "PowerUps", s.PowerUps, 0, PowerUpSlots, [](TPowerUp& t, Writer& w) { VisitPowerUp(t, w); });
  WriteRecords(o, "SavedPlayers", s.SavedPlayers, 0, 2, [](TTank& t, Writer& w) { VisitTank(t, w); });
  // This Writer starts with first set to false because "event" is already written, so each scalar
  // member gets its comma.
  Writer w{o, false};
  VisitScalars(s, w);
  if (s.SameComputer) {
    VisitSecondPlayer(s, w);
    // These are the second player's mines, in the indices after the first player's.
    WriteRecords(o, "OtherMines", s.Mines, MineSlots + 1, 2 * MineSlots + 1,
                 [](TMine& t, Writer& w) { VisitMine(t, w); });
  }
  o << ",\"Timers\":{\"DXTimer\":" << JsonBool(form.DXTimer.Enabled()) << ",\"Timer1\":"
    << JsonBool(form.Timer1.Enabled()) << ",\"Timer2\":" << JsonBool(form.Timer2.Enabled())
    << ",\"Interval\":" << form.DXTimer.Interval() << "}}";
}

}  // namespace

void WriteState(std::ostream& out, GameAssembly& form) {
  WriteStateBody(out, form);
  out << '\n';
}

std::string StateLine(GameAssembly& form) {
  std::ostringstream out;
  WriteStateBody(out, form);
  return out.str();
}

}  // namespace tl
