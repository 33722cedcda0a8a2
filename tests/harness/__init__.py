"""What the end-to-end tests and the benchmarks both stand on: a private desktop session (X server,
buses, window manager or compositor), the program's process and window found on it, the window's
layout, and X reached through one library (ctypes over libX11), so each is written once."""
