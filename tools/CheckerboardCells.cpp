// Rewrites every table cell's style to one of two filled cell styles by (row + column) parity.
#include "tools/CheckerboardCells.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace {

const QString OfficeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const QString StyleNs = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
const QString TableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const QString FoNs = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
// Index 0 is the dark style and index 1 the light one; a cell's index is (row + column) % 2.
const char* const CellStyleNames[] = {"TpCheckerDark", "TpCheckerLight"};
const char* const CellColours[] = {"#000000", "#808080"};

// Zero padding and no border, like the templates' own cells, so the cell edges stay put.
void WriteCellStyles(QXmlStreamWriter& writer) {
  for (int i = 0; i < 2; ++i) {
    writer.writeStartElement(StyleNs, "style");
    writer.writeAttribute(StyleNs, "name", CellStyleNames[i]);
    writer.writeAttribute(StyleNs, "family", "table-cell");
    writer.writeStartElement(StyleNs, "table-cell-properties");
    writer.writeAttribute(FoNs, "background-color", CellColours[i]);
    writer.writeAttribute(FoNs, "padding", "0in");
    writer.writeAttribute(FoNs, "border", "none");
    writer.writeEndElement();
    writer.writeEndElement();
  }
}

void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(what);
}

}  // namespace

QByteArray CheckerboardCells(const QByteArray& flatOdf) {
  QXmlStreamReader reader(flatOdf);
  QByteArray output;
  QXmlStreamWriter writer(&output);
  // row starts at -1, and each table-row adds one before its cells, so the first row is 0. column
  // restarts at 0 for every row.
  int tableDepth = 0, row = -1, column = 0;
  bool stylesWritten = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.namespaceUri() == TableNs) {
      const auto repeated = [&](const char* name) { return reader.attributes().hasAttribute(TableNs, name); };
      if (reader.name() == QLatin1String("table")) {
        // Only a depth of one is accepted, so a table inside a table throws. The depth drops again
        // at the table's end element.
        Require(++tableDepth == 1, "nested tables");
        row = -1;
      } else if (reader.name() == QLatin1String("table-row")) {
        // A repeat count would let one element stand for several grid positions and throw the
        // parity off, so repeats are refused.
        Require(!repeated("number-rows-repeated"), "repeated table rows");
        ++row;
        column = 0;
      } else if (reader.name() == QLatin1String("covered-table-cell")) {
        // A covered cell still takes a grid position, so it advances the column without being
        // restyled.
        ++column;
      } else if (reader.name() == QLatin1String("table-cell")) {
        Require(!repeated("number-columns-repeated"), "repeated table cells");
        writer.writeStartElement(TableNs, "table-cell");
        for (const QXmlStreamAttribute& attribute : reader.attributes())
          if (!(attribute.namespaceUri() == TableNs && attribute.name() == QLatin1String("style-name")))
            writer.writeAttribute(attribute);
        // Worked: row 0 column 0 is dark, row 0 column 1 is light, row 1 column 0 is light. The
        // start element is written here, so continue skips writeCurrentToken; the cell's content
        // and end element pass through later.
        writer.writeAttribute(TableNs, "style-name", CellStyleNames[(row + column++) % 2]);
        continue;
      }
    }
    if (reader.isEndElement() && reader.namespaceUri() == TableNs && reader.name() == QLatin1String("table"))
      --tableDepth;
    if (reader.isEndElement() && reader.namespaceUri() == OfficeNs &&
        reader.name() == QLatin1String("automatic-styles")) {
      // Written just before the end tag is copied, so the new styles land inside automatic-styles.
      WriteCellStyles(writer);
      stylesWritten = true;
    }
    writer.writeCurrentToken(reader);
  }
  // Checked after the loop, because the reader stops at the first error and the output would be
  // cut short.
  Require(!reader.hasError(), "malformed XML");
  Require(stylesWritten, "no automatic styles");
  return output;
}
