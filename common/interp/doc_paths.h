#pragma once
// Where the sound and open statements may reach: files inside the folder of
// the current document, and web addresses. Programs come with documents from
// anywhere, so nothing they name may leave that folder or start a program.
#include <string>
#include <string_view>

namespace common {

// The folder of a document path with its trailing separator ("/" or "\"),
// empty when the path holds no separator.
std::string cx_document_folder(std::string_view document_path);

// http:, https: or mailto:.
bool cx_is_web_address(std::string_view target);

// The file `target` inside `folder`, when it stays there: relative, no ".."
// part, no drive or scheme, no empty name; with `plain_name` no sub-folder
// either. "\" separators of stored documents are read as "/".
bool cx_resolve_in_folder(std::string_view folder, std::string_view target, bool plain_name, std::string& out);

// A file the desktop would run rather than show: a program or script by its
// extension, or a file marked executable.
bool cx_is_executable_file(const std::string& path);

}  // namespace common
