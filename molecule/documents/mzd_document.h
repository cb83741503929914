#pragma once
// The ".mzd" molecule document: one value per line (CR LF), the view, the
// colours and light, every molecule of the tables (rows of 46 lines, the
// slots in the order 0, 2, 3, 1) and the library structures on show. Saving,
// the undo snapshots and packed viewers all carry this text.
#include <memory>
#include <string>
#include <string_view>

#include "molecule/model/world.h"
#include "molecule/scene/scene.h"
#include "molecule/scene/settings.h"
#include "molecule/scene/structures.h"

namespace molecule {

inline constexpr int DOCUMENT_SIGNATURE = 2107;
inline constexpr int MSG_CANNOT_OPEN = 16;    // "不能打开文件"
inline constexpr int MSG_WRONG_VERSION = 17;  // "版本不对，请用高版本打开"
// No document is larger: the full tables take about 1 MB, four structures of
// 2000 spheres and bonds about 3 MB. A larger file is refused unread, so a
// file gone wrong cannot keep the program reading or fill the memory.
inline constexpr long long MAX_DOCUMENT_BYTES = 64ll << 20;
inline constexpr const char* DOCUMENT_TITLE_LINE = "Quenvar Software CompanyMelkaron-三维结构";

// What a document holds besides the tables.
struct DocumentParts {
  World* world;
  ViewSettings* view;
  TSence* scene;  // rotation, scale, ambient and the light
  StructureTable* structures;
};

std::string document_text(const World& w, const ViewSettings& v, const TSence& s, const StructureTable& t);

// What document_text writes, copied now to be written later (an undo
// snapshot is written once the change it holds is on screen).
class DocumentCopy {
public:
  DocumentCopy(const World& w, const ViewSettings& v, const TSence& s, const StructureTable& t);
  std::string text() const { return document_text(*world_, view_, scene_, structures_); }

private:
  std::unique_ptr<World> world_;
  ViewSettings view_;
  TSence scene_;  // rotation, scale, ambient and the light only
  StructureTable structures_;
};

struct ReadOutcome {
  bool taken = false;          // the document replaced the parts
  bool wrong_version = false;  // message 17 (the document was still read)
  std::string problem;         // why it was refused (message 16)
};

// Reads a whole document into copies of the parts and takes it over only
// when every line has read and every count and name fits the tables.
// The mark bytes of the rows and slots stay as they were.
ReadOutcome read_document(std::string_view bytes, const DocumentParts& into);

}  // namespace molecule
