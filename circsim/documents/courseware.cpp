/*
 * Packs a circuit and the files needed to show it into one run of bytes, then hands that to the
 * common courseware writer. The package is a chain of blocks, each led by its length: the document
 * text, the sounds, the pictures and the display size. Blocks carry no name or kind, so their
 * order is part of the format. Nothing is written to disk unless the whole package could be built.
 */
#include "circsim/documents/courseware.h"

#include <exception>

#include "circsim/documents/ele_document.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/stringlist.h"

namespace circsim {
namespace {

void append_block(std::vector<std::uint8_t>& out, const std::uint8_t* data, std::size_t size) {
  const auto n = static_cast<std::uint32_t>(size);
  // The length goes first, as four bytes with the lowest leading: 300 is 0x12C and becomes 2C 01
  // 00 00.
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>((n >> (8 * k)) & 0xFF));
  out.insert(out.end(), data, data + size);
}

bool any_part(const World& w, std::initializer_list<int> types) {
  // Free records are passed over rather than ending the scan, so gaps in the table do no harm.
  for (const FACT_TWO_OBJ& p : w.fact_two_obj_tab)
    if (p.state != 0)
      for (int t : types)
        if (p.type == t) return true;
  return false;
}

template <class Tab>
bool any_in_use(const Tab& tab) {
  for (const auto& r : tab)
    if (r.state != 0) return true;
  return false;
}

}  // namespace

std::vector<AnsiString> courseware_pictures(const World& w) {
  struct Row {
    bool present;
    std::initializer_list<const char*> files;
  };
  // The row order is the order of the picture blocks. A row gives all its files once, however many
  // such parts there are and whatever state they are in: three resistors and a fuse yield General
  // Resistance1.obj, Fuse1.obj and Fuse2.obj.
  const Row rows[] = {
      {any_part(w, {1}), {"General Resistance1.obj"}},
      {any_in_use(w.hdbzq_tab), {"Sliding Rheostat1.obj", "Slider.obj"}},
      {any_part(w, {13}), {"Resistance wire1.obj"}},
      {any_part(w, {14}), {"Variable Resistance Box.obj"}},
      {any_part(w, {2}), {"Super Power1.obj"}},
      {any_part(w, {21}), {"Batteries1.obj"}},
      {any_part(w, {22}), {"Battery.obj"}},
      {any_part(w, {23}), {"Dry battery.obj"}},
      {any_part(w, {24}), {"Battery2.obj"}},
      {any_part(w, {25}), {"9vBattery.obj"}},
      {any_part(w, {4}), {"Voltmeter00.obj", "Voltmeter01.obj"}},
      {any_in_use(w.fact_3_15vbiao_tab), {"3_15vdyb.obj", "3_15vdyb2.obj"}},
      {any_part(w, {5}), {"Ammeter00.obj", "Ammeter01.obj"}},
      {any_in_use(w.fact_06_3abiao_tab), {"06_3adlb.obj", "06_3adlb2.obj"}},
      {any_part(w, {52}), {"Galvanometer1.obj", "Galvanometer2.obj"}},
      {any_part(w, {53}), {"Ohmmeter00.obj"}},
      {any_part(w, {54}), {"wanyb.obj"}},
      {any_part(w, {55}), {"haoanbiao.obj"}},
      {any_part(w, {61}), {"Signal 1.obj", "信号灯2.obj"}},
      {any_part(w, {62}), {"dl_bz.obj", "dl_bz1.obj"}},
      {any_part(w, {7}), {"Switch _1 Open.obj", "Switch _1 Hop.obj"}},
      {any_in_use(w.ddszkg_tab), {"ddszkg_k.obj", "ddszkg_z.obj", "ddszkg_y.obj"}},
      {any_part(w, {8}), {"Fuse1.obj", "Fuse2.obj"}},
      {any_in_use(w.dcjdq_tab), {"jdq_k.obj", "jdq_h.obj"}},
      {any_part(w, {82}), {"Diode1.obj"}},
      {any_part(w, {83}), {"yincx.obj"}},
      {any_part(w, {84}), {"Hydrograph.obj", "Water Level Level.obj"}},
      {any_part(w, {85}), {"Thermometer.obj"}},
      {any_part(w, {91}), {"xianquan0.obj", "xianquan1.obj", "citie0.obj", "citie1.obj"}},
      {any_part(w, {92}), {"qiege0.obj", "qiege1.obj", "jinshugan.obj"}},
      {any_part(w, {93, 94, 95}), {"djct_n.obj", "djct_s.obj"}},
  };
  std::vector<AnsiString> out;
  for (const Row& r : rows)
    if (r.present)
      for (const char* f : r.files) out.emplace_back(f);
  return out;
}

bool courseware_package(const World& w, const AnsiString& exe_dir, const AnsiString& width, const AnsiString& height,
                        std::vector<std::uint8_t>& out, AnsiString* error) {
  // After a failure `out` can still hold the blocks built so far, so a caller must use it only
  // when the result is true.
  out.clear();
  TStringList doc;
  write_ele(w, doc);
  const std::string text = doc.Text().str();
  append_block(out, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  const AnsiString obj = exe_dir + "\\obj\\";
  // Declared outside the `try` so that the error message can name the file being read when the
  // exception came.
  AnsiString file;
  try {
    // A sound goes in only when its part is present, the fuse's before the bell's.
    for (const auto& [type, sound] : {std::pair<int, const char*>{T_FUSE, "Rupturing.wav"}, {T_BELL, "Bells.wav"}}) {
      if (!any_part(w, {type})) continue;
      file = obj + sound;
      TMemoryStream s;
      s.LoadFromFile(file);
      append_block(out, static_cast<const std::uint8_t*>(s.Memory()), static_cast<std::size_t>(s.Size()));
    }
    for (const AnsiString& name : courseware_pictures(w)) {
      file = obj + name;
      // The picture files are read as bitmaps despite their extension, and the block holds what
      // the bitmap saves, not a raw copy of the file.
      TBitmap b;
      b.LoadFromFile(file);
      const std::vector<std::uint8_t> bytes = b.SaveToBytes();
      append_block(out, bytes.data(), bytes.size());
    }
  } catch (const std::exception&) {
    if (error) *error = w.ports.prompts->translate(254, "课件所需的文件无法读取: ") + file;
    return false;
  }
  // A width of 640 and a height of 480 make a closing block of 10 bytes, line ends included.
  const std::string size = width.str() + "\r\n" + height.str() + "\r\n";
  append_block(out, reinterpret_cast<const std::uint8_t*>(size.data()), size.size());
  return true;
}

bool save_courseware(const World& w, const AnsiString& exe_dir, const AnsiString& path,
                     const common::CoursewarePage& page, AnsiString* error) {
  std::vector<std::uint8_t> bytes;
  if (!courseware_package(w, exe_dir, page.width, page.height, bytes, error)) return false;
  // The string is built from a range, so zero bytes inside the package are kept.
  return common::write_courseware_files(std::string(bytes.begin(), bytes.end()), path, page,
                                        w.ports.prompts->translate(252, "课件没有生成，不能写入文件："), error,
                                        circuit_courseware_viewer());
}

const common::CoursewareViewer& circuit_courseware_viewer() {
  // Built at the first call and shared afterwards. It starts as a copy of the default viewer, so
  // settings not changed here follow that one, and the link text is derived from its site.
  static const common::CoursewareViewer viewer = [] {
    common::CoursewareViewer v = common::default_courseware_viewer();
    v.object_id = "vorpdx1";
    // The link names the site without its scheme and leaves its paragraph open.
    v.link_text = AnsiString("访问：") + common::courseware_site_host(v.site);
    v.close_link_paragraph = false;
    return v;
  }();
  return viewer;
}

}  // namespace circsim
