"""Where the program's window puts its parts at its start, in logical pixels of the client area:
the view above, the bar of 50 below it with three dials and the button. The tests and the
benchmarks point and look here; a window of another height moves the bar, so each place below the
view takes the view's height."""

import math

CLIENT_WIDTH, CLIENT_HEIGHT = 688, 552
BAR_HEIGHT = 50
VIEW_WIDTH, VIEW_HEIGHT = CLIENT_WIDTH, CLIENT_HEIGHT - BAR_HEIGHT

# The controls relative to the bar's top-left corner: (name, x, y, width, height).
CONTROLS = [
    ("X dial", 8, 12, 30, 30),
    ("Y dial", 48, 12, 30, 30),
    ("Z dial", 88, 12, 30, 30),
    ("button", 144, 12, 145, 29),
]
# A dial's indicator: its centre this far from the dial's centre, toward the value.
INDICATOR_REACH = 10.5


def control(name, view_height=VIEW_HEIGHT):
    """(x, y, width, height) of a control in window coordinates; the bar's top is the view's
    height."""
    for found, x, y, width, height in CONTROLS:
        if found == name:
            return x, view_height + y, width, height
    raise KeyError(name)


def dial_point(letter, point, view_height=VIEW_HEIGHT):
    """A point given in a dial's own coordinates (its top-left corner at 0, 0), in the window's."""
    x, y, _, _ = control(f"{letter} dial", view_height)
    return x + point[0], y + point[1]


def indicator_pixel(letter, value_deg, view_height=VIEW_HEIGHT):
    """The window pixel at the centre of a dial's indicator showing value_deg."""
    angle = math.radians(value_deg)
    _, _, width, height = control(f"{letter} dial", view_height)
    return dial_point(letter, (int(width / 2 + INDICATOR_REACH * math.cos(angle)),
                               int(height / 2 - INDICATOR_REACH * math.sin(angle))), view_height)


def dial_centre(letter, view_height=VIEW_HEIGHT):
    x, y, width, height = control(f"{letter} dial", view_height)
    return x + width // 2, y + height // 2


def button_centre(view_height=VIEW_HEIGHT):
    x, y, width, height = control("button", view_height)
    return x + width // 2, y + height // 2
