// What the user reads when keeping a graph: the toolkit's file and print
// dialogs in Italian, and a printed page or exported picture that carries the
// graph's title, the legend of the result shown and its one-line summary.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/playback.h"
#include "app/playback_window.h"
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

// The text of one page, as poppler reads it, in UTF-8.
std::string PdfPageText(const std::string& pdf, int page) {
  const std::string text = pdf + "." + std::to_string(page) + ".txt";
  const std::string number = std::to_string(page);
  const std::string command =
      "pdftotext -layout -f " + number + " -l " + number + " '" + pdf + "' '" + text + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return Slurp(text);
}

int PdfPages(const std::string& pdf) {
  const std::string info = pdf + ".info";
  const std::string command = "pdfinfo '" + pdf + "' > '" + info + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string text = Slurp(info);
  const size_t at = text.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 6);
}

// How many pixels of the page, rendered small, have about the colour `rgb`.
int PixelsOf(const files_test::TempFolder& folder, const std::string& pdf, int page, QRgb rgb) {
  const std::string png = folder.Path("page" + std::to_string(page));
  const std::string number = std::to_string(page);
  const std::string command = "pdftoppm -r 50 -png -singlefile -f " + number + " -l " + number +
                              " '" + pdf + "' '" + png + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const QImage image(QString::fromStdString(png + ".png"));
  EXPECT_FALSE(image.isNull());
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb seen = image.pixel(x, y);
      count += std::abs(qRed(seen) - qRed(rgb)) < 8 && std::abs(qGreen(seen) - qGreen(rgb)) < 8 &&
               std::abs(qBlue(seen) - qBlue(rgb)) < 8;
    }
  }
  return count;
}

constexpr QRgb kMarkedLine = 0xFFE080;
constexpr QRgb kTreeEdge = 0x46A54A;

// A on top, B and C under it, D under them and E beside D.
void DfsOnFiveVertices() {
  for (const POINT p :
       {POINT{300, 80}, POINT{180, 200}, POINT{420, 200}, POINT{300, 320}, POINT{480, 360}})
    g_graph.AddVertex(ScreenPoint::FromXY(p.x, p.y));
  g_graph.AddEdge(0, 1, 1);
  g_graph.AddEdge(0, 2, 1);
  g_graph.AddEdge(1, 3, 1);
  g_graph.AddEdge(2, 3, 1);
  g_graph.AddEdge(3, 4, 1);
}

// A played-back DFS on five vertices: a title page, then a page for each
// step with its step line, the pseudocode with its line marked and the stack.
TEST(RunHandoutTest, APageForEveryStepAfterTheTitlePage) {
  files_test::TempFolder folder;
  RunProgram({[&] {
    DfsOnFiveVertices();
    Choose(IDM_STEP_BY_STEP);
    Choose(IDM_DFS);
    const std::string pdf = folder.Path("passi.pdf");
    std::vector<pt::FileDialogCall> asked;
    pt::SetFileDialogResponder([&](const pt::FileDialogCall& call) {
      asked.push_back(call);
      return pdf;
    });
    Choose(IDM_EXPORT_STEPS);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].save);
    EXPECT_EQ(asked[0].title, "Esporta passi");
    EXPECT_EQ(asked[0].file, "passi.pdf");
    const int steps = StepCount(CurrentPlayback());
    ASSERT_GT(steps, 3);
    EXPECT_EQ(PdfPages(pdf), steps + 1);
    const std::string count = std::to_string(steps);
    ExpectHolds(PdfPageText(pdf, 1),
                {"Senza nome", "Ricerca: DFS", "Data: ", "Passi: " + count + ", uno per pagina",
                 "Prima del primo passo", "pila: (vuota)"});
    // Page 3 is the second step: A's edge to B taken, with A alone on the stack.
    const std::string third = PdfPageText(pdf, 3);
    ExpectHolds(third, {"Senza nome \u2014 DFS", "Pagina 3 di " + std::to_string(steps + 1),
                        "Passo 2/" + count + ": Arco A->B: albero", "pila: A\n"});
    EXPECT_EQ(third.find("Prima del primo passo"), std::string::npos);
    EXPECT_EQ(PixelsOf(folder, pdf, 1, kMarkedLine), 0) << "no line runs before the first step";
    EXPECT_GT(PixelsOf(folder, pdf, 3, kMarkedLine), 100);
    // The edge taken on page 3 is drawn, past the legend's sample of its pen.
    EXPECT_GT(PixelsOf(folder, pdf, 3, kTreeEdge), PixelsOf(folder, pdf, 2, kTreeEdge) + 20);
    // The playback goes on where it was.
    EXPECT_TRUE(PlaybackActive());
    EXPECT_EQ(PlaybackStep(), 0);
  }});
}

// Without a playback under way there is nothing to hand out: a box says how
// to make one and no file is asked for. A file that cannot be written is said.
TEST(RunHandoutTest, NoRunNoFileAndAFileThatCannotBeWritten) {
  files_test::TempFolder folder;
  RunProgram({[&] {
    DfsOnFiveVertices();
    int asked = 0;
    pt::SetFileDialogResponder([&](const pt::FileDialogCall&) {
      ++asked;
      return folder.Path("nessuna/cartella/passi.pdf");
    });
    Choose(IDM_DFS);
    const size_t before = app_test::Boxes().size();
    Choose(IDM_EXPORT_STEPS);
    EXPECT_EQ(asked, 0);
    ASSERT_EQ(app_test::Boxes().size(), before + 1);
    EXPECT_EQ(app_test::Boxes().back().text,
              "Non c'\xE8 un'esecuzione passo a passo da esportare: attiva \"Passo a Passo\" nel "
              "menu Applicationi ed esegui una ricerca.");

    Choose(IDM_STEP_BY_STEP);
    Choose(IDM_DFS);
    Choose(IDM_EXPORT_STEPS);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(app_test::Boxes().back().text, "I passi non sono stati salvati in \"" +
                                                 folder.Path("nessuna/cartella/passi.pdf") +
                                                 "\": il file non si \xE8 potuto scrivere.");
    EXPECT_TRUE(folder.Entries().empty());

    // A write that fails halfway leaves the file it was to replace as it was.
    const std::string kept = folder.Path("passi.pdf");
    { std::ofstream(kept) << "il vecchio file"; }
    pt::SetFileDialogResponder([&](const pt::FileDialogCall&) { return kept; });
    pt::FailNextSave(1000);
    Choose(IDM_EXPORT_STEPS);
    EXPECT_EQ(app_test::Boxes().back().text, "I passi non sono stati salvati in \"" + kept +
                                                 "\": il file non si \xE8 potuto scrivere.");
    std::ifstream in(kept);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "il vecchio file");
    EXPECT_EQ(folder.Entries().size(), 1u);
  }});
}

// A run of many steps asks before it writes a page for each.
TEST(RunHandoutTest, ALongRunAsksFirst) {
  RunProgram({[&] {
    for (int v = 0; v < 26; ++v)
      g_graph.AddVertex(ScreenPoint::FromXY(40 + 30 * (v % 13), 60 + 200 * (v / 13)));
    for (int u = 0; u < 26; ++u) {
      for (int v = 0; v < 26; ++v) {
        if (u != v) g_graph.AddEdge(u, v, 1);
      }
    }
    int asked = 0;
    pt::SetFileDialogResponder([&](const pt::FileDialogCall&) {
      ++asked;
      return std::string();
    });
    pt::SetMessageBoxResponder([](const pt::MessageBoxCall&) { return IDNO; });
    Choose(IDM_STEP_BY_STEP);
    Choose(IDM_DFS);
    const int steps = StepCount(CurrentPlayback());
    ASSERT_GT(steps, 300);
    Choose(IDM_EXPORT_STEPS);
    EXPECT_EQ(app_test::Boxes().back().text,
              "L'esecuzione ha " + std::to_string(steps) + " passi: il PDF avr\xE0 " +
                  std::to_string(steps + 1) +
                  " pagine, una per passo, e ci vorr\xE0 un po' di tempo per scriverlo. "
                  "Esportarla tutta?");
    EXPECT_EQ(asked, 0) << "No asks for no file";
  }});
}

}  // namespace
