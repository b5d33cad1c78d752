// The layered data sets as an example file sets them, over the defaults of a fresh start.
#pragma once

#include <string>

#include "common/free_format_reader.h"
#include "layered_editor/layered_data_set.h"
#include "layered_editor/layered_reader.h"
#include "shell/program_state.h"
#include "support/file_text.h"

namespace pave::testing {

inline void ReadExample(const std::string& name) {
  ResetProgramState();
  LayeredDefaults();
  FreeFormatReader in(ExampleText(name));
  ReadLayeredFile(in, {});
}

}  // namespace pave::testing
