// A native event filter on Qt's X connection: _NET_FRAME_EXTENTS on the main window centres its
// frame once; its DestroyNotify closes it, which ends the program like any close; the window
// manager's close (WM_DELETE_WINDOW) while a dialog or menu is open closes those, then it.
#include "platform/gui/qt/X11WindowWatch.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/gui/Form.h"
#include "platform/gui/qt/QtConvert.h"

namespace {

xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name),
                            nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void TX11WindowWatch::Attach(QWidget& window) {
  if (QGuiApplication::platformName() != "xcb") return;
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  new TX11WindowWatch(window, Atom(connection, "_NET_FRAME_EXTENTS"), Atom(connection, "WM_PROTOCOLS"),
                      Atom(connection, "WM_DELETE_WINDOW"));
}

TX11WindowWatch::TX11WindowWatch(QWidget& window, std::uint32_t frameExtentsAtom, std::uint32_t protocolsAtom,
                                 std::uint32_t deleteWindowAtom)
    : QObject(&window),
      FWindow(&window),
      FFrameExtentsAtom(frameExtentsAtom),
      FProtocolsAtom(protocolsAtom),
      FDeleteWindowAtom(deleteWindowAtom) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

TX11WindowWatch::~TX11WindowWatch() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool TX11WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || FDestroyed || !FWindow) return false;
  // Zero until Qt has created the native window.
  const auto windowId = static_cast<xcb_window_t>(FWindow->internalWinId());
  if (!windowId) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
      const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
      if (property->window == windowId && property->atom == FFrameExtentsAtom &&
          property->state == XCB_PROPERTY_NEW_VALUE && !FFrameCentred)
        CentreFrame(windowId);
      break;
    }
    case XCB_CLIENT_MESSAGE: {
      // Qt drops the window manager's close while a dialog or menu holds the window; the user
      // still means the program to end. Closed from the event loop, after what held it.
      const auto* client = static_cast<const xcb_client_message_event_t*>(message);
      if (client->window != windowId || client->type != FProtocolsAtom || client->format != 32 ||
          client->data.data32[0] != FDeleteWindowAtom || !CloseWhatHoldsTheWindow())
        break;
      QPointer<QWidget> window = FWindow;
      QMetaObject::invokeMethod(
          window, [window] { window->close(); }, Qt::QueuedConnection);
      return true;
    }
    case XCB_DESTROY_NOTIFY:
      if (static_cast<const xcb_destroy_notify_event_t*>(message)->window == windowId) {
        // Another program destroyed the window: nothing can show it again.
        QPointer<QWidget> window = FWindow;
        FDestroyed = true;
        QMetaObject::invokeMethod(
            window, [window] { window->close(); }, Qt::QueuedConnection);
      }
      break;
    default:
      break;
  }
  return false;
}

bool TX11WindowWatch::CloseWhatHoldsTheWindow() {
  bool closed = false;
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other == FWindow || !other->isVisible()) continue;
    if (!other->isModal() && other->windowType() != Qt::Popup) continue;
    other->close();
    closed = true;
  }
  return closed;
}

void TX11WindowWatch::CentreFrame(std::uint32_t windowId) {
  xcb_connection_t* connection = Connection();
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, windowId, FFrameExtentsAtom, XCB_ATOM_CARDINAL, 0, 4);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return;
  const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const int left = static_cast<int>(extents[0]), right = static_cast<int>(extents[1]);
  const int top = static_cast<int>(extents[2]), bottom = static_cast<int>(extents[3]);
  FFrameCentred = true;
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  const TPoint frame = TForm::CentredPosition(FromQRect(desktop), FWindow->width() + left + right,
                                              FWindow->height() + top + bottom);
  FWindow->windowHandle()->setPosition(frame.X + left, frame.Y + top);
}
