// Fuzz harness of the chemistry laboratory's reagent database reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "reactsim/db/databases.h"
#include "reactsim/db/text_encoding.h"

// Converts the input to GBK and parses it into one table kept between runs. It traps unless the
// count stays within 0 to MAX_YP and either loaded is set or an error is given, not both.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static auto table = std::make_unique<reactsim::YpTable>();
  int count = 0;
  const auto rep = reactsim::parse_yp_db(reactsim::gbk_text_of(std::string(reinterpret_cast<const char*>(data), size)),
                                         "allyp.txt", *table, count);
  if (count < 0 || count > reactsim::MAX_YP) __builtin_trap();
  if (rep.loaded == !rep.error.IsEmpty()) __builtin_trap();
  return 0;
}
