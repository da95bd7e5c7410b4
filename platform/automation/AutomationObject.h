// A late-bound reference to an automation object and the three kinds of call made on it.
#pragma once

#include <string>
#include <utility>

#include "platform/automation/AutomationTypes.h"

// Holds one reference; it is released when the holder goes away, also during unwinding.
// Every call resolves the name with the thread's locale and invokes with locale 0; failures
// throw TAutomationError or a subclass.
class TAutomationObject {
 public:
  // Throws TAutomationSysError when the object cannot be created.
  static TAutomationObject Create(const std::u16string& progId);
  // Throws TAutomationSysError (type mismatch) unless value holds an object.
  static TAutomationObject FromVariant(const TVariant& value);

  // Property put of one boolean, marked by the property-put named argument.
  void PutProperty(const std::u16string& name, bool value);
  // A call that may be a method or a property read, without arguments, with a result.
  TVariant Get(const std::u16string& name);
  // A method call with one string argument and no result.
  void CallMethod(const std::u16string& name, const std::u16string& argument);

 private:
  explicit TAutomationObject(TDispatchRef dispatch) : FDispatch(std::move(dispatch)) {}
  void Call(const std::u16string& name, std::uint16_t flags, const TDispParams& params, TVariant* result);

  TDispatchRef FDispatch;
};
