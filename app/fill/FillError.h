// What the user's choices for filling the labels cannot be made into: what() is one Russian line
// for the dialog, naming the field or the record.
#pragma once

#include <stdexcept>

class TFillError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
