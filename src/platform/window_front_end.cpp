#include "platform/window_front_end.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace pave {

std::string ProgramDirectory() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : program.parent_path().string();
}

WindowFrontEnd LoadWindowFrontEnd() {
  WindowFrontEnd front;
  const std::string directory = ProgramDirectory();
  if (directory.empty()) {
    front.why = "the program's own directory cannot be found";
    return front;
  }
  const std::string file = directory + "/" + kWindowFrontEndFile;
  // The front end is never closed: the toolkit it brings in does not expect to be unloaded.
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle) front.entry = reinterpret_cast<WindowFrontEndEntry>(::dlsym(handle, kWindowFrontEndEntry));
  if (!front.entry) {
    const char* error = ::dlerror();
    front.why = error ? error : file + ": " + kWindowFrontEndEntry + " not found";
  }
  return front;
}

}  // namespace pave
