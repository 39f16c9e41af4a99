// What the user reads when keeping a graph: the toolkit's file and print
// dialogs in Italian, and a printed page or exported picture that carries the
// graph's title, the legend of the result shown and its one-line summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/globals.h"
#include "platform/testing.h"
#include "platform/testing_files.h"
#include "resources/resource.h"
#include "tests/app/support.h"
#include "tests/files/files_support.h"

namespace {

namespace pt = platform::testing;
using app_test::Choose;
using app_test::RunProgram;

bool Has(const std::vector<std::string>& texts, const std::string& wanted) {
  return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

// The real dialogs, shown and cancelled at once: their buttons speak Italian.
TEST(DialogLanguageTest, TheFileAndPrintDialogsSpeakItalian) {
  RunProgram({[] {
    pt::ResetFileSeams();  // no answers from the seam: the toolkit's own dialogs
    std::vector<pt::ToolkitDialogCall> seen;
    pt::SetToolkitDialogWatcher(
        [&seen](const pt::ToolkitDialogCall& call) { seen.push_back(call); });
    Choose(IDM_OPEN);
    Choose(IDM_PRINT);
    pt::SetToolkitDialogWatcher(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    for (const pt::ToolkitDialogCall& call : seen) {
      std::string buttons;
      for (const std::string& text : call.buttons) buttons += "[" + text + "]";
      SCOPED_TRACE(call.title + " " + buttons);
      EXPECT_TRUE(Has(call.buttons, "Annulla"));
      EXPECT_FALSE(Has(call.buttons, "Cancel"));
    }
    EXPECT_EQ(seen[0].title, "Apri un grafo");
    EXPECT_TRUE(Has(seen[0].buttons, "&Apri") || Has(seen[0].buttons, "Apri"));
    EXPECT_TRUE(Has(seen[1].buttons, "Stam&pa")) << seen[1].title;
  }});
}

}  // namespace
