// Appends the text to the first paragraph of every table cell, keeping the paragraph's own style.
#include "tools/TypedCells.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace {

const QString TableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const QString TextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

}  // namespace

QByteArray TypedCells(const QByteArray& flatOdf) {
  QXmlStreamReader reader(flatOdf);
  QByteArray output;
  QXmlStreamWriter writer(&output);
  // In each cell, only the first text:p start after the cell opens receives the text. inCell keeps
  // paragraphs outside cells out of this.
  bool inCell = false, typed = false;
  int cells = 0;
  while (!reader.atEnd()) {
    reader.readNext();
    // The token is copied before the text is written, so the characters land inside the
    // just-opened paragraph, ahead of its own content.
    writer.writeCurrentToken(reader);
    if (reader.isStartElement() && reader.namespaceUri() == TableNs && reader.name() == QLatin1String("table-cell")) {
      inCell = true;
      typed = false;
      ++cells;
    } else if (reader.isEndElement() && reader.namespaceUri() == TableNs &&
               reader.name() == QLatin1String("table-cell")) {
      // Paragraphs after a cell ends and before the next cell starts stay untouched.
      inCell = false;
    } else if (inCell && !typed && reader.isStartElement() && reader.namespaceUri() == TextNs &&
               reader.name() == QLatin1String("p")) {
      writer.writeCharacters(TypedCellText);
      typed = true;
    }
  }
  // Output built from malformed XML is dropped with the throw. A document without cells also
  // throws rather than returning an unchanged copy.
  if (reader.hasError()) throw std::runtime_error("malformed XML");
  if (cells == 0) throw std::runtime_error("no table cells");
  return output;
}
