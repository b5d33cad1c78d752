// The message of a File Old that could not read the whole file: a reason that ends in a unit's
// point ("in.") takes no second stop.
#include <gtest/gtest.h>

#include "shell/record_reader.h"

namespace pave {
namespace {

TEST(IncompleteRead, TheReasonEndsWithOneStop) {
  for (const auto& [reason, told] : {std::pair<std::string, std::string>{"ZCNOL is -1 in., which should be from 0 to 1000 in.",
                                                                         "to 1000 in.  What was read"},
                                     {"NL is 20, which is not a whole number from 1 to 19", "to 19.  What was read"}}) {
    const std::string message = IncompleteReadMessage("LAY6.DAT", RecordReadError("data set 1, record (27) ZCNOL", reason));
    EXPECT_NE(message.find(told), std::string::npos) << message;
    EXPECT_EQ(message.find(".."), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace pave
