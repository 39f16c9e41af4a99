// What the user reads when keeping a graph: the toolkit's file and print
// dialogs in Italian, and a printed page or exported picture that carries the
// graph's title, the legend of the result shown and its one-line summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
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

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The words of a PDF as poppler reads them, in UTF-8.
std::string PdfText(const std::string& pdf) {
  const std::string text = pdf + ".txt";
  const std::string command = "pdftotext -layout '" + pdf + "' '" + text + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Slurp(text);
}

void ExpectHolds(const std::string& text, const std::vector<std::string>& wanted) {
  for (const std::string& w : wanted)
    EXPECT_NE(text.find(w), std::string::npos) << w << "\n" << text;
}

// A DFS printed to PDF and exported as SVG and TikZ: the title, the legend's Italian
// names and the result's line are on the page; played back, the page shows
// the step and its line instead.
TEST(HandoutTest, PrintAndExportCarryTitleLegendAndSummary) {
  files_test::TempFolder folder;
  RunProgram(
      {[&] {
         app_test::AddVertices(3);
         g_graph.AddEdge(0, 1, 1);
         g_graph.AddEdge(1, 2, 1);
         g_graph.AddEdge(2, 0, 1);
         Choose(IDM_DFS);
         const std::string pdf = folder.Path("dfs.pdf");
         pt::PrintToFile(pdf.c_str());
         Choose(IDM_PRINT);
         const std::vector<std::string> page = {
             "Senza nome",   "albero",
             "all'indietro", "in avanti",
             "trasversale",  "DFS: archi 2 albero, 1 all'indietro, 0 in avanti, 0 trasversali"};
         ExpectHolds(PdfText(pdf), page);
         pt::SetFileDialogResponder(
             [&](const pt::FileDialogCall&) { return folder.Path("dfs.svg"); });
         Choose(IDM_EXPORT);
         const std::string svg = Slurp(folder.Path("dfs.svg"));
         ExpectHolds(svg, {"Senza nome", "trasversale", "DFS: archi 2 albero"});
         pt::SetFileDialogResponder(
             [&](const pt::FileDialogCall&) { return folder.Path("dfs.tex"); });
         Choose(IDM_EXPORT_TIKZ);
         ExpectHolds(Slurp(folder.Path("dfs.tex")),
                     {"Senza nome", "trasversale", "DFS: archi 2 albero"});

         Choose(IDM_CLEAR);
         Choose(IDM_PRINT);
         const std::string plain = PdfText(pdf);
         EXPECT_NE(plain.find("Senza nome"), std::string::npos);
         EXPECT_EQ(plain.find("DFS"), std::string::npos) << "no result, no summary";

         Choose(IDM_STEP_BY_STEP);
         Choose(IDM_DFS);
         pt::KeyClick(g_outputWindow, VK_RIGHT);
       },
       [&] {
         const std::string pdf = folder.Path("passo.pdf");
         pt::PrintToFile(pdf.c_str());
         Choose(IDM_PRINT);
         ExpectHolds(PdfText(pdf), {"Senza nome", "albero", "Passo 1/"});
       }});
}

}  // namespace
