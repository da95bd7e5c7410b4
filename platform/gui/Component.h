// Components: named objects that own the components created with them as owner.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

class EComponentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TComponent {
 public:
  explicit TComponent(TComponent* owner);
  // Frees the owned components, the last created first.
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }
  const std::vector<TComponent*>& Components() const { return FComponents; }
  TComponent* FindComponent(const std::string& name) const;

  const std::string& Name() const { return FName; }
  // Names are unique among the components of one owner; a taken name throws EComponentError.
  void SetName(const std::string& name);

  virtual std::string ClassName() const = 0;

 protected:
  // Frees the owned components now, the last created first.
  void DestroyComponents();

 private:
  TComponent* FOwner;
  std::vector<TComponent*> FComponents;
  std::string FName;
};
