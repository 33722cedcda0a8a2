"""Where the program's window puts its parts at its start, in logical pixels of the client area:
the view above, the bar of 50 below it with three dials and the button. The tests and the
benchmarks point and look here; a window of another height moves the bar, so each place below the
view takes the view's height."""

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
DIAL_SIZE = 30
DIAL_LEFT = {"X": 8, "Y": 48, "Z": 88}


def bar_top(view_height=VIEW_HEIGHT):
    return view_height


def control(name, view_height=VIEW_HEIGHT):
    """(x, y, width, height) of a control in window coordinates."""
    for found, x, y, width, height in CONTROLS:
        if found == name:
            return x, bar_top(view_height) + y, width, height
    raise KeyError(name)


def dial_centre(letter, view_height=VIEW_HEIGHT):
    x, y, width, height = control(f"{letter} dial", view_height)
    return x + width // 2, y + height // 2


def button_centre(view_height=VIEW_HEIGHT):
    x, y, width, height = control("button", view_height)
    return x + width // 2, y + height // 2
