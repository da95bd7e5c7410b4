// Ends an X window as another program would: x_destroy_window <window id> destroys it;
// x_destroy_window --close <window id> asks it to close (WM_DELETE_WINDOW), as a window manager's
// close button does.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Interns `name` without the only-if-exists flag, so the server creates the atom if it is new.
// Yields XCB_ATOM_NONE when no reply comes.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The reply is malloc'ed by xcb, so std::free is its deleter.
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Builds the ICCCM close request: a WM_PROTOCOLS client message whose first word is
// WM_DELETE_WINDOW.
xcb_void_cookie_t AskToClose(xcb_connection_t* connection, xcb_window_t window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom(connection, "WM_PROTOCOLS");
  event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // With propagation off and an empty event mask, X sends the event to the client that created the
  // window.
  return xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
}

}  // namespace

int main(int argc, char** argv) {
  const bool close = argc == 3 && std::strcmp(argv[1], "--close") == 0;
  if (argc != 2 && !close) {
    std::fputs("usage: x_destroy_window [--close] <window id>\n", stderr);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) return 1;
  // Base 0 accepts both a decimal id and a 0x-prefixed hexadecimal one.
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[argc - 1], nullptr, 0));
  const xcb_void_cookie_t cookie = close ? AskToClose(connection, window) : xcb_destroy_window_checked(connection, window);
  // The checked request lets this call wait for the server's answer. Exit status is 1 for an X
  // error, 0 for success and 2 for bad usage.
  xcb_generic_error_t* error = xcb_request_check(connection, cookie);
  const int status = error ? 1 : 0;
  std::free(error);
  xcb_disconnect(connection);
  return status;
}
