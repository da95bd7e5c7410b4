// The recording objects and their journal lines.
#include "tests/automation/RecordingServer.h"

#include <cstdio>

#include "platform/text/Utf16.h"

namespace {

// Gives zero-padded lower-case hex of at least digits digits, e.g. 0x400 with 4 gives "0400".
std::string Hex(std::uint32_t value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*x", digits, value);
  return buffer;
}

// A bool is printed as its stored integer, so true shows as -1 in the journal. Types other than
// bool and string show only their type number.
std::string Describe(const TVariant& value) {
  switch (value.Type) {
    case Automation::VarBool: return "VT_BOOL " + std::to_string(value.BoolValue);
    case Automation::VarString: return "VT_BSTR " + ToUtf8(value.StringValue);
    default: return "VT " + std::to_string(value.Type);
  }
}

class TRecordingObject final : public TDispatch {
 public:
  TRecordingObject(std::string label, std::vector<std::u16string> members, std::shared_ptr<TServerScript> script)
      : FLabel(std::move(label)), FMembers(std::move(members)), FScript(std::move(script)) {}
  ~TRecordingObject() override { FScript->Journal.push_back("Release " + FLabel); }

  // A scripted lookup failure is checked before the members, so it fails even for a known name.
  // Ids are the member's position plus 1, and the match is exact and case-sensitive.
  THResult GetIDsOfNames(const std::u16string& name, TLcid locale, TDispId& id) override {
    FScript->Journal.push_back("GetIDsOfNames " + ToUtf8(name) + " locale=" + Hex(locale, 4));
    const auto failure = FScript->Failures.find(u"lookup:" + name);
    if (failure != FScript->Failures.end()) return failure->second.Status;
    for (std::size_t i = 0; i < FMembers.size(); ++i) {
      if (FMembers[i] == name) {
        id = static_cast<TDispId>(i + 1);
        return Automation::Ok;
      }
    }
    return Automation::UnknownName;
  }

  THResult Invoke(TDispId id, TLcid locale, std::uint16_t flags, const TDispParams& params, TVariant* result,
                  TExcepInfo& exception) override {
    // The id comes from this object's own lookup, so id - 1 indexes FMembers; at() throws for any
    // other id.
    const std::u16string& name = FMembers.at(static_cast<std::size_t>(id - 1));
    std::string line = "Invoke " + ToUtf8(name) + " locale=" + Hex(locale, 4) + " flags=" + std::to_string(flags) + " args=[";
    for (std::size_t i = 0; i < params.Args.size(); ++i) line += (i ? ", " : "") + Describe(params.Args[i]);
    line += "] named=[";
    for (std::size_t i = 0; i < params.NamedArgs.size(); ++i) line += (i ? ", " : "") + std::to_string(params.NamedArgs[i]);
    line += std::string("] result=") + (result ? "yes" : "no");
    FScript->Journal.push_back(line);

    // The call is journaled before a scripted failure is returned, so failing calls still appear
    // in the journal.
    const auto failure = FScript->Failures.find(name);
    if (failure != FScript->Failures.end()) {
      exception = failure->second.Exception;
      return failure->second.Status;
    }
    // Only Documents with a result slot yields an object: a new collection that shares the script.
    // Every other call leaves the result untouched.
    if (name == u"Documents" && result)
      *result = TVariant::Dispatch(std::make_shared<TRecordingObject>("Documents", std::vector<std::u16string>{u"Add"}, FScript));
    return Automation::Ok;
  }

 private:
  std::string FLabel;
  std::vector<std::u16string> FMembers;
  std::shared_ptr<TServerScript> FScript;
};

}  // namespace

// FScript must be set before FRegistration is built, which holds because it is declared first. The
// factory journals Create even when it then fails with a negative status.
TRecordingServer::TRecordingServer(const std::u16string& progId)
    : FScript(std::make_shared<TServerScript>()),
      FRegistration(progId, [script = FScript](TDispatchRef& object) {
        script->Journal.push_back("Create");
        if (script->CreateStatus < 0) return script->CreateStatus;
        object = std::make_shared<TRecordingObject>("Application", std::vector<std::u16string>{u"Visible", u"Documents"}, script);
        return Automation::Ok;
      }) {}
