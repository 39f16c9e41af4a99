// The GraphML writer gives the same bytes as Qt's stream writer, through which
// earlier versions wrote their files: a file saved again without a change is
// the same file, and what other tools were tested against stays as it was.
#include <gtest/gtest.h>

#include <QXmlStreamWriter>

#include "app/graph_file.h"
#include "platform/graphml.h"
#include "tests/files/files_support.h"

namespace {

using platform::GraphmlData;
using platform::GraphmlDocument;

// Writes one data element for each entry in span order; the graph, its nodes and its edges all use
// it. An empty value still passes through writeCharacters, which closes the start tag, so it comes
// out as an opening and a closing tag and not as one self-closed element.
void QtData(QXmlStreamWriter& xml, std::span<const GraphmlData> data) {
  for (const GraphmlData& item : data) {
    xml.writeStartElement(QStringLiteral("data"));
    xml.writeAttribute(QStringLiteral("key"), QString::fromStdString(item.key));
    xml.writeCharacters(QString::fromStdString(item.value));
    xml.writeEndElement();
  }
}

// The expected side of the comparison. The order of calls here is the order of the bytes: keys
// first, then the graph with its own data, its nodes and its edges. Moving an attribute or a block
// here changes what the writer is held to.
std::string QtSerialized(const GraphmlDocument& document) {
  QString text;
  QXmlStreamWriter xml(&text);
  xml.setAutoFormatting(false);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("graphml"));
  // Called while the graphml element's start tag is still open, so the namespace becomes an
  // attribute of that element.
  xml.writeDefaultNamespace(QStringLiteral("http://graphml.graphdrawing.org/xmlns"));
  for (const platform::GraphmlKey& key : document.keys) {
    xml.writeStartElement(QStringLiteral("key"));
    xml.writeAttribute(QStringLiteral("id"), QString::fromStdString(key.id));
    // An empty domain, name or type leaves its attribute out altogether; the key "k" below takes
    // all three of these paths.
    if (!key.domain.empty())
      xml.writeAttribute(QStringLiteral("for"), QString::fromStdString(key.domain));
    if (!key.name.empty())
      xml.writeAttribute(QStringLiteral("attr.name"), QString::fromStdString(key.name));
    if (!key.type.empty())
      xml.writeAttribute(QStringLiteral("attr.type"), QString::fromStdString(key.type));
    // The flag decides, not the text: the key "k" has the flag set and an empty default, so it
    // still gets a default element.
    if (key.hasDefault)
      xml.writeTextElement(QStringLiteral("default"), QString::fromStdString(key.defaultValue));
    xml.writeEndElement();
  }
  xml.writeStartElement(QStringLiteral("graph"));
  if (!document.graphId.empty())
    xml.writeAttribute(QStringLiteral("id"), QString::fromStdString(document.graphId));
  xml.writeAttribute(QStringLiteral("edgedefault"),
                     document.directed ? QStringLiteral("directed") : QStringLiteral("undirected"));
  QtData(xml, document.graphData);
  for (const platform::GraphmlNode& node : document.nodes) {
    xml.writeStartElement(QStringLiteral("node"));
    xml.writeAttribute(QStringLiteral("id"), QString::fromStdString(node.id));
    // With no data nothing is written inside the node, so writeEndElement closes it in short form,
    // as for the node "b" below.
    QtData(xml, document.DataOf(node.data));
    xml.writeEndElement();
  }
  for (const platform::GraphmlEdge& edge : document.edges) {
    xml.writeStartElement(QStringLiteral("edge"));
    xml.writeAttribute(QStringLiteral("source"), QString::fromStdString(edge.source));
    xml.writeAttribute(QStringLiteral("target"), QString::fromStdString(edge.target));
    // A Default edge names no direction and so falls under the graph's edgedefault.
    if (edge.direction != platform::GraphmlDirection::Default) {
      xml.writeAttribute(QStringLiteral("directed"),
                         edge.direction == platform::GraphmlDirection::Directed
                             ? QStringLiteral("true")
                             : QStringLiteral("false"));
    }
    QtData(xml, document.DataOf(edge.data));
    xml.writeEndElement();
  }
  // Closes the graph and graphml elements, both still open here, and ends the text with a line
  // feed.
  xml.writeEndDocument();
  return text.toStdString();
}

TEST(GraphmlWriter, WritesWhatQtsWriterWrote) {
  std::vector<GraphmlDocument> documents;
  documents.push_back(DocumentFromGraph(files_test::CompleteWeightedDirected()));
  documents.push_back(DocumentFromGraph(Graph("vuoto")));
  documents.push_back(GraphmlDocument{});
  // Every character that needs escaping somewhere, in every place text goes.
  const std::string odd = "a&b<c>d\"e'f\tg\nh i  j\xC3\xA9\xE2\x82\xAC]]>";
  GraphmlDocument tricky;
  tricky.keys = {{odd, "node", odd, "string", true, odd}, {"k", "", "", "", true, ""}};
  tricky.graphId = odd;
  tricky.directed = false;
  tricky.graphData = {{"k", odd}, {"k", ""}};
  // AddData stores the entries in the document's own list, and the node keeps only what DataOf
  // needs to find them again, so they must be looked up through the same document.
  tricky.nodes.push_back({odd, tricky.AddData({{odd, odd}, {"k", ""}}), {}});
  tricky.nodes.push_back({"b", {}, {}});
  tricky.edges.push_back(
      {odd, "b", platform::GraphmlDirection::Directed, tricky.AddData({{"k", odd}})});
  tricky.edges.push_back({"b", odd, platform::GraphmlDirection::Undirected, {}});
  // Pushes a copy, so the change made to tricky after the loop does not reach the documents
  // compared.
  documents.push_back(tricky);
  for (const GraphmlDocument& document : documents) {
    EXPECT_EQ(platform::SerializeGraphml(document), QtSerialized(document));
  }
  // And it reads back as it was written, a carriage return too (which Qt's
  // writer left bare, for a reader to turn into a line feed).
  for (platform::GraphmlData& item : tricky.data) item.value += "\r\n";
  GraphmlDocument read;
  const std::string bytes = platform::SerializeGraphml(tricky);
  ASSERT_TRUE(platform::ParseGraphml(bytes.data(), bytes.size(), &read, nullptr));
  EXPECT_EQ(read.graphId, odd);
  ASSERT_EQ(read.nodes.size(), 2u);
  EXPECT_EQ(read.nodes[0].id, odd);
  // A bare "\r\n" would be read back as "\n" under XML's line-end rule, so this holds only if the
  // carriage return was written escaped.
  EXPECT_EQ(read.DataOf(read.nodes[0].data)[0].value, odd + "\r\n");
  EXPECT_EQ(read.keys[0].defaultValue, odd);
}

}  // namespace
