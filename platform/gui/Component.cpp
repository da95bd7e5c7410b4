/*
 * Keeps each component in its owner's list from construction to destruction, so destroying an
 * owner deletes everything it owns and names can be checked for clashes among siblings.
 */
#include "Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
  if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (FOwner) std::erase(FOwner->FComponents, this);
}

// Each deleted component's destructor erases it from this list, so the loop ends once all are
// gone.
void TComponent::DestroyComponents() {
  while (!FComponents.empty()) delete FComponents.back();  // each unlinks itself
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  auto found = std::find_if(FComponents.begin(), FComponents.end(),
                            [&](const TComponent* c) { return c->FName == name; });
  return found == FComponents.end() ? nullptr : *found;
}

void TComponent::SetName(const std::string& name) {
  if (name == FName) return;
  if (FOwner && FOwner->FindComponent(name))
    throw EComponentError("A component named " + name + " already exists");
  FName = name;
}
