// The one code path that forms late-bound calls, whatever the backend.
#include "platform/automation/AutomationObject.h"

#include "platform/automation/AutomationBackend.h"
#include "platform/automation/AutomationError.h"

// A negative status is a failure. A success that still yields no object is reported as Fail, so
// every TAutomationObject holds a dispatch reference.
TAutomationObject TAutomationObject::Create(const std::u16string& progId) {
  TDispatchRef dispatch;
  const THResult status = CreateDispatchObject(progId, dispatch);
  if (status < 0) throw TAutomationSysError(status);
  if (!dispatch) throw TAutomationSysError(Automation::Fail);
  return TAutomationObject(std::move(dispatch));
}

// A dispatch-typed variant with a null reference is rejected like any other type.
TAutomationObject TAutomationObject::FromVariant(const TVariant& value) {
  if (value.Type != Automation::VarDispatch || !value.DispatchValue)
    throw TAutomationSysError(Automation::TypeMismatch);
  return TAutomationObject(value.DispatchValue);
}

// The single argument is paired with DispidPropertyPut through index 0 of both vectors, which is
// how a property put marks its value.
void TAutomationObject::PutProperty(const std::u16string& name, bool value) {
  TDispParams params;
  params.Args.push_back(TVariant::Bool(value));
  params.NamedArgs.push_back(Automation::DispidPropertyPut);
  Call(name, Automation::DispatchPropertyPut, params, nullptr);
}

TVariant TAutomationObject::Get(const std::u16string& name) {
  TVariant result;
  // Both flags are set, so the server may treat the member as a method or as a property read.
  Call(name, Automation::DispatchMethod | Automation::DispatchPropertyGet, TDispParams{}, &result);
  return result;
}

void TAutomationObject::CallMethod(const std::u16string& name, const std::u16string& argument) {
  TDispParams params;
  params.Args.push_back(TVariant::String(argument));
  Call(name, Automation::DispatchMethod, params, nullptr);
}

// The name is resolved again on every call, without caching. Lookup failures are reported before
// anything is invoked.
void TAutomationObject::Call(const std::u16string& name, std::uint16_t flags, const TDispParams& params,
                             TVariant* result) {
  TDispId id = 0;
  THResult status = FDispatch->GetIDsOfNames(name, ThreadLocale(), id);
  // An unknown name gets a message naming the member; any other negative lookup status gets the
  // system text for its code.
  if (status == Automation::UnknownName) throw UnknownMemberError(name);
  if (status < 0) throw TAutomationSysError(status);

  TExcepInfo exception;
  // When Invoke reports ExceptionOccurred it has filled `exception`, whose own code and
  // description then form the error.
  status = FDispatch->Invoke(id, 0, flags, params, result, exception);
  if (status == Automation::ExceptionOccurred) throw TAutomationException(exception);
  if (status < 0) throw TAutomationSysError(status);
}
