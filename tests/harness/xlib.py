"""The X libraries the harness calls, through ctypes: libX11 and its DAMAGE, XFIXES and XTEST
clients. ctypes comes with every Python, the system's and any other the tests run under, so no
binding need be installed for each."""

import ctypes
import functools

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1).value
DAMAGE_NOTIFY = 0  # added to the extension's first event
DAMAGE_REPORT_RAW_RECTANGLES = 0
CURRENT_SCREEN = -1


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort)]


class DamageNotifyEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("drawable", ctypes.c_ulong),
        ("damage", ctypes.c_ulong),
        ("level", ctypes.c_int),
        ("more", ctypes.c_int),
        ("timestamp", ctypes.c_ulong),  # the X server's time, in ms
        ("area", Rectangle),
        ("geometry", Rectangle),
    ]


class Event(ctypes.Union):
    # Xlib's XEvent is 24 longs whatever its member.
    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessageEvent),
                ("xdamage", DamageNotifyEvent), ("pad", ctypes.c_long * 24)]


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


def _declare(lib, name, restype, *argtypes):
    function = getattr(lib, name)
    function.restype = restype
    function.argtypes = list(argtypes)


@functools.cache
def x11():
    lib = ctypes.CDLL("libX11.so.6")
    display, window, int_, pointer_int = (ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                          ctypes.POINTER(ctypes.c_int))
    _declare(lib, "XOpenDisplay", display, ctypes.c_char_p)
    _declare(lib, "XCloseDisplay", int_, display)
    _declare(lib, "XDefaultRootWindow", window, display)
    _declare(lib, "XConnectionNumber", int_, display)
    _declare(lib, "XInternAtom", ctypes.c_ulong, display, ctypes.c_char_p, int_)
    _declare(lib, "XSendEvent", int_, display, window, int_, ctypes.c_long,
             ctypes.POINTER(Event))
    _declare(lib, "XFlush", int_, display)
    _declare(lib, "XSync", int_, display, int_)
    _declare(lib, "XSelectInput", int_, display, window, ctypes.c_long)
    _declare(lib, "XPending", int_, display)
    _declare(lib, "XNextEvent", int_, display, ctypes.POINTER(Event))
    _declare(lib, "XCheckTypedWindowEvent", int_, display, window, int_, ctypes.POINTER(Event))
    _declare(lib, "XTranslateCoordinates", int_, display, window, window, int_, int_, pointer_int,
             pointer_int, ctypes.POINTER(window))
    _declare(lib, "XGetImage", ctypes.POINTER(XImage), display, window, int_, int_, ctypes.c_uint,
             ctypes.c_uint, ctypes.c_ulong, int_)
    _declare(lib, "XDestroyImage", int_, ctypes.POINTER(XImage))
    _declare(lib, "XResizeWindow", int_, display, window, ctypes.c_uint, ctypes.c_uint)
    return lib


@functools.cache
def damage():
    lib = ctypes.CDLL("libXdamage.so.1")
    pointer_int = ctypes.POINTER(ctypes.c_int)
    _declare(lib, "XDamageQueryExtension", ctypes.c_int, ctypes.c_void_p, pointer_int, pointer_int)
    _declare(lib, "XDamageCreate", ctypes.c_ulong, ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int)
    _declare(lib, "XDamageDestroy", None, ctypes.c_void_p, ctypes.c_ulong)
    return lib


@functools.cache
def fixes():
    lib = ctypes.CDLL("libXfixes.so.3")
    _declare(lib, "XFixesHideCursor", None, ctypes.c_void_p, ctypes.c_ulong)
    return lib


@functools.cache
def test():
    lib = ctypes.CDLL("libXtst.so.6")
    _declare(lib, "XTestFakeMotionEvent", ctypes.c_int, ctypes.c_void_p, ctypes.c_int,
             ctypes.c_int, ctypes.c_int, ctypes.c_ulong)
    _declare(lib, "XTestFakeButtonEvent", ctypes.c_int, ctypes.c_void_p, ctypes.c_uint,
             ctypes.c_int, ctypes.c_ulong)
    return lib
