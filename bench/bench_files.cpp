// Opening and saving the heaviest graph: 26 vertices and all 650 edges of a
// weighted directed graph, about 50 kB of GraphML. Each must take well under a
// millisecond. The file lives on a RAM-backed folder (/dev/shm when there is
// one), so the figures are the program's work and not the disk's flush.
#include <benchmark/benchmark.h>
#include <igraph.h>
#include <unistd.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/graph_file.h"
#include "platform/graphml.h"
#include "tests/files/files_support.h"

namespace {

constexpr RECT kArea = {0, 20, 1024, 749};

std::string BenchFile() {
  const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  return std::string(folder) + "/verticello-bench-" + std::to_string(getpid()) + ".graphml";
}

// The heaviest graph saved as the program saves it.
void WriteCompleteGraph(const std::string& path) {
  std::string error;
  platform::WriteFileAtomically(
      path.c_str(),
      platform::SerializeGraphml(DocumentFromGraph(files_test::CompleteWeightedDirected())),
      &error);
}

// Opening as the program opens a file: read, then built into a graph.
bool OpenGraph(const std::string& path) {
  platform::GraphmlDocument document;
  Graph graph("K\xF6nisberg");
  ReadNotes notes;
  std::string reason;
  const bool opened = platform::ReadGraphmlFile(path.c_str(), &document, nullptr) &&
                      GraphFromDocument(document, "K\xF6nisberg", kArea, &graph, &notes, &reason);
  benchmark::DoNotOptimize(graph);
  return opened;
}

void BM_SaveCompleteGraph(benchmark::State& state) {
  const Graph graph = files_test::CompleteWeightedDirected();
  const std::string path = BenchFile();
  for (auto _ : state) {
    std::string error;
    const std::string bytes = platform::SerializeGraphml(DocumentFromGraph(graph));
    if (!platform::WriteFileAtomically(path.c_str(), bytes, &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetBytesProcessed(state.bytes_processed() + static_cast<int64_t>(bytes.size()));
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveCompleteGraph)->Unit(benchmark::kMicrosecond);

void BM_OpenCompleteGraph(benchmark::State& state) {
  const std::string path = BenchFile();
  WriteCompleteGraph(path);
  for (auto _ : state) {
    if (!OpenGraph(path)) {
      state.SkipWithError("the saved graph was refused");
      break;
    }
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenCompleteGraph)->Unit(benchmark::kMicrosecond);

// The same two without the file: what the XML costs on its own.
void BM_SerializeCompleteGraph(benchmark::State& state) {
  const Graph graph = files_test::CompleteWeightedDirected();
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::SerializeGraphml(DocumentFromGraph(graph)));
  }
}
BENCHMARK(BM_SerializeCompleteGraph)->Unit(benchmark::kMicrosecond);

void BM_ParseCompleteGraph(benchmark::State& state) {
  const std::string bytes =
      platform::SerializeGraphml(DocumentFromGraph(files_test::CompleteWeightedDirected()));
  for (auto _ : state) {
    platform::GraphmlDocument document;
    benchmark::DoNotOptimize(
        platform::ParseGraphml(bytes.data(), bytes.size(), &document, nullptr));
  }
}
BENCHMARK(BM_ParseCompleteGraph)->Unit(benchmark::kMicrosecond);

// The conversion of the parsed document into the graph, on its own.
void BM_BuildCompleteGraph(benchmark::State& state) {
  const std::string bytes =
      platform::SerializeGraphml(DocumentFromGraph(files_test::CompleteWeightedDirected()));
  platform::GraphmlDocument document;
  if (!platform::ParseGraphml(bytes.data(), bytes.size(), &document, nullptr)) {
    state.SkipWithError("the saved graph was refused");
    return;
  }
  for (auto _ : state) {
    Graph graph("K\xF6nisberg");
    ReadNotes notes;
    std::string reason;
    benchmark::DoNotOptimize(
        GraphFromDocument(document, "K\xF6nisberg", kArea, &graph, &notes, &reason));
    benchmark::DoNotOptimize(graph);
  }
}
BENCHMARK(BM_BuildCompleteGraph)->Unit(benchmark::kMicrosecond);

// What Qt's stream reader and writer, which read and wrote the files before
// expat and our own writer, cost on their own for a document of the same shape.
void BM_QtReaderAlone(benchmark::State& state) {
  const std::string bytes =
      platform::SerializeGraphml(DocumentFromGraph(files_test::CompleteWeightedDirected()));
  const QByteArray data =
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  for (auto _ : state) {
    QXmlStreamReader reader(data);
    while (!reader.atEnd()) reader.readNext();
    benchmark::DoNotOptimize(reader.hasError());
  }
}
BENCHMARK(BM_QtReaderAlone)->Unit(benchmark::kMicrosecond);

void BM_QtWriterAlone(benchmark::State& state) {
  for (auto _ : state) {
    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("graph"));
    for (int i = 0; i < kMaxEdgeRecords; ++i) {
      writer.writeStartElement(QStringLiteral("edge"));
      writer.writeAttribute(QStringLiteral("source"), QStringLiteral("A"));
      writer.writeAttribute(QStringLiteral("target"), QStringLiteral("B"));
      writer.writeStartElement(QStringLiteral("data"));
      writer.writeAttribute(QStringLiteral("key"), QStringLiteral("weight"));
      writer.writeCharacters(QString::number(-1234567890 + i));
      writer.writeEndElement();
      writer.writeEndElement();
    }
    writer.writeEndDocument();
    benchmark::DoNotOptimize(text.toUtf8());
  }
}
BENCHMARK(BM_QtWriterAlone)->Unit(benchmark::kMicrosecond);

// Beside igraph's GraphML reader and writer (its C library, libxml2 under it),
// on the same file, alternated in one loop: ours_us, igraph_us and their ratio
// (the target is at most 1.0). igraph keeps the weights as attributes, as we
// keep them in the graph; its save is a plain write, ours a safe replace.
struct IgraphFile {
  IgraphFile() { igraph_set_attribute_table(&igraph_cattribute_table); }
};

bool IgraphRead(const std::string& path, igraph_t* graph) {
  std::FILE* in = std::fopen(path.c_str(), "r");
  if (in == nullptr) return false;
  const bool ok = igraph_read_graph_graphml(graph, in, 0) == IGRAPH_SUCCESS;
  std::fclose(in);
  return ok;
}

void Report(benchmark::State& state, std::chrono::steady_clock::duration ours,
            std::chrono::steady_clock::duration theirs) {
  const double n = static_cast<double>(state.iterations());
  const double oursUs = std::chrono::duration<double, std::micro>(ours).count() / n;
  const double theirsUs = std::chrono::duration<double, std::micro>(theirs).count() / n;
  state.counters["ours_us"] = oursUs;
  state.counters["igraph_us"] = theirsUs;
  state.counters["ratio"] = oursUs / theirsUs;
}

void BM_OpenVsIgraph(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  static IgraphFile attributes;
  const std::string path = BenchFile();
  WriteCompleteGraph(path);
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    auto start = Clock::now();
    if (!OpenGraph(path)) {
      state.SkipWithError("the saved graph was refused");
      break;
    }
    ours += Clock::now() - start;
    start = Clock::now();
    igraph_t peer;
    if (!IgraphRead(path, &peer)) {
      state.SkipWithError("igraph refused the saved graph");
      break;
    }
    benchmark::DoNotOptimize(igraph_ecount(&peer));
    igraph_destroy(&peer);
    theirs += Clock::now() - start;
  }
  Report(state, ours, theirs);
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenVsIgraph)->Unit(benchmark::kMicrosecond);

void BM_SaveVsIgraph(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  static IgraphFile attributes;
  const Graph graph = files_test::CompleteWeightedDirected();
  const std::string path = BenchFile();
  const std::string theirsPath = path + ".igraph";
  std::string error;
  platform::WriteFileAtomically(path.c_str(), platform::SerializeGraphml(DocumentFromGraph(graph)),
                                &error);
  igraph_t peer;
  if (!IgraphRead(path, &peer)) {
    state.SkipWithError("igraph refused the saved graph");
    return;
  }
  Clock::duration ours{}, theirs{};
  for (auto _ : state) {
    auto start = Clock::now();
    if (!platform::WriteFileAtomically(
            path.c_str(), platform::SerializeGraphml(DocumentFromGraph(graph)), &error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    ours += Clock::now() - start;
    start = Clock::now();
    std::FILE* out = std::fopen(theirsPath.c_str(), "w");
    igraph_write_graph_graphml(&peer, out, /*prefixattr=*/true);
    std::fclose(out);
    theirs += Clock::now() - start;
  }
  Report(state, ours, theirs);
  igraph_destroy(&peer);
  std::remove(path.c_str());
  std::remove(theirsPath.c_str());
}
BENCHMARK(BM_SaveVsIgraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
