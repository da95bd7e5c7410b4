// The automation apartment of the GUI thread: initialised when the program starts and
// uninitialised when it ends. Create one first thing in main().
#pragma once

class TComApartment {
 public:
  TComApartment();
  ~TComApartment();
  TComApartment(const TComApartment&) = delete;
  TComApartment& operator=(const TComApartment&) = delete;

 private:
  bool FInitialised = false;
};
