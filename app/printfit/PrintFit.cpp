/*
 * Plugs print-fit into the window. It creates the menu as an owned child component, installs the
 * corrected-template and print-landing hooks, and starts a thread that deletes run-time documents
 * older than a week.
 */
#include "app/printfit/PrintFit.h"

#include <memory>

#include "app/printfit/PrintFitHooks.h"
#include "app/printfit/PrintFitMenu.h"
#include "app/RunTimeFolder.h"

namespace {

constexpr std::chrono::hours RunTimeDocumentsKept{24 * 7};

}  // namespace

TPrintFit::TPrintFit(TComponent* owner, TFeatureHooks& hooks, TListMenu& menu, TPrinterWatch& printers,
                     std::function<void()> officeStarted)
    : TComponent(owner),
      FMenu(new TPrintFitMenu(this, menu, printers, std::move(officeStarted))),
      FCleaning([] {
        // Catching here keeps an exception from leaving the thread, which would end the program.
        try {
          RemoveRunTimeDocumentsOlderThan(RunTimeDocumentsKept);
        } catch (const std::exception&) {
          // Old documents left for the next start cost only disk space.
        }
      }) {
  SetName("PrintFit");
  hooks.CreateDocument = std::make_shared<TCorrectedTemplates>();
  hooks.PrintLanding = std::make_shared<TStoredPrintLanding>();
}

TPrintFit::~TPrintFit() = default;
