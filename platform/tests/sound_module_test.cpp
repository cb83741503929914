// The audio output is a module loaded at the first sound: no program needs
// the multimedia libraries to start; the platform finds, loads and drives the
// module, and stays silent without it.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound/audio_module.h"
#include "platform/sound/audio_output.h"
#include "platform/tests/wave_file.h"
#include "platform/vcl/application.h"
#include "platform/win/sound.h"

#ifndef LAB_PROGRAM_FILES
#define LAB_PROGRAM_FILES
#endif

namespace {

// The libraries a 64-bit ELF file names as needed (its DT_NEEDED entries);
// empty when the file is missing or not such a file. Only the headers and the
// two sections are read: a program built with the sanitizers is 100 MB.
std::vector<std::string> needed_libraries(const std::string& path) {
  // A short read gives an empty string and leaves the stream failed, so reads after it come back
  // empty as well and the caller ends up with an empty list.
  std::ifstream in(path, std::ios::binary);
  auto read_at = [&](std::uint64_t at, std::uint64_t size) {
    std::string bytes(std::size_t(size), '\0');
    in.seekg(std::streamoff(at));
    if (!in.read(bytes.data(), std::streamsize(size))) bytes.clear();
    return bytes;
  };
  std::vector<std::string> needed;
  Elf64_Ehdr eh;
  const std::string head = read_at(0, sizeof eh);
  if (head.size() != sizeof eh) return needed;
  std::memcpy(&eh, head.data(), sizeof eh);
  // Offsets and sizes in the header mean something only for a 64-bit ELF file, so this is settled
  // before any of them is used.
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64) return needed;
  const std::string table = read_at(eh.e_shoff, std::uint64_t(eh.e_shnum) * eh.e_shentsize);
  auto section = [&](std::size_t i, Elf64_Shdr& sh) {
    // The index may come from the file itself, through sh_link, so it is checked against the table
    // actually read. An entry size smaller than the structure is refused, as the copy would run
    // past the entry.
    if (i >= eh.e_shnum || (i + 1) * eh.e_shentsize > table.size() || eh.e_shentsize < sizeof sh) return false;
    std::memcpy(&sh, table.data() + i * eh.e_shentsize, sizeof sh);
    return true;
  };
  for (std::size_t i = 0; i < eh.e_shnum; ++i) {
    Elf64_Shdr dyn, strings;
    // The dynamic section's sh_link is the index of the string table that its names are offsets
    // into. The order matters: dyn is filled by the first call before its fields are looked at.
    if (!section(i, dyn) || dyn.sh_type != SHT_DYNAMIC || !section(dyn.sh_link, strings)) continue;
    const std::string entries = read_at(dyn.sh_offset, dyn.sh_size);
    // The added zero ends a last name that has no terminator of its own, so that reading it as a C
    // string stops within the buffer.
    const std::string names = read_at(strings.sh_offset, strings.sh_size) + '\0';
    for (std::size_t at = 0; at + sizeof(Elf64_Dyn) <= entries.size(); at += sizeof(Elf64_Dyn)) {
      Elf64_Dyn d;
      // Copied out because the bytes of a string need not be aligned for the structure.
      std::memcpy(&d, entries.data() + at, sizeof d);
      if (d.d_tag == DT_NEEDED && d.d_un.d_val < names.size()) needed.emplace_back(names.c_str() + d.d_un.d_val);
    }
  }
  return needed;
}

// The files of the shared objects in this process whose names hold `part`.
std::vector<std::string> loaded_objects(const char* part) {
  struct Search {
    const char* part;
    std::vector<std::string> found;
  } search{part, {}};
  // The callback must be a plain function, so the lambda captures nothing and reaches the search
  // through the data pointer. Returning 0 goes on to the next object; another value would end the
  // walk.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        if (info->dlpi_name && std::strstr(info->dlpi_name, s->part)) s->found.emplace_back(info->dlpi_name);
        return 0;
      },
      &search);
  return search.found;
}

// Taken before main(): what the loader gave this test program at start.
const bool multimedia_at_start = !loaded_objects("libQt6Multimedia").empty();
// Shows that the search does find loaded libraries; without it, finding no multimedia library
// could also mean that the search is broken.
const bool toolkit_at_start = !loaded_objects("libQt6Core").empty();

TEST(SoundModule, NoProgramNeedsTheMultimediaLibrariesToStart) {
  // This program plays sounds as the laboratories do, through the platform.
  EXPECT_TRUE(toolkit_at_start);
  EXPECT_FALSE(multimedia_at_start);
  // The macro adds the built programs' paths as further list items. If it is left empty, only this
  // test program remains and the size check fails, rather than the test passing with little
  // checked.
  const std::vector<std::string> programs = {"/proc/self/exe", LAB_PROGRAM_FILES};
  EXPECT_GT(programs.size(), 1u);
  for (const std::string& program : programs) {
    const std::vector<std::string> needed = needed_libraries(program);
    // An unreadable file gives an empty list, which would pass the loop below without a single
    // comparison.
    ASSERT_FALSE(needed.empty()) << program << " is missing (build the programs first) or unreadable";
    EXPECT_NE(std::find(needed.begin(), needed.end(), "libQt6Core.so.6"), needed.end()) << program;
    for (const std::string& lib : needed)
      EXPECT_EQ(lib.find("Multimedia"), std::string::npos) << program << ": " << lib;
  }
#ifdef LAB_AUDIO_MODULE
  // The counterpart: the module itself does name the library, so the same reader would have found
  // it in a program.
  const std::vector<std::string> module = needed_libraries(LAB_AUDIO_MODULE);
  EXPECT_NE(std::find(module.begin(), module.end(), "libQt6Multimedia.so.6"), module.end());
#endif
}

TEST(SoundModule, TheFirstSoundLoadsTheModuleBesideTheProgram) {
#ifndef LAB_AUDIO_MODULE
  GTEST_SKIP() << "built without Qt Multimedia: there is no audio module";
#else
  EnsureApplication();
  const std::string wav = wave_of(8);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(sndPlaySound(wav.data(), SND_MEMORY | SND_ASYNC));
  // (The sound system may say it has no server; the platform says nothing.)
  EXPECT_EQ(testing::internal::GetCapturedStderr().find("sound:"), std::string::npos);
  ASSERT_NE(LoadedAudioOutput(), nullptr);
  // Comparing the whole list shows that one module is loaded, once, and from the expected place.
  EXPECT_EQ(loaded_objects("liblab_audio.so"), std::vector<std::string>{AudioModuleBesideProgram()});
  EXPECT_FALSE(loaded_objects("libQt6Multimedia").empty());
  // A null sound stops the asynchronous one before wav goes out of scope.
  EXPECT_TRUE(sndPlaySound(nullptr, 0));
#endif
}

TEST(SoundModule, ThePlatformDrivesTheModuleItLoaded) {
  EnsureApplication();
  seam::AudioModuleAt at(LAB_RECORDING_AUDIO_MODULE);
  // 8000 samples make a second, so 80 last 10 ms. With 44 bytes of header the file has the 124
  // bytes noted below, and the longest wait is 10 + 1000 ms.
  const std::string wav = wave_of(80);  // 10 ms
  const std::string file = wave_path_in(testing::TempDir(), "bell");
  std::ofstream(file, std::ios::binary) << wav;
  struct Case {
    const char* what;
    bool (*call)(const std::string& wav, const std::string& file);
    std::string notes;
  };
  // The lambdas capture nothing so that they fit the function pointer, and get the sound and the
  // file name as arguments. Those that pass no SND_SYNC expect no wait line, and the refused data
  // expects no notes at all.
  const Case cases[] = {
      {"a sound in memory, waited for its length and a second",
       [](const std::string& w, const std::string&) { return sndPlaySound(w.data(), SND_MEMORY | SND_SYNC); },
       "present\nplay 124 bytes RIFF\nwait at most 1010 ms\n"},
      {"a file, not waited for",
       [](const std::string&, const std::string& f) { return sndPlaySound(f.c_str(), SND_ASYNC); },
       "present\nplay file " + file + "\n"},
      {"a looping file, never waited for",
       [](const std::string&, const std::string& f) { return PlaySound(f.c_str(), nullptr, SND_FILENAME | SND_LOOP); },
       "present\nplay file " + file + " looping\n"},
      {"a stop", [](const std::string&, const std::string&) { return PlaySound(nullptr, nullptr, SND_PURGE); },
       "stop\n"},
      {"not a sound: refused before the output is asked",
       [](const std::string&, const std::string&) { return !sndPlaySound("RIFF\4\0\0\0AVI LIST", SND_MEMORY); }, ""},
  };
  using Notes = const char* (*)();
  Notes notes = nullptr;
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(c.call(wav, file)) << c.what;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
    // Fetched after the first call, since the module is not loaded before a sound is played.
    // RTLD_NOLOAD gives a handle only if the library is already in the process, which proves that
    // the platform loaded it.
    if (!notes) {
      void* module = dlopen(LAB_RECORDING_AUDIO_MODULE, RTLD_NOW | RTLD_NOLOAD);
      ASSERT_NE(module, nullptr) << "the first sound loads the module";
      notes = reinterpret_cast<Notes>(dlsym(module, "lab_audio_recording"));
      ASSERT_NE(notes, nullptr);
      dlclose(module);  // the platform's own hold on it stays
    }
    // Each expected text holds the calls of its own case alone, so the recording has to start
    // afresh once it has been read.
    EXPECT_EQ(notes(), c.notes) << c.what;
  }
  std::remove(file.c_str());
}

TEST(SoundModule, WithoutAModuleEverySoundIsSilentAfterOneLine) {
  EnsureApplication();
  const std::string dir = testing::TempDir();
  const std::string not_a_library = dir + "liblab_audio_text.so";
  std::ofstream(not_a_library) << "not a library";
  const std::string wav = wave_of(8000);  // a second
  // Two ways to fail: nothing at the path, and a file there that cannot be loaded as a library.
  for (const std::string& path : {dir + "no such folder/liblab_audio.so", not_a_library}) {
    seam::AudioModuleAt at(path);
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    // Still reports success, so callers need no special case for a machine without sound.
    EXPECT_TRUE(sndPlaySound(wav.data(), SND_MEMORY | SND_SYNC)) << path;
    EXPECT_TRUE(sndPlaySound(wav.data(), SND_MEMORY | SND_ASYNC)) << path;
    EXPECT_TRUE(PlaySound(nullptr, nullptr, SND_PURGE)) << path;
    // The sound lasts a second and is played with SND_SYNC, so staying under half a second shows
    // that nothing waited for it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << path;
    const std::string said = testing::internal::GetCapturedStderr();
    // Three calls but one line: the failure is told at the first sound and not repeated.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("sounds are silent"), std::string::npos) << said;
    EXPECT_EQ(LoadedAudioOutput(), nullptr) << path;
  }
  std::remove(not_a_library.c_str());
}

}  // namespace
