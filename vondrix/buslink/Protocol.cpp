/*
 * Builds the receivers' request lines and checks and parses their replies; nothing here touches
 * the port. Each request is a lead character, the address, the command letters and any arguments,
 * closed by CR, so BusLink can write it as is and ask ExpectsReply whether a reply must be
 * drained. Replies are cut into fields by 1-based position through Field, and hexadecimal fields
 * are read by prefixing "0x" for the run time's integer conversion.
 */
#include "vondrix/buslink/Protocol.h"

#include <algorithm>

#include "runtime/Convert.h"
#include "runtime/FloatText.h"

namespace vondrix::protocol {
namespace {

std::string hex(int value, int digits) {
  return runtime::bytes::IntToHex(value, digits);
}

}  // namespace

std::string Address(int i) {
  // Hexadecimal text for 1..9 and decimal from 10 on: both give two decimal digits.
  return i <= 9 ? hex(i, 2) : std::to_string(i);
}

std::string QuitAll() {
  return "#00A0\r";
}
std::string Probe(const std::string& a) {
  return "#" + a + "A1\r";
}
std::string Query(const std::string& a, char cmd) {
  return "%" + a + cmd + "\r";
}
std::string Mute(const std::string& a, const std::string& v) {
  return "#" + a + "B" + v + "\r";
}
std::string SquelchQuery(const std::string& a, const std::string& level) {
  // A level cut short such as "1\r" fails the hex test, so "%05F01\r" goes out instead of a line
  // with a CR inside it.
  const bool sendable = level.size() <= 2 && std::all_of(level.begin(), level.end(), IsHexDigit);
  return "%" + a + "F" + (sendable ? level : std::string(kSquelchQueryFallback)) + "\r";
}
std::string Diversity(const std::string& a) {
  return "#" + a + "R0\r";
}
std::string Command(const std::string& a, const std::string& letters) {
  return "#" + a + letters + "\r";
}

// Group, channel and frequency
std::string Tune(const std::string& a, const std::string& code) {
  return "#" + a + "K" + code + "\r";
}
std::string SetGroupChannel(const std::string& a, const std::string& group,
                            const std::string& channel) {
  return "#" + a + "D" + group + channel + "\r";
}
// Squelch
std::string SetSquelch(const std::string& a, const std::string& level) {
  return "#" + a + "F" + level + "\r";
}

std::string SetName(const std::string& a, const std::string& name) {
  std::string n = name;
  // Only shorter names get blanks ("AB" goes out as "AB    "); longer names are not cut.
  if (n.size() < 6) n.append(6 - n.size(), ' ');
  return "#" + a + "C" + n + "\r";
}

bool ExpectsReply(const std::string& line) {
  // Characters 2-3 are the address, so any line to 00 is a broadcast and nothing waits for it.
  if (Field(line, 2, 2) == "00") return false;
  // The letters start after the lead and the two address characters: "#05Q1\r" gives "Q1" once its
  // CR is stripped, so that line returns false.
  std::string letters = line.size() > 3 ? line.substr(3) : std::string();
  if (!letters.empty() && letters.back() == CR) letters.pop_back();
  const char lead = line.empty() ? '\0' : line[0];
  return !((lead == '%' && letters == "O") ||
           (lead == '#' && (letters == "Q1" || letters == "Q0")));
}

bool EchoMatches(const std::string& reply, const std::string& a) {
  return !reply.empty() && Field(reply, 2, 2) == a;
}
bool ExactAck(const std::string& reply, const std::string& a) {
  return reply == "$" + a + "\r";
}
bool LengthIs4(const std::string& reply) {
  return reply.size() == 4;
}
bool EchoAnd12(const std::string& reply, const std::string& a) {
  return EchoMatches(reply, a) && reply.size() == 12;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string Field(const std::string& text, int index, int count) {
  return runtime::bytes::Copy(text, index, count);
}

int HexOr(const std::string& field, int def) {
  return runtime::bytes::StrToIntDef("0x" + field, def);
}
int HexStrict(const std::string& field) {
  return runtime::bytes::StrToInt("0x" + field);
}

double FirmwareNumber(const std::string& firmwareVersion) {
  // The program itself puts the "." into the version text, so it is read with "." whatever
  // the machine's decimal separator is. The three bytes become three characters (Latin-1),
  // so nothing shifts.
  const std::string field = Field(firmwareVersion, 1, 3);
  QString text = QString::fromLatin1(field.data(), qsizetype(field.size()));
  // The "." is swapped for the run time's decimal separator before conversion, so "1.4" reaches
  // StrToFloat as "1,4" where that separator is a comma.
  text.replace('.', runtime::decimalSeparator());
  return static_cast<double>(runtime::StrToFloat(text));
}

GroupChannel ParseGroupChannel(const std::string& reply) {
  GroupChannel gc;
  // Too short to hold both characters: nothing usable came (a cut reply).
  if (reply.size() < 6) return gc;
  gc.valid = true;
  // Wide only at exactly 8 characters with characters 4-7 all hex; any other reply of 6 or more
  // takes the short path.
  bool wide = reply.size() == 8;
  for (int i = 4; wide && i <= 7; ++i)
    wide = std::isxdigit(static_cast<unsigned char>(reply[i - 1]));
  if (wide) {
    // Each two-digit pair becomes one digit: "0C" gives 12, written "C".
    gc.group = hex(HexStrict(Field(reply, 4, 2)), 1);
    gc.channel = hex(HexStrict(Field(reply, 6, 2)), 1);
    return gc;
  }
  gc.group = Field(reply, 4, 1);
  std::string ch = Field(reply, 5, 1);
  // The offset from '0' is the channel number: '5' gives 5, ':' gives 10 ("A").
  int value = (ch.empty() ? 0 : static_cast<unsigned char>(ch[0])) - '0';
  gc.channel = hex(value, 1);
  return gc;
}

}  // namespace vondrix::protocol
