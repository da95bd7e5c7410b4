// Conversion between the portable call description and COM's DISPPARAMS, VARIANT and EXCEPINFO.
#include "platform/automation/ComDispatch.h"

#include <oleauto.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/automation/BusyCallRetry.h"

namespace {

std::u16string FromBstr(BSTR text) {
  if (!text) return {};
  return std::u16string(reinterpret_cast<const char16_t*>(text), SysStringLen(text));
}

// Fills a VARIANTARG from value; false when it cannot be represented.
bool ToVariant(const TVariant& value, VARIANTARG& out) {
  switch (value.Type) {
    case Automation::VarBool:
      out.vt = VT_BOOL;
      out.boolVal = value.BoolValue;
      return true;
    case Automation::VarString:
      out.bstrVal = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(value.StringValue.data()),
                                      static_cast<UINT>(value.StringValue.size()));
      if (!out.bstrVal) return false;
      out.vt = VT_BSTR;
      return true;
    default:
      return false;
  }
}

// Takes the value out of a result VARIANT; the caller clears what is left.
TVariant FromVariant(VARIANT& value) {
  TVariant out;
  out.Type = value.vt;
  switch (value.vt) {
    case VT_BOOL:
      out.BoolValue = value.boolVal;
      break;
    case VT_BSTR:
      out.StringValue = FromBstr(value.bstrVal);
      break;
    case VT_DISPATCH:
      if (value.pdispVal) {
        IDispatch* dispatch = value.pdispVal;
        value.vt = VT_EMPTY;  // the reference now belongs to out
        out.DispatchValue = TComDispatch::Take(dispatch);
      }
      break;
  }
  return out;
}

// Variants cleared, and the exception's texts freed, however the call ends.
struct TVariants {
  std::vector<VARIANTARG> Items;
  explicit TVariants(std::size_t count) : Items(count) {
    for (VARIANTARG& item : Items) VariantInit(&item);
  }
  ~TVariants() {
    for (VARIANTARG& item : Items) VariantClear(&item);
  }
  TVariants(const TVariants&) = delete;
  TVariants& operator=(const TVariants&) = delete;
};

struct TExceptionTexts {
  EXCEPINFO Info{};
  TExceptionTexts() = default;
  ~TExceptionTexts() {
    SysFreeString(Info.bstrSource);
    SysFreeString(Info.bstrDescription);
    SysFreeString(Info.bstrHelpFile);
  }
  TExceptionTexts(const TExceptionTexts&) = delete;
  TExceptionTexts& operator=(const TExceptionTexts&) = delete;
};

// Runs `call` again while the server turns it away as busy, within the bound of TBusyCallRetry.
template <class TCall>
HRESULT RetriedWhileBusy(TCall&& call) {
  HRESULT status = call();
  if (!TBusyCallRetry::Active()) return status;
  const auto deadline = std::chrono::steady_clock::now() + TBusyCallRetry::Bound;
  while ((status == RPC_E_CALL_REJECTED || status == RPC_E_SERVERCALL_RETRYLATER) &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(TBusyCallRetry::Interval);
    status = call();
  }
  return status;
}

}  // namespace

TDispatchRef TComDispatch::Take(IDispatch* dispatch) {
  TOwnedDispatch owned(dispatch);
  return std::make_shared<TComDispatch>(std::move(owned));
}

THResult TComDispatch::GetIDsOfNames(const std::u16string& name, TLcid locale, TDispId& id) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(reinterpret_cast<const OLECHAR*>(name.c_str()))};
  DISPID dispid = DISPID_UNKNOWN;
  const HRESULT status =
      RetriedWhileBusy([&] { return FDispatch->GetIDsOfNames(IID_NULL, names, 1, locale, &dispid); });
  id = dispid;
  return status;
}

THResult TComDispatch::Invoke(TDispId id, TLcid locale, std::uint16_t flags, const TDispParams& params,
                              TVariant* result, TExcepInfo& exception) {
  TVariants args(params.Args.size());
  for (std::size_t i = 0; i < params.Args.size(); ++i)
    if (!ToVariant(params.Args[i], args.Items[i])) return Automation::TypeMismatch;
  std::vector<DISPID> named(params.NamedArgs.begin(), params.NamedArgs.end());
  DISPPARAMS dispParams{args.Items.data(), named.data(), static_cast<UINT>(args.Items.size()),
                        static_cast<UINT>(named.size())};

  // A result is always taken, and cleared when the caller wants none: a server answers a method
  // call with an object (Add gives the new document) even when no result is asked for, and the
  // proxy then keeps it, so the server never exits.
  TVariants value(1);
  TExceptionTexts exceptionTexts;
  EXCEPINFO& info = exceptionTexts.Info;
  const HRESULT status = RetriedWhileBusy(
      [&] { return FDispatch->Invoke(id, IID_NULL, locale, flags, &dispParams, &value.Items[0], &info, nullptr); });

  if (status == DISP_E_EXCEPTION) {
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    exception.Code = info.scode;
    exception.Source = FromBstr(info.bstrSource);
    exception.Description = FromBstr(info.bstrDescription);
  }
  if (result && SUCCEEDED(status)) *result = FromVariant(value.Items[0]);
  return status;
}
