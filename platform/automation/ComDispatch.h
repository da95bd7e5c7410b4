// The dispatch interface of a real COM object behind the portable TDispatch.
#pragma once

#include <oaidl.h>

#include "platform/automation/AutomationTypes.h"

class TComDispatch final : public TDispatch {
 public:
  // Takes over the caller's reference and releases it when destroyed.
  explicit TComDispatch(IDispatch* dispatch) : FDispatch(dispatch) {}
  ~TComDispatch() override { FDispatch->Release(); }
  TComDispatch(const TComDispatch&) = delete;
  TComDispatch& operator=(const TComDispatch&) = delete;

  THResult GetIDsOfNames(const std::u16string& name, TLcid locale, TDispId& id) override;
  THResult Invoke(TDispId id, TLcid locale, std::uint16_t flags, const TDispParams& params, TVariant* result,
                  TExcepInfo& exception) override;

 private:
  IDispatch* FDispatch;
};
