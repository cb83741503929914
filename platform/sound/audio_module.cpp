/*
 * Chooses the shared library that supplies the sound functions, loads it and hands out its
 * function table. AudioOutput settles the path, and load_once keeps the outcome in a holder: the
 * innermost living AudioModuleAt, or else the process-wide Loaded. LoadedAudioOutput just reads
 * that holder.
 */
#include "platform/sound/audio_module.h"

#include <dlfcn.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/sound/audio_output.h"

namespace {

seam::AudioModuleAt* current_override = nullptr;

bool is_file(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void say_silent(const std::string& why) { std::fprintf(stderr, "sound: %s; sounds are silent\n", why.c_str()); }

// Loads once per holder: the first call decides, later calls repeat it.
const LabAudioOutput* load_once(const std::string& path, const LabAudioOutput*& module, bool& tried) {
  if (tried) return module;
  // Set before the attempt, so a failure counts as well: later calls return null without another
  // load or message.
  tried = true;
  std::string error;
  module = LoadAudioOutput(path, error);
  if (!module) say_silent(error);
  return module;
}

struct Loaded {
  const LabAudioOutput* module = nullptr;
  bool tried = false;
};

Loaded& loaded() {
  static Loaded l;
  return l;
}

}  // namespace

std::string AudioModuleBesideProgram() {
  std::vector<char> buf(PATH_MAX + 1);
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return LAB_AUDIO_MODULE_FILE;
  // readlink adds no terminating zero, so the length has to come from n.
  const std::string exe(buf.data(), static_cast<std::size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1) + LAB_AUDIO_MODULE_FILE;
}

const LabAudioOutput* LoadAudioOutput(const std::string& path, std::string& error) {
  // RTLD_NOW makes an unresolved symbol fail here, where the reason can be reported, and not at a
  // later call.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = "cannot load the audio module (" + std::string(why ? why : path.c_str()) + ")";
    return nullptr;
  }
  // The module stays loaded for the rest of the run: its sound may still be
  // playing, and its toolkit objects are ended with the application.
  auto entry = reinterpret_cast<LabAudioOutputEntry>(dlsym(handle, LAB_AUDIO_OUTPUT_ENTRY));
  const LabAudioOutput* module = entry ? entry() : nullptr;
  // The version is checked before any function pointer is used, as another version may lay the
  // table out differently.
  if (!module || module->version != LAB_AUDIO_OUTPUT_VERSION) {
    error = "the audio module " + path + " is not of this program's version";
    return nullptr;
  }
  return module;
}

const LabAudioOutput* AudioOutput() {
  // Comes before any holder is touched, so a call made too early does not use up the single
  // attempt.
  if (!QCoreApplication::instance()) return nullptr;
  if (seam::AudioModuleAt* at = current_override) return load_once(at->Path(), at->module, at->tried);
  Loaded& l = loaded();
  if (l.tried) return l.module;
  std::string path = AudioModuleBesideProgram();
#ifdef LAB_AUDIO_MODULE_BUILT_IN
  // Only a missing file moves the search on; one that exists but fails to load ends it.
  if (!is_file(path)) path = std::string(LAB_AUDIO_MODULE_BUILT_IN) + "/" + LAB_AUDIO_MODULE_FILE;
#endif
  if (!is_file(path)) path = LAB_AUDIO_MODULE_FILE;
  return load_once(path, l.module, l.tried);
}

const LabAudioOutput* LoadedAudioOutput() {
  if (seam::AudioModuleAt* at = current_override) return at->module;
  return loaded().module;
}

namespace seam {

// Overrides nest like a stack and must end in reverse order, or current_override would be left
// pointing at a destroyed one.
AudioModuleAt::AudioModuleAt(std::string path) : path_(std::move(path)), previous_(current_override) {
  current_override = this;
}

AudioModuleAt::~AudioModuleAt() { current_override = previous_; }

}  // namespace seam
