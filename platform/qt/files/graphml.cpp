// GraphML through Qt's stream reader and writer. The reader keeps the graph of
// the file and what the program may need of it (keys, nodes, edges, their
// data) and skips every element it does not know whole, as GraphML allows.
// It refuses, before building anything, what it cannot read safely or fully:
// files over the size cap, documents that declare entities, nested graphs,
// a second graph, hyperedges.
//
// [X] keys with defaults, graph/node/edge data, edgedefault and per-edge directed
// [X] data holding elements of another tool (skipped whole; its text at its own level kept)
// [X] a yEd node's box (y:Geometry), comments and <desc> outside nodes (who wrote the file)
// [ ] ports (skipped), hyperedges, nested graphs, more graphs than one (refused)
#include "platform/graphml.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cerrno>
#include <cstring>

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

// The stream reader's own complaint in Italian: the messages that files met
// in practice give, with their quoted parts kept; any other stays as it is.
struct XmlMessage {
  const char* english;  // %1 and %2 stand for the quoted parts
  const char* italian;
};
constexpr XmlMessage kXmlMessages[] = {
    {"Premature end of document.", "il documento finisce prima del tempo"},
    {"Opening and ending tag mismatch.", "un tag di chiusura non corrisponde a quello aperto"},
    {"Extra content at end of document.", "c'\xE8 altro dopo la fine del documento"},
    {"Unexpected '%1'.", "'%1' inatteso"},
    {"Expected %1, but got '%2'.", "atteso %1 invece di '%2'"},
    {"Entity '%1' not declared.", "l'entit\xE0 '%1' non \xE8 dichiarata"},
    {"Attribute '%1' redefined.", "l'attributo '%1' compare due volte"},
    {"Sequence ']]>' not allowed in content.", "la sequenza ']]>' non \xE8 ammessa nel testo"},
    {"Namespace prefix '%1' not declared", "il prefisso '%1' non \xE8 dichiarato"},
    {"Illegal namespace declaration.", "dichiarazione di namespace non valida"},
    {"Invalid character reference.", "riferimento a un carattere non valido"},
    {"Invalid XML character.", "carattere non ammesso in XML"},
    {"Invalid XML name.", "nome XML non valido"},
    {"Invalid entity value.", "valore di entit\xE0 non valido"},
    {"Unsupported XML version.", "versione di XML non gestita"},
    {"Invalid XML version string.", "versione di XML non valida"},
    {"XML declaration not at start of document.",
     "la dichiarazione XML non \xE8 all'inizio del documento"},
    {"Encoding %1 is unsupported", "la codifica %1 non \xE8 gestita"},
    {"%1 is an invalid encoding name.", "%1 non \xE8 il nome di una codifica"},
    {"Encountered incorrectly encoded content.", "testo non codificato correttamente"},
    {"Standalone accepts only yes or no.", "standalone vale solo yes o no"},
    {"Invalid attribute in XML declaration.", "attributo non valido nella dichiarazione XML"},
    {"Reference to external entity '%1' in attribute value.",
     "riferimento all'entit\xE0 esterna '%1' in un attributo"},
    {"Reference to unparsed entity '%1'.", "riferimento all'entit\xE0 non analizzata '%1'"},
    {"Start tag expected.", "manca il tag di apertura"},
};

// Matches `text` against a pattern with up to two %n parts; true with them.
bool MatchMessage(QStringView text, QStringView pattern, QStringView parts[2]) {
  while (!pattern.isEmpty()) {
    if (pattern.size() >= 2 && pattern[0] == u'%' && (pattern[1] == u'1' || pattern[1] == u'2')) {
      const int which = pattern[1] == u'1' ? 0 : 1;
      pattern = pattern.mid(2);
      // The part runs up to where the rest of the pattern's literal text starts.
      qsizetype literal = 0;
      while (literal < pattern.size() && pattern[literal] != u'%') ++literal;
      const qsizetype at = literal == 0 ? text.size() : text.lastIndexOf(pattern.left(literal));
      if (at < 0) return false;
      parts[which] = text.left(at);
      text = text.mid(at);
      continue;
    }
    if (text.isEmpty() || text[0] != pattern[0]) return false;
    text = text.mid(1);
    pattern = pattern.mid(1);
  }
  return text.isEmpty();
}

std::string ItalianXmlError(const QXmlStreamReader& xml) {
  const QString english = xml.errorString();
  for (const XmlMessage& message : kXmlMessages) {
    const QString pattern = QString::fromLatin1(message.english);
    QStringView parts[2];
    if (!MatchMessage(english, pattern, parts)) continue;
    QString italian = FromCp1252(message.italian);
    italian.replace(QLatin1String("%1"), parts[0].toString());
    italian.replace(QLatin1String("%2"), parts[1].toString());
    return ToCp1252(italian).toStdString();
  }
  return ToCp1252(english).toStdString();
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
  using Token = QXmlStreamReader::TokenType;
  // Where a skipped element stands: under a node or an edge a graph is
  // nested, and a node's drawing tool may keep its box there.
  struct Inside {
    bool graphIsNested = false;
    GraphmlNode* node = nullptr;
  };

  bool Fail(GraphmlFailure failure, std::string detail) {
    if (failure_ == GraphmlFailure::None) {
      failure_ = failure;
      detail_ = std::move(detail);
      line_ = xml_.lineNumber();
      column_ = xml_.columnNumber();
    }
    return false;
  }
  Token Next();
  bool NextStartElement();
  bool Skip(const Inside& inside);
  bool Look(const Inside& inside);
  bool Prolog();
  bool Root();
  bool Key();
  bool Graph();
  bool Node();
  bool Edge();
  bool Data(std::vector<GraphmlData>* into, const Inside& inside);
  static bool Attribute(const QXmlStreamAttributes& attributes, QLatin1String name,
                        std::string* value);
  bool Text(std::string* text, const Inside& inside);
  void Note(QStringView text);

  QXmlStreamReader xml_;
  GraphmlDocument* doc_;
  bool seenGraph_ = false;
  // The count of the top-level graph's nodes and edges, kept by Next alone.
  int depth_ = 0;
  bool inTopGraph_ = false;
  bool topGraphSeen_ = false;
  GraphmlFailure failure_ = GraphmlFailure::None;
  std::string detail_;
  long long line_ = 0;
  long long column_ = 0;
};

constexpr size_t kNotesCap = 4096;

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

// Every token of the document passes here, whoever reads it, so the elements
// of the top-level graph are counted however the reading above goes.
Reader::Token Reader::Next() {
  const Token token = xml_.readNext();
  if (token == QXmlStreamReader::StartElement) {
    ++depth_;
    if (depth_ == 2 && !topGraphSeen_ && xml_.name() == u"graph") {
      topGraphSeen_ = inTopGraph_ = true;
    } else if (depth_ == 3 && inTopGraph_) {
      if (xml_.name() == u"node") ++doc_->fileNodes;
      if (xml_.name() == u"edge") ++doc_->fileEdges;
    }
  } else if (token == QXmlStreamReader::EndElement) {
    if (depth_ == 2) inTopGraph_ = false;
    --depth_;
  } else if (token == QXmlStreamReader::Comment && depth_ <= 2) {
    Note(xml_.text());
  }
  return token;
}

void Reader::Note(QStringView text) {
  if (doc_->notes.size() >= kNotesCap) return;
  doc_->notes += Utf8(text.left(static_cast<qsizetype>(kNotesCap - doc_->notes.size())));
  doc_->notes += '\n';
}

// The next child element of the current one; false at the current one's end
// (or at an error). Text, comments and processing instructions between
// elements are passed over.
bool Reader::NextStartElement() {
  for (;;) {
    switch (Next()) {
      case QXmlStreamReader::StartElement:
        return true;
      case QXmlStreamReader::EndElement:
      case QXmlStreamReader::EndDocument:
      case QXmlStreamReader::Invalid:
        return false;
      case QXmlStreamReader::EntityReference:
        return Fail(GraphmlFailure::Entities, {});
      default:
        break;
    }
  }
}

// The element just started, whole, up to its end tag.
bool Reader::Skip(const Inside& inside) {
  const int bottom = depth_ - 1;
  if (!Look(inside)) return false;
  while (depth_ > bottom) {
    switch (Next()) {
      case QXmlStreamReader::StartElement:
        if (!Look(inside)) return false;
        break;
      case QXmlStreamReader::EndDocument:
      case QXmlStreamReader::Invalid:
        return false;
      case QXmlStreamReader::EntityReference:
        return Fail(GraphmlFailure::Entities, {});
      default:
        break;
    }
  }
  return true;
}

// What a skipped element may hold that matters: a graph, which is refused,
// and the first box a drawing tool gives the node.
bool Reader::Look(const Inside& inside) {
  const QStringView name = xml_.name();
  if (inside.graphIsNested && name == u"graph") {
    const QStringView space = xml_.namespaceUri();
    if (space.isEmpty() || space == u"http://graphml.graphdrawing.org/xmlns") {
      return Fail(GraphmlFailure::NestedGraph, inside.node != nullptr ? inside.node->id : "");
    }
  }
  if (inside.node != nullptr && !inside.node->geometry.present && name == u"Geometry" &&
      xml_.namespaceUri().contains(u"yworks")) {
    GraphmlGeometry& box = inside.node->geometry;
    const QXmlStreamAttributes attributes = xml_.attributes();
    box.present = Attribute(attributes, QLatin1String("x"), &box.x) &&
                  Attribute(attributes, QLatin1String("y"), &box.y);
    Attribute(attributes, QLatin1String("width"), &box.width);
    Attribute(attributes, QLatin1String("height"), &box.height);
  }
  return true;
}

// The text content of the element the reader is in: every text and CDATA
// piece at its own level, up to its end; child elements are skipped whole,
// comments and processing instructions passed over.
bool Reader::Text(std::string* text, const Inside& inside) {
  text->clear();
  for (;;) {
    switch (Next()) {
      case QXmlStreamReader::Characters:
        if (text->empty()) {
          *text = Utf8(xml_.text());
        } else {
          *text += Utf8(xml_.text());
        }
        break;
      case QXmlStreamReader::StartElement:
        if (!Skip(inside)) return false;
        break;
      case QXmlStreamReader::EndElement:
        return true;
      case QXmlStreamReader::EndDocument:
      case QXmlStreamReader::Invalid:
        return false;
      case QXmlStreamReader::EntityReference:
        return Fail(GraphmlFailure::Entities, {});
      default:
        break;
    }
  }
}

// Up to the root element: a document type may name an external DTD (old
// GraphML files do, and the reader never fetches it) but may declare no
// entity, so nothing in the file can expand into more than it says.
bool Reader::Prolog() {
  while (!xml_.atEnd()) {
    switch (Next()) {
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
    if (Next() == QXmlStreamReader::EntityReference) ok = Fail(GraphmlFailure::Entities, {});
  }
  if (xml_.hasError() && failure_ == GraphmlFailure::None) {
    Fail(GraphmlFailure::NotWellFormed, ItalianXmlError(xml_));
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
  while (NextStartElement()) {
    bool ok = true;
    if (xml_.name() == u"key") {
      ok = Key();
    } else if (xml_.name() == u"graph") {
      if (seenGraph_) return Fail(GraphmlFailure::SecondGraph, {});
      seenGraph_ = true;
      ok = Graph();
    } else if (xml_.name() == u"desc") {
      std::string text;
      ok = Text(&text, {});
      Note(QString::fromStdString(text));
    } else {
      ok = Skip({});
    }
    if (!ok) return false;
  }
  return failure_ == GraphmlFailure::None && !xml_.hasError();
}

bool Reader::Key() {
  GraphmlKey key;
  {
    const QXmlStreamAttributes attributes = xml_.attributes();
    if (!Attribute(attributes, QLatin1String("id"), &key.id))
      return Fail(GraphmlFailure::NotGraphml, "key id");
    Attribute(attributes, QLatin1String("for"), &key.domain);
    Attribute(attributes, QLatin1String("attr.name"), &key.name);
    Attribute(attributes, QLatin1String("attr.type"), &key.type);
  }
  while (NextStartElement()) {
    bool ok = true;
    if (xml_.name() == u"default") {
      key.hasDefault = true;
      ok = Text(&key.defaultValue, {});
    } else {
      ok = Skip({});
    }
    if (!ok) return false;
  }
  doc_->keys.push_back(std::move(key));
  return failure_ == GraphmlFailure::None && !xml_.hasError();
}

bool Reader::Graph() {
  {
    const QXmlStreamAttributes attributes = xml_.attributes();
    Attribute(attributes, QLatin1String("id"), &doc_->graphId);
    std::string edgeDefault = "directed";
    Attribute(attributes, QLatin1String("edgedefault"), &edgeDefault);
    if (edgeDefault != "directed" && edgeDefault != "undirected") {
      return Fail(GraphmlFailure::NotGraphml, "edgedefault");
    }
    doc_->directed = edgeDefault == "directed";
  }
  Inside nested;
  nested.graphIsNested = true;
  while (NextStartElement()) {
    const QStringView name = xml_.name();
    bool ok = true;
    if (name == u"edge") {  // the most of them, looked for first
      ok = Edge();
    } else if (name == u"node") {
      ok = Node();
    } else if (name == u"data") {
      ok = Data(&doc_->graphData, nested);
    } else if (name == u"hyperedge") {
      ok = Fail(GraphmlFailure::Unsupported, "hyperedge");
    } else if (name == u"desc") {
      std::string text;
      ok = Text(&text, nested);
      Note(QString::fromStdString(text));
    } else {
      ok = Skip(nested);
    }
    if (!ok) return false;
  }
  return failure_ == GraphmlFailure::None && !xml_.hasError();
}

bool Reader::Node() {
  GraphmlNode node;
  if (!Attribute(xml_.attributes(), QLatin1String("id"), &node.id)) {
    return Fail(GraphmlFailure::NotGraphml, "node id");
  }
  node.data.first = static_cast<uint32_t>(doc_->data.size());
  const Inside inside{true, &node};
  while (NextStartElement()) {
    if (xml_.name() == u"data") {
      if (!Data(&doc_->data, inside)) return false;
      ++node.data.count;
    } else if (!Skip(inside)) {
      return false;
    }
  }
  if (failure_ != GraphmlFailure::None || xml_.hasError()) return false;
  doc_->nodes.push_back(std::move(node));
  return true;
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
  Inside inside;
  inside.graphIsNested = true;
  while (NextStartElement()) {
    if (xml_.name() == u"data") {
      if (!Data(&doc_->data, inside)) return false;
      ++edge.data.count;
    } else if (!Skip(inside)) {
      return false;
    }
  }
  if (failure_ != GraphmlFailure::None || xml_.hasError()) return false;
  doc_->edges.push_back(std::move(edge));
  return true;
}

bool Reader::Data(std::vector<GraphmlData>* into, const Inside& inside) {
  GraphmlData data;
  if (!Attribute(xml_.attributes(), QLatin1String("key"), &data.key)) {
    return Fail(GraphmlFailure::NotGraphml, "data key");
  }
  if (!Text(&data.value, inside) || xml_.hasError()) return false;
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

namespace {

// The system's reason in Italian for the errors a file name meets most; the
// system's own text for the rest.
std::string OpenError(int number) {
  switch (number) {
    case ENOENT:
      return "il file non esiste";
    case EACCES:
    case EPERM:
      return "non si ha il permesso di leggerlo";
    case ENOTDIR:
      return "una parte del percorso non \xE8 una cartella";
    case ENAMETOOLONG:
      return "il nome \xE8 troppo lungo";
    case ELOOP:
      return "troppi collegamenti simbolici nel percorso";
    case EIO:
      return "errore di lettura del disco";
    default:
      return ToCp1252(QString::fromLocal8Bit(std::strerror(number))).toStdString();
  }
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "\xE8 una cartella";
  if (S_ISFIFO(mode)) return "\xE8 una pipe (FIFO)";
  if (S_ISSOCK(mode)) return "\xE8 un socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "\xE8 un dispositivo";
  return "non \xE8 un file normale";
}

bool Refuse(GraphmlError* error, GraphmlFailure failure, std::string detail) {
  if (error != nullptr) *error = GraphmlError{failure, std::move(detail), 0, 0};
  return false;
}

}  // namespace

bool ReadGraphFileBytes(const char* path, std::string* bytes, GraphmlError* error) {
  bytes->clear();
  // Without O_NONBLOCK a FIFO would hold the open until a writer came, with
  // the program frozen; what the descriptor is decides, not what the name
  // was a moment before.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Refuse(error, GraphmlFailure::CannotOpen, OpenError(errno));
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int number = errno;
    ::close(fd);
    return S_ISREG(status.st_mode) || status.st_mode == 0
               ? Refuse(error, GraphmlFailure::CannotOpen, OpenError(number))
               : Refuse(error, GraphmlFailure::NotAFile, KindOf(status.st_mode));
  }
  // One byte more than the cap tells a file at the cap from a larger one, even
  // when the file grows while it is read.
  bytes->resize(static_cast<size_t>(std::min<off_t>(status.st_size, kGraphmlSizeCap)) + 1);
  size_t filled = 0;
  while (filled <= kGraphmlSizeCap) {
    if (filled == bytes->size()) bytes->resize(std::min(2 * bytes->size(), kGraphmlSizeCap + 1));
    const ssize_t got = ::read(fd, bytes->data() + filled, bytes->size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int number = errno;
      ::close(fd);
      return Refuse(error, GraphmlFailure::CannotOpen, OpenError(number));
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  ::close(fd);
  bytes->resize(filled);
  return true;
}

bool ReadGraphmlFile(const char* path, GraphmlDocument* document, GraphmlError* error) {
  *document = GraphmlDocument{};
  std::string bytes;
  if (!ReadGraphFileBytes(path, &bytes, error)) return false;
  return ParseGraphml(bytes.data(), bytes.size(), document, error);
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
