#include "reactsim/documents/player_payload.h"

#include <limits>

namespace reactsim {

namespace {

constexpr std::uint64_t kTrailer = 12;  // A, E and S

std::int64_t int32_at(std::string_view b, std::uint64_t at) {
  const auto u = static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
                 static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
  return static_cast<std::int32_t>(u);
}

void put_int32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool read_player_payload(std::string_view file, PlayerPayload& out) {
  if (file.size() < kTrailer) return false;
  const std::int64_t s = player_payload_offset(file.substr(file.size() - 4), file.size());
  if (s < 0) return false;
  return read_player_payload_tail(file.substr(static_cast<std::size_t>(s)), static_cast<std::uint64_t>(s), out);
}

std::int64_t player_payload_offset(std::string_view last_four, std::uint64_t file_size) {
  if (last_four.size() != 4 || file_size < kTrailer) return -1;
  const std::int64_t s = int32_at(last_four, 0);
  if (s < 0 || static_cast<std::uint64_t>(s) > file_size - kTrailer) return -1;
  return s;
}

bool read_player_payload_tail(std::string_view tail, std::uint64_t tail_at, PlayerPayload& out) {
  // Offsets within the tail; the file's size is tail_at + tail.size().
  const std::uint64_t size = tail.size();
  if (size < kTrailer || tail_at > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return false;
  if (int32_at(tail, size - 4) != static_cast<std::int64_t>(tail_at)) return false;
  const std::int64_t a = int32_at(tail, 0);
  if (a < 0 || static_cast<std::uint64_t>(a) > size - kTrailer) return false;
  const std::uint64_t at_e = 4 + static_cast<std::uint64_t>(a);
  const std::int64_t e = int32_at(tail, at_e);
  if (e < 0 || at_e + 4 + static_cast<std::uint64_t>(e) + 4 != size) return false;
  out.stub_size = static_cast<std::int32_t>(tail_at);
  out.archive = tail.substr(4, static_cast<std::size_t>(a));
  out.experiment = tail.substr(static_cast<std::size_t>(at_e + 4), static_cast<std::size_t>(e));
  return true;
}

std::string player_payload_bytes(std::string_view stub, std::string_view archive, std::string_view experiment) {
  constexpr std::uint64_t kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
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
