// Fuzz harness of the chemistry bench's experiment reader (.cem documents,
// the packed player's experiment): any bytes. A refused text names its line;
// a text read whole is written back and read again, at zoom 1 to the same
// text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "reactsim/db/databases.h"
#include "reactsim/db/text_encoding.h"
#include "reactsim/documents/experiment_text.h"

namespace {

// A world with a small reagent table: water and two more.
std::unique_ptr<reactsim::World> make_world() {
  auto w = std::make_unique<reactsim::World>();
  const char* keys[] = {"H2O(液体)", "NaCl(固体)", "HCl(溶解)"};
  for (int i = 0; i < 3; ++i) {
    w->yp[static_cast<std::size_t>(i)].yp_name = keys[i];
    w->yp[static_cast<std::size_t>(i)].mol_weight = 18;
  }
  w->yp_count = 3;
  return w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static auto w = make_world();
  // As the file is read: a UTF-8 text is taken into GBK first.
  const std::string text = reactsim::gbk_text_of(std::string(reinterpret_cast<const char*>(data), size));
  auto t = std::make_unique<reactsim::BenchTables>();
  const auto r = reactsim::read_experiment(text, *w, 0, *t);
  if (r.ok == !r.error.IsEmpty()) __builtin_trap();
  if (!r.ok) {
    if (r.line < 1) __builtin_trap();
    return 0;
  }
  if (t->rq.size() > reactsim::MAX_RQ || t->dg.size() > reactsim::MAX_DG || t->notes.size() > 100 ||
      t->buttons.size() > 100 || t->graphs.size() > 8)
    __builtin_trap();
  // On a bench, written and read back: the same text twice (at zoom 1, where
  // positions are stored as they stand).
  const bool unscaled = t->zoom == 1.0;
  auto bench = std::make_unique<reactsim::World>(*w);
  reactsim::install_bench(*bench, std::move(*t), reactsim::bench_pictures(*bench));
  const std::string once = reactsim::write_experiment(*bench);
  auto again = std::make_unique<reactsim::BenchTables>();
  if (!reactsim::read_experiment(once, *bench, 0, *again).ok) __builtin_trap();
  auto second = std::make_unique<reactsim::World>(*w);
  reactsim::install_bench(*second, std::move(*again), reactsim::bench_pictures(*second));
  if (unscaled && reactsim::write_experiment(*second) != once) __builtin_trap();
  return 0;
}
