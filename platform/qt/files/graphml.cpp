// GraphML through expat and a writer of our own. The reader keeps the graph of
// the file and what the program may need of it (keys, nodes, edges, their
// data) and skips every element it does not know whole, as GraphML allows.
// It refuses, before building anything, what it cannot read safely or fully:
// files over the size cap, documents that declare entities, nested graphs,
// a second graph, hyperedges. expat is a push parser: each element's start
// and end move a stack of frames that says what the element is to the graph.
//
// [X] keys with defaults, graph/node/edge data, edgedefault and per-edge directed
// [X] data holding elements of another tool (skipped whole; its text at its own level kept)
// [X] a yEd node's box (y:Geometry), comments and <desc> outside nodes (who wrote the file)
// [X] UTF-8, UTF-16, ISO-8859-1 and the other single-byte encodings a file may declare
// [ ] ports (skipped), hyperedges, nested graphs, more graphs than one (refused)
#include "platform/graphml.h"

#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/qt/bridge.h"

namespace platform {
namespace {

// expat's complaint in Italian, for the faults that files met in practice
// have; any other stays in expat's words.
std::string ItalianXmlError(XML_Error code, bool anyElement) {
  switch (code) {
    case XML_ERROR_NO_ELEMENTS:
      return anyElement ? "il documento finisce prima del tempo"
                        : "il documento finisce prima del tempo (manca il tag di apertura)";
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_PARTIAL_CHAR:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
      return "il documento finisce prima del tempo";
    case XML_ERROR_TAG_MISMATCH:
      return "un tag di chiusura non corrisponde a quello aperto";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
      return "c'\xE8 altro dopo la fine del documento";
    case XML_ERROR_SYNTAX:
      return "errore di sintassi";
    case XML_ERROR_INVALID_TOKEN:
      return "carattere o simbolo non ammesso in XML";
    case XML_ERROR_BAD_CHAR_REF:
      return "riferimento a un carattere non valido";
    case XML_ERROR_UNDEFINED_ENTITY:
      return "un'entit\xE0 non \xE8 dichiarata";
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
      return "un attributo compare due volte";
    case XML_ERROR_UNBOUND_PREFIX:
      return "un prefisso di namespace non \xE8 dichiarato";
    case XML_ERROR_MISPLACED_XML_PI:
      return "la dichiarazione XML non \xE8 all'inizio del documento";
    case XML_ERROR_UNKNOWN_ENCODING:
      return "la codifica dichiarata non \xE8 gestita";
    case XML_ERROR_INCORRECT_ENCODING:
      return "testo non codificato come dichiarato";
    case XML_ERROR_XML_DECL:
    case XML_ERROR_TEXT_DECL:
      return "dichiarazione XML non valida";
    case XML_ERROR_RECURSIVE_ENTITY_REF:
    case XML_ERROR_ASYNC_ENTITY:
    case XML_ERROR_BINARY_ENTITY_REF:
    case XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF:
      return "riferimento a un'entit\xE0 non ammesso";
    default: {
      const XML_LChar* english = XML_ErrorString(code);
      return english != nullptr ? std::string(english) : std::string("errore XML");
    }
  }
}

constexpr char kGraphmlNamespace[] = "http://graphml.graphdrawing.org/xmlns";
// expat hands over a namespaced name as "uri" kSep "local".
constexpr char kSep = '\x01';

struct Name {
  std::string_view space;
  std::string_view local;
};

Name Split(const XML_Char* qualified) {
  const std::string_view all(qualified);
  const size_t sep = all.find(kSep);
  if (sep == std::string_view::npos) return {{}, all};
  return {all.substr(0, sep), all.substr(sep + 1)};
}

// The value of an attribute without a namespace, as GraphML's are; null when absent.
const XML_Char* AttributeOf(const XML_Char** attributes, std::string_view name) {
  for (int i = 0; attributes[i] != nullptr; i += 2) {
    if (name == attributes[i]) return attributes[i + 1];
  }
  return nullptr;
}

bool Attribute(const XML_Char** attributes, std::string_view name, std::string* value) {
  const XML_Char* found = AttributeOf(attributes, name);
  if (found == nullptr) return false;
  *value = found;
  return true;
}

constexpr size_t kNotesCap = 4096;

class Reader {
 public:
  Reader(size_t size, GraphmlDocument* document) : doc_(document) {
    // Room for as many edges as a file of ours of this size holds (some 64
    // bytes each, with their weight), so that the largest graph is read
    // without the lists growing on the way; bounded, for files of others.
    const size_t edges = std::min<size_t>(size / 64, 1024);
    doc_->edges.reserve(edges);
    doc_->data.reserve(edges + 64);
    stack_.reserve(16);
  }

  bool Read(const char* bytes, size_t size, GraphmlError* error);

 private:
  // What an open element is to the graph. Skip: an element of no meaning
  // here, read over whole with what it holds.
  enum class Kind { Root, Key, Default, Graph, Node, Edge, Data, Desc, Skip };
  // Where a skipped element stands: under a node or an edge a graph is
  // nested, and a node's drawing tool may keep its box there.
  struct Inside {
    bool graphIsNested = false;
    bool inNode = false;
  };
  struct Frame {
    Kind kind;
    Inside inside;
    // Data: true for the graph's own data, else a node's or an edge's.
    bool graphData = false;
  };

  static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    static_cast<Reader*>(self)->Start(name, attributes);
  }
  static void XMLCALL OnEnd(void* self, const XML_Char*) { static_cast<Reader*>(self)->End(); }
  static void XMLCALL OnText(void* self, const XML_Char* text, int length) {
    static_cast<Reader*>(self)->Characters(text, length);
  }
  static void XMLCALL OnComment(void* self, const XML_Char* text) {
    Reader* reader = static_cast<Reader*>(self);
    if (reader->depth_ <= 2) reader->Note(text);
  }
  // A document type may name an external DTD (old GraphML files do, and the
  // reader never fetches it) but may declare no entity, so nothing in the file
  // can expand into more than it says.
  static void XMLCALL OnEntityDeclaration(void* self, const XML_Char*, int, const XML_Char*, int,
                                          const XML_Char*, const XML_Char*, const XML_Char*,
                                          const XML_Char*) {
    static_cast<Reader*>(self)->Fail(GraphmlFailure::Entities, {});
  }
  static void XMLCALL OnSkippedEntity(void* self, const XML_Char*, int) {
    static_cast<Reader*>(self)->Fail(GraphmlFailure::Entities, {});
  }
  static int XMLCALL OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info);
  // Only XML 1.0: a file of another version may mean what this reader reads
  // otherwise.
  static void XMLCALL OnXmlDeclaration(void* self, const XML_Char* version, const XML_Char*, int) {
    if (version != nullptr && std::string_view(version) != "1.0")
      static_cast<Reader*>(self)->Fail(GraphmlFailure::NotWellFormed,
                                       "versione di XML non gestita");
  }

  void Fail(GraphmlFailure failure, std::string detail) {
    if (failure_ != GraphmlFailure::None) return;
    failure_ = failure;
    detail_ = std::move(detail);
    line_ = static_cast<long long>(XML_GetCurrentLineNumber(parser_));
    column_ = static_cast<long long>(XML_GetCurrentColumnNumber(parser_));
    XML_StopParser(parser_, XML_FALSE);
  }

  void Start(const XML_Char* qualified, const XML_Char** attributes);
  void End();
  void Characters(const XML_Char* text, int length);
  void Count(std::string_view local);
  void Look(const Inside& inside, const Name& name, const XML_Char** attributes);
  void StartRootChild(std::string_view local, const XML_Char** attributes);
  void StartGraphChild(std::string_view local);
  void StartKey(const XML_Char** attributes);
  void StartGraph(const XML_Char** attributes);
  void StartNode(const XML_Char** attributes);
  void StartEdge(const XML_Char** attributes);
  void StartData(const XML_Char** attributes, const Inside& inside, bool graphData);
  void Push(Kind kind, Inside inside) { stack_.push_back({kind, inside, false}); }
  void Push(Kind kind) { Push(kind, Inside{}); }
  void Note(std::string_view text);

  XML_Parser parser_ = nullptr;
  GraphmlDocument* doc_;
  std::vector<Frame> stack_;
  // What is being read: the key, node, edge and data whose end is still to come.
  GraphmlKey key_;
  GraphmlNode node_;
  GraphmlEdge edge_;
  GraphmlData data_;
  std::string text_;  // the text at the level of a Data, Default or Desc
  bool anyElement_ = false;
  bool seenGraph_ = false;
  // The count of the top-level graph's nodes and edges, kept apart from the
  // frames, so that it holds however the reading goes.
  int depth_ = 0;
  bool inTopGraph_ = false;
  bool topGraphSeen_ = false;
  GraphmlFailure failure_ = GraphmlFailure::None;
  std::string detail_;
  long long line_ = 0;
  long long column_ = 0;
};

// A single-byte encoding that expat does not know itself (windows-1252, say),
// mapped byte by byte through Qt's decoders.
int XMLCALL Reader::OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
  QStringDecoder decoder(QString::fromUtf8(name).toLatin1().constData());
  if (!decoder.isValid()) return XML_STATUS_ERROR;
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const QString decoded = decoder.decode(QByteArrayView(&c, 1));
    decoder.resetState();
    // An encoding whose plain ASCII bytes are not one character each has
    // characters of several bytes (UTF-32, say), which this table cannot say.
    if (byte < 0x80 && decoded.size() != 1) return XML_STATUS_ERROR;
    if (decoded.size() != 1 || decoded[0].isSurrogate() ||
        (decoded[0] == QChar::ReplacementCharacter && byte >= 0x80)) {
      info->map[byte] = -1;  // a byte the encoding leaves unused is no character
      continue;
    }
    info->map[byte] = decoded[0].unicode();
  }
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

void Reader::Count(std::string_view local) {
  ++depth_;
  if (depth_ == 2 && !topGraphSeen_ && local == "graph") {
    topGraphSeen_ = inTopGraph_ = true;
  } else if (depth_ == 3 && inTopGraph_) {
    if (local == "node") ++doc_->fileNodes;
    if (local == "edge") ++doc_->fileEdges;
  }
}

void Reader::Note(std::string_view text) {
  if (doc_->notes.size() >= kNotesCap) return;
  doc_->notes += text.substr(0, kNotesCap - doc_->notes.size());
  doc_->notes += '\n';
}

// What a skipped element may hold that matters: a graph, which is refused,
// and the first box a drawing tool gives the node.
void Reader::Look(const Inside& inside, const Name& name, const XML_Char** attributes) {
  if (inside.graphIsNested && name.local == "graph" &&
      (name.space.empty() || name.space == kGraphmlNamespace)) {
    Fail(GraphmlFailure::NestedGraph, inside.inNode ? node_.id : std::string());
    return;
  }
  if (inside.inNode && !node_.geometry.present && name.local == "Geometry" &&
      name.space.find("yworks") != std::string_view::npos) {
    GraphmlGeometry& box = node_.geometry;
    box.present = Attribute(attributes, "x", &box.x) && Attribute(attributes, "y", &box.y);
    Attribute(attributes, "width", &box.width);
    Attribute(attributes, "height", &box.height);
  }
}

void Reader::Start(const XML_Char* qualified, const XML_Char** attributes) {
  const Name name = Split(qualified);
  anyElement_ = true;
  Count(name.local);
  if (stack_.empty()) {
    if (name.local != "graphml") return Fail(GraphmlFailure::NotGraphml, "graphml");
    return Push(Kind::Root);
  }
  const Frame parent = stack_.back();
  switch (parent.kind) {
    case Kind::Root:
      return StartRootChild(name.local, attributes);
    case Kind::Key:
      if (name.local == "default") {
        key_.hasDefault = true;
        text_.clear();
        return Push(Kind::Default);
      }
      return Push(Kind::Skip);
    case Kind::Graph:
      if (name.local == "edge") return StartEdge(attributes);  // the most of them, first
      if (name.local == "node") return StartNode(attributes);
      if (name.local == "data") return StartData(attributes, {true, false}, true);
      if (name.local == "hyperedge") return Fail(GraphmlFailure::Unsupported, "hyperedge");
      if (name.local == "desc") {
        text_.clear();
        return Push(Kind::Desc, {true, false});
      }
      Look({true, false}, name, attributes);
      return Push(Kind::Skip, {true, false});
    case Kind::Node:
    case Kind::Edge:
      if (name.local == "data") {
        return StartData(attributes, {true, parent.kind == Kind::Node}, false);
      }
      Look(parent.inside, name, attributes);
      return Push(Kind::Skip, parent.inside);
    case Kind::Default:
    case Kind::Data:
    case Kind::Desc:
    case Kind::Skip:
      Look(parent.inside, name, attributes);
      return Push(Kind::Skip, parent.inside);
  }
}

void Reader::StartRootChild(std::string_view local, const XML_Char** attributes) {
  if (local == "key") return StartKey(attributes);
  if (local == "graph") {
    if (seenGraph_) return Fail(GraphmlFailure::SecondGraph, {});
    seenGraph_ = true;
    return StartGraph(attributes);
  }
  if (local == "desc") {
    text_.clear();
    return Push(Kind::Desc);
  }
  Push(Kind::Skip);
}

void Reader::StartKey(const XML_Char** attributes) {
  key_ = GraphmlKey{};
  if (!Attribute(attributes, "id", &key_.id)) return Fail(GraphmlFailure::NotGraphml, "key id");
  Attribute(attributes, "for", &key_.domain);
  Attribute(attributes, "attr.name", &key_.name);
  Attribute(attributes, "attr.type", &key_.type);
  Push(Kind::Key);
}

void Reader::StartGraph(const XML_Char** attributes) {
  Attribute(attributes, "id", &doc_->graphId);
  const XML_Char* edgeDefault = AttributeOf(attributes, "edgedefault");
  const std::string_view given = edgeDefault != nullptr ? edgeDefault : "directed";
  if (given != "directed" && given != "undirected") {
    return Fail(GraphmlFailure::NotGraphml, "edgedefault");
  }
  doc_->directed = given == "directed";
  Push(Kind::Graph);
}

void Reader::StartNode(const XML_Char** attributes) {
  node_ = GraphmlNode{};
  if (!Attribute(attributes, "id", &node_.id)) return Fail(GraphmlFailure::NotGraphml, "node id");
  node_.data.first = static_cast<uint32_t>(doc_->data.size());
  Push(Kind::Node, {true, true});
}

void Reader::StartEdge(const XML_Char** attributes) {
  edge_ = GraphmlEdge{};
  bool hasSource = false;
  bool hasTarget = false;
  for (int i = 0; attributes[i] != nullptr; i += 2) {
    const std::string_view name(attributes[i]);
    if (name == "source") {
      hasSource = true;
      edge_.source = attributes[i + 1];
    } else if (name == "target") {
      hasTarget = true;
      edge_.target = attributes[i + 1];
    } else if (name == "directed") {
      const std::string_view directed(attributes[i + 1]);
      if (directed == "true") {
        edge_.direction = GraphmlDirection::Directed;
      } else if (directed == "false") {
        edge_.direction = GraphmlDirection::Undirected;
      } else {
        return Fail(GraphmlFailure::NotGraphml, "directed");
      }
    }
  }
  if (!hasSource || !hasTarget) return Fail(GraphmlFailure::NotGraphml, "edge source/target");
  edge_.data.first = static_cast<uint32_t>(doc_->data.size());
  Push(Kind::Edge, {true, false});
}

void Reader::StartData(const XML_Char** attributes, const Inside& inside, bool graphData) {
  data_ = GraphmlData{};
  if (!Attribute(attributes, "key", &data_.key))
    return Fail(GraphmlFailure::NotGraphml, "data key");
  text_.clear();
  stack_.push_back({Kind::Data, inside, graphData});
}

// Text and CDATA at the level of a Data, Default or Desc; the text of the
// elements they hold, and all other text, is passed over.
void Reader::Characters(const XML_Char* text, int length) {
  if (stack_.empty()) return;
  const Kind kind = stack_.back().kind;
  if (kind == Kind::Data || kind == Kind::Default || kind == Kind::Desc) {
    text_.append(text, static_cast<size_t>(length));
  }
}

void Reader::End() {
  --depth_;
  if (depth_ == 1) inTopGraph_ = false;
  if (stack_.empty()) return;
  const Frame frame = stack_.back();
  stack_.pop_back();
  switch (frame.kind) {
    case Kind::Key:
      doc_->keys.push_back(std::move(key_));
      break;
    case Kind::Default:
      key_.defaultValue = std::move(text_);
      break;
    case Kind::Node:
      doc_->nodes.push_back(std::move(node_));
      break;
    case Kind::Edge:
      doc_->edges.push_back(std::move(edge_));
      break;
    case Kind::Data:
      data_.value = std::move(text_);
      if (frame.graphData) {
        doc_->graphData.push_back(std::move(data_));
      } else {
        doc_->data.push_back(std::move(data_));
        GraphmlRange& range = stack_.back().kind == Kind::Node ? node_.data : edge_.data;
        ++range.count;
      }
      break;
    case Kind::Desc:
      Note(text_);
      break;
    case Kind::Root:
    case Kind::Graph:
    case Kind::Skip:
      break;
  }
  text_.clear();
}

bool Reader::Read(const char* bytes, size_t size, GraphmlError* error) {
  parser_ = XML_ParserCreateNS(nullptr, kSep);
  if (parser_ == nullptr) {
    if (error != nullptr) *error = GraphmlError{GraphmlFailure::NotWellFormed, "memoria", 0, 0};
    return false;
  }
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser_, OnText);
  XML_SetCommentHandler(parser_, OnComment);
  XML_SetEntityDeclHandler(parser_, OnEntityDeclaration);
  XML_SetSkippedEntityHandler(parser_, OnSkippedEntity);
  XML_SetUnknownEncodingHandler(parser_, OnUnknownEncoding, nullptr);
  XML_SetXmlDeclHandler(parser_, OnXmlDeclaration);
  XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
  // The whole file is in memory: one call parses it, in pieces of at most
  // what expat takes at once.
  bool parsed = true;
  size_t done = 0;
  do {
    const size_t piece = std::min<size_t>(size - done, 1u << 30);
    parsed = XML_Parse(parser_, bytes + done, static_cast<int>(piece), done + piece == size) ==
             XML_STATUS_OK;
    done += piece;
  } while (parsed && done < size);
  if (!parsed && failure_ == GraphmlFailure::None) {
    failure_ = GraphmlFailure::NotWellFormed;
    detail_ = ItalianXmlError(XML_GetErrorCode(parser_), anyElement_);
    line_ = static_cast<long long>(XML_GetErrorLineNumber(parser_));
    column_ = static_cast<long long>(XML_GetErrorColumnNumber(parser_)) + 1;
  }
  XML_ParserFree(parser_);
  parser_ = nullptr;
  if (failure_ == GraphmlFailure::None && !seenGraph_) {
    failure_ = GraphmlFailure::NotGraphml;
    detail_ = "graph";
    line_ = column_ = 0;
  }
  if (failure_ == GraphmlFailure::None) return true;
  if (error != nullptr) *error = GraphmlError{failure_, detail_, line_, column_};
  return false;
}

// Text and attribute values escaped for XML as Qt's writer escaped them, but
// for a carriage return in text, which a reader would turn into a line feed.
void AppendEscaped(std::string* out, std::string_view text, bool attribute) {
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char* escaped = nullptr;
    switch (c) {
      case '&':
        escaped = "&amp;";
        break;
      case '<':
        escaped = "&lt;";
        break;
      case '>':
        escaped = "&gt;";
        break;
      case '"':
        escaped = "&quot;";
        break;
      case '\n':
        if (attribute) escaped = "&#10;";
        break;
      case '\r':
        escaped = "&#13;";
        break;
      case '\t':
        if (attribute) escaped = "&#9;";
        break;
      default:
        break;
    }
    if (escaped == nullptr) continue;
    out->append(text.substr(plain, i - plain));
    out->append(escaped);
    plain = i + 1;
  }
  out->append(text.substr(plain));
}

void AppendAttribute(std::string* out, std::string_view name, std::string_view value) {
  out->push_back(' ');
  out->append(name);
  out->append("=\"");
  AppendEscaped(out, value, true);
  out->push_back('"');
}

void AppendData(std::string* out, std::span<const GraphmlData> data) {
  for (const GraphmlData& item : data) {
    out->append("<data");
    AppendAttribute(out, "key", item.key);
    out->push_back('>');
    AppendEscaped(out, item.value, false);
    out->append("</data>");
  }
}

void AppendKey(std::string* out, const GraphmlKey& key) {
  out->append("<key");
  AppendAttribute(out, "id", key.id);
  if (!key.domain.empty()) AppendAttribute(out, "for", key.domain);
  if (!key.name.empty()) AppendAttribute(out, "attr.name", key.name);
  if (!key.type.empty()) AppendAttribute(out, "attr.type", key.type);
  if (!key.hasDefault) {
    out->append("/>");
    return;
  }
  out->append("><default>");
  AppendEscaped(out, key.defaultValue, false);
  out->append("</default></key>");
}

}  // namespace

bool ParseGraphml(const char* bytes, size_t size, GraphmlDocument* document, GraphmlError* error) {
  *document = GraphmlDocument{};
  if (size > kGraphmlSizeCap) {
    if (error != nullptr) *error = GraphmlError{GraphmlFailure::TooLarge, {}, 0, 0};
    return false;
  }
  Reader reader(size, document);
  if (reader.Read(bytes, size, error)) return true;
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
  std::string out;
  // Some 64 bytes an edge, as a file of ours has.
  out.reserve(512 + 64 * (document.nodes.size() + document.edges.size()));
  // The same bytes as files of earlier versions, written through Qt's writer.
  out.append("<?xml version=\"1.0\"?><graphml xmlns=\"");
  out.append(kGraphmlNamespace);
  out.append("\">");
  for (const GraphmlKey& key : document.keys) AppendKey(&out, key);
  out.append("<graph");
  if (!document.graphId.empty()) AppendAttribute(&out, "id", document.graphId);
  AppendAttribute(&out, "edgedefault", document.directed ? "directed" : "undirected");
  if (document.graphData.empty() && document.nodes.empty() && document.edges.empty()) {
    out.append("/></graphml>\n");
    return out;
  }
  out.push_back('>');
  AppendData(&out, document.graphData);
  for (const GraphmlNode& node : document.nodes) {
    out.append("<node");
    AppendAttribute(&out, "id", node.id);
    const auto data = document.DataOf(node.data);
    if (data.empty()) {
      out.append("/>");
      continue;
    }
    out.push_back('>');
    AppendData(&out, data);
    out.append("</node>");
  }
  for (const GraphmlEdge& edge : document.edges) {
    out.append("<edge");
    AppendAttribute(&out, "source", edge.source);
    AppendAttribute(&out, "target", edge.target);
    if (edge.direction != GraphmlDirection::Default) {
      AppendAttribute(&out, "directed",
                      edge.direction == GraphmlDirection::Directed ? "true" : "false");
    }
    const auto data = document.DataOf(edge.data);
    if (data.empty()) {
      out.append("/>");
      continue;
    }
    out.push_back('>');
    AppendData(&out, data);
    out.append("</edge>");
  }
  out.append("</graph></graphml>\n");
  return out;
}

}  // namespace platform
