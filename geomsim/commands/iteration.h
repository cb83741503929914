#pragma once
// Construction copying: the objects built from a set of start points alone,
// rebuilt on other points (the images of one or more mappings), level after
// level, as the iteration command and the replay of construction processes
// do. The working lists are the world's iteration_* lists.
#include "geomsim/model/world.h"
#include "geomsim/ports/iteration_copier.h"

namespace geomsim {

// The most copies one run may make; a larger iteration is refused whole.
inline constexpr long long kMostIterationCopies = 100000;

// Fills iteration_sources with starts followed by iteration_extra_parents:
// every object of the page, in creation order, whose parents are all among
// the sources so far (labels, curves, buttons, pictures and processes are
// never copied).
void collect_derived_objects(World& w, const BASE_Transfer_LIST& starts);

// How many copies copy_construction would make (saturating above the limit).
long long iteration_copy_count(std::size_t templates, std::size_t starts, std::size_t new_starts, int depth);

// What a copying run ended with.
// not_a_source: an image or a parent is not among the sources (only
// damaged replays); the copies made until then stay in the work list.
enum class CopyResult { done, too_many, not_a_source };

// Copies iteration_extra_parents onto new_starts (one group of starts.size()
// objects per mapping), then, while depth > 1, onto the copies of the
// images (iteration_images) one level further, depth first. The copies are
// appended to iteration_work_list and belong to the caller. With
// last_level_only every level but the last is hidden. A run of more than
// kMostIterationCopies copies makes nothing.
CopyResult copy_construction(World& w, int depth, const BASE_Transfer_LIST& starts,
                             const BASE_Transfer_LIST& new_starts, int last_level_only);

// The construction of the iteration `source` (its extra parents, rebuilt as
// its own copies are) copied onto `images`, which stand for its starts
// (the images of them under a transform, say), `count` levels deep with
// the choice `last_level_only`. The copies go to `made` and belong to the
// caller; nothing is made when the run is refused. The page's iteration
// lists are left as they were.
CopyResult copy_iteration_onto(World& w, const Base_Transfer& source, const BASE_Transfer_LIST& images, int count,
                               int last_level_only, BASE_Transfer_LIST& made);

// As above, the next levels taking the images found where `level_images`
// stand among the source's sources (the source's own images above).
CopyResult copy_iteration_onto(World& w, const Base_Transfer& source, const BASE_Transfer_LIST& images,
                               const BASE_Transfer_LIST& level_images, int count, int last_level_only,
                               BASE_Transfer_LIST& made);

// The copies of an iteration that has none (a pasted one), as the page
// reader makes them: from its starts onto its images, or, for a transformed
// copy, its source's construction on its own images; then computed where
// their parents stand. The page's iteration lists are left as they were.
CopyResult copy_iteration_anew(World& w, Base_Transfer& process);

// The iteration `process` is a transformed copy of (named by its bound-to
// name), or nullptr for an iteration of its own.
Base_Transfer* iteration_copied_from(const World& w, const Base_Transfer& process);

// The copy's `images` (among its parents) as the source's objects at the
// same places among the source's parents (an image elsewhere stays
// itself); false when the two have not as many parents.
bool level_images_for_copy(const Base_Transfer& source, const Base_Transfer& copy, const BASE_Transfer_LIST& images,
                           BASE_Transfer_LIST& out);

// The whole iteration as the dialog confirms it: the selected free points
// are the starts (collected by the caller into iteration_starts), images
// one column per mapping. Makes the construction process "迭代n" owning the
// copies, appends it to the page and returns it; nullptr (nothing made)
// when the run is refused.
Base_Transfer* iterate(World& w, const BASE_Transfer_LIST& images, int count, int last_level_only,
                       CopyResult* result = nullptr);

// The properties command on an iteration: the iteration lists from it
// (starts, images, sources and, after the starts, the extra parents), the
// work list empty, pick mode on for its dialog.
void prepare_iteration_edit(World& w, Base_Transfer& process);

// The edit mode's confirmation: the iteration copied anew from its starts
// onto `images` with count and choice; its old copies go only once the new
// ones are whole. A refused run (too many copies, an image no longer among
// the sources) leaves it as it was. The caller recomputes and repaints.
CopyResult reiterate(World& w, Base_Transfer& process, const BASE_Transfer_LIST& images, int count,
                     int last_level_only);

// The copier the page reader calls (ports/iteration_copier.h): each
// iteration without copies is copied from its starts onto its images with
// its count and choice, as when it was made; the working lists are left
// empty.
IterationCopier* page_iteration_copier();

// Whether the iteration command fits the selection: free points only.
bool fits_iteration(const World& w);

}  // namespace geomsim
