// The registry map and its initial entry.
#include "platform/automation/ClassRegistry.h"

#include <map>

#include "platform/automation/WriterApplication.h"

namespace {

// A function-local static, so the map and its initial entry exist before the first registration or
// lookup, whatever order static objects are initialised in.
std::map<std::u16string, TServerFactory>& Registry() {
  static std::map<std::u16string, TServerFactory> registry{{u"Word.Application", CreateWriterApplication}};
  return registry;
}

}  // namespace

// The previous factory is read before it is overwritten; FindServer gives an empty one when
// nothing was registered.
TServerRegistration::TServerRegistration(std::u16string progId, TServerFactory factory)
    : FProgId(std::move(progId)), FPrevious(FindServer(FProgId)) {
  Registry()[FProgId] = std::move(factory);
}

TServerRegistration::~TServerRegistration() {
  // Restores the saved factory or removes the entry. Two registrations of one identifier unwind
  // correctly only when they end in reverse order.
  if (FPrevious)
    Registry()[FProgId] = std::move(FPrevious);
  else
    Registry().erase(FProgId);
}

// Returns a copy. An empty result is what CreateDispatchObject turns into ClassStringInvalid.
TServerFactory FindServer(const std::u16string& progId) {
  const auto found = Registry().find(progId);
  return found == Registry().end() ? TServerFactory{} : found->second;
}
