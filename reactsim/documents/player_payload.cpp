/*
 * Joins a stub, an archive and an experiment into one packed file, and finds them again in such a
 * file. Reading starts from the last four bytes, which lead to the archive's length, which leads
 * to the experiment's; each value is bounded before it is used as an offset. The in-memory reader
 * and callers with their own four-byte reader share this one search, so both accept the same
 * files.
 */
#include "reactsim/documents/player_payload.h"

#include <limits>

namespace reactsim {

namespace {

constexpr std::uint64_t kTrailer = 12;  // A, E and S

std::int64_t int32_at(std::string_view b, std::uint64_t at) {
  // Going through unsigned char keeps a byte of 0x80 or more from sign-extending over the others.
  const auto u = static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
  return static_cast<std::int32_t>(u);
}

void put_int32(std::string& out, std::uint32_t v) {
  // Lowest byte first: 300 is written as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool read_player_payload(std::string_view file, PlayerPayload& out) {
  const auto read4 = [&file](std::uint64_t at, char* four) {
    // No bounds check is needed here, since the search asks only for offsets with four bytes left
    // in the file.
    file.substr(static_cast<std::size_t>(at), 4).copy(four, 4);
    return true;
  };
  PayloadPlace place;
  if (locate_player_payload(file.size(), read4, place) != PayloadFound::found) return false;
  out.stub_size = static_cast<std::int32_t>(place.stub_size);
  // Both parts are views, so the bytes behind file must outlive out.
  out.archive = file.substr(static_cast<std::size_t>(place.archive_at), static_cast<std::size_t>(place.archive_size));
  out.experiment =
      file.substr(static_cast<std::size_t>(place.experiment_at), static_cast<std::size_t>(place.experiment_size));
  return true;
}

PayloadFound locate_player_payload(std::uint64_t size, const std::function<bool(std::uint64_t, char*)>& read4,
                                   PayloadPlace& out) {
  if (size < kTrailer) return PayloadFound::none;
  char four[4];
  auto int32_from = [&](std::uint64_t at, std::int64_t& v) {
    if (!read4(at, four)) return false;
    v = int32_at(std::string_view(four, 4), 0);
    return true;
  };
  std::int64_t s = 0, a = 0, e = 0;
  if (!int32_from(size - 4, s)) return PayloadFound::unreadable;
  // The size is at least 12 here, so the subtraction cannot wrap, and a passing s leaves room for
  // all three lengths.
  if (s < 0 || static_cast<std::uint64_t>(s) > size - kTrailer) return PayloadFound::none;
  const auto at = static_cast<std::uint64_t>(s);
  if (!int32_from(at, a)) return PayloadFound::unreadable;
  if (a < 0 || static_cast<std::uint64_t>(a) > size - at - kTrailer) return PayloadFound::none;
  const std::uint64_t at_e = at + 4 + static_cast<std::uint64_t>(a);
  if (!int32_from(at_e, e)) return PayloadFound::unreadable;
  // The parts must fill the file exactly: with S 100, A 20 and E 5, at_e is 124 and 124 + 4 + 5 +
  // 4 gives the size, 137.
  if (e < 0 || at_e + 4 + static_cast<std::uint64_t>(e) + 4 != size) return PayloadFound::none;
  out.stub_size = at;
  out.archive_at = at + 4;
  out.archive_size = static_cast<std::uint64_t>(a);
  out.experiment_at = at_e + 4;
  out.experiment_size = static_cast<std::uint64_t>(e);
  return PayloadFound::found;
}

std::string player_payload_bytes(std::string_view stub, std::string_view archive, std::string_view experiment) {
  constexpr std::uint64_t kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  // The single limits come first so that the sum cannot wrap; the trailer cancels out, leaving the
  // three parts together at most 2147483647 bytes.
  if (stub.size() > kMax || archive.size() > kMax || experiment.size() > kMax ||
      stub.size() + kTrailer + archive.size() + experiment.size() > kMax + kTrailer)
    return std::string();
  std::string out;
  out.reserve(stub.size() + kTrailer + archive.size() + experiment.size());
  out.append(stub);
  put_int32(out, static_cast<std::uint32_t>(archive.size()));
  out.append(archive);
  put_int32(out, static_cast<std::uint32_t>(experiment.size()));
  out.append(experiment);
  put_int32(out, static_cast<std::uint32_t>(stub.size()));
  return out;
}

}  // namespace reactsim
