#include "reactsim/documents/player_packing.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/io/packed_program.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/documents/player_payload.h"

namespace reactsim {

namespace {

bool read_whole(const AnsiString& path, std::string& out, AnsiString& error) {
  try {
    out = ReadFileBytes(path);
    return true;
  } catch (const std::exception&) {
    error = AnsiString("不能读取文件：") + path;
    return false;
  }
}

}  // namespace

AnsiString player_stub_path(const AnsiString& program_folder) { return program_folder + "/res/reactplay.tm"; }

AnsiString player_archive_path(const AnsiString& program_folder, int background_mode) {
  return program_folder + (background_mode == 1 ? "/res/res001.obj" : "/res/res002.obj");
}

bool pack_player(const AnsiString& stub_path, const AnsiString& archive_path, std::string_view experiment,
                 const AnsiString& target, AnsiString& error) {
  // The stub and the archive are the laboratory's own files: packing over
  // one of them would spoil every later packing.
  for (const AnsiString& source : {stub_path, archive_path}) {
    std::error_code ec;
    if (std::filesystem::equivalent(MapPath(source), MapPath(target), ec)) {
      error = AnsiString("不能写在程序自己的文件上：") + target;
      return false;
    }
  }
  std::string stub, archive;
  if (!read_whole(stub_path, stub, error) || !read_whole(archive_path, archive, error)) return false;
  const std::string program = player_payload_bytes(stub, archive, experiment);
  // The player reads what it will find before anything is written.
  PlayerPayload check;
  if (program.empty() || !read_player_payload(program, check) || check.archive != archive ||
      check.experiment != experiment || static_cast<std::size_t>(check.stub_size) != stub.size()) {
    error = AnsiString("打包的文件太大：") + target;
    return false;
  }
  return common::write_packed_program(target, program, &error);
}

}  // namespace reactsim
