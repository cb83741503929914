/*
 * Ties each object kind code to the function that creates its property dialog, in one constant
 * table. Registration hands its rows to the registry one by one, and the list of kinds is read
 * from the same rows, so the two cannot disagree.
 */
#include "mechsim/dialogs/objects/registration.h"

#include "mechsim/dialogs/objects/field_dialogs.h"
#include "mechsim/dialogs/objects/link_dialogs.h"
#include "mechsim/dialogs/objects/medium_spring_dialogs.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/dialogs/objects/point_dialogs.h"
#include "mechsim/dialogs/objects/point_record_dialogs.h"
#include "mechsim/dialogs/objects/track_dialogs.h"

namespace mechsim {

namespace {

struct Entry {
  int kind;
  ObjectDialogFactory factory;
};

// Keep the rows in ascending order of kind: object_dialog_kinds returns the codes as they stand
// here and its declaration promises that order.
const Entry ENTRIES[] = {
    {1, &TForm4::create},   {2, &TForm7::create},   {3, &TForm11::create},        {5, &TForm13::create},
    {6, &TForm9::create},   {7, &TForm23::create},  {12, &TForm15::create},       {13, &TForm17::create},
    {14, &TForm19::create}, {15, &TForm21::create}, {16, &TForm33::create},       {17, &TForm37::create},
    {18, &TForm39::create}, {19, &TForm41::create}, {20, &TForm_ding_zi::create}, {21, &TForm_hua_lun::create},
};

}  // namespace

void register_object_dialogs(ObjectDialogRegistry& registry) {
  for (const Entry& e : ENTRIES) registry.add(e.kind, e.factory);
}

std::vector<int> object_dialog_kinds() {
  std::vector<int> kinds;
  for (const Entry& e : ENTRIES) kinds.push_back(e.kind);
  return kinds;
}

}  // namespace mechsim
