// The File commands in the whole program under the offscreen platform: saving
// and opening through the file dialog's seam, the question before unsaved
// changes are lost, refused files and failed saves, the accelerators through
// the real message loop, printing and pictures, the file given at start.
#include "app/file_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/globals.h"
#include "app/playback_window.h"
#include "app/source_vertex.h"
#include "platform/testing.h"
#include "platform/testing_files.h"
#include "resources/resource.h"
#include "tests/app/support.h"
#include "tests/files/files_support.h"

namespace {

namespace pt = platform::testing;
using app_test::Boxes;
using app_test::Choose;
using app_test::RunProgram;
using app_test::WindowTitle;

constexpr char kQuestion[] = "Salvare le modifiche al grafo?";
constexpr char kPlainTitle[] = "Verticello Editor rev. 1";

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// The file dialogs answer with the next of these paths ("" cancels).
void AnswerFileDialogs(std::vector<std::string> paths) {
  auto queue = std::make_shared<std::vector<std::string>>(std::move(paths));
  pt::SetFileDialogResponder([queue](const pt::FileDialogCall&) {
    if (queue->empty()) return std::string();
    std::string next = queue->front();
    queue->erase(queue->begin());
    return next;
  });
}

// The question about unsaved changes gets this answer; other boxes IDOK.
void AnswerQuestion(int answer) {
  pt::SetMessageBoxResponder(
      [answer](const pt::MessageBoxCall& box) { return box.text == kQuestion ? answer : IDOK; });
}

int Questions() {
  int count = 0;
  for (const pt::MessageBoxCall& box : Boxes()) count += box.text == kQuestion;
  return count;
}

// Three vertices joined by "Completa il Grafo": a change, as a user makes it.
void DrawTriangle() {
  app_test::AddVertices(3);
  Choose(IDM_COMPLETE_GRAPH);
}

TEST(FileCommandsTest, SaveNewOpenKeepsTheGraphAndTheTitleFollows) {
  files_test::TempFolder folder;
  const std::string path = folder.Path("grafo.graphml");
  RunProgram({[&] {
    Choose(IDM_WEIGHTED);
    DrawTriangle();
    EXPECT_TRUE(g_graphChanged);
    EXPECT_EQ(WindowTitle(g_mainWindow), "Senza nome* \x97 Verticello Editor rev. 1");
    const Graph drawn = g_graph;

    AnswerFileDialogs({path});
    Choose(IDM_SAVE);  // the first time asks a name
    EXPECT_EQ(pt::FileDialogCount(), 1);
    EXPECT_FALSE(g_graphChanged);
    EXPECT_EQ(WindowTitle(g_mainWindow), "grafo.graphml \x97 Verticello Editor rev. 1");
    Choose(IDM_SAVE);  // then saves where it did
    EXPECT_EQ(pt::FileDialogCount(), 1);

    Choose(IDM_UNDIRECTED);
    EXPECT_EQ(WindowTitle(g_mainWindow), "grafo.graphml* \x97 Verticello Editor rev. 1");

    AnswerQuestion(IDCANCEL);
    Choose(IDM_NEW);
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(g_graph.VertexCount(), 3);  // Annulla: nothing happened

    AnswerQuestion(IDNO);
    Choose(IDM_NEW);
    EXPECT_EQ(g_graph.VertexCount(), 0);
    EXPECT_FALSE(g_graph.IsDirected());  // the same type
    EXPECT_TRUE(g_graph.IsWeighted());
    EXPECT_EQ(WindowTitle(g_mainWindow), kPlainTitle);
    EXPECT_FALSE(g_graphChanged);

    AnswerFileDialogs({path});
    Choose(IDM_OPEN);
    EXPECT_EQ(Questions(), 2);  // nothing to save: no question
    EXPECT_TRUE(g_graph == drawn);
    EXPECT_TRUE(app_test::IsChecked(IDM_DIRECTED));
    EXPECT_TRUE(app_test::IsChecked(IDM_WEIGHTED));
    EXPECT_EQ(WindowTitle(g_mainWindow), "grafo.graphml \x97 Verticello Editor rev. 1");
  }});
}

// A lesson file: saved with its source, target, last algorithm, Passo a
// Passo and Prevedi, opened with them back and the algorithm named, nothing run; a file
// of an earlier version opens with A as the source and no target.
TEST(FileCommandsTest, TheLessonIsKeptInTheFile) {
  files_test::TempFolder folder;
  const std::string lesson = folder.Path("lezione.graphml");
  const std::string plain = folder.Path("semplice.graphml");
  std::ofstream(plain) << "<graphml><graph edgedefault='directed'><node id='a'/><node id='b'/>"
                          "<node id='c'/></graph></graphml>";
  RunProgram({[&] {
    pt::SetMessageBoxResponder(
        [](const pt::MessageBoxCall& box) { return box.text == kQuestion ? IDNO : IDOK; });
    DrawTriangle();
    Choose(IDM_CHOOSE_SOURCE);
    OnChooseSourceClick(g_graph.Position(2));
    Choose(IDM_CHOOSE_TARGET);
    OnChooseTargetClick(g_graph.Position(1));
    Choose(IDM_BFS);
    Choose(IDM_STEP_BY_STEP);
    Choose(IDM_PREDICT);
    AnswerFileDialogs({lesson, plain, lesson});
    Choose(IDM_SAVE_AS);
    const int boxes = static_cast<int>(Boxes().size());

    Choose(IDM_OPEN);  // the earlier file
    EXPECT_EQ(SourceVertex(), 0);
    EXPECT_EQ(TargetVertex(), -1);
    EXPECT_FALSE(StepByStepOn());
    EXPECT_FALSE(PredictOn());

    Choose(IDM_OPEN);  // the lesson
    EXPECT_EQ(SourceVertex(), 2);
    EXPECT_EQ(TargetVertex(), 1);
    EXPECT_EQ(g_annotation.source, 2);
    EXPECT_EQ(g_annotation.target, 1);
    EXPECT_TRUE(StepByStepOn());
    EXPECT_TRUE(app_test::IsChecked(IDM_STEP_BY_STEP));
    EXPECT_TRUE(app_test::IsChecked(IDM_PREDICT));
    EXPECT_EQ(std::string(g_statusText), "Grafo preparato per BFS (menu Applicationi)");
    for (int v = 0; v < g_graph.VertexCount(); ++v) {  // nothing was run
      EXPECT_EQ(g_annotation.vertices[v].fill, kWhiteFill) << v;
      EXPECT_EQ(g_annotation.vertices[v].distance, kNoNumber) << v;
    }
    EXPECT_EQ(static_cast<int>(Boxes().size()), boxes);
  }});
}

// The * says that the graph differs from the one last saved (or the empty
// one of the start): undo and redo take it away and bring it back.
TEST(FileCommandsTest, TheTitleFollowsUndoAndRedoToTheSavedGraph) {
  files_test::TempFolder folder;
  const std::string path = folder.Path("grafo.graphml");
  RunProgram({[&] {
    const std::string unsavedNoName = "Senza nome* \x97 Verticello Editor rev. 1";
    const std::string saved = "grafo.graphml \x97 Verticello Editor rev. 1";
    const std::string unsaved = "grafo.graphml* \x97 Verticello Editor rev. 1";
    EXPECT_EQ(WindowTitle(g_mainWindow), kPlainTitle);
    const struct {
      UINT command;
      std::string title;
    } noFile[] = {{IDM_WEIGHTED, unsavedNoName},
                  {IDM_UNDO, kPlainTitle},
                  {IDM_REDO, unsavedNoName},
                  {IDM_UNDO, kPlainTitle}};
    for (const auto& step : noFile) {
      Choose(step.command);
      EXPECT_EQ(WindowTitle(g_mainWindow), step.title) << step.command;
    }
    Choose(IDM_REDO);
    AnswerFileDialogs({path});
    Choose(IDM_SAVE);
    EXPECT_EQ(WindowTitle(g_mainWindow), saved);
    const struct {
      UINT command;
      std::string title;
      bool changed;
    } withFile[] = {{IDM_UNDIRECTED, unsaved, true}, {IDM_UNDO, saved, false},
                    {IDM_UNDO, unsaved, true},       {IDM_REDO, saved, false},
                    {IDM_REDO, unsaved, true},       {IDM_UNDO, saved, false}};
    for (const auto& step : withFile) {
      Choose(step.command);
      EXPECT_EQ(WindowTitle(g_mainWindow), step.title) << step.command;
      EXPECT_EQ(g_graphChanged, step.changed) << step.command;
    }
  }});
}

TEST(FileCommandsTest, ARefusedFileLeavesTheGraphAsItWas) {
  files_test::TempFolder folder;
  const std::string bad = folder.Path("rotto.graphml");
  std::ofstream(bad) << "<graphml><graph edgedefault='directed'><node id='a'>";
  RunProgram({[&] {
    DrawTriangle();
    const Graph before = g_graph;
    AnswerQuestion(IDNO);
    AnswerFileDialogs({bad});
    const int beeps = pt::BeepCount();
    Choose(IDM_OPEN);
    ASSERT_FALSE(Boxes().empty());
    const pt::MessageBoxCall& box = Boxes().back();
    EXPECT_EQ(box.text.rfind("Il file \"rotto.graphml\" non si pu\xF2 aprire: non \xE8 XML", 0), 0u)
        << box.text;
    EXPECT_NE(box.text.find("riga 1"), std::string::npos) << box.text;
    EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(pt::BeepCount(), beeps + 1);
    EXPECT_TRUE(g_graph == before);
    EXPECT_TRUE(g_graphChanged);
  }});
}

TEST(FileCommandsTest, AFailedSaveSaysWhyAndStaysUnsaved) {
  files_test::TempFolder folder;
  RunProgram({[&] {
    DrawTriangle();
    AnswerFileDialogs({folder.Path("manca/grafo.graphml")});
    Choose(IDM_SAVE_AS);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_NE(Boxes().back().text.find("non trovat"), std::string::npos) << Boxes().back().text;
    EXPECT_TRUE(g_graphChanged);
    EXPECT_EQ(g_filePath[0], '\0');
  }});
}

// The close box and E&xit: Annulla keeps the program, a failed save too, and
// a save that works lets it end.
TEST(FileCommandsTest, ClosingWithChangesAsksFirst) {
  files_test::TempFolder folder;
  const std::string path = folder.Path("chiuso.graphml");
  const int code = RunProgram({[&] {
                                 DrawTriangle();
                                 AnswerQuestion(IDCANCEL);
                                 pt::RequestClose(g_mainWindow);
                                 pt::ProcessEvents();
                                 ASSERT_TRUE(IsWindow(g_mainWindow));
                                 AnswerQuestion(IDYES);
                                 AnswerFileDialogs({folder.Path("")});  // a folder: refused
                                 Choose(IDM_EXIT);
                                 ASSERT_TRUE(IsWindow(g_mainWindow));
                                 EXPECT_TRUE(g_graphChanged);
                                 AnswerFileDialogs({path});
                               },
                               [&] { Choose(IDM_EXIT); }});
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Questions(), 3);
  EXPECT_NE(Slurp(path).find("<graphml"), std::string::npos);
}

TEST(FileCommandsTest, CtrlSThroughTheMessageLoopSaves) {
  files_test::TempFolder folder;
  const std::string path = folder.Path("tasti.graphml");
  RunProgram({[&] {
                DrawTriangle();
                AnswerFileDialogs({path});
              },
              // Once the window has the focus, as when the user works in it.
              [&] { pt::ControlKeyClick(g_mainWindow, 'S'); },
              [&] {
                EXPECT_EQ(pt::FileDialogCount(), 1);
                EXPECT_FALSE(g_graphChanged);
                AnswerFileDialogs({folder.Path("altro.graphml")});
                pt::ControlKeyClick(g_mainWindow, 'S', /*shift=*/true);
              },
              [&] {
                EXPECT_EQ(pt::FileDialogCount(), 2);
                EXPECT_EQ(std::string(g_filePath), folder.Path("altro.graphml"));
              }});
}

TEST(FileCommandsTest, PrintsOnePageAndExportsPictures) {
  files_test::TempFolder folder;
  RunProgram({[&] {
    DrawTriangle();
    const std::string pdf = folder.Path("stampa.pdf");
    pt::PrintToFile(pdf.c_str());
    Choose(IDM_PRINT);
    const std::string bytes = Slurp(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(files_test::PdfPageCount(bytes), 1);

    AnswerFileDialogs({folder.Path("grafo.png"), folder.Path("grafo.svg")});
    Choose(IDM_EXPORT);
    Choose(IDM_EXPORT);
    EXPECT_EQ(Slurp(folder.Path("grafo.png")).substr(1, 3), "PNG");
    EXPECT_NE(Slurp(folder.Path("grafo.svg")).find("<svg"), std::string::npos);
    EXPECT_EQ(Boxes().size(), 0u);  // no warning on the way
  }});
}

// A relative name is the graph's folder's, whatever folder the program runs in.
TEST(FileCommandsTest, PrintingToARelativeNameWritesBesideTheGraph) {
  files_test::TempFolder folder;
  RunProgram({[&] {
    DrawTriangle();
    AnswerFileDialogs({folder.Path("grafo.graphml")});
    Choose(IDM_SAVE);
    pt::PrintToFile("stampa relativa.pdf");
    Choose(IDM_PRINT);
    EXPECT_EQ(Slurp(folder.Path("stampa relativa.pdf")).substr(0, 5), "%PDF-");
    EXPECT_EQ(Boxes().size(), 0u);
  }});
}

// A foreign file with a self-loop: opened, and the skipped edge told in a note.
TEST(FileCommandsTest, TheFileGivenAtStartIsOpenedAndABadOneLeavesAnEmptyGraph) {
  files_test::TempFolder folder;
  const std::string path = folder.Path("con spazi.graphml");
  std::ofstream(path) << "<graphml><graph edgedefault='undirected'><node id='x'/><node id='y'/>"
                         "<edge source='x' target='y'/><edge source='y' target='y'/>"
                         "</graph></graphml>";
  RunProgram({[&] {
    OpenFileFromCommandLine(("\"" + path + "\"").c_str());
    EXPECT_EQ(g_graph.VertexCount(), 2);
    EXPECT_EQ(g_graph.EdgeCount(), 1);
    EXPECT_FALSE(g_graph.IsDirected());
    EXPECT_EQ(WindowTitle(g_mainWindow), "con spazi.graphml \x97 Verticello Editor rev. 1");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().back().text, "Archi del file ignorati (cappi o archi ripetuti): 1.");
    EXPECT_EQ(Boxes().back().style, static_cast<UINT>(MB_ICONINFORMATION));
    Choose(IDM_NEW);
    OpenFileFromCommandLine(folder.Path("manca.graphml").c_str());
    EXPECT_EQ(g_graph.VertexCount(), 0);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_NE(Boxes().back().text.find("\"manca.graphml\""), std::string::npos);
  }});
}

// Neither a FIFO without a writer, nor a folder, nor a device holds the
// program: each is refused with a box at once, from the command line and
// through Apri..., and the graph on screen stays as it was.
TEST(FileCommandsTest, WhatIsNoFileIsRefusedAtOnceAndTheProgramGoesOn) {
  files_test::TempFolder folder;
  const std::string fifo = folder.Path("p.graphml");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  const std::vector<std::pair<std::string, const char*>> cases = {
      {fifo, "pipe (FIFO)"}, {folder.Path(""), "cartella"}, {"/dev/zero", "dispositivo"}};
  RunProgram({[&] {
    DrawTriangle();
    const Graph drawn = g_graph;
    AnswerQuestion(IDNO);
    for (const auto& [path, says] : cases) {
      SCOPED_TRACE(path);
      const size_t before = Boxes().size();
      OpenFileFromCommandLine(("\"" + path + "\"").c_str());
      AnswerFileDialogs({path});
      Choose(IDM_OPEN);
      size_t refusals = 0;
      for (size_t i = before; i < Boxes().size(); ++i) {
        if (Boxes()[i].text == kQuestion) continue;
        ++refusals;
        EXPECT_NE(Boxes()[i].text.find(says), std::string::npos) << Boxes()[i].text;
      }
      EXPECT_EQ(refusals, 2u);
      EXPECT_TRUE(g_graph == drawn);
    }
    app_test::AddVertices(1);  // still taking input
    EXPECT_EQ(g_graph.VertexCount(), 4);
  }});
}

// A name from the command line is the system's bytes: an emoji or a raw
// Latin-1 byte names the file as it is, opens it, and shows as '?' in the
// title. Saving again under a name that is no UTF-8 is refused with the
// reason, never written to another name.
TEST(FileCommandsTest, NamesThatAreNoWindows1252OpenAndShowAReplacement) {
  files_test::TempFolder folder;
  struct Case {
    std::string name;
    const char* title;
    bool saves;
  };
  const std::vector<Case> cases = {
      {"\xF0\x9F\x98\x80.graphml", "?.graphml", true},
      {"\xE9.graphml", "?.graphml", false},
      {"K\xC3\xB6nisberg.graphml", "K\xF6nisberg.graphml", true},
  };
  const std::string graph =
      "<graphml><graph edgedefault='directed'><node id='a'/><node id='b'/>"
      "<edge source='a' target='b'/></graph></graphml>";
  RunProgram({[&] {
    AnswerQuestion(IDNO);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.title);
      const std::string path = folder.Path(c.name);
      std::ofstream(path) << graph;
      const size_t boxes = Boxes().size();
      OpenFileFromCommandLine(("\"" + path + "\"").c_str());
      ASSERT_EQ(g_graph.VertexCount(), 2);
      EXPECT_EQ(Boxes().size(), boxes);
      EXPECT_EQ(WindowTitle(g_mainWindow), std::string(c.title) + " \x97 " + kPlainTitle);
      Choose(IDM_COMPLETE_GRAPH);  // B to A as well: a change to save
      ASSERT_TRUE(g_graphChanged);
      Choose(IDM_SAVE);
      EXPECT_EQ(g_graphChanged, !c.saves);
      EXPECT_EQ(Slurp(path) == graph, !c.saves);
      if (!c.saves) {
        ASSERT_EQ(Boxes().size(), boxes + 1);
        EXPECT_NE(Boxes().back().text.find("\"" + folder.Path("?.graphml") + "\""),
                  std::string::npos)
            << Boxes().back().text;
        EXPECT_NE(Boxes().back().text.find("codifica del sistema"), std::string::npos);
      }
      Choose(IDM_NEW);
    }
    EXPECT_EQ(folder.Entries().size(), cases.size());  // no file of another name
  }});
}

}  // namespace
