"""What the end-to-end tests and the benchmarks both stand on, so each is written once: a private
desktop session (X server, buses, window manager or compositor), the program's process and its
window found on it, pinged and read through one X library (ctypes over libX11), the window's
layout, and a run of the program as a person meets it."""
