// The dispatch interface of a real COM object behind the portable TDispatch.
#pragma once

#include <oaidl.h>

#include <memory>

#include "platform/automation/AutomationTypes.h"

// One COM reference, released with its owner. A reference is put in one the moment it exists, so
// that nothing that throws afterwards can lose it.
struct TComRelease {
  void operator()(IUnknown* object) const { object->Release(); }
};
using TOwnedDispatch = std::unique_ptr<IDispatch, TComRelease>;

class TComDispatch final : public TDispatch {
 public:
  explicit TComDispatch(TOwnedDispatch dispatch) : FDispatch(std::move(dispatch)) {}
  TComDispatch(const TComDispatch&) = delete;
  TComDispatch& operator=(const TComDispatch&) = delete;

  // The portable object for `dispatch`, taking over the caller's reference; released also when
  // making the object fails.
  static TDispatchRef Take(IDispatch* dispatch);

  THResult GetIDsOfNames(const std::u16string& name, TLcid locale, TDispId& id) override;
  THResult Invoke(TDispId id, TLcid locale, std::uint16_t flags, const TDispParams& params, TVariant* result,
                  TExcepInfo& exception) override;

 private:
  TOwnedDispatch FDispatch;
};
