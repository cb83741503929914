/*
 * Builds a standalone program by appending a payload to a stub, and takes such a program apart
 * again. Packing gathers sound names from the event programs, serialises document, sounds and
 * settings, parses the result back in memory and only then writes it. Unpacking works from the end
 * of the file: the last four bytes give the stub's length, which is where the payload starts.
 * packed_payload and read_packed_payload have to agree field by field. Unpacking and removal share
 * unpacking_parents, so removal accepts only folders lying where unpacking puts them.
 */
#include "mechsim/documents/packing.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "common/interp/doc_paths.h"
#include "common/io/packed_program.h"
#include "mechsim/documents/byte_io.h"
#include "mechsim/documents/document_layout.h"
#include "mechsim/documents/document_writer.h"
#include "mechsim/model/world.h"
#include "mechsim/run/world_snapshot.h"
#include "mechsim/variables/user_messages.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/streams.h"

namespace mechsim {

namespace {

constexpr int MAX_SOUNDS = 500;

// Bytes in this range open a two-byte character, as in GBK.
bool is_lead_byte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Position of `word` on a character boundary of `line`, from `from`.
std::size_t find_word(const std::string& line, std::string_view word) {
  // A two-byte character is stepped over whole, so that its second byte, which may equal an ASCII
  // letter, cannot begin a match. A lead byte that ends the line counts as one byte.
  for (std::size_t p = 0; p + word.size() <= line.size();) {
    if (line.compare(p, word.size(), word) == 0) return p;
    p += (is_lead_byte(static_cast<unsigned char>(line[p])) && p + 1 < line.size()) ? 2 : 1;
  }
  return std::string::npos;
}

}  // namespace

AnsiString find_wav_file(const World& w, int j, int k) {
  if (j < 0 || j >= w.cx_tab.capacity() || k < 0 || k >= cx_max_lines) return AnsiString();
  const cx_record& c = w.cx_tab.items[std::size_t(j)];
  // collect_sound_names loops by line_count, a separate value from lines.size(), so the index
  // needs this second check.
  if (k >= int(c.lines.size())) return AnsiString();
  const std::string& line = c.lines[std::size_t(k)].str();
  std::size_t at = std::string::npos, skip = 0;
  // Both phrases are searched and the one further left wins. For "playsnd(a.wav)", `at` is 0 and
  // `skip` 7, so the name starts at 8 and ends before the ')' at 13, giving "a.wav".
  for (std::string_view word : {std::string_view("播放声音"), std::string_view("playsnd")}) {
    const std::size_t p = find_word(line, word);
    if (p != std::string::npos && (at == std::string::npos || p < at)) {
      at = p;
      skip = word.size();
    }
  }
  if (at == std::string::npos) return AnsiString();
  std::size_t i = at + skip;
  if (i >= line.size()) return AnsiString();  // the phrase ends the line
  ++i;                                        // the character after it, normally "("
  while (i < line.size() && line[i] == ' ') ++i;
  std::size_t end = i;
  while (end < line.size() && line[end] != ')' && line[end] != ' ') ++end;
  return AnsiString(line.substr(i, end - i));
}

std::vector<AnsiString> collect_sound_names(const World& w) {
  std::vector<AnsiString> names;
  const int programs = std::min<int>(w.cx_tab.count, w.cx_tab.capacity());
  for (int j = 0; j < programs; ++j) {
    const int lines = std::clamp<int>(w.cx_tab.items[std::size_t(j)].line_count, 0, cx_max_lines);
    for (int k = 0; k < lines; ++k) {
      const AnsiString name = find_wav_file(w, j, k);
      if (name.IsEmpty()) continue;
      bool known = false;
      for (const AnsiString& n : names) known = known || n == name;
      if (!known && int(names.size()) < MAX_SOUNDS) names.push_back(name);
    }
  }
  return names;
}

// The count goes first, so each name must be followed by exactly one block; a sound that cannot be
// read still gets an empty one, which keeps the entries after it in step.
std::string sound_block(const World& w, std::vector<AnsiString>* missing) {
  ByteWriter out;
  const std::vector<AnsiString> names = collect_sound_names(w);
  out.u32(std::uint32_t(names.size()));
  const std::string folder = common::cx_document_folder(w.file_name.str());
  for (const AnsiString& name : names) {
    out.text(name);
    std::string file, bytes;
    bool found = false;
    if (common::cx_resolve_in_folder(folder, name.str(), true, file)) {
      try {
        bytes = ReadFileBytes(AnsiString(file));
        found = true;
      } catch (const std::exception&) {}
    }
    if (!found && missing) missing->push_back(name);
    out.block(bytes.data(), bytes.size());
  }
  return std::move(out.str());
}

// The stub length is the last field because a reader knows only the end of the file at first. The
// settings must yield eight values, the number the reader takes.
std::string packed_payload(const World& w, const CompileSettings& settings, std::int32_t frame_driver_mode,
                           std::uint32_t stub_length, std::vector<AnsiString>* missing) {
  ByteWriter out;
  const std::string doc = document_bytes(w);
  out.block(doc.data(), doc.size());
  const std::string sounds = sound_block(w, missing);
  out.bytes(sounds.data(), sounds.size());
  for (std::int32_t v : settings.values()) out.i32(v);
  out.i32(frame_driver_mode);
  out.u32(stub_length);
  return std::move(out.str());
}

// With a 1000-byte stub and a 500-byte payload, the last four bytes, at 1496, hold 1000, and the
// reader covers bytes 1000 to 1499. `out` is assigned only after everything has been checked, so a
// failure leaves it untouched.
bool read_packed_payload(const std::string& program, PackedExperiment& out) {
  if (program.size() < 4) return false;
  const auto* data = reinterpret_cast<const std::uint8_t*>(program.data());
  try {
    ByteReader tail(data + program.size() - 4, 4);
    const std::uint32_t stub = tail.u32();
    // The subtraction cannot wrap, as the size is at least 4 here. Without this check, `data +
    // stub` could point beyond the buffer.
    if (stub > program.size() - 4) return false;
    ByteReader r(data + stub, program.size() - stub);
    std::uint32_t d = 0;
    const std::uint8_t* doc = r.block(d, "document");
    // The last four bytes of an ordinary program can look like a usable offset; the signature is
    // what tells a payload from such chance.
    if (layout_of_signature(doc, d) == DocumentLayout::unknown) return false;
    PackedExperiment p;
    p.document.assign(reinterpret_cast<const char*>(doc), d);
    const std::uint32_t sounds = r.count_fitting(9, "sounds");
    for (std::uint32_t i = 0; i < sounds; ++i) {
      const AnsiString name = r.text();
      std::uint32_t m = 0;
      const std::uint8_t* bytes = r.block(m, "sound");
      p.sounds.emplace_back(name, std::string(reinterpret_cast<const char*>(bytes), m));
    }
    std::array<std::int32_t, 8> values{};
    for (std::int32_t& v : values) v = r.i32();
    p.settings = CompileSettings::of_values(values);
    p.frame_driver_mode = r.i32();
    p.stub_length = r.u32();
    if (p.stub_length != stub || !r.at_end()) return false;
    out = std::move(p);
    return true;
  } catch (const DocumentDamaged&) { return false; }
}

bool pack_experiment(const World& w, const CompileSettings& settings, std::int32_t frame_driver_mode,
                     const AnsiString& stub_path, const AnsiString& target, std::vector<AnsiString>* missing,
                     AnsiString* error) {
  std::string program;
  try {
    program = ReadFileBytes(stub_path);
  } catch (const std::exception& e) {
    if (error) *error = AnsiString(e.what());
    return false;
  }
  // Taken before the append, since the payload records the stub's length alone.
  const std::uint32_t stub_length = std::uint32_t(program.size());
  program += packed_payload(w, settings, frame_driver_mode, stub_length, missing);
  // The bytes must hold a whole payload before they are written; the file is
  // read back by the shared writer.
  PackedExperiment check;
  if (!read_packed_payload(program, check)) {
    if (error) *error = "编译的程序不完整";
    return false;
  }
  return common::write_packed_program(target, program, error);
}

// Cancelling the dialog ends it without a message. Missing sounds do not stop the packing: the
// program has been written by then, and the message lists the names in place of the success text.
void Save_bianyi(World& w, const CompileSettings& settings) {
  TSaveDialog dialog(nullptr);
  dialog.Title = "编译程序保存";
  dialog.Filter = "(编译程序 *.exe)|*.exe";
  dialog.DefaultExt = "*.exe";
  dialog.InitialDir = ".";
  dialog.Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly;
  if (!dialog.Execute()) return;
  const AnsiString target = dialog.WithDefaultExt(dialog.FileName);
  const AnsiString stub = w.exe_dir + "\\res\\builder.dat";
  std::vector<AnsiString> missing;
  AnsiString error;
  bool packed = false;
  {
    // A lesson packed mid-run is the experiment, not the run.
    const ExperimentAsBeforeRun experiment(w);
    packed = pack_experiment(w, settings, w.ports.document_window->frame_driver_mode(), stub, target, &missing, &error);
  }
  if (!packed) {
    show_plain_message(w, tr(w, 19, "不能正常编译,请检查您的文件系统,目标文件可能是只读属性。"));
    return;
  }
  if (!missing.empty()) {
    AnsiString names;
    for (const AnsiString& n : missing) names += (names.IsEmpty() ? "" : ", ") + n;
    w.ports.prompts->message_box(
        tr(w, 7008, "编译的程序中缺少这些声音文件(只能使用实验文件所在文件夹中的文件): ") + names, tr(w, 2, "提示"),
        MsgButtons::ok);
    return;
  }
  w.ports.prompts->message_box(tr(w, 20, "编译完成！"), tr(w, 2, "提示"), MsgButtons::ok);
}

namespace {

// A quick look at the end of a program: could a payload be there? (The
// laboratory itself is large and carries none.)
bool may_carry_payload(const AnsiString& program_path) {
  try {
    TFileStream f(program_path, fmOpenRead | fmShareDenyNone);
    const std::int64_t size = f.Seek(0, soEnd);
    // Trailing stub length, document length and signature are the least that must be there; this
    // also keeps the seek below from going before the start.
    if (size < 4 + 4 + std::int64_t(SIGNATURE_SIZE)) return false;
    unsigned char b[4];
    f.Seek(size - 4, soBeginning);
    if (f.Read(b, 4) != 4) return false;
    const std::uint32_t stub =
        std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24);
    // Summed in 64 bits, because a stub length near the 32-bit limit would otherwise wrap to a
    // small number and pass.
    if (std::int64_t(stub) + 4 + 4 + std::int64_t(SIGNATURE_SIZE) > size - 4) return false;
    unsigned char head[4 + SIGNATURE_SIZE];
    f.Seek(stub, soBeginning);
    if (f.Read(head, sizeof head) != int(sizeof head)) return false;
    return layout_of_signature(head + 4, SIGNATURE_SIZE) != DocumentLayout::unknown;
  } catch (const Exception&) { return false; }
}

}  // namespace

namespace {

// Where this user's program may unpack: the private temporary folder first,
// then the desktop session's runtime folder and the home folder, for an
// account whose temporary folder is missing, not its own or full. Each
// without its trailing separator.
std::vector<std::string> unpacking_parents() {
  std::vector<std::string> parents;
  auto add = [&parents](std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (!p.empty() && std::find(parents.begin(), parents.end(), p) == parents.end()) parents.push_back(p);
  };
  add(MapPath(WindowsFolder() + "/temp"));
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) add(runtime);
  add(MapPath(HomeFolder()));
  return parents;
}

// The document and its sounds in a fresh folder of this user's under
// `parent`; false, with nothing left there, when they cannot all be written.
bool unpack_into(const std::string& parent, const PackedExperiment& p, AnsiString& document_path) {
  // mkdtemp replaces the six X's in place and creates the folder, open to its owner only. The
  // string must therefore be writable, and the name is 13 characters long, which removal checks.
  std::string folder = parent + "/packed_XXXXXX";
  if (!::mkdtemp(folder.data())) return false;
  folder += "/";
  try {
    const AnsiString doc = AnsiString(folder + "experiment.exp");
    WriteFileAtomically(doc, p.document);
    for (const auto& [name, bytes] : p.sounds) {
      std::string file;
      // A name that does not resolve inside the folder is skipped, while a failed write throws and
      // abandons the whole folder.
      if (common::cx_resolve_in_folder(folder, name.str(), true, file)) WriteFileAtomically(AnsiString(file), bytes);
    }
    document_path = doc;
    return true;
  } catch (const std::exception&) {
    remove_unpacked_folder(AnsiString(folder + "experiment.exp"));
    return false;
  }
}

}  // namespace

// The brief look at the end spares reading the whole file for a program without a payload.
// `carried` is set before anything is written, so a caller can tell a disk problem from a program
// that holds no lesson.
bool unpack_payload(const AnsiString& program_path, AnsiString& document_path, PackedExperiment* out, bool* carried) {
  if (carried) *carried = false;
  if (!may_carry_payload(program_path)) return false;
  std::string program;
  try {
    program = ReadFileBytes(program_path);
  } catch (const std::exception&) { return false; }
  PackedExperiment p;
  if (!read_packed_payload(program, p)) return false;
  if (carried) *carried = true;
  // mkdtemp does not create missing parents. The result is not needed, since a folder that cannot
  // be used makes the loop try the next one.
  ForceDirectories(WindowsFolder() + "/temp");
  bool unpacked = false;
  for (const std::string& parent : unpacking_parents())
    if ((unpacked = unpack_into(parent, p, document_path))) break;
  if (!unpacked) return false;
  if (out) *out = std::move(p);
  return true;
}

namespace {

// Empties a folder the unpacking made and removes it. Sounds are written
// straight into it, but a folder beneath is emptied too.
bool remove_folder_tree(const AnsiString& folder, int depth) {
  // Depth 0 is the folder itself, so at most nine levels are entered.
  if (depth > 8) return false;
  bool whole = true;
  // The call stands before `&& whole` so that one failed deletion does not keep the remaining ones
  // from being tried.
  for (const AnsiString& name : FileNamesIn(folder)) whole = DeleteFile(folder + "/" + name) && whole;
  for (const AnsiString& name : FolderNamesIn(folder))
    whole = remove_folder_tree(folder + "/" + name, depth + 1) && whole;
  return RemoveDir(folder) && whole;
}

}  // namespace

bool remove_unpacked_folder(const AnsiString& document_path) {
  if (document_path.IsEmpty()) return false;
  const AnsiString folder = ExtractFileDir(document_path);
  const std::string name = ExtractFileName(folder).str();
  // Only a folder of our own making: "packed_" and six letters, in one of
  // the folders unpacking uses.
  const std::vector<std::string> parents = unpacking_parents();
  // Mapped as the entries of unpacking_parents are, since the two are compared as text.
  const std::string parent = MapPath(ExtractFileDir(folder));
  if (name.rfind("packed_", 0) != 0 || name.size() != 13 ||
      std::find(parents.begin(), parents.end(), parent) == parents.end())
    return false;
  if (!DirectoryExists(folder)) return false;
  const bool removed = remove_folder_tree(folder, 0);
  // The folders the unpacking made above it go too once nothing else is in
  // them (another program still running keeps them: a full folder is not
  // removed).
  const AnsiString own = WindowsFolder();
  // Pos counts from 1, so 1 means the name begins with this prefix; a Windows folder named
  // otherwise stays. The inner folder has to go first, as RemoveDir takes only empty ones.
  if (ExtractFileName(own).Pos("lab-windows-") == 1) {
    RemoveDir(own + "/temp");
    RemoveDir(own);
  }
  return removed;
}

AnsiString lesson_name_of(const AnsiString& program_path) { return ChangeFileExt(ExtractFileName(program_path), ""); }

bool unpack_own_payload(AnsiString& document_path, PackedExperiment* out, bool* carried) {
  return unpack_payload(ProgramPath(), document_path, out, carried);
}

}  // namespace mechsim
