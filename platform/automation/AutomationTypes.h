// The late-binding vocabulary shared by the automation client and its backends: status codes,
// call kinds, variants, call arguments, server exceptions and the dispatch interface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using THResult = std::int32_t;
using TDispId = std::int32_t;
using TLcid = std::uint32_t;
using TVarType = std::uint16_t;

namespace Automation {

constexpr THResult Code(std::uint32_t value) { return static_cast<THResult>(value); }

constexpr THResult Ok = 0;
constexpr THResult Fail = Code(0x80004005);
constexpr THResult InvalidArg = Code(0x80070057);
constexpr THResult MemberNotFound = Code(0x80020003);
constexpr THResult ParamNotFound = Code(0x80020004);
constexpr THResult TypeMismatch = Code(0x80020005);
constexpr THResult UnknownName = Code(0x80020006);
constexpr THResult NoNamedArgs = Code(0x80020007);
constexpr THResult ExceptionOccurred = Code(0x80020009);
constexpr THResult BadParamCount = Code(0x8002000E);
constexpr THResult ClassStringInvalid = Code(0x800401F3);
constexpr THResult ServerExecFailure = Code(0x80080005);

// Call kinds of Invoke; a member that may be a method or a property read gets both.
constexpr std::uint16_t DispatchMethod = 1;
constexpr std::uint16_t DispatchPropertyGet = 2;
constexpr std::uint16_t DispatchPropertyPut = 4;

// The named-argument identifier that marks the value of a property put.
constexpr TDispId DispidPropertyPut = -3;

constexpr TVarType VarEmpty = 0;
constexpr TVarType VarString = 8;
constexpr TVarType VarDispatch = 9;
constexpr TVarType VarBool = 11;

// The automation boolean: true is all bits set.
constexpr std::int16_t VariantTrue = -1;
constexpr std::int16_t VariantFalse = 0;

}  // namespace Automation

class TDispatch;
using TDispatchRef = std::shared_ptr<TDispatch>;

// A value passed to or returned from a late-bound call. Type is the wire type; only the field
// that belongs to it is meaningful. Wire types the client never uses carry no value.
struct TVariant {
  TVarType Type = Automation::VarEmpty;
  std::int16_t BoolValue = Automation::VariantFalse;
  std::u16string StringValue;
  TDispatchRef DispatchValue;

  static TVariant Bool(bool value) {
    TVariant v;
    v.Type = Automation::VarBool;
    v.BoolValue = value ? Automation::VariantTrue : Automation::VariantFalse;
    return v;
  }
  static TVariant String(std::u16string value) {
    TVariant v;
    v.Type = Automation::VarString;
    v.StringValue = std::move(value);
    return v;
  }
  static TVariant Dispatch(TDispatchRef value) {
    TVariant v;
    v.Type = Automation::VarDispatch;
    v.DispatchValue = std::move(value);
    return v;
  }
};

// Arguments of one call, laid out as on the wire: the last positional argument first, named
// arguments at the front, NamedArgs[i] naming Args[i].
struct TDispParams {
  std::vector<TVariant> Args;
  std::vector<TDispId> NamedArgs;
};

// What a server reports with an exception; Code is its status code.
struct TExcepInfo {
  THResult Code = Automation::Ok;
  std::u16string Source;
  std::u16string Description;
};

// A late-bound object: member lookup by name, then invocation by identifier. Dropping the last
// reference releases the object.
class TDispatch {
 public:
  virtual ~TDispatch() = default;
  virtual THResult GetIDsOfNames(const std::u16string& name, TLcid locale, TDispId& id) = 0;
  // result is null when the caller wants no result; exception is filled when the call returns
  // ExceptionOccurred.
  virtual THResult Invoke(TDispId id, TLcid locale, std::uint16_t flags, const TDispParams& params,
                          TVariant* result, TExcepInfo& exception) = 0;
};
