#!/usr/bin/env python3
"""Does what a window manager would, on an X server that has none.

    window_manager.py close WINDOW    presses the window's close button
    window_manager.py unfocus         takes the focus from whichever window has it
"""

import sys
from ctypes import CDLL, Structure, byref, c_int, c_long, c_ulong, c_void_p

CLIENT_MESSAGE = 33


class ClientMessage(Structure):
    _fields_ = [("type", c_int), ("serial", c_ulong), ("send_event", c_int), ("display", c_void_p),
                ("window", c_ulong), ("message_type", c_ulong), ("format", c_int), ("data", c_long * 5),
                ("rest_of_event", c_long * 12)]


x11 = CDLL("libX11.so.6")
x11.XOpenDisplay.restype = c_void_p
x11.XInternAtom.restype = c_ulong
display = c_void_p(x11.XOpenDisplay(None))
if not display:
    sys.exit("There is no display.")

match sys.argv[1:]:
    case ["close", window]:
        message = ClientMessage(type=CLIENT_MESSAGE, window=int(window), format=32,
                                message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", False))
        message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        x11.XSendEvent(display, c_ulong(message.window), False, c_long(0), byref(message))
    case ["unfocus"]:
        x11.XSetInputFocus(display, c_ulong(0), 0, c_ulong(0))
    case _:
        sys.exit(__doc__)
x11.XCloseDisplay(display)
