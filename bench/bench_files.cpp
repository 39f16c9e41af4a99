// Opening and saving the heaviest graph: 26 vertices and all 650 edges of a
// weighted directed graph, about 50 kB of GraphML. Each must take well under a
// millisecond. The file lives on a RAM-backed folder (/dev/shm when there is
// one), so the figures are the program's work and not the disk's flush.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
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
  std::string error;
  platform::WriteFileAtomically(
      path.c_str(),
      platform::SerializeGraphml(DocumentFromGraph(files_test::CompleteWeightedDirected())),
      &error);
  for (auto _ : state) {
    platform::GraphmlDocument document;
    Graph graph("K\xF6nisberg");
    ReadNotes notes;
    std::string reason;
    if (!platform::ReadGraphmlFile(path.c_str(), &document, nullptr) ||
        !GraphFromDocument(document, "K\xF6nisberg", kArea, &graph, &notes, &reason)) {
      state.SkipWithError("the saved graph was refused");
      break;
    }
    benchmark::DoNotOptimize(graph);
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

// What Qt's stream reader and writer cost on their own for a document of the
// same shape, the floor under the two above.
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

}  // namespace

BENCHMARK_MAIN();
