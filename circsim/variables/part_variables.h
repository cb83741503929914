#pragma once
// The script variables of the parts (TForm1::dingyibl and the rules every
// user of a part's variables shares). A part's variable is bound to it by
// its key: the part's name, one blank, and one of the nine fixed quantity
// words ("电压", ..., "右电阻"), never translated. Since the words hold no
// blank, a key is read from its last blank, so a part whose name holds a
// blank still finds its own variables, and "R1 电压x" or "AR1 电压" never
// counts as R1's.
#include <string>
#include <string_view>
#include <vector>

#include "circsim/model/world.h"

namespace circsim {

// The nine binding words, in the order of the rheostat's table after the
// three of the two-terminal parts.
inline constexpr const char* KEY_VOLTAGE = "电压";
inline constexpr const char* KEY_CURRENT = "电流";
inline constexpr const char* KEY_POWER = "功率";

// The suffixes a part of `type` publishes (".u", ...), in their order; empty
// for a type that owns no variables.
struct VariableDef {
  const char* suffix;   // ".u"
  const char* key;      // the binding word
  int explain_id;       // text id of the explanation word; 0: the word as it stands
  const char* explain;  // the explanation after the part's name
};
const std::vector<VariableDef>& variables_of_type(int type);

// The name of the part in `slot` of the table `type` selects; empty for a
// type without variables or a slot out of range.
AnsiString part_name_for(const World& w, int slot, int type);

// The words a key may end in: the nine fixed words, and their texts in the
// active language (ids 136..138, 147..152), which keys written by an
// interface in another language may hold. Taken once per pass.
class BindingWords {
public:
  explicit BindingWords(const World& w);
  // Whether `word` is one of them.
  bool known(std::string_view word) const;

private:
  std::vector<std::string> words_;
};

// The binding word of `rec` when its key binds it to the part `name` (the
// key is exactly name, a blank, a known word), else an empty view.
std::string_view bound_word(const BindingWords& words, const bl_record& rec, const AnsiString& name);
// The part name a key binds to (the text before its last blank) and its
// word; false for a key that binds to no part (no blank, or an unknown word
// after the last one).
bool split_key(const BindingWords& words, const AnsiString& key, AnsiString& part, AnsiString& word);

// Appends the variables of the part in `slot` of the table `type` selects.
// A table without room for all of them is refused whole with the table-full
// message (nothing written); false then. A type without variables appends
// nothing and answers true.
bool dingyibl(World& w, int slot, int type);

// Renames the variables bound to the part `old_name`: for exactly those
// entries the key's, the name's and the explanation's prefix `old_name`
// becomes `new_name`. Other entries ("AR1.u", "R1X.u", a user's "R1.k")
// are left alone. A curve that plots one of them and a note that shows its
// value ("{R1.u}") follow it to its new name.
void rename_part_variables(World& w, const AnsiString& old_name, const AnsiString& new_name);

// A curve plotting the variable `old_name` and a note showing its value
// ("{R1.u}") go on doing so under its new name, instead of losing it (or
// taking up a later variable of the old name).
void follow_renamed_variable(World& w, const AnsiString& old_name, const AnsiString& new_name);

// Whether renaming the part `old_name` to `new_name` would give one of its
// variables a name another variable bears (a user's "R2.u").
bool rename_collides(const World& w, const AnsiString& old_name, const AnsiString& new_name);

// Removes entry i (the later ones move down one place, the freed last entry
// reads as a free one); i out of range does nothing.
void delete_bl(allbl& tab, int i);

// The first entry bearing `name` (a "," read as "."), -1 when none: the
// interpreter's lookup.
int find_variable(const World& w, const AnsiString& name);

}  // namespace circsim
