// A change the program makes to a control, made with the control's `quiet` flag up so that the
// peer's report of it, which some platforms send and some do not, is not taken for the user's.
#pragma once

template <typename TChange>
void ChangeWithQuietFlag(bool& quiet, TChange&& change) {
  quiet = true;
  try {
    change();
  } catch (...) {
    quiet = false;
    throw;
  }
  quiet = false;
}
