// Destroys an X window as another program would: x_destroy_window <window id>.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: x_destroy_window <window id>\n", stderr);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return 1;
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  xcb_generic_error_t* error = xcb_request_check(connection, xcb_destroy_window_checked(connection, window));
  const int status = error ? 1 : 0;
  std::free(error);
  xcb_disconnect(connection);
  return status;
}
