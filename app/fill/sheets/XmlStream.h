// XML read as a stream through expat: elements and text reach a handler as they come, so that a
// big sheet is never held as a tree.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class TZipEntries;

// An element's attributes, by their local names (the namespace left out).
class TXmlAttributes {
 public:
  explicit TXmlAttributes(const char** pairs) : Pairs_(pairs) {}
  // The attribute's value, or nullptr when the element has none of that name; with a namespace,
  // only in that one, where two namespaces give an attribute the same local name.
  const char* Find(std::string_view localName, std::string_view namespaceUri = {}) const;
  std::string_view Get(std::string_view localName, std::string_view namespaceUri = {}) const {
    const char* value = Find(localName, namespaceUri);
    return value ? std::string_view(value) : std::string_view();
  }

 private:
  const char** Pairs_;
};

// Elements by their local names: the formats' prefixes vary between writers.
class TXmlHandler {
 public:
  virtual ~TXmlHandler() = default;
  virtual void Start(std::string_view name, const TXmlAttributes& attributes) = 0;
  virtual void End(std::string_view name) = 0;
  virtual void Text(std::string_view text) = 0;
};

// Streams an archive's XML entry into `handler`, telling `done` how much of it is read (0 to 1).
// Damaged XML throws TListError «<place>: XML повреждён, строка N элемента архива «<entry>»»;
// what the handler or `done` throws passes through.
void ParseXmlEntry(TZipEntries& zip, const std::string& entry, const std::string& place,
                   TXmlHandler& handler, const std::function<void(double done)>& done = {});
