// One solve step's numeric core (assembly, elimination, results, ground
// wires removed) on a 100-node network built through the circuit tables,
// beside the same netlist's operating point in libngspice. The potentials
// must agree within 1e-9 V. Goals: a solve within 10x ngspice's operating
// point (counter "vs_ngspice"), and the largest admitted circuit (499
// unknowns) within an eighth of a 15.625 ms tick (counter "tick_share").
// The solves repeat one circuit, as the live circuit does between changes,
// so they store the columns in the last solve's pivot order;
// BM_solve_step_fresh_order shows a solve without that order.
#include <benchmark/benchmark.h>
#include <ngspice/sharedspice.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "circsim/engine/solver.h"
#include "circsim/model/maintenance.h"
#include "circsim/ports/user_prompts.h"

namespace {

using namespace circsim;

constexpr int NODES = 100;

// Message boxes go to the error stream.
struct StderrPrompts : UserPrompts {
  void message_box(const AnsiString& text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
};
StderrPrompts stderr_prompts;

struct Chord {
  int from, to;
  double r;
};

// The ring network: a 1.5 V cell (0.5 ohm) from node 0 (its end a, the
// reference) to node 50, resistor k of k+1 ohm from node k to node k+1, and
// `chords` fixed chords; the branch ends at each node joined by a chain of
// wires, and `extra_wires` further wires in parallel at node 0.
struct Network {
  std::unique_ptr<World> world = std::make_unique<World>();
  std::unique_ptr<SolverArrays> arrays = std::make_unique<SolverArrays>();
  std::vector<Chord> chords;
  std::vector<int> node_part;  // a ring resistor whose end a lies on node k

  Network(int chord_count, int extra_wires) {
    World& w = *world;
    w.ports.prompts = &stderr_prompts;
    clear_all_obj(w);
    std::vector<std::vector<int>> ends(NODES);  // terminal ids at each node
    auto part = [&](double r, double emf, int a, int b) {
      const int k = two_obj_count(w);
      FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
      p.type = emf != 0 ? T_DRY_CELL : T_RESISTOR;
      p.state = 1;
      p.name = AnsiString("P") + AnsiString(k);
      p.r = r;
      p.emf = emf;
      p.term_a = w.next_id();
      p.term_b = w.next_id();
      p.id = w.next_id();
      ends[a].push_back(p.term_a);
      ends[b].push_back(p.term_b);
      return k;
    };
    part(0.5, 1.5, 0, 50);
    for (int k = 0; k < NODES; ++k) node_part.push_back(part(k + 1, 0, k, (k + 1) % NODES));
    for (int j = 0; j < chord_count; ++j) {
      const Chord c{(11 * j + 3) % NODES, (11 * j + 3 + 37) % NODES, 5.0 * (j + 1)};
      chords.push_back(c);
      part(c.r, 0, c.from, c.to);
    }
    for (const auto& node : ends)
      for (std::size_t k = 1; k < node.size(); ++k) wire(node[k - 1], node[k]);
    for (int k = 0; k < extra_wires; ++k) wire(ends[0][0], ends[0][1]);
  }
  void wire(int a, int b) {
    World& w = *world;
    DIANXIAN& d = w.dianxian_tab[wire_count(w)];
    d.kind = WIRE_USER;
    d.end1 = a;
    d.end2 = b;
    d.id = w.next_id();
  }
  int unknowns() const { return 3 * two_obj_count(*world) + wire_count(*world); }
  double potential(int node) const { return world->fact_two_obj_tab[node_part[node]].va; }
  bool solve() { return solve_network(*world, *arrays); }

  std::vector<std::string> netlist() const {
    auto n = [](int k) { return k == 0 ? std::string("0") : "n" + std::to_string(k); };
    std::vector<std::string> lines{"circsim ring", "V1 n50 nx DC 1.5", "Rint nx 0 0.5"};
    for (int k = 0; k < NODES; ++k)
      lines.push_back("R" + std::to_string(k) + " " + n(k) + " " + n((k + 1) % NODES) + " " + std::to_string(k + 1));
    for (std::size_t j = 0; j < chords.size(); ++j)
      lines.push_back("RC" + std::to_string(j) + " " + n(chords[j].from) + " " + n(chords[j].to) + " " +
                      std::to_string(chords[j].r));
    lines.push_back(".end");
    return lines;
  }
};

// Seconds of this thread's processor time: the ratios do not depend on how
// busy the machine is.
double cpu_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int quiet_print(char*, int, void*) { return 0; }
int quiet_stat(char*, int, void*) { return 0; }
int no_exit(int, bool, bool, int, void*) { return 0; }

// libngspice, loaded once with the ring's netlist.
struct Spice {
  bool ok = false;
  explicit Spice(const Network& net) {
    if (ngSpice_Init(quiet_print, quiet_stat, no_exit, nullptr, nullptr, nullptr, nullptr) != 0) return;
    std::vector<std::string> lines = net.netlist();
    std::vector<char*> circ;
    for (auto& l : lines) circ.push_back(l.data());
    circ.push_back(nullptr);
    ok = ngSpice_Circ(circ.data()) == 0;
  }
  bool op() {
    char cmd[] = "op";
    return ngSpice_Command(cmd) == 0;
  }
  // Every op leaves a plot behind; they are dropped between timings.
  void drop_plots() {
    char cmd[] = "destroy all";
    ngSpice_Command(cmd);
  }
  double v(int node) {
    std::string name = "n" + std::to_string(node);
    pvector_info info = ngGet_Vec_Info(name.data());
    return info && info->v_length > 0 ? info->v_realdata[0] : NAN;
  }
};

Spice& spice(const Network& net) {
  static Spice s(net);
  return s;
}

// Seconds per operating point of ngspice, measured once.
double spice_op_seconds(const Network& net) {
  static double seconds = [&] {
    Spice& s = spice(net);
    if (!s.ok) return 0.0;
    const int n = 200;
    double total = 0;
    for (int k = 0; k < n; ++k) {
      const double t0 = cpu_seconds();
      s.op();
      total += cpu_seconds() - t0;
      s.drop_plots();
    }
    return total / n;
  }();
  return seconds;
}

void BM_solve_step(benchmark::State& state) {
  Network net(9, 0);
  if (two_obj_count(*net.world) != 110 || wire_count(*net.world) != 120 || net.unknowns() != 450) {
    state.SkipWithError("the network is not the one described");
    return;
  }
  // Cross-check against ngspice first.
  Spice& s = spice(net);
  if (!net.solve()) {
    state.SkipWithError("circuit refused");
    return;
  }
  if (s.ok && s.op()) {
    double worst = 0;
    for (int k = 1; k < NODES; ++k) {
      const double d = std::fabs(net.potential(k) - s.v(k));
      if (!(d <= 1e-9)) {
        state.SkipWithError(("potential differs from ngspice at node " + std::to_string(k)).c_str());
        return;
      }
      worst = std::max(worst, d);
    }
    state.counters["max_dv"] = worst;
    s.drop_plots();
  }
  const double t0 = cpu_seconds();
  std::int64_t n = 0;
  for (auto _ : state) {
    net.solve();
    benchmark::DoNotOptimize(net.arrays->eq_solution.data());
    ++n;
  }
  const double per = (cpu_seconds() - t0) / static_cast<double>(n);
  const double spice_s = spice_op_seconds(net);
  state.counters["unknowns"] = net.unknowns();
  if (spice_s > 0) {
    state.counters["ngspice_op_us"] = spice_s * 1e6;
    state.counters["vs_ngspice"] = per / spice_s;  // goal: at most 10
  }
}
BENCHMARK(BM_solve_step)->Unit(benchmark::kMicrosecond);

// The same step when the columns cannot be stored in the pivot order of an
// earlier solve of the same size (the first solve of a changed circuit).
void BM_solve_step_fresh_order(benchmark::State& state) {
  Network net(9, 0);
  if (!net.solve()) {
    state.SkipWithError("circuit refused");
    return;
  }
  for (auto _ : state) {
    net.arrays->order_count = 0;
    net.solve();
    benchmark::DoNotOptimize(net.arrays->eq_solution.data());
  }
}
BENCHMARK(BM_solve_step_fresh_order)->Unit(benchmark::kMicrosecond);

void BM_ngspice_op(benchmark::State& state) {
  Network net(9, 0);
  Spice& s = spice(net);
  if (!s.ok) {
    state.SkipWithError("libngspice could not load the netlist");
    return;
  }
  for (auto _ : state) {
    s.op();
    state.PauseTiming();
    s.drop_plots();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ngspice_op)->Unit(benchmark::kMicrosecond);

void BM_largest_admitted(benchmark::State& state) {
  Network net(18, 4);  // 119 branches, 142 wires: 499 unknowns
  if (net.unknowns() != 499 || !net.solve()) {
    state.SkipWithError("not the largest admitted circuit");
    return;
  }
  const double t0 = cpu_seconds();
  std::int64_t n = 0;
  for (auto _ : state) {
    net.solve();
    benchmark::DoNotOptimize(net.arrays->eq_solution.data());
    ++n;
  }
  const double per = (cpu_seconds() - t0) / static_cast<double>(n);
  state.counters["tick_share"] = per / 15.625e-3;  // goal: at most 0.125
}
BENCHMARK(BM_largest_admitted)->Unit(benchmark::kMicrosecond);

}  // namespace
