// GraphML through Qt's stream reader and writer. The reader keeps the first
// graph of the file and what the program may need of it (keys, nodes, edges,
// their data) and skips every element it does not know, as GraphML allows.
// It refuses, before building anything, what it cannot read safely: files over
// the size cap, documents that declare entities, nested graphs, hyperedges.
//
// [X] keys with defaults, graph/node/edge data, edgedefault and per-edge directed
// [X] data holding elements of another tool (their text is kept, nothing else)
// [ ] ports, hyperedges, nested graphs (refused or skipped)
#include "platform/graphml.h"

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/qt/bridge.h"

namespace platform {
namespace {

// Ids and numbers are ASCII almost always: copied as they are, without the
// detour through a byte array.
std::string Utf8(QStringView text) {
  std::string ascii(static_cast<size_t>(text.size()), '\0');
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c >= 0x80) return text.toUtf8().toStdString();
    ascii[static_cast<size_t>(i)] = static_cast<char>(c);
  }
  return ascii;
}

class Reader {
 public:
  Reader(const char* bytes, size_t size, GraphmlDocument* document)
      : xml_(QByteArray::fromRawData(bytes, static_cast<qsizetype>(size))), doc_(document) {
    // Room for as many edges as a file of ours of this size holds (some 64
    // bytes each, with their weight), so that the largest graph is read
    // without the lists growing on the way; bounded, for files of others.
    const size_t edges = std::min<size_t>(size / 64, 1024);
    doc_->edges.reserve(edges);
    doc_->data.reserve(edges + 64);
  }

  bool Read(GraphmlError* error);

 private:
  bool Fail(GraphmlFailure failure, std::string detail) {
    if (failure_ == GraphmlFailure::None) {
      failure_ = failure;
      detail_ = std::move(detail);
      line_ = xml_.lineNumber();
      column_ = xml_.columnNumber();
    }
    return false;
  }
  bool Prolog();
  bool Root();
  bool Key();
  bool Graph();
  bool Node();
  bool Edge();
  bool Data(std::vector<GraphmlData>* into);
  static bool Attribute(const QXmlStreamAttributes& attributes, QLatin1String name,
                        std::string* value);
  std::string Text();

  QXmlStreamReader xml_;
  GraphmlDocument* doc_;
  bool seenGraph_ = false;
  GraphmlFailure failure_ = GraphmlFailure::None;
  std::string detail_;
  long long line_ = 0;
  long long column_ = 0;
};

bool Reader::Attribute(const QXmlStreamAttributes& attributes, QLatin1String name,
                       std::string* value) {
  for (const QXmlStreamAttribute& attribute : attributes) {
    if (attribute.qualifiedName() == name) {
      *value = Utf8(attribute.value());
      return true;
    }
  }
  return false;
}

// The text of the element the reader is in, up to its end: most often one
// piece, taken as it stands; anything else (other tools' elements, comments)
// through the reader's own gathering.
std::string Reader::Text() {
  if (xml_.readNext() == QXmlStreamReader::Characters) {
    std::string text = Utf8(xml_.text());
    if (xml_.readNext() == QXmlStreamReader::EndElement) return text;
    if (xml_.tokenType() == QXmlStreamReader::StartElement) xml_.skipCurrentElement();
    text += Utf8(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
    return text;
  }
  if (xml_.tokenType() == QXmlStreamReader::EndElement) return {};
  if (xml_.tokenType() == QXmlStreamReader::StartElement) xml_.skipCurrentElement();
  return Utf8(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
}

// Up to the root element: a document type may name an external DTD (old
// GraphML files do, and the reader never fetches it) but may declare no
// entity, so nothing in the file can expand into more than it says.
bool Reader::Prolog() {
  while (!xml_.atEnd()) {
    switch (xml_.readNext()) {
      case QXmlStreamReader::DTD:
        if (!xml_.entityDeclarations().isEmpty() || xml_.text().contains(u"<!ENTITY")) {
          return Fail(GraphmlFailure::Entities, {});
        }
        break;
      case QXmlStreamReader::EntityReference:
        return Fail(GraphmlFailure::Entities, {});
      case QXmlStreamReader::StartElement:
        return true;
      default:
        break;
    }
  }
  return false;
}

bool Reader::Read(GraphmlError* error) {
  bool ok = Prolog() && Root();
  // The rest of the document must be well-formed too: a file cut short after
  // its graph is still a damaged file.
  while (ok && !xml_.atEnd()) {
    if (xml_.readNext() == QXmlStreamReader::EntityReference)
      ok = Fail(GraphmlFailure::Entities, {});
  }
  if (xml_.hasError() && failure_ == GraphmlFailure::None) {
    Fail(GraphmlFailure::NotWellFormed, ToCp1252(xml_.errorString()).toStdString());
  }
  if (failure_ == GraphmlFailure::None && !seenGraph_) {
    Fail(GraphmlFailure::NotGraphml, "graph");
    line_ = column_ = 0;
  }
  if (failure_ == GraphmlFailure::None) return true;
  if (error != nullptr) *error = GraphmlError{failure_, detail_, line_, column_};
  return false;
}

bool Reader::Root() {
  if (xml_.name() != u"graphml") return Fail(GraphmlFailure::NotGraphml, "graphml");
  while (xml_.readNextStartElement()) {
    if (xml_.name() == u"key") {
      if (!Key()) return false;
    } else if (xml_.name() == u"graph" && !seenGraph_) {
      seenGraph_ = true;
      if (!Graph()) return false;
    } else {
      xml_.skipCurrentElement();
    }
  }
  return !xml_.hasError();
}

bool Reader::Key() {
  GraphmlKey key;
  const QXmlStreamAttributes attributes = xml_.attributes();
  if (!Attribute(attributes, QLatin1String("id"), &key.id))
    return Fail(GraphmlFailure::NotGraphml, "key id");
  Attribute(attributes, QLatin1String("for"), &key.domain);
  Attribute(attributes, QLatin1String("attr.name"), &key.name);
  Attribute(attributes, QLatin1String("attr.type"), &key.type);
  while (xml_.readNextStartElement()) {
    if (xml_.name() == u"default") {
      key.hasDefault = true;
      key.defaultValue = Text();
    } else {
      xml_.skipCurrentElement();
    }
  }
  doc_->keys.push_back(std::move(key));
  return !xml_.hasError();
}

bool Reader::Graph() {
  const QXmlStreamAttributes attributes = xml_.attributes();
  Attribute(attributes, QLatin1String("id"), &doc_->graphId);
  std::string edgeDefault = "directed";
  Attribute(attributes, QLatin1String("edgedefault"), &edgeDefault);
  if (edgeDefault != "directed" && edgeDefault != "undirected") {
    return Fail(GraphmlFailure::NotGraphml, "edgedefault");
  }
  doc_->directed = edgeDefault == "directed";
  while (xml_.readNextStartElement()) {
    const QStringView name = xml_.name();
    bool ok = true;
    if (name == u"edge") {  // the most of them, looked for first
      ok = Edge();
    } else if (name == u"node") {
      ok = Node();
    } else if (name == u"data") {
      ok = Data(&doc_->graphData);
    } else if (name == u"hyperedge") {
      ok = Fail(GraphmlFailure::Unsupported, "hyperedge");
    } else {
      xml_.skipCurrentElement();
    }
    if (!ok) return false;
  }
  return !xml_.hasError();
}

bool Reader::Node() {
  GraphmlNode node;
  if (!Attribute(xml_.attributes(), QLatin1String("id"), &node.id)) {
    return Fail(GraphmlFailure::NotGraphml, "node id");
  }
  node.data.first = static_cast<uint32_t>(doc_->data.size());
  while (xml_.readNextStartElement()) {
    if (xml_.name() == u"data") {
      if (!Data(&doc_->data)) return false;
      ++node.data.count;
    } else if (xml_.name() == u"graph") {
      return Fail(GraphmlFailure::Unsupported, "graph");
    } else {
      xml_.skipCurrentElement();
    }
  }
  doc_->nodes.push_back(std::move(node));
  return !xml_.hasError();
}

bool Reader::Edge() {
  GraphmlEdge edge;
  bool hasSource = false;
  bool hasTarget = false;
  {
    // One pass over the attributes, let go of before reading on: a copy still
    // held makes the reader duplicate its own list at the next element.
    const QXmlStreamAttributes attributes = xml_.attributes();
    for (const QXmlStreamAttribute& attribute : attributes) {
      const QStringView name = attribute.qualifiedName();
      if (name == u"source") {
        hasSource = true;
        edge.source = Utf8(attribute.value());
      } else if (name == u"target") {
        hasTarget = true;
        edge.target = Utf8(attribute.value());
      } else if (name == u"directed") {
        const QStringView directed = attribute.value();
        if (directed == u"true") {
          edge.direction = GraphmlDirection::Directed;
        } else if (directed == u"false") {
          edge.direction = GraphmlDirection::Undirected;
        } else {
          return Fail(GraphmlFailure::NotGraphml, "directed");
        }
      }
    }
  }
  if (!hasSource || !hasTarget) return Fail(GraphmlFailure::NotGraphml, "edge source/target");
  edge.data.first = static_cast<uint32_t>(doc_->data.size());
  while (xml_.readNextStartElement()) {
    if (xml_.name() == u"data") {
      if (!Data(&doc_->data)) return false;
      ++edge.data.count;
    } else if (xml_.name() == u"graph") {
      return Fail(GraphmlFailure::Unsupported, "graph");
    } else {
      xml_.skipCurrentElement();
    }
  }
  doc_->edges.push_back(std::move(edge));
  return !xml_.hasError();
}

bool Reader::Data(std::vector<GraphmlData>* into) {
  GraphmlData data;
  if (!Attribute(xml_.attributes(), QLatin1String("key"), &data.key)) {
    return Fail(GraphmlFailure::NotGraphml, "data key");
  }
  data.value = Text();
  if (xml_.hasError()) return false;
  into->push_back(std::move(data));
  return true;
}

// The writer takes every name and value as a QString. Those written for each
// node and edge go through one string kept for the whole document, which saves
// an allocation each; ASCII, as ids and numbers are, is copied as it stands.
const QString& Reused(QString& scratch, const std::string& utf8) {
  scratch.resize(static_cast<qsizetype>(utf8.size()));
  QChar* out = scratch.data();
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x80) {
      scratch = QString::fromStdString(utf8);
      break;
    }
    out[i] = QChar(c);
  }
  return scratch;
}

void WriteData(QXmlStreamWriter& xml, std::span<const GraphmlData> data, QString& scratch) {
  for (const GraphmlData& item : data) {
    xml.writeStartElement(QStringLiteral("data"));
    xml.writeAttribute(QStringLiteral("key"), Reused(scratch, item.key));
    xml.writeCharacters(Reused(scratch, item.value));
    xml.writeEndElement();
  }
}

void WriteKey(QXmlStreamWriter& xml, const GraphmlKey& key) {
  xml.writeStartElement(QStringLiteral("key"));
  xml.writeAttribute(QStringLiteral("id"), QString::fromStdString(key.id));
  if (!key.domain.empty())
    xml.writeAttribute(QStringLiteral("for"), QString::fromStdString(key.domain));
  if (!key.name.empty()) {
    xml.writeAttribute(QStringLiteral("attr.name"), QString::fromStdString(key.name));
  }
  if (!key.type.empty()) {
    xml.writeAttribute(QStringLiteral("attr.type"), QString::fromStdString(key.type));
  }
  if (key.hasDefault) {
    xml.writeTextElement(QStringLiteral("default"), QString::fromStdString(key.defaultValue));
  }
  xml.writeEndElement();
}

void WriteEdge(QXmlStreamWriter& xml, const GraphmlDocument& document, const GraphmlEdge& edge,
               QString& scratch) {
  xml.writeStartElement(QStringLiteral("edge"));
  xml.writeAttribute(QStringLiteral("source"), Reused(scratch, edge.source));
  xml.writeAttribute(QStringLiteral("target"), Reused(scratch, edge.target));
  if (edge.direction != GraphmlDirection::Default) {
    xml.writeAttribute(QStringLiteral("directed"), edge.direction == GraphmlDirection::Directed
                                                       ? QStringLiteral("true")
                                                       : QStringLiteral("false"));
  }
  WriteData(xml, document.DataOf(edge.data), scratch);
  xml.writeEndElement();
}

}  // namespace

bool ParseGraphml(const char* bytes, size_t size, GraphmlDocument* document, GraphmlError* error) {
  *document = GraphmlDocument{};
  if (size > kGraphmlSizeCap) {
    if (error != nullptr) *error = GraphmlError{GraphmlFailure::TooLarge, {}, 0, 0};
    return false;
  }
  Reader reader(bytes, size, document);
  if (reader.Read(error)) return true;
  *document = GraphmlDocument{};
  return false;
}

bool ReadGraphmlFile(const char* path, GraphmlDocument* document, GraphmlError* error) {
  *document = GraphmlDocument{};
  QFile file(FromCp1252(path));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error != nullptr) {
      *error = GraphmlError{GraphmlFailure::CannotOpen, ToCp1252(file.errorString()).toStdString(),
                            0, 0};
    }
    return false;
  }
  // One byte more than the cap tells a file at the cap from a larger one, even
  // when the file grows while it is read or its size is not known beforehand.
  const QByteArray bytes = file.read(static_cast<qint64>(kGraphmlSizeCap) + 1);
  if (file.error() != QFileDevice::NoError) {
    if (error != nullptr) {
      *error = GraphmlError{GraphmlFailure::CannotOpen, ToCp1252(file.errorString()).toStdString(),
                            0, 0};
    }
    return false;
  }
  return ParseGraphml(bytes.constData(), static_cast<size_t>(bytes.size()), document, error);
}

std::string SerializeGraphml(const GraphmlDocument& document) {
  // Into a string, converted once at the end: through a byte array the writer
  // would encode every piece on its own.
  QString text;
  text.reserve(64 * 1024);
  QXmlStreamWriter xml(&text);
  xml.setAutoFormatting(false);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("graphml"));
  xml.writeDefaultNamespace(QStringLiteral("http://graphml.graphdrawing.org/xmlns"));
  for (const GraphmlKey& key : document.keys) WriteKey(xml, key);
  xml.writeStartElement(QStringLiteral("graph"));
  if (!document.graphId.empty()) {
    xml.writeAttribute(QStringLiteral("id"), QString::fromStdString(document.graphId));
  }
  xml.writeAttribute(QStringLiteral("edgedefault"),
                     document.directed ? QStringLiteral("directed") : QStringLiteral("undirected"));
  QString scratch;
  WriteData(xml, document.graphData, scratch);
  for (const GraphmlNode& node : document.nodes) {
    xml.writeStartElement(QStringLiteral("node"));
    xml.writeAttribute(QStringLiteral("id"), Reused(scratch, node.id));
    WriteData(xml, document.DataOf(node.data), scratch);
    xml.writeEndElement();
  }
  for (const GraphmlEdge& edge : document.edges) WriteEdge(xml, document, edge, scratch);
  xml.writeEndDocument();
  return text.toStdString();
}

}  // namespace platform
