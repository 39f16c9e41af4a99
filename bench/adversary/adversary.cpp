// The adversary: hill climbers, many in parallel, looking for 26-vertex graphs
// on which the colouring or the clique command's whole search takes longest.
// Not a test and not run by CI: run it by hand against each new version of
// the searches, for as long as there is time, and add its best to the graphs
// of bench_searches.
//
//   adversary [--minutes M] [--threads T] [--clique-threads C] [--one-way-threads W]
//             [--seed S] [--load FILE]... [--out FILE]
//   adversary --measure FILE [--repeat R]
//
// A climber starts from a structured seed graph or, more often once some are
// known, from one of the slowest graphs so far, and keeps a move when the
// search takes at least about as long after it: a cell flipped (one or a few),
// two vertices swapped (the searches follow index order), a vertex removed
// from the structure, added to it at random or made the twin of another, an
// edge reversed (directed graphs). The one-way climbers (colouring only) start
// instead from directed graphs of about 0.55 of the cells with about half of
// the joined pairs one way, the kind an independent climb found hardest
// (26 vertices, 8 colours, largest clique 5-6), and go on only from the
// graphs of their own kind, in a pool of their own, so that the slowest of
// other kinds neither draw them away nor keep their finds out. Cost is the thread's CPU time of one
// call of ColorGraph or FindLargestClique, confirmed by a second run when it beats the current
// graph. --load takes graph literals from any file, such as bench_searches.cpp or an earlier --out.
// --measure times the graphs of a file (the fastest of R runs each) and prints them slowest first.
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "algorithms/clique.h"
#include "algorithms/coloring.h"
#include "bench/adversary/cells.h"
#include "bench/adversary/families.h"

namespace adversary {
namespace {

enum Target { kColoring = 0, kClique = 1 };
const char* const kTargetName[] = {"coloring", "clique"};

double ThreadMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Checks the command's result for the obvious: the colouring found is proper,
// the clique found is one. A broken result is worth more than a slow one.
bool Sound(const Cells& cells, const ColoringRun& run) {
  if (run.attemptCount < 1) return false;
  const ColoringAttempt& last = run.attempts[run.attemptCount - 1];
  if (!last.colored) return run.attemptCount == kMostColors;
  for (int i = 0; i < kN; ++i) {
    if (last.state[i] < 0 || last.state[i] >= last.colors) return false;
    for (int j = i + 1; j < kN; ++j)
      if (cells.Joined(i, j) && last.state[i] == last.state[j]) return false;
  }
  return true;
}

bool Sound(const Cells& cells, const CliqueRun& run) {
  if (run.attemptCount < 1) return false;
  const CliqueAttempt& last = run.attempts[run.attemptCount - 1];
  int members = 0;
  for (int i = 0; i < kN; ++i) {
    if (!last.member[i]) continue;
    ++members;
    for (int a = i + 1; a < kN; ++a)
      if (last.member[a] && !cells.Has(i, a)) return false;
  }
  return last.found && members == last.size;
}

struct Cost {
  double ms = 0;
  int answer = 0;  // colours or clique size found
  bool sound = true;
};

// The fastest of `runs` calls.
Cost Measure(const Cells& cells, Target target, int runs) {
  const Graph graph = ToGraph(cells);
  Cost cost;
  cost.ms = 1e300;
  for (int r = 0; r < runs; ++r) {
    const double start = ThreadMilliseconds();
    if (target == kColoring) {
      const ColoringRun run = ColorGraph(graph);
      cost.ms = std::min(cost.ms, ThreadMilliseconds() - start);
      cost.answer = run.attempts[run.attemptCount - 1].colored
                        ? run.attempts[run.attemptCount - 1].colors
                        : kMostColors + 1;
      cost.sound = cost.sound && Sound(cells, run);
    } else {
      const CliqueRun run = FindLargestClique(graph);
      cost.ms = std::min(cost.ms, ThreadMilliseconds() - start);
      cost.answer = run.attempts[run.attemptCount - 1].size;
      cost.sound = cost.sound && Sound(cells, run);
    }
  }
  return cost;
}

int Between(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

void Mutate(Cells& cells, std::mt19937_64& random) {
  const int v = Between(random, 0, kN - 1);
  int w = Between(random, 0, kN - 2);
  if (w >= v) ++w;
  switch (Between(random, 0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
      cells.Join(v, w, !cells.Has(v, w));
      break;
    case 4:
      for (int flips = Between(random, 2, 5); flips > 0; --flips) {
        const int a = Between(random, 0, kN - 1), b = Between(random, 0, kN - 1);
        cells.Join(a, b, !cells.Has(a, b));
      }
      break;
    case 5: {
      int order[kN];
      for (int i = 0; i < kN; ++i) order[i] = i;
      std::swap(order[v], order[w]);
      cells = Renumbered(cells, order);
      break;
    }
    case 6:  // v leaves the structure
      for (int u = 0; u < kN; ++u) {
        cells.Set(v, u, false);
        cells.Set(u, v, false);
      }
      break;
    case 7: {  // v joins it at the graph's density
      int edges = 0;
      for (int i = 0; i < kN; ++i) edges += std::popcount(cells.rows[i]);
      const double p = static_cast<double>(edges) / (kN * (kN - 1));
      std::bernoulli_distribution join(p);
      for (int u = 0; u < kN; ++u) {
        cells.Join(v, u, false);
        if (u != v && join(random)) cells.Join(v, u, true);
      }
      break;
    }
    case 8:  // v becomes w's twin, joined to it or not
      for (int u = 0; u < kN; ++u) {
        if (u == v || u == w) continue;
        cells.Set(v, u, cells.Has(w, u));
        cells.Set(u, v, cells.Has(u, w));
      }
      cells.Join(v, w, Between(random, 0, 1) == 1);
      break;
    default:
      if (cells.directed && cells.Has(v, w) != cells.Has(w, v)) {
        const bool forward = cells.Has(v, w);
        cells.Set(v, w, !forward);
        cells.Set(w, v, forward);
      } else {
        cells.Join(v, w, !cells.Has(v, w));
      }
  }
}

struct Entry {
  Cells cells;
  Cost cost;
  std::string origin;
};

// The slowest graphs found so far for one target, slowest first.
class Pool {
 public:
  static constexpr size_t kSize = 48;

  void Offer(const Entry& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Entry& known : entries_) {
      if (known.cells == entry.cells) {
        known.cost.ms = std::max(known.cost.ms, entry.cost.ms);
        Sort();
        return;
      }
    }
    if (entries_.size() >= kSize && entry.cost.ms <= entries_.back().cost.ms) return;
    entries_.push_back(entry);
    Sort();
    if (entries_.size() > kSize) entries_.pop_back();
  }
  double Threshold() {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size() < kSize ? 0 : entries_.back().cost.ms;
  }
  // One of the slowest, the very slowest most often.
  bool Pick(std::mt19937_64& random, Entry& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (entries_.empty()) return false;
    const double u = std::uniform_real_distribution<double>(0, 1)(random);
    out = entries_[static_cast<size_t>(u * u * u * static_cast<double>(entries_.size()))];
    return true;
  }
  std::vector<Entry> Snapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
  }
  void Replace(std::vector<Entry> entries) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_ = std::move(entries);
    Sort();
  }

 private:
  void Sort() {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.cost.ms > b.cost.ms; });
  }
  std::mutex mutex_;
  std::vector<Entry> entries_;
};

struct Options {
  double minutes = 30;
  int threads = 12;
  int cliqueThreads = 2;
  int oneWayThreads = 0;
  uint64_t seed = 1;
  double directedShare = 0.3;
  std::vector<std::string> load;
  std::string out = "adversary_found.txt";
  std::string measure;
  int repeat = 7;
};

struct Shared {
  Pool pools[2];
  // The one-way climbers' own: their graphs would rarely beat the slowest of
  // the others, loaded ones included, and get in.
  Pool oneWay;
  std::vector<Entry> broken;
  std::mutex brokenMutex;
  std::atomic<bool> stop{false};
  std::atomic<long> evaluations{0};
};

void Climber(int id, Target target, bool oneWay, const Options& options, Shared& shared) {
  std::mt19937_64 random(options.seed * 1000003u + static_cast<uint64_t>(id));
  Pool& pool = oneWay ? shared.oneWay : shared.pools[target];
  while (!shared.stop) {
    Entry current;
    if (std::uniform_real_distribution<double>(0, 1)(random) < 0.55 && pool.Pick(random, current)) {
      if (current.origin.rfind("from ", 0) != 0) current.origin = "from " + current.origin;
    } else if (oneWay) {
      const double density = std::uniform_real_distribution<double>(0.5, 0.6)(random);
      const double share = std::uniform_real_distribution<double>(0.4, 0.6)(random);
      current.cells = OneWaySeed(random, density, share);
      char origin[64];
      std::snprintf(origin, sizeof origin, "one-way, %.2f of the cells, %.2f of the pairs one way",
                    density, share);
      current.origin = origin;
    } else {
      const char* family = "";
      current.cells = SeedGraph(random, &family);
      if (std::uniform_real_distribution<double>(0, 1)(random) < options.directedShare) {
        current.cells = Oriented(current.cells, random);
      }
      current.origin = std::string(family) + (current.cells.directed ? ", directed" : "");
    }
    current.cost = Measure(current.cells, target, 2);
    Entry best = current;
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::seconds(Between(random, 20, 90));
    int stale = 0;
    while (!shared.stop && std::chrono::steady_clock::now() < end && stale < 600) {
      Entry next = current;
      Mutate(next.cells, random);
      next.cost = Measure(next.cells, target, 1);
      ++shared.evaluations;
      if (next.cost.ms > current.cost.ms) {
        const Cost again = Measure(next.cells, target, 1);
        next.cost.ms = std::min(next.cost.ms, again.ms);
        next.cost.sound = next.cost.sound && again.sound;
      }
      if (!next.cost.sound) {
        std::lock_guard<std::mutex> lock(shared.brokenMutex);
        shared.broken.push_back(next);
        std::fprintf(stderr, "unsound result on a graph (%s)\n", next.origin.c_str());
      }
      if (next.cost.ms >= current.cost.ms * 0.99) current = next;
      if (current.cost.ms > best.cost.ms) {
        best = current;
        stale = 0;
        if (best.cost.ms > pool.Threshold()) {
          Entry checked = best;
          checked.cost = Measure(best.cells, target, 3);
          pool.Offer(checked);
        }
      } else if (++stale % 150 == 0) {
        current = best;  // wandered off: back to the best of this climb
      }
    }
  }
}

std::string Describe(const Entry& entry, Target target) {
  char text[160];
  std::snprintf(text, sizeof text, "%.3f ms, %s %d, %s", entry.cost.ms,
                target == kColoring ? "colours" : "clique", entry.cost.answer,
                entry.origin.c_str());
  return text;
}

void Write(const std::string& path, Shared& shared, double minutes, int threads) {
  std::string text = "// Adversary: " + std::to_string(threads) + " climbers, " +
                     std::to_string(minutes).substr(0, 5) + " minutes so far.\n";
  for (Target target : {kColoring, kClique}) {
    text += std::string("// ") + kTargetName[target] + ", slowest first\n";
    int index = 1;
    for (const Entry& entry : shared.pools[target].Snapshot()) {
      text += Literal(std::string("adv_") + kTargetName[target] + "_" + std::to_string(index++),
                      entry.cells, Describe(entry, target));
    }
  }
  const std::vector<Entry> oneWay = shared.oneWay.Snapshot();
  if (!oneWay.empty()) text += "// coloring, the one-way climbers' own, slowest first\n";
  int index = 1;
  for (const Entry& entry : oneWay) {
    text +=
        Literal("adv_one_way_" + std::to_string(index++), entry.cells, Describe(entry, kColoring));
  }
  {
    std::lock_guard<std::mutex> lock(shared.brokenMutex);
    for (const Entry& entry : shared.broken) text += Literal("unsound", entry.cells, entry.origin);
  }
  const std::string temporary = path + ".tmp";
  std::ofstream(temporary) << text;
  std::rename(temporary.c_str(), path.c_str());
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int MeasureFile(const Options& options) {
  struct Row {
    std::string name;
    Cost coloring, clique;
  };
  std::vector<Row> rows;
  for (const auto& [name, cells] : ParseLiterals(ReadFile(options.measure))) {
    rows.push_back(
        {name, Measure(cells, kColoring, options.repeat), Measure(cells, kClique, options.repeat)});
  }
  std::sort(rows.begin(), rows.end(),
            [](const Row& a, const Row& b) { return a.coloring.ms > b.coloring.ms; });
  std::printf("%-34s %12s %8s %12s %8s\n", "graph", "coloring_ms", "colours", "clique_ms", "size");
  double worst[2] = {0, 0};
  for (const Row& row : rows) {
    std::printf("%-34s %12.4f %8d %12.4f %8d%s\n", row.name.c_str(), row.coloring.ms,
                row.coloring.answer, row.clique.ms, row.clique.answer,
                row.coloring.sound && row.clique.sound ? "" : "  UNSOUND");
    worst[0] = std::max(worst[0], row.coloring.ms);
    worst[1] = std::max(worst[1], row.clique.ms);
  }
  std::printf("worst: coloring %.4f ms, clique %.4f ms over %zu graphs\n", worst[0], worst[1],
              rows.size());
  return 0;
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    if (arg == "--minutes") {
      options.minutes = std::atof(value);
    } else if (arg == "--threads") {
      options.threads = std::max(1, std::atoi(value));
    } else if (arg == "--clique-threads") {
      options.cliqueThreads = std::max(0, std::atoi(value));
    } else if (arg == "--one-way-threads") {
      options.oneWayThreads = std::max(0, std::atoi(value));
    } else if (arg == "--seed") {
      options.seed = std::strtoull(value, nullptr, 10);
    } else if (arg == "--directed-share") {
      options.directedShare = std::atof(value);
    } else if (arg == "--load") {
      options.load.push_back(value);
    } else if (arg == "--out") {
      options.out = value;
    } else if (arg == "--measure") {
      options.measure = value;
    } else if (arg == "--repeat") {
      options.repeat = std::max(1, std::atoi(value));
    } else {
      return false;
    }
  }
  return true;
}

int Run(const Options& options) {
  Shared shared;
  for (const std::string& path : options.load) {
    for (const auto& [name, cells] : ParseLiterals(ReadFile(path))) {
      for (Target target : {kColoring, kClique}) {
        shared.pools[target].Offer({cells, Measure(cells, target, 3), name});
      }
      // An earlier climb's one-way graphs go on in their own pool too.
      if (name.find("one_way") != std::string::npos) {
        shared.oneWay.Offer({cells, Measure(cells, kColoring, 3), name});
      }
    }
  }
  std::vector<std::thread> climbers;
  const int cliqueThreads = std::min(options.cliqueThreads, options.threads);
  const int coloringThreads = options.threads - cliqueThreads;
  // The one-way climbers are the last of the colouring ones.
  const int oneWayThreads = std::min(options.oneWayThreads, coloringThreads);
  for (int id = 0; id < options.threads; ++id) {
    const Target target = id < coloringThreads ? kColoring : kClique;
    const bool oneWay = target == kColoring && id >= coloringThreads - oneWayThreads;
    climbers.emplace_back(Climber, id, target, oneWay, std::cref(options), std::ref(shared));
  }
  const auto start = std::chrono::steady_clock::now();
  auto minutesSoFar = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
  };
  while (minutesSoFar() < options.minutes) {
    std::this_thread::sleep_for(std::chrono::seconds(30));
    Write(options.out, shared, minutesSoFar(), options.threads);
    for (Target target : {kColoring, kClique}) {
      const std::vector<Entry> top = shared.pools[target].Snapshot();
      std::printf("[%6.1f min, %ld runs] %s worst: %s\n", minutesSoFar(), shared.evaluations.load(),
                  kTargetName[target], top.empty() ? "-" : Describe(top.front(), target).c_str());
    }
    const std::vector<Entry> oneWay = shared.oneWay.Snapshot();
    if (!oneWay.empty()) {
      std::printf("[%6.1f min] one-way coloring worst: %s\n", minutesSoFar(),
                  Describe(oneWay.front(), kColoring).c_str());
    }
    std::fflush(stdout);
  }
  shared.stop = true;
  for (std::thread& climber : climbers) climber.join();
  // Measured again without the climbers' load, and resorted.
  for (Target target : {kColoring, kClique}) {
    std::vector<Entry> entries = shared.pools[target].Snapshot();
    for (Entry& entry : entries) entry.cost = Measure(entry.cells, target, 5);
    shared.pools[target].Replace(entries);
  }
  std::vector<Entry> oneWay = shared.oneWay.Snapshot();
  for (Entry& entry : oneWay) entry.cost = Measure(entry.cells, kColoring, 5);
  shared.oneWay.Replace(oneWay);
  Write(options.out, shared, minutesSoFar(), options.threads);
  std::printf("written to %s\n", options.out.c_str());
  return shared.broken.empty() ? 0 : 2;
}

}  // namespace
}  // namespace adversary

int main(int argc, char** argv) {
  adversary::Options options;
  if (!adversary::ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: adversary [--minutes M] [--threads T] [--clique-threads C]\n"
                 "                 [--one-way-threads W] [--seed S] [--directed-share F]\n"
                 "                 [--load FILE]... [--out FILE]\n"
                 "       adversary --measure FILE [--repeat R]\n");
    return 1;
  }
  if (!options.measure.empty()) return adversary::MeasureFile(options);
  return adversary::Run(options);
}
