/*
 * Gives tests a heap-allocated world loaded with reagents and equations, and short helpers to
 * place vessels, fill them and look up results. Messages sent to the dialog port land in a list
 * the tests can search, since the world points at the fixture's own recorder. A vessel is added
 * first, because the helpers that fill it take its index.
 */
#pragma once
// A bench with the shipped databases and a message recorder in its dialog port.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "reactsim/db/databases.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/model/lookups.h"
#include "reactsim/model/world.h"
#include "reactsim/ports/ports.h"

namespace reactsim::test {

struct RecordingDialogs : DialogPort {
  std::vector<std::string> messages;
  std::function<void()> on_message;
  void show_message(const AnsiString& text) override {
    // Stored before the callback runs, so on_message already finds the new text at the back of the
    // list.
    messages.push_back(text.str());
    if (on_message) on_message();
  }
};

inline AnsiString res_path(const char* file) { return AnsiString(LAB_RES_DIR) + "/" + file; }

class BenchTest : public ::testing::Test {
protected:
  BenchTest() : w_(std::make_unique<World>()), w(*w_) {
    w.ports.dialogs = &dialogs;
    EXPECT_TRUE(load_yp_db(w, res_path("allyp.txt")).loaded);
    EXPECT_TRUE(load_fcs_db(w, res_path("allfcs.txt")).loaded);
    w.sim_dt = 0.1;
  }

  // A new object of `type` with a blank work picture of width x height.
  int add(int type, int variant, double capacity, int x = 100, int y = 100, int width = 40, int height = 80) {
    // The old count becomes the new slot: with a count of 0 the vessel gets slot 0 and the count
    // becomes 1.
    const int n = w.rq_count++;
    init_rq(w, n);
    RONGQI& r = w.rq[n];
    r.in_use = 1;
    r.name = AnsiString("容器") + AnsiString(w.rq_next_number++);
    r.type = type;
    r.variant = variant;
    r.capacity = capacity;
    r.x = x;
    r.y = y;
    r.yp_count = 0;
    r.fcs_count = 0;
    w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = std::make_shared<TBitmap>(width, height);
    return n;
  }
  // Puts mol of the reagent called key into object v; returns its slot.
  int put(int v, const char* key, double mol) {
    const int y = find_yp_index(w, key);
    EXPECT_GE(y, 0) << key;
    int k = find_yp_slot(w, v, y);
    if (k < 0) k = add_yp_slot(w, v, y);
    // Replaces what the slot held: putting 0.1 and then 0.2 leaves 0.2, not 0.3.
    w.rq[v].mol[k] = mol;
    return k;
  }
  double mol(int v, const char* key) {
    const int k = find_yp_in_rq(w, v, key);
    return k < 0 ? 0 : w.rq[v].mol[k];
  }
  // Copies database equation `index` into v's list (resolved).
  int list_equation(int v, int index) {
    RONGQI& r = w.rq[v];
    r.fcs[r.fcs_count] = w.fcs[index];
    return r.fcs_count++;
  }
  // Matches on the first reactant and first product alone, so the lowest index wins when several
  // equations share both.
  int equation_index(const char* first_reactant, const char* first_product) {
    for (int i = 0; i < w.fcs_count; ++i)
      if (w.fcs[i].reactants[0] == first_reactant && w.fcs[i].products[0] == first_product) return i;
    ADD_FAILURE() << first_reactant;
    return -1;
  }
  bool message_seen(const char* text) const {
    for (const auto& m : dialogs.messages)
      if (m.find(text) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<World> w_;
  World& w;
  RecordingDialogs dialogs;
};

// Stricter than ==: 0.0 and -0.0 differ, while a NaN equals a copy with the same bits.
inline bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace reactsim::test
