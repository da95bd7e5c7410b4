/*
 * The bool crosses threads through a shared flag that both lambdas hold. The apartment and the
 * busy-call retry live only inside the background lambda.
 */
#include "app/office/OfficeTask.h"

#include <memory>

#include "platform/automation/BusyCallRetry.h"
#include "platform/automation/ComApartment.h"
#include "platform/gui/Application.h"

bool RunOfficeTask(std::function<bool()> sequence, std::function<void(bool)> done) {
  auto result = std::make_shared<bool>(false);
  return Application().RunInBackground(
      [sequence = std::move(sequence), result] {
        const TComApartment apartment;
        const TBusyCallRetry retry;
        *result = sequence();
      },
      [done = std::move(done), result] { done(*result); });
}
