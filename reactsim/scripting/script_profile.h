#pragma once
// The chemistry laboratory's flavour of the event-program language and of its
// editor, and the chemistry player's expression dialect.
#include "common/editor/gc_variant.h"
#include "common/interp/host.h"
#include "common/interp/vars.h"

namespace reactsim {

// Keywords, statement set (open is recognised and does nothing) and
// capacities of the bench's interpreter.
const common::ScriptProfile& script_profile();
// The keyword pass over stored programs, run on every program text the bench
// takes in: the Chinese statement words become the interpreter's ("停止" ->
// "stop"), in the files' "." form. After a document is read: the table's
// programs; after the program editor's OK: the program it showed (a new
// button's program lies past the table's count until its dialog's OK).
void translate_program_keywords(common::allcx& programs);
void translate_program_keywords(common::allcx& programs, int program);
// The bench's event-program editor.
const common::GcVariant& editor_variant();
// The chemistry player runs programs with its own executor; it shares only
// the expression routines, in this dialect, over tables of
// PLAYER_SCRIPT_CAPACITY.
const common::Dialect& player_dialect();

}  // namespace reactsim
