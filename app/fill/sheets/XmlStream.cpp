/*
 * Streams an archive entry's XML through expat into a TXmlHandler, and reads attributes by their
 * local names. ParseXmlEntry makes a namespace-aware parser, so each name arrives as namespace,
 * separator and local name, and the three callbacks pass only the local part on. Chunks come from
 * TZipEntries::Stream and are parsed as they are inflated. An exception from the handler is parked
 * in TParse, the parser is stopped, and feed rethrows it once XML_Parse returns.
 */
#include "app/fill/sheets/XmlStream.h"

#include <expat.h>

#include <cstring>
#include <exception>
#include <new>

#include "app/fill/lists/RecordList.h"
#include "app/fill/sheets/ZipEntries.h"

namespace {

// Between a namespace and the local name in the names expat hands over.
constexpr char kNamespaceSeparator = '\x01';

// Takes what follows the last separator. A name with no namespace has no separator and comes back
// whole.
std::string_view LocalName(const char* name) {
  const char* separator = std::strrchr(name, kNamespaceSeparator);
  return separator ? std::string_view(separator + 1) : std::string_view(name);
}

struct TParse {
  TXmlHandler& Handler;
  XML_Parser Parser;
  // An exception cannot cross expat's C frames: it waits here until XML_Parse returns.
  std::exception_ptr Failure;
};

// A stop that cannot be resumed: the XML_Parse call in progress returns an error status, and feed
// finds Failure set and rethrows it instead of reporting damaged XML.
void StopWith(TParse& parse) {
  parse.Failure = std::current_exception();
  XML_StopParser(parse.Parser, XML_FALSE);
}

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& parse = *static_cast<TParse*>(data);
  try {
    parse.Handler.Start(LocalName(name), TXmlAttributes(attributes));
  } catch (...) {
    StopWith(parse);
  }
}

void XMLCALL OnEnd(void* data, const XML_Char* name) {
  auto& parse = *static_cast<TParse*>(data);
  try {
    parse.Handler.End(LocalName(name));
  } catch (...) {
    StopWith(parse);
  }
}

void XMLCALL OnText(void* data, const XML_Char* text, int length) {
  auto& parse = *static_cast<TParse*>(data);
  try {
    parse.Handler.Text(std::string_view(text, static_cast<std::size_t>(length)));
  } catch (...) {
    StopWith(parse);
  }
}

}  // namespace

const char* TXmlAttributes::Find(std::string_view localName, std::string_view namespaceUri) const {
  // Pairs_ holds names and values alternately up to a null name. Without a namespace, the first
  // attribute with that local name wins.
  for (const char** pair = Pairs_; pair && pair[0]; pair += 2) {
    if (LocalName(pair[0]) != localName) continue;
    if (namespaceUri.empty()) return pair[1];
    const std::string_view name(pair[0]);
    // The full name must be exactly the namespace, one separator and the local name, with the
    // namespace at its start.
    if (name.size() == namespaceUri.size() + 1 + localName.size() && name.substr(0, namespaceUri.size()) == namespaceUri)
      return pair[1];
  }
  return nullptr;
}

void ParseXmlEntry(TZipEntries& zip, const std::string& entry, const std::string& place,
                   TXmlHandler& handler, const std::function<void(double done)>& done) {
  // Names then reach OnStart and OnEnd namespace-qualified, which LocalName strips.
  XML_Parser parser = XML_ParserCreateNS(nullptr, kNamespaceSeparator);
  if (!parser) throw std::bad_alloc();
  struct TFree {
    XML_Parser Parser;
    ~TFree() { XML_ParserFree(Parser); }
  } free{parser};
  TParse parse{handler, parser, nullptr};
  XML_SetUserData(parser, &parse);
  XML_SetElementHandler(parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser, OnText);

  auto feed = [&](std::string_view chunk, bool last) {
    if (XML_Parse(parser, chunk.data(), static_cast<int>(chunk.size()), last) != XML_STATUS_OK) {
      if (parse.Failure) std::rethrow_exception(parse.Failure);
      throw TListError(place + ": XML повреждён, строка " +
                       std::to_string(XML_GetCurrentLineNumber(parser)) + " элемента архива «" + entry +
                       "»");
    }
  };
  zip.Stream(entry, [&](std::string_view chunk, double share) {
    feed(chunk, false);
    if (done) done(share);
  });
  // The final empty call with last set makes expat report a document cut short, such as an element
  // left open.
  feed({}, true);
}
