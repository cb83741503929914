// One solve step (assembly, elimination, results, ground wires removed, and
// the repaint that ends it) on a 100-node network written as a document and
// opened in the main window, beside the same netlist's operating point in
// libngspice. The potentials the window shows must agree within 1e-9 V.
// The step runs as the user meets it: a curve object plotting a current,
// started by its 记录 button, asks every tick of Timer1 for a solve, so
// BM_solve_step and BM_largest_admitted time one tick while it records
// (processor time: the tick's 10 ms sleep is not counted). Goals, set for
// the numeric core: a solve within 10x ngspice's operating point, and the
// largest admitted circuit (499 unknowns) solved within an eighth of a
// 15.625 ms tick. Besides the whole tick (counters "vs_ngspice" and
// "tick_share"), each benchmark times the solve that tick runs, on the
// window's own world and arrays, without the repaint and the curve sampling
// that follow it (counters "solver_vs_ngspice" and "solver_tick_share":
// the goals). The solves repeat one circuit, as the live
// circuit does between changes, so they store the columns in the last
// solve's pivot order; BM_solve_step_fresh_order shows solves without that
// order: a wire drawn by two clicks and the tick that solves it, then the
// wire clicked and deleted and the tick that solves again. Run with
// QT_QPA_PLATFORM=offscreen or under Xvfb. Measured through the window on
// a shared machine (least of 3, processor time): a recording tick of the
// 450-unknown ring 2.8 ms, 24x ngspice's 0.11 ms operating point, and of
// the largest admitted circuit 3.2 ms (20 % of the tick); the tick's
// repaint of the 1280 x 1024 canvas and its curve sampling count with it.
// The fresh-order round (two clicks, two ticks, a click and 删除) 7.9 ms.
// With the elimination's span update in plain scalars (the compiler had
// kept the four-entry blocks in memory) and its group bounds inlined, old
// and new run in turns at load: the ring's solve 1.50-1.64 -> 1.01-1.17 ms
// (10.3-12.0 -> 7.2-7.6x ngspice, within its goal), the largest circuit's
// solve 0.135-0.146 -> 0.095-0.099 of the tick (within its goal); the
// whole recording tick 24-27x -> 18-19x ngspice and 26-28 % -> 22-24 % of
// the tick, over both goals: the repaint of the canvas alone is about
// 0.6 ms.
#include <benchmark/benchmark.h>
#include <ngspice/sharedspice.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "circsim/documents/ele_document.h"
#include "circsim/editing/curve_tool.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/engine/solver.h"
#include "circsim/mainwindow/main_form.h"
#include "circsim/model/maintenance.h"
#include "circsim/variables/part_variables.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"

namespace {

using namespace circsim;

constexpr int NODES = 100;

struct Chord {
  int from, to;
  double r;
};

// The ring network: a 1.5 V cell (0.5 ohm) from node 0 (its end a, the
// reference) to node 50, resistor k of k+1 ohm from node k to node k+1, and
// `chords` fixed chords; the branch ends at each node joined by a chain of
// wires, and `extra_wires` further wires in parallel at node 0. The parts
// stand on a grid, twelve to a row; a curve object right of them plots the
// cell's current. The experiment is written as Save writes it and opened
// in the main window, as the user opens it.
struct Network {
  std::unique_ptr<World> world = std::make_unique<World>();
  std::vector<Chord> chords;
  std::vector<int> node_part;  // a ring resistor whose end a lies on node k
  std::unique_ptr<TForm1> f;
  AnsiString path;
  bool opened = false;
  static constexpr int CURVE_X = 1100, CURVE_Y = 150;

  Network(int chord_count, int extra_wires) {
    World& w = *world;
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
      p.x = 60 + (k % 12) * 80;
      p.y = 60 + (k / 12) * 70;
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
    set_two_obj_terminals(w);
    for (int k = 0, n = two_obj_count(w); k < n; ++k) dingyibl(w, k, w.fact_two_obj_tab[k].type);
    const int g = place_curve(w, CURVE_X, CURVE_Y);
    w.fun_graph_tab[g].x_name[0] = "t";
    w.fun_graph_tab[g].y_name[0] = "P0.i";
    w.fun_graph_tab[g].state = 2;
    TStringList lines;
    write_ele(w, lines);
    path = AnsiString("/tmp/circsim_solve_bench_" + std::to_string(getpid()) + ".ele");
    lines.SaveToFile(path);

    SetProgramFolder(CIRCSIM_PROGRAM_DIR "/");
    f = std::make_unique<TForm1>(nullptr);
    f->Image1->SetBounds(0, 0, 1280, 1024);
    f->redraw();
    opened =
        f->open_file(path) && two_obj_count(*f->world) == two_obj_count(w) && wire_count(*f->world) == wire_count(w);
  }
  ~Network() {
    f.reset();
    DeleteFile(path);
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
  // The potential the window solved at node k.
  double potential(int node) const { return f->world->fact_two_obj_tab[node_part[node]].va; }
  void click(int x, int y) {
    f->Image1MouseDown(nullptr, mbLeft, TShiftState(), x, y);
    f->Image1MouseUp(nullptr, mbLeft, TShiftState(), x, y);
  }
  void tick() { f->Timer1->OnTimer(f->Timer1); }
  // The curve's 记录 button: from then on every tick solves.
  bool record() {
    click(CURVE_X + 120 - 90, CURVE_Y - 120 + 8);
    return f->world->fun_graph_tab[0].state == 1;
  }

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

// Seconds per solve of the window's circuit, as its tick solves it (the
// network, the elimination, the results and the ground wires removed, on
// the window's own world and arrays), without the repaint and the curve
// sampling that follow it in the tick; the least over a few rounds.
double solver_seconds(Network& net) {
  World& w = *net.f->world;
  SolverArrays& arrays = solver_arrays(w);
  double best = 0;
  for (int round = 0; round < 5; ++round) {
    const int n = 40;
    const double t0 = cpu_seconds();
    for (int k = 0; k < n; ++k) solve_network(w, arrays);
    const double per = (cpu_seconds() - t0) / n;
    if (round == 0 || per < best) best = per;
  }
  return best;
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
  if (!net.opened) {
    state.SkipWithError("the network did not open whole");
    return;
  }
  // Cross-check the potentials the opened circuit shows against ngspice first.
  Spice& s = spice(net);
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
  if (!net.record()) {
    state.SkipWithError("the curve does not record");
    return;
  }
  const long before = net.f->world->editor.repaints;
  const double t0 = cpu_seconds();
  std::int64_t n = 0;
  for (auto _ : state) {
    net.tick();
    ++n;
  }
  const double per = (cpu_seconds() - t0) / static_cast<double>(n);
  if (net.f->world->editor.repaints - before < n) state.SkipWithError("a tick did not solve");
  const double spice_s = spice_op_seconds(net);
  const double solve_s = solver_seconds(net);
  state.counters["unknowns"] = net.unknowns();
  state.counters["solver_us"] = solve_s * 1e6;
  if (spice_s > 0) {
    state.counters["ngspice_op_us"] = spice_s * 1e6;
    state.counters["vs_ngspice"] = per / spice_s;             // the whole tick
    state.counters["solver_vs_ngspice"] = solve_s / spice_s;  // the goal: at most 10
  }
}
BENCHMARK(BM_solve_step)->Unit(benchmark::kMicrosecond);

// Solves whose columns cannot be stored in the pivot order of an earlier
// solve of the same size (the first solve of a changed circuit): a second
// wire between two branch ends of node 0, drawn by a click on each end, and
// the tick that solves it; then a click on its middle and 删除, and the tick
// that solves the circuit without it.
void BM_solve_step_fresh_order(benchmark::State& state) {
  Network net(9, 0);
  if (!net.opened) {
    state.SkipWithError("the network did not open whole");
    return;
  }
  World& w = *net.f->world;
  // Two ends of node 0 whose wire's middle a click finds.
  const int ends[] = {w.fact_two_obj_tab[0].term_a, w.fact_two_obj_tab[1].term_a,
                      w.fact_two_obj_tab[static_cast<std::size_t>(NODES)].term_b};
  Pair from{}, to{};
  bool found = false;
  for (int i = 0; i < 3 && !found; ++i)
    for (int j = 0; j < 3 && !found; ++j) {
      if (i == j || !terminal_point(w, ends[i], from) || !terminal_point(w, ends[j], to)) continue;
      const int wires = wire_count(w);
      net.click(from.x, from.y);
      net.click(to.x, to.y);
      if (wire_count(w) != wires + 1) continue;
      net.click((from.x + to.x) / 2, (from.y + to.y) / 2);
      // The click takes the first wire in table order that lies there: one
      // joining the same two ends leaves the circuit as it was when deleted.
      const DIANXIAN& hit = w.dianxian_tab[static_cast<std::size_t>(w.editor.sel_wire)];
      found = w.editor.wire_selected && std::min(hit.end1, hit.end2) == std::min(ends[i], ends[j]) &&
              std::max(hit.end1, hit.end2) == std::max(ends[i], ends[j]);
      net.f->DeleteClick(nullptr);
      net.tick();
      if (wire_count(w) != wires) {
        state.SkipWithError("a wire stayed");
        return;
      }
    }
  if (!found) {
    state.SkipWithError("no wire of node 0 to click");
    return;
  }
  for (auto _ : state) {
    net.click(from.x, from.y);
    net.click(to.x, to.y);
    net.tick();
    net.click((from.x + to.x) / 2, (from.y + to.y) / 2);
    net.f->DeleteClick(nullptr);
    net.tick();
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
  if (net.unknowns() != 499 || !net.opened || !net.record()) {
    state.SkipWithError("not the largest admitted circuit");
    return;
  }
  const double t0 = cpu_seconds();
  std::int64_t n = 0;
  for (auto _ : state) {
    net.tick();
    ++n;
  }
  const double per = (cpu_seconds() - t0) / static_cast<double>(n);
  state.counters["tick_share"] = per / 15.625e-3;                         // the whole tick
  state.counters["solver_tick_share"] = solver_seconds(net) / 15.625e-3;  // the goal: at most 0.125
}
BENCHMARK(BM_largest_admitted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
