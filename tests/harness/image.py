"""Pictures as the tests compare them: packed 8-bit RGB read from the screen or from a file,
with the pixel, crop, difference and marks a failing check leaves for a person to see."""

import subprocess


class Image:
    """Packed 8-bit RGB pixels, rows top to bottom."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"({x}, {y}) outside {self.width} x {self.height}")
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def has_pixel(self, colour):
        needle = bytes(colour)
        at = self.rgb.find(needle)
        while at != -1 and at % 3:
            at = self.rgb.find(needle, at + 1)
        return at != -1

    def crop(self, x, y, width, height):
        rows = (self.rgb[3 * ((y + r) * self.width + x):3 * ((y + r) * self.width + x + width)]
                for r in range(height))
        return Image(width, height, b"".join(rows))

    def pixels(self):
        return (tuple(self.rgb[i:i + 3]) for i in range(0, len(self.rgb), 3))

    def max_difference(self, other):
        """The largest difference of one channel of one pixel."""
        if (self.width, self.height) != (other.width, other.height):
            raise ValueError(f"images of {self.width} x {self.height} "
                             f"and {other.width} x {other.height}")
        return max((abs(a - b) for a, b in zip(self.rgb, other.rgb)), default=0)

    def __eq__(self, other):
        return isinstance(other, Image) and (self.width, self.height, self.rgb) == (
            other.width, other.height, other.rgb)

    def marked(self, marks):
        """A copy dimmed toward white, with a ring about each (x, y, rgb) mark."""
        rgb = bytearray(255 - (255 - c) // 3 for c in self.rgb)
        for x, y, colour in marks:
            for dx in range(-4, 5):
                for dy in range(-4, 5):
                    if 9 <= dx * dx + dy * dy <= 16 and 0 <= x + dx < self.width \
                            and 0 <= y + dy < self.height:
                        i = 3 * ((y + dy) * self.width + x + dx)
                        rgb[i:i + 3] = bytes(colour)
        return Image(self.width, self.height, rgb)

    def difference(self, other):
        """Each pixel's largest channel difference, brightened eightfold, as grey on black, over
        the area both images cover."""
        width, height = min(self.width, other.width), min(self.height, other.height)
        a, b = self.crop(0, 0, width, height).rgb, other.crop(0, 0, width, height).rgb
        rgb = bytearray(3 * width * height)
        for i in range(0, len(rgb), 3):
            grey = min(255, 8 * max(abs(a[i + k] - b[i + k]) for k in range(3)))
            rgb[i:i + 3] = bytes((grey, grey, grey))
        return Image(width, height, rgb)

    @classmethod
    def from_file(cls, path):
        """Any image file ImageMagick reads, as 8-bit RGB."""
        ppm = subprocess.run(["convert", str(path), "-depth", "8", "ppm:-"], check=True,
                             capture_output=True).stdout
        # Binary PPM: "P6", width, height, maximum, each after whitespace, then the pixels.
        magic, width, height, maximum, pixels = ppm.split(maxsplit=4)
        if magic != b"P6" or maximum != b"255":
            raise ValueError(f"unexpected image header from convert for {path}")
        return cls(int(width), int(height), pixels[:3 * int(width) * int(height)])

    def save_png(self, path):
        header = f"P6\n{self.width} {self.height}\n255\n".encode()
        # Without metadata, so that the same pixels make the same file.
        subprocess.run(["convert", "ppm:-", "-strip", f"png:{path}"], input=header + self.rgb,
                       check=True)
