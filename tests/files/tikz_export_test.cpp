// Esporta TikZ in the whole program: the document that it writes compiles
// with pdflatex to one page, and that page has every vertex's fill where the
// window has it; the bare picture compiles inside a document of the user's.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/globals.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "tests/app/support.h"
#include "tests/files/files_support.h"

namespace {

namespace pt = platform::testing;
using app_test::Choose;
using app_test::RunProgram;

constexpr double kDrawingWidthCm = 12.0;
constexpr double kMarginCm = 0.5;
constexpr int kDpi = 100;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

bool Shell(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Compiles the document and renders its first page; a null image when either fails.
QImage Rendered(const files_test::TempFolder& folder, const std::string& name) {
  const std::string tex = folder.Path(name + ".tex");
  if (!Shell("cd '" + folder.Path("") + "' && pdflatex -interaction=nonstopmode -halt-on-error '" +
             tex + "'"))
    return {};
  if (!Shell("pdftoppm -r " + std::to_string(kDpi) + " -png -singlefile '" +
             folder.Path(name + ".pdf") + "' '" + folder.Path(name) + "'"))
    return {};
  return QImage(QString::fromStdString(folder.Path(name + ".png")));
}

void ExportTikz(const std::string& path) {
  pt::SetFileDialogResponder([path](const pt::FileDialogCall&) { return path; });
  Choose(IDM_EXPORT_TIKZ);
}

// Inside each vertex, up and right of its letter and numbers, the page has
// the colour that the window has there.
void ExpectTheWindowsFills(const QImage& page, const char* scene) {
  ASSERT_FALSE(page.isNull()) << scene;
  // The main window repaints with the result only when next asked to.
  InvalidateRect(g_mainWindow, nullptr, TRUE);
  UpdateWindow(g_mainWindow);
  const pt::Image window = pt::ClientImage(g_mainWindow);
  const double scale = kDrawingWidthCm / window.width;
  for (int i = 0; i < g_graph.VertexCount(); ++i) {
    const int x = g_graph.Position(i).X() + 12;
    const int y = g_graph.Position(i).Y() - 12;
    const double xCm = kMarginCm + x * scale;
    const double yCm = kMarginCm + y * scale;
    const QColor seen = page.pixelColor(static_cast<int>(std::lround(xCm / 2.54 * kDpi)),
                                        static_cast<int>(std::lround(yCm / 2.54 * kDpi)));
    const COLORREF shown = window.Pixel(x, y);
    EXPECT_NEAR(seen.red(), GetRValue(shown), 3) << scene << " vertex " << i;
    EXPECT_NEAR(seen.green(), GetGValue(shown), 3) << scene << " vertex " << i;
    EXPECT_NEAR(seen.blue(), GetBValue(shown), 3) << scene << " vertex " << i;
  }
}

void BuildGraph(bool directed, bool weighted) {
  Choose(directed ? IDM_DIRECTED : IDM_UNDIRECTED);
  Choose(weighted ? IDM_WEIGHTED : IDM_UNWEIGHTED);
  app_test::AddVertices(5);
  const int edges[][3] = {{0, 1, 4}, {1, 2, -3}, {2, 0, 7}, {2, 3, 2147483647}, {3, 4, 0}};
  for (const auto& e : edges) g_graph.AddEdge(e[0], e[1], weighted ? e[2] : 1);
}

TEST(TikzExport, EveryScenesDocumentCompilesWithTheWindowsFills) {
  files_test::TempFolder folder;
  struct Scene {
    const char* name;
    bool directed;
    bool weighted;
    UINT command;  // 0: the drawing alone
    bool negativeCycle = false;
    bool stepByStep = false;  // the picture is a playback step's, not the window's
  } scenes[] = {
      {"dfs", true, false, IDM_DFS},
      {"pesato", false, true, 0},
      {"colori", false, false, IDM_COLORING},
      {"cammini", true, true, IDM_BELLMAN_FORD},
      {"ciclo", true, true, IDM_BELLMAN_FORD, true},
      {"passo", true, false, IDM_DFS, false, true},
  };
  for (const Scene& scene : scenes) {
    RunProgram({[&] {
      // Results are acknowledged; the question before closing is answered No.
      pt::SetMessageBoxResponder([](const pt::MessageBoxCall& box) {
        return (box.style & MB_YESNOCANCEL) == MB_YESNOCANCEL ? IDNO : IDOK;
      });
      BuildGraph(scene.directed, scene.weighted);
      if (scene.negativeCycle) g_graph.SetWeight(2, 0, -5);  // A -> B -> C -> A weighs -4
      if (scene.stepByStep) Choose(IDM_STEP_BY_STEP);
      if (scene.command != 0) Choose(scene.command);
      ExportTikz(folder.Path(std::string(scene.name) + ".tex"));
      const std::string text = Slurp(folder.Path(std::string(scene.name) + ".tex"));
      EXPECT_NE(text.find("\\documentclass"), std::string::npos) << scene.name;
      EXPECT_NE(text.find("\\definecolor"), std::string::npos) << scene.name;
      const QImage page = Rendered(folder, scene.name);
      if (!scene.stepByStep) {
        ExpectTheWindowsFills(page, scene.name);
        return;
      }
      // The step on show, with its line under the picture.
      EXPECT_FALSE(page.isNull());
      EXPECT_TRUE(Shell("pdftotext '" + folder.Path("passo.pdf") + "' - | grep -q 'Passo 0/'"));
    }});
  }
}

TEST(TikzExport, TheBarePictureGoesIntoADocumentOfTheUsers) {
  files_test::TempFolder folder;
  RunProgram({[&] {
    pt::SetMessageBoxResponder([](const pt::MessageBoxCall& box) {
      return (box.style & MB_YESNOCANCEL) == MB_YESNOCANCEL ? IDNO : IDOK;
    });
    BuildGraph(true, true);
    ExportTikz(folder.Path("figura.tikz"));
    const std::string text = Slurp(folder.Path("figura.tikz"));
    EXPECT_EQ(text.find("\\documentclass"), std::string::npos);
    EXPECT_EQ(text.rfind("\\begin{tikzpicture}", 0), 0u) << text.substr(0, 80);
    std::ofstream(folder.Path("slide.tex"))
        << "\\documentclass{article}\\usepackage{tikz}\\begin{document}\n"
           "Figura: \\input{figura.tikz}\n\\end{document}\n";
    EXPECT_FALSE(Rendered(folder, "slide").isNull());
    EXPECT_TRUE(Shell("pdftotext '" + folder.Path("slide.pdf") + "' - | grep -q Figura"));
  }});
}

}  // namespace
