// Seeded random event storms over the whole program: the real WinMain and its
// message loop under the offscreen platform, fed presses, moves and releases
// anywhere (far off the window too), every menu command (posted as the menu
// posts them, or chosen through the menu bar's mnemonics), weight dialogs filled
// with odd text and ended at random, and message boxes answered at random.
// After every action the model, the mode, the check marks and the paints are
// checked (storm_checks.h). A failure names its seed and action; to replay one:
//   VERTICELLO_STORM_SEED=<seed> [VERTICELLO_STORM_TRACE=1] test_storm --gtest_filter='Replay*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/algorithm_table.h"
#include "app/globals.h"
#include "app/playback_window.h"
#include "platform/testing.h"
#include "resources/resource.h"
#include "tests/app/support.h"
#include "tests/reliability/storm_checks.h"
#include "tests/reliability/weight_model.h"

#ifndef STORM_ACTIONS_PER_SEED
#define STORM_ACTIONS_PER_SEED 500
#endif
#ifndef STORM_SEEDS_PER_SHARD
#define STORM_SEEDS_PER_SHARD 20
#endif
#ifndef STORM_SHARDS
#define STORM_SHARDS 10
#endif

namespace storm {
namespace {

namespace pt = platform::testing;

// The commands of the menu bar, the algorithm commands from their table in
// the place they held when the list was written by hand, so that a seed keeps
// its meaning.
std::vector<UINT> MenuCommands() {
  std::vector<UINT> ids = {
      IDM_CLEAR,      IDM_UNDIRECTED, IDM_DIRECTED,       IDM_UNWEIGHTED,
      IDM_WEIGHTED,   IDM_PRINT,      IDM_SAVE_AS,        IDM_EXIT,
      IDM_ADD_VERTEX, IDM_ADD_EDGE,   IDM_COMPLETE_GRAPH, IDM_SNAP_TO_GRID,
  };
  for (const AlgorithmCommand& command : AlgorithmCommands()) ids.push_back(command.id);
  for (UINT id :
       {IDM_HELP, IDM_ABOUT, IDM_MOVE_VERTEX, IDM_DELETE, IDM_REWEIGH, IDM_UNDO, IDM_REDO,
        IDM_LEAVE_DRAG, IDM_STEP_BY_STEP, IDM_PREDICT, IDM_CHOOSE_SOURCE, IDM_CHOOSE_TARGET}) {
    ids.push_back(id);
  }
  return ids;
}
const std::vector<UINT> kMenuCommands = MenuCommands();
// Identifiers no item carries, and a menu identifier with a notification code.
const std::vector<UINT> kStrayCommands = {
    0, 3, 22, 52, UnusedApplicationId(), 65535, 0x10000 | IDM_ADD_EDGE};

struct MenuPath {
  char popup;
  std::string letters;
  UINT id;
};
// Every item with a mnemonic, the algorithm commands' from their table.
std::vector<MenuPath> MenuPaths() {
  std::vector<MenuPath> paths = {
      {'F', "C", IDM_CLEAR},     {'F', "NN", IDM_UNDIRECTED}, {'F', "NO", IDM_DIRECTED},
      {'F', "NP", IDM_WEIGHTED}, {'F', "P", IDM_PRINT},       {'F', "S", IDM_SAVE_AS},
      {'F', "X", IDM_EXIT},      {'E', "V", IDM_ADD_VERTEX},  {'E', "A", IDM_ADD_EDGE},
  };
  for (const AlgorithmCommand& command : AlgorithmCommands()) {
    if (command.mnemonic == 0) continue;
    const ThemeMenu* theme = ThemeOf(command);
    std::string letters = theme != nullptr ? std::string(1, theme->mnemonic) : "";
    paths.push_back({'A', letters + command.mnemonic, command.id});
  }
  const MenuPath rest[] = {
      {'H', "H", IDM_HELP},          {'H', "A", IDM_ABOUT},        {'E', "P", IDM_MOVE_VERTEX},
      {'E', "E", IDM_DELETE},        {'E', "M", IDM_REWEIGH},      {'E', "N", IDM_UNDO},
      {'E', "R", IDM_REDO},          {'A', "P", IDM_STEP_BY_STEP}, {'E', "O", IDM_CHOOSE_SOURCE},
      {'E', "D", IDM_CHOOSE_TARGET}, {'A', "V", IDM_PREDICT},
  };
  paths.insert(paths.end(), std::begin(rest), std::end(rest));
  return paths;
}
const std::vector<MenuPath> kMenuPaths = MenuPaths();

// The editing keys and the commands the accelerator table gives them.
struct KeyPath {
  int key;
  bool control;
  bool shift;
  UINT id;
  const char* name;
};
const KeyPath kKeys[] = {
    {'Z', true, false, IDM_UNDO, "Ctrl+Z"},
    {'Y', true, false, IDM_REDO, "Ctrl+Y"},
    {'Z', true, true, IDM_REDO, "Ctrl+Shift+Z"},
    {VK_DELETE, false, false, IDM_DELETE, "Delete"},
    {VK_ESCAPE, false, false, IDM_LEAVE_DRAG, "Escape"},
    {VK_F1, false, false, IDM_HELP, "F1"},
};

// clang-format off
const char* const kOddWeights[] = {
    "", " ", "   \t ", "+", "-", "+-3", "-+3", "--5", " - 5", "\t\n\v\f\r-12x",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
    "4294967297", "99999999999", "18446744073709551617", "00000000000000000000042",
    "12abc", "abc", "\xE9-7",
};
// clang-format on

bool EnvFlag(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' && value[0] != '0';
}

void CloseMenus() {
  if (!IsWindow(g_mainWindow)) return;
  pt::ProcessEvents();
  for (int i = 0; i < 3; ++i) pt::KeyClick(g_mainWindow, VK_ESCAPE);
  pt::ProcessEvents();
}

// The menu bar lies just above the client area. A press there opens one of its
// menus, and the release would choose whatever item lies under it; the menus
// are driven by their own actions instead, so presses keep off the bar. Should
// one still open a menu, it is closed at once; the overflow button of a narrow
// bar opens its menu in a loop of its own, which only a task run from inside
// that loop can close.
constexpr int kMenuBarBand = 40;

void Press(POINT p, bool offClient) {
  if (!offClient) return pt::MousePress(g_mainWindow, p.x, p.y);
  auto pressing = std::make_shared<bool>(true);
  pt::RunSoon([pressing] {
    if (!*pressing) return;
    for (int i = 0; i < 3; ++i) pt::KeyClick(g_mainWindow, VK_ESCAPE);
  });
  pt::MousePress(g_mainWindow, p.x, p.y);
  *pressing = false;
  CloseMenus();
}

class Storm {
 public:
  Storm(uint64_t seed, int actions) : seed_(seed), random_(seed), actionsLeft_(actions) {}

  void Run() {
    trace_ = EnvFlag("VERTICELLO_STORM_TRACE");
    while (actionsLeft_ > 0 && failure_.empty()) {
      const int done = actionsDone_;
      const int exitCode = RunOnce();
      if (failure_.empty() && exitCode != 0) Fail("WinMain returned " + std::to_string(exitCode));
      if (failure_.empty() && actionsDone_ == done) Fail("the program ran none of the actions");
    }
    if (!failure_.empty()) ADD_FAILURE() << failure_;
  }

  int ActionsDone() const { return actionsDone_; }

 private:
  // One start of the program, until the actions run out or an action ends it.
  int RunOnce() {
    std::vector<app_test::Step> steps;
    steps.push_back([this] { Begin(); });
    for (int i = 0; i < actionsLeft_; ++i) steps.push_back([this] { Step(); });
    steps.push_back([] {
      CloseMenus();
      // The close that ends the start asks about unsaved changes: not wanted.
      pt::SetMessageBoxResponder([](const pt::MessageBoxCall&) { return IDNO; });
    });
    return app_test::RunProgram(std::move(steps));
  }

  void Begin() {
    pt::StopRecording();
    known_.clear();
    button_ = Button::Up;
    expectedWeight_ = g_pendingWeight;
    pt::SetMessageBoxResponder([this](const pt::MessageBoxCall& box) { return AnswerBox(box); });
    pt::SetDialogResponder([this](HWND dialog) { AnswerDialog(dialog); });
    before_ = Snapshot::Take();
    undo_.Reset();
    keyPressed_ = false;
    Check(CheckModel());
    if (Chance(15)) QueueFullGraph();
  }

  void Step() {
    if (!failure_.empty() || !IsWindow(g_mainWindow)) return;
    // A key pressed by the step before has been through the message loop's
    // accelerators by now: its command is checked first.
    if (keyPressed_) {
      keyPressed_ = false;
      pt::ProcessEvents();
      // A key reaches the accelerators only when the main window has it: an
      // open menu or another window's focus takes it first. A key that did
      // nothing at all is checked as a command that does nothing.
      const bool nothing = g_graph == keyGraph_ && g_editMode == before_.mode &&
                           pt::MessageBoxes().size() == keyBoxes_;
      if (nothing) keyAction_.command = 0;
      AfterAction(keyAction_);
      if (!failure_.empty() || !IsWindow(g_mainWindow)) return;
    }
    --actionsLeft_;
    ++actionsDone_;
    if (pending_.empty()) Plan();
    Performed performed = pending_.front();
    pending_.pop_front();
    TrackButton(performed.action);
    Remember(performed.description);
    performed.run();
    if (performed.isKey) {
      keyPressed_ = true;
      keyAction_ = performed.action;
      keyGraph_ = g_graph;
      keyBoxes_ = pt::MessageBoxes().size();
      return;
    }
    pt::ProcessEvents();
    // A release on a vertex in an unweighted graph gives the edge weight 1.
    if (performed.action.kind == ActionKind::Release && before_.mode == kModeDragEdge &&
        g_editMode == kModePickSource && !g_graph.IsWeighted())
      expectedWeight_ = 1;
    AfterAction(performed.action);
  }

  // Certain only for a press with the button up and a release of a press made
  // on the client area: the toolkit may drop or redirect the others.
  void TrackButton(Action& action) {
    if (action.kind == ActionKind::Press) {
      action.mayBeWithheld = button_ != Button::Up;
      button_ = action.outsideClient || button_ != Button::Up ? Button::DownElsewhere
                                                              : Button::DownOnClient;
    } else if (action.kind == ActionKind::Release) {
      action.mayBeWithheld = button_ != Button::DownOnClient;
      button_ = Button::Up;
    } else if (action.kind == ActionKind::OutputInput) {
      // The output window's press and release share the one button state.
      button_ = Button::DownElsewhere;
    }
  }

  void AfterAction(const Action& action) {
    Check(CheckModel(undo_.DraggedVertex()));
    if (!IsWindow(g_mainWindow)) {
      // Only E&xit ends the program.
      if (action.kind != ActionKind::Command || action.command != IDM_EXIT)
        Fail("the main window went away");
      return;
    }
    Check(CheckTransition(before_, action, expectedWeight_, known_));
    Check(CheckMarks());
    Check(undo_.After(before_, action));
    Check(CheckPaints(actionsDone_ % 16 == 0));
    before_ = Snapshot::Take();
  }

  // ---- Planning actions -----------------------------------------------------------

  struct Performed {
    Action action;
    std::string description;
    std::function<void()> run;
    bool isKey = false;  // checked once the message loop has taken the key
  };

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }

  RECT Client() {
    RECT client{};
    GetClientRect(g_mainWindow, &client);
    return client;
  }

  POINT RandomPoint() {
    const RECT client = Client();
    const int roll = Uniform(1, 100);
    if (roll <= 55) return POINT{Uniform(0, client.right - 1), Uniform(0, client.bottom - 1)};
    if (roll <= 70 && g_graph.VertexCount() > 0) return NearVertex();
    if (roll <= 75 && g_graph.EdgeCount() > 0) return NearEdge();
    if (roll <= 88) return POINT{Uniform(-60, client.right + 60), Uniform(-60, client.bottom + 60)};
    if (roll <= 96) return POINT{Uniform(-40000, 40000), Uniform(-40000, 40000)};
    const int extremes[] = {-65536, -32769, -32768, -1, 32767, 32768, 65535, 65536};
    return POINT{extremes[Uniform(0, 7)], extremes[Uniform(0, 7)]};
  }

  POINT NearVertex() {
    const ScreenPoint centre = g_graph.Position(Uniform(0, g_graph.VertexCount() - 1));
    return POINT{centre.X() + Uniform(-30, 30), centre.Y() + Uniform(-30, 30)};
  }

  // Near the middle of a random edge: where clicks delete or re-weigh it.
  POINT NearEdge() {
    const Edge& edge = g_graph.Record(Uniform(0, g_graph.RecordCount() - 1));
    const ScreenPoint a = g_graph.Position(edge.from);
    const ScreenPoint b = g_graph.Position(edge.to);
    return POINT{(a.X() + b.X()) / 2 + Uniform(-8, 8), (a.Y() + b.Y()) / 2 + Uniform(-8, 8)};
  }

  bool OffClient(POINT p) {
    const RECT client = Client();
    return p.x < 0 || p.y < 0 || p.x >= client.right || p.y >= client.bottom;
  }

  static std::string GraphSize() {
    return " on " + std::to_string(g_graph.VertexCount()) + " vertices, " +
           std::to_string(g_graph.EdgeCount()) + " edges";
  }

  static std::string At(POINT p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%ld, %ld)", static_cast<long>(p.x), static_cast<long>(p.y));
    return text;
  }

  void Queue(ActionKind kind, POINT p, bool held = true) {
    if (kind == ActionKind::Press && p.y < 0 && p.y >= -kMenuBarBand) p.y -= kMenuBarBand;
    Action action{kind, 0, OffClient(p), p, false, held};
    const char* names[] = {"press", "move", "release"};
    std::string description = std::string(names[static_cast<int>(kind)]) + " at " + At(p);
    if (kind == ActionKind::Move) description += held ? " held" : " free";
    const bool off = action.outsideClient;
    pending_.push_back({action, description, [kind, p, held, off] {
                          if (kind == ActionKind::Press) Press(p, off);
                          if (kind == ActionKind::Move) pt::MouseMove(g_mainWindow, p.x, p.y, held);
                          if (kind == ActionKind::Release) pt::MouseRelease(g_mainWindow, p.x, p.y);
                        }});
  }

  void QueueCommand(UINT id) {
    // A 1 in the high half is an accelerator's: the program takes it as the menu's command.
    Action action{ActionKind::Command, HIWORD(id) == 1 ? LOWORD(id) : id, false, {}, false};
    pending_.push_back({action, "command " + std::to_string(id) + GraphSize(),
                        [id] { PostMessageA(g_mainWindow, WM_COMMAND, id, 0); }});
  }

  void QueueMenuPath(const MenuPath& path) {
    Action action{ActionKind::Command, path.id, false, {}, false};
    pending_.push_back({action,
                        "menu " + std::string(1, path.popup) + " " + path.letters + " (" +
                            std::to_string(path.id) + ")" + GraphSize(),
                        [path] {
                          CloseMenus();
                          pt::AltKey(g_mainWindow, path.popup);
                          pt::ProcessEvents();
                          for (const char c : path.letters) {
                            if (!IsWindow(g_mainWindow)) return;
                            pt::KeyClick(g_mainWindow, c);
                            pt::ProcessEvents();
                          }
                        }});
  }

  // Press on or near a vertex, drag a little, release on or near another.
  void QueueGesture() {
    const POINT from = g_graph.VertexCount() > 0 && Chance(85) ? NearVertex() : RandomPoint();
    Queue(ActionKind::Press, from);
    for (int moves = Uniform(0, 3); moves > 0; --moves)
      Queue(ActionKind::Move, RandomPoint(), Chance(90));
    const POINT to = g_graph.VertexCount() > 0 && Chance(80) ? NearVertex() : RandomPoint();
    if (Chance(70)) Queue(ActionKind::Move, to);
    Queue(ActionKind::Release, to);
  }

  // Some starts fill the graph first, clicking on a 60-pixel grid until the
  // 26-vertex limit refuses, so the commands also meet the largest graphs.
  void QueueFullGraph() {
    const RECT client = Client();
    const int columns = std::max(1, static_cast<int>(client.right - 40) / 60);
    for (int i = 0; i < kMaxVertices + 3; ++i)
      Queue(ActionKind::Press, POINT{40 + 60 * (i % columns), 40 + 60 * (i / columns)});
    if (Chance(50)) QueueCommand(IDM_COMPLETE_GRAPH);
  }

  void QueueKey(const KeyPath& key) {
    Action action{ActionKind::Command, key.id, false, {}, false};
    Performed performed{action, std::string("key ") + key.name + GraphSize(),
                        [key] { pt::KeyChord(g_mainWindow, key.key, key.control, key.shift); }};
    performed.isKey = true;
    pending_.push_back(performed);
  }

  void QueueOutputInput() {
    Action action{ActionKind::OutputInput, 0, true, {}, false};
    if (Chance(50)) {
      const POINT p{Uniform(-20, 500), Uniform(-20, 400)};
      pending_.push_back({action, "press in the output window at " + At(p), [p] {
                            pt::MousePress(g_outputWindow, p.x, p.y);
                            pt::MouseRelease(g_outputWindow, p.x, p.y);
                          }});
    } else if (Chance(40)) {
      pending_.push_back(
          {action, "close the output window", [] { pt::RequestClose(g_outputWindow); }});
    } else {
      QueuePlaybackKey();
    }
  }

  // Playback's keys; Escape only while a playback takes it, since otherwise
  // the accelerators make it a command of the main window.
  void QueuePlaybackKey() {
    Action action{ActionKind::OutputInput, 0, true, {}, false};
    const WPARAM keys[] = {VK_RIGHT, VK_SPACE, VK_LEFT, VK_HOME, VK_END, VK_ESCAPE};
    const WPARAM key = keys[Uniform(0, std::size(keys) - 1)];
    pending_.push_back({action, "key " + std::to_string(key) + " in the output window", [key] {
                          if (key != VK_ESCAPE || PlaybackActive())
                            pt::KeyClick(g_outputWindow, static_cast<int>(key));
                        }});
  }

  // What a hostile desktop does: the output window's native window destroyed
  // by another client (the program sees a close), or the main window stretched
  // to an extreme, as far as the X limit of 32767, beyond the backing image's cap.
  void QueueWindowTrouble() {
    const int roll = Uniform(1, 100);
    if (roll <= 50) return QueueResize();
    if (roll <= 75) {
      Action action{ActionKind::OutputInput, 0, true, {}, false};
      pending_.push_back({action, "destroy the output window from outside",
                          [] { pt::DestroyFromOutside(g_outputWindow); }});
      return;
    }
    const SIZE extremes[] = {{32767, 2}, {2, 32767}, {1, 1}, {8300, 300}, {300, 8300}};
    const SIZE size = extremes[Uniform(0, std::size(extremes) - 1)];
    Action action{ActionKind::Resize, 0, true, {}, false};
    pending_.push_back({action,
                        "resize the main window to an extreme " + std::to_string(size.cx) + "x" +
                            std::to_string(size.cy),
                        [size] { MoveWindow(g_mainWindow, 0, 0, size.cx, size.cy, TRUE); }});
  }

  void QueueResize() {
    Action action{ActionKind::Resize, 0, true, {}, false};
    const int width = Uniform(1, 900);
    const int height = Uniform(1, 700);
    pending_.push_back(
        {action,
         "resize the main window to " + std::to_string(width) + "x" + std::to_string(height),
         [width, height] { MoveWindow(g_mainWindow, 10, 10, width, height, TRUE); }});
  }

  void Plan() {
    // A playback under way is stepped through often, so that its partial
    // redraws meet the graphs and edits of the storm.
    if (PlaybackActive() && Chance(40)) return QueuePlaybackKey();
    const int roll = Uniform(1, 100);
    if (roll <= 22) return QueueGesture();
    if (roll <= 36) return Queue(ActionKind::Press, RandomPoint());
    if (roll <= 50) return Queue(ActionKind::Move, RandomPoint(), Chance(70));
    if (roll <= 60) return Queue(ActionKind::Release, RandomPoint());
    if (roll <= 87) return QueueCommand(PickCommand());
    if (roll <= 91) return QueueMenuPath(PickMenuPath());
    if (roll <= 94) return QueueKey(kKeys[Uniform(0, std::size(kKeys) - 1)]);
    if (roll <= 99) return QueueOutputInput();
    return QueueWindowTrouble();
  }

  // E&xit ends the program, so it is let through only now and then; a complete
  // graph makes every later paint dear, so the storm completes sparingly.
  bool Rarely(UINT id) {
    return (id == IDM_EXIT && !Chance(10)) || (id == IDM_COMPLETE_GRAPH && !Chance(25));
  }

  UINT PickCommand() {
    if (Chance(4)) return kStrayCommands[Uniform(0, std::size(kStrayCommands) - 1)];
    UINT id = kMenuCommands[Uniform(0, std::size(kMenuCommands) - 1)];
    while (Rarely(id)) id = kMenuCommands[Uniform(0, std::size(kMenuCommands) - 1)];
    return id;
  }

  const MenuPath& PickMenuPath() {
    const MenuPath* path = &kMenuPaths[Uniform(0, std::size(kMenuPaths) - 1)];
    while (Rarely(path->id)) path = &kMenuPaths[Uniform(0, std::size(kMenuPaths) - 1)];
    return *path;
  }

  // ---- Answering boxes and dialogs ------------------------------------------------

  int AnswerBox(const pt::MessageBoxCall& box) {
    Check(CheckModel());
    if (box.text.rfind("Orientato\t", 0) == 0 && box.text != GraphInfoText())
      Fail("Graph Info shows \"" + box.text + "\" for \"" + GraphInfoText() + "\"");
    // The program never looks at the answer; any value may come back.
    const int answers[] = {IDOK, IDCANCEL, 0, 6, -1};
    return answers[Uniform(0, 4)];
  }

  std::string WeightText() {
    const int roll = Uniform(1, 100);
    if (roll <= 40) return kOddWeights[Uniform(0, std::size(kOddWeights) - 1)];
    if (roll <= 55) {
      // The field's whole capacity and beyond: GetDlgItemTextA keeps 4095.
      const int lengths[] = {4094, 4095, 4096, 5000};
      std::string digits(lengths[Uniform(0, 3)], '0');
      for (char& c : digits) c = static_cast<char>('0' + Uniform(0, 9));
      if (Chance(50)) digits[0] = Chance(50) ? '-' : ' ';
      return digits;
    }
    const char alphabet[] = " \t\n\v\f\r+-0123456789aZ.\xE9";
    std::string text(Uniform(0, 24), ' ');
    for (char& c : text) c = alphabet[Uniform(0, sizeof alphabet - 2)];
    return text;
  }

  void AnswerDialog(HWND dialog) {
    Check(CheckModel());
    const int generation = ++dialogGeneration_;
    const std::string text = WeightText();
    bool typed = false;
    if (text.size() <= 12 && text.find_first_not_of("+-0123456789 ") == std::string::npos &&
        Chance(50)) {
      pt::TypeText(GetDlgItem(dialog, IDC_WEIGHT_EDIT), text.c_str());
      typed = true;
    } else {
      SetDlgItemTextA(dialog, IDC_WEIGHT_EDIT, text.c_str());
    }
    char field[4096];
    GetDlgItemTextA(dialog, IDC_WEIGHT_EDIT, field, sizeof field);
    const int ending = Uniform(1, 100);
    std::string how;
    if (ending <= 55) {
      if (Chance(15))
        SendMessageA(dialog, WM_COMMAND, 0x10000 | IDOK, 0);  // a notification: no end
      pt::KeyClick(dialog, VK_RETURN);
      if (const std::optional<int32_t> weight = weight_model::Parse(field)) {
        expectedWeight_ = *weight;
        how = "Enter";
      } else {
        // Refused: the dialog stays open until it is cancelled.
        pt::KeyClick(dialog, VK_ESCAPE);
        how = "Enter refused, then Escape";
      }
    } else if (ending <= 80) {
      pt::KeyClick(dialog, VK_ESCAPE);
      how = "Escape";
    } else if (ending <= 93) {
      pt::RequestClose(dialog);
      how = "close box";
    } else {
      pt::DestroyFromOutside(dialog);
      how = "destroyed from outside";
    }
    Remember("  dialog: " + std::string(typed ? "typed" : "set") + " " +
             std::to_string(text.size()) + " chars \"" + text.substr(0, 24) + "\", " + how);
    WatchDialog(dialog, generation, 2000);
  }

  // A dialog that its answer failed to end fails the storm instead of hanging it.
  void WatchDialog(HWND dialog, int generation, int turnsLeft) {
    pt::RunSoon([this, dialog, generation, turnsLeft] {
      if (generation != dialogGeneration_ || !IsWindow(dialog)) return;
      if (turnsLeft == 0) {
        Fail("the weight dialog did not end");
        EndDialog(dialog, 0);
        return;
      }
      WatchDialog(dialog, generation, turnsLeft - 1);
    });
  }

  // ---- Reporting ------------------------------------------------------------------

  void Remember(const std::string& line) {
    if (trace_) {
      std::printf("seed %llu action %d: %s\n", static_cast<unsigned long long>(seed_), actionsDone_,
                  line.c_str());
    }
    recent_.push_back(line);
    if (recent_.size() > 12) recent_.pop_front();
  }

  void Check(const std::string& failure) {
    if (!failure.empty()) Fail(failure);
  }

  void Fail(const std::string& what) {
    if (!failure_.empty()) return;
    failure_ = "seed " + std::to_string(seed_) + ", action " + std::to_string(actionsDone_) + ": " +
               what + "\nlast actions:\n";
    for (const std::string& line : recent_) failure_ += "  " + line + "\n";
    failure_ += "replay: VERTICELLO_STORM_SEED=" + std::to_string(seed_) +
                " VERTICELLO_STORM_TRACE=1 test_storm --gtest_filter='Replay*'";
    // The rest of this start does nothing; the harness then closes the program.
    actionsLeft_ = 0;
  }

  uint64_t seed_;
  std::mt19937_64 random_;
  int actionsLeft_;
  int actionsDone_ = 0;
  bool trace_ = false;
  std::deque<Performed> pending_;
  std::deque<std::string> recent_;
  Snapshot before_;
  KnownEdges known_;
  UndoModel undo_;
  bool keyPressed_ = false;
  Action keyAction_;
  Graph keyGraph_;
  size_t keyBoxes_ = 0;
  int32_t expectedWeight_ = 0;
  int dialogGeneration_ = 0;
  enum class Button { Up, DownOnClient, DownElsewhere };
  Button button_ = Button::Up;
  std::string failure_;
};

class EventStorm : public ::testing::TestWithParam<int> {};

TEST_P(EventStorm, EveryActionKeepsTheProgramConsistent) {
  int actions = 0;
  for (int k = 0; k < STORM_SEEDS_PER_SHARD && !HasFailure(); ++k) {
    Storm storm(static_cast<uint64_t>(GetParam()) * 1000 + k, STORM_ACTIONS_PER_SEED);
    storm.Run();
    actions += storm.ActionsDone();
  }
  if (!HasFailure()) {
    EXPECT_EQ(actions, STORM_SEEDS_PER_SHARD * STORM_ACTIONS_PER_SEED);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, EventStorm, ::testing::Range(0, STORM_SHARDS));

TEST(ReplayStorm, OneSeedFromTheEnvironment) {
  const char* seed = std::getenv("VERTICELLO_STORM_SEED");
  if (seed == nullptr) {
    GTEST_SKIP() << "set VERTICELLO_STORM_SEED to replay one seed";
  }
  const char* actions = std::getenv("VERTICELLO_STORM_ACTIONS");
  Storm storm(std::strtoull(seed, nullptr, 10),
              actions != nullptr ? std::atoi(actions) : STORM_ACTIONS_PER_SEED);
  storm.Run();
}

}  // namespace
}  // namespace storm
