#pragma once
// Copy, cut, paste and delete on the bench: an apparatus record is held in
// the world (clip_rq, its pictures in the clipboard slots of the bitmap
// table); an annotation goes to the system clipboard as text, one value a
// line.
#include <string>
#include <vector>

#include "reactsim/editing/editing_state.h"
#include "reactsim/model/world.h"

namespace reactsim {

// The clipboard's four picture slots, after the last object's.
inline constexpr int BMP_CLIP = BMP_RQ_EXTRA + MAX_RQ;

// The lines of annotation k as the clipboard holds them.
std::vector<AnsiString> note_clipboard_lines(const ZHU_SHI_S& n);
// Reads clipboard lines into `out`; false (and `out` untouched) unless every
// line is what its place wants and all n text lines are there.
bool parse_note_clipboard(const std::vector<AnsiString>& lines, uint8_t default_style, ZHU_SHI_S& out);
// Splits a clipboard text into lines (CR LF, LF or CR).
std::vector<AnsiString> split_lines(const std::string& text);

// Copy: an apparatus (not a balance or weight box) into clip_rq, an
// annotation into `note_lines` (the text for the system clipboard). Returns
// whether something was copied.
bool copy_selection(World& w, std::vector<AnsiString>* note_lines);

// What a paste did.
enum class PasteResult { nothing, pasted, table_full, refused };
// Paste at (x, y); `clipboard` is the system clipboard's text (annotations).
PasteResult paste_clip(World& w, int x, int y, const std::string& clipboard, uint8_t default_style);

void delete_bl(VariableTable& t, int n);
void remove_cx(ProgramTable& t, int n);
// Removes the variables bound to reagent slot k of `r` from the variable
// table and the curves that plot them; the slot is left unbound.
void drop_slot_variables(World& w, RONGQI& r, int k);
// Deletes object n, its bound variables and pictures; later objects move down.
void delete_rq(World& w, int n);
// Deletes what sel_type and sel_index name (a balance with its weight box).
void delete_selected(World& w);
bool has_multi_selection(const World& w);
void delete_multi_selection(World& w);

}  // namespace reactsim
