#pragma once
// The experiment text: one value per line, CR LF. The same text is the .cem
// document, the undo and Run snapshots and the packed player's experiment.
// The writer always writes version 3; the reader takes versions 1, 2 and 3.
//
// Reading never touches a world: the text is parsed into a BenchTables, and
// only a text read whole is put on the bench (install_bench). A refused text
// leaves the bench, its undo history and its document name as they were.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reactsim/model/world.h"

namespace reactsim {

inline constexpr const char* EXPERIMENT_HEADER = "Melkaron Quenvar V3.0";

// Real values in the document's form: at most 15 significant digits, fixed
// notation from 0.0001 up to below 1E15, otherwise "1.5E20" / "1E-5"; the
// separator is always ".".
std::string document_real(double v);

// What a document holds, read but not yet on the bench. Positions are
// already multiplied by the zoom.
struct BenchTables {
  int version = 3;
  std::vector<RONGQI> rq;
  int32_t rq_next_number = 0;
  std::vector<DAOGUAN> dg;
  int32_t dg_next_number = 0;
  std::vector<ZHU_SHI_S> notes;
  std::vector<BUTTON> buttons;
  std::vector<FUN_GRAPH> graphs;
  VariableTable bl_tab{VARIABLE_CAPACITY};
  ProgramTable cx_tab{PROGRAM_CAPACITY};
  bool has_programs = false;  // the text held the program section
  double zoom = 1.0;
};

struct DocumentRead {
  bool ok = false;
  int message_id = 0;  // 37 for an unknown header, 0 otherwise
  int line = 0;        // 1-based line of the fault
  AnsiString error;    // why the text was refused
  // Reagent keys the reagent table lacks, each once: their slots were left out.
  std::vector<AnsiString> unknown_keys;
};

// The bench as text (lines ended by CR LF).
std::string write_experiment(const World& w);

// Parses text; `db` gives the reagent table the keys are looked up in and the
// zoom in force (kept by a version 1 text), `font_style` the style the
// annotations' flags add to. On failure `out` holds no meaning.
DocumentRead read_experiment(std::string_view text, const World& db, uint8_t font_style, BenchTables& out);

// The pictures of the objects on a bench, by slot, taken before the bench is
// emptied, so that an object read back into the same slot keeps them.
struct BenchPictures {
  struct Owner {
    int32_t type, variant;
    AnsiString picture_file;
  };
  std::vector<Owner> owners;
  std::array<std::shared_ptr<TBitmap>, BITMAP_SLOTS> bitmap;
};
BenchPictures bench_pictures(const World& w);

// Puts what was read on the bench: every object, tube, annotation, button,
// curve, variable and program is replaced, the program table only when the
// text had one. Pictures: an object whose slot held the same kind, variant and
// picture file (in `before`) keeps its pictures; the others get them from
// load_pictures when it is set. The keyword pass runs over the programs; the
// volumes and relations are the caller's (prepar).
void install_bench(World& w, BenchTables&& t, const BenchPictures& before,
                   const std::function<void(World&, int slot)>& load_pictures = {});

// The message for a refused read, naming the source and the line.
AnsiString document_read_text(const DocumentRead& r, const AnsiString& source);

}  // namespace reactsim
