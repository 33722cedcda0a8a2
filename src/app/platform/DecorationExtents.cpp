/*
 * Asks the X11 window manager how wide a frame it will put around a window that is not shown yet,
 * then reads the answer from a property of that window. Control runs in a fixed order: check that
 * Qt runs on xcb, look up the atoms, check that the request is supported, send it, then poll until
 * the answer or the deadline. Each way out without an answer gives an empty optional. The helpers
 * wait for the server's reply and hand its memory to TReply, which frees it on every path.
 */
#include "DecorationExtents.h"

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace merovin {

namespace {

// How long a window manager that announced the request may take to answer it.
constexpr auto kAnswerTimeout = std::chrono::milliseconds(250);
constexpr auto kPollPeriod = std::chrono::milliseconds(2);

// xcb allocates replies with malloc, so the owner has to release them with free, not delete.
struct TFreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using TReply = std::unique_ptr<T, TFreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a window property, or an empty reply when it is unset.
TReply<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type) {
  // The length 1024 counts 32-bit units, so at most 4096 bytes come back; the 0 after the
  // connection leaves the property in place.
  return TReply<xcb_get_property_reply_t>(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
}

bool WindowManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
  const auto supported =
      Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  // An unset property still brings a reply, with format 0, so a null check alone would not do.
  if (!supported || supported->format != 32)
    return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
  // The length is in bytes and an atom takes four: 240 bytes are 60 atoms.
  const int count = xcb_get_property_value_length(supported.get()) / 4;
  return std::find(atoms, atoms + count, request) != atoms + count;
}

}  // namespace

std::optional<QMargins> DecorationBeforeMapping(QWidget& window) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection())
    return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  // winId() creates the native window if there is none yet, without showing it; the request needs
  // its id.
  const xcb_window_t id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  // A window manager that does not announce the request would leave it unanswered, and the loop
  // below would cost its full 250 ms.
  if (request == XCB_ATOM_NONE || !WindowManagerAnswers(connection, root, request))
    return std::nullopt;

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // The event goes to the root window but names ours in its window field; the two masks deliver it
  // to the window manager, which listens there for them.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);

  // Qt reads the connection's events on its own; a property read is a round trip of ours.
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto reply = Property(connection, id, extents, XCB_ATOM_CARDINAL);
    // Four 32-bit values make 16 bytes; until the property has that shape, the loop goes on.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 16) {
      const auto* sides = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
      // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
      // bottom, hence the swapped middle indexes: 4, 5, 24, 6 becomes QMargins(4, 24, 5, 6).
      return QMargins(static_cast<int>(sides[0]), static_cast<int>(sides[2]),
                      static_cast<int>(sides[1]), static_cast<int>(sides[3]));
    }
    // This blocks the calling thread, so the deadline also bounds how long the caller stands
    // still.
    std::this_thread::sleep_for(kPollPeriod);
  }
  return std::nullopt;
}

}  // namespace merovin
