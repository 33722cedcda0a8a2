<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <extracomment>The message of a failure that names no reason.</extracomment>
        <translation>Unbekannte Ausnahme</translation>
    </message>
</context>
<context>
    <name>ArcDial</name>
    <message>
        <source>%1 degrees</source>
        <extracomment>A dial&apos;s value, as a screen reader says it: &quot;10 degrees&quot;.</extracomment>
        <translation>%1 Grad</translation>
    </message>
</context>
<context>
    <name>AxisDirections</name>
    <message>
        <source>right</source>
        <extracomment>Where an axis points on the screen, as a screen reader says it: &quot;+X right&quot;.</extracomment>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>away</source>
        <extracomment>Into the screen, away from the person looking at it.</extracomment>
        <translation>nach hinten</translation>
    </message>
    <message>
        <source>toward you</source>
        <extracomment>Out of the screen, toward the person looking at it.</extracomment>
        <translation>nach vorn</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two of the directions above, the larger first: &quot;down and away&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 toward you</source>
        <extracomment>How far in degrees an axis leans out of the screen toward the viewer: &quot;20 toward you&quot;.</extracomment>
        <translation>%1 nach vorn geneigt</translation>
    </message>
    <message>
        <source>%1 away</source>
        <extracomment>How far in degrees an axis leans into the screen, away from the viewer: &quot;20 away&quot;.</extracomment>
        <translation>%1 nach hinten geneigt</translation>
    </message>
    <message>
        <source>flat</source>
        <extracomment>An axis that lies in the plane of the screen, leaning neither way.</extracomment>
        <translation>in der Bildebene</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <extracomment>%1: the angle in degrees round the screen, counted as the dials count (0 right, 90 up, 180 left, -90 down); %2: the lean, e.g. &quot;at -90, 20 away&quot;.</extracomment>
        <translation>Winkel %1, %2</translation>
    </message>
</context>
<context>
    <name>AxisFrame</name>
    <message>
        <source>Axis frame</source>
        <translation>Achsenkreuz</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Turns a 3D axis frame with three dials.</source>
        <translation>Dreht ein räumliches Achsenkreuz mit drei Drehreglern.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>Writes the picture the view would show as a PNG file, shows no window and ends.</source>
        <translation>Schreibt das Bild, das die Ansicht zeigen würde, als PNG-Datei, zeigt kein Fenster und endet.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --picture in the help.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>With --picture: turns a dial by whole 10-degree steps, as a drag does, e.g. x+30 or z-20. Repeat it: the turns are made in the order given.</source>
        <translation>Mit --picture: dreht einen Regler in ganzen Schritten von 10 Grad, wie das Ziehen mit der Maus, z. B. x+30 oder z-20. Mehrfach angegeben, folgen die Drehungen in der angegebenen Reihenfolge.</translation>
    </message>
    <message>
        <source>[xyz][+-]degrees</source>
        <extracomment>The value of --turn in the help: an axis letter, a sign and a number of degrees.</extracomment>
        <translation>[xyz][+-]Grad</translation>
    </message>
    <message>
        <source>With --picture: the view&apos;s size in pixels (default 688x502).</source>
        <translation>Mit --picture: die Größe der Ansicht in Pixeln (Vorgabe: 688x502).</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size in the help: width x height.</extracomment>
        <translation>BxH</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--turn and --size go with --picture</source>
        <translation>--turn und --size gehören zu --picture</translation>
    </message>
    <message>
        <source>--picture needs a file name</source>
        <translation>--picture braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--turn %1: give x, y or z, a sign and a multiple of 10 up to %2, e.g. x+30</source>
        <extracomment>%1: the turn as given; %2: the largest number of degrees.</extracomment>
        <translation>--turn %1: x, y oder z angeben, ein Vorzeichen und ein Vielfaches von 10 bis %2, z. B. x+30</translation>
    </message>
    <message>
        <source>--size %1: give WIDTHxHEIGHT, each from 1 to %2 pixels</source>
        <extracomment>%1: the size as given; %2: the largest side in pixels.</extracomment>
        <translation>--size %1: BREITExHÖHE angeben, jeweils 1 bis %2 Pixel</translation>
    </message>
</context>
<context>
    <name>DrawingPlan</name>
    <message>
        <source>as the device refused larger framebuffers</source>
        <translation>da das Gerät größere Framebuffer ablehnte</translation>
    </message>
    <message>
        <source>to fit the device&apos;s largest side of %1 pixels and stay within %2 MiB</source>
        <extracomment>%1: the device&apos;s largest side in pixels; %2: the memory a picture may take, in MiB.</extracomment>
        <translation>um in die größte Seite des Geräts von %1 Pixeln zu passen und innerhalb von %2 MiB zu bleiben</translation>
    </message>
    <message>
        <source>to fit the device&apos;s largest side of %1 pixels</source>
        <translation>um in die größte Seite des Geräts von %1 Pixeln zu passen</translation>
    </message>
    <message>
        <source>to stay within %1 MiB</source>
        <translation>um innerhalb von %1 MiB zu bleiben</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Default Position</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>X rotation</source>
        <translation>Drehung um X</translation>
    </message>
    <message>
        <source>Y rotation</source>
        <translation>Drehung um Y</translation>
    </message>
    <message>
        <source>Z rotation</source>
        <translation>Drehung um Z</translation>
    </message>
</context>
<context>
    <name>OrientationReport</name>
    <message>
        <source>Merovin orientation</source>
        <extracomment>The first line of the orientation copied as text.</extracomment>
        <translation>Merovin: Orientierung</translation>
    </message>
    <message>
        <source>Dials (degrees): X %1, Y %2, Z %3</source>
        <extracomment>%1 to %3: the dials&apos; values, written as the C locale writes numbers.</extracomment>
        <translation>Regler (Grad): X %1, Y %2, Z %3</translation>
    </message>
    <message>
        <source>The dials&apos; values alone do not give the orientation: each step turns the frame about its own current axis, so the same values reached in another order of turns give another orientation.</source>
        <translation>Die Werte der Regler allein bestimmen die Orientierung nicht: Jeder Schritt dreht das Achsenkreuz um seine eigene, gerade gültige Achse, daher ergeben dieselben Werte, in anderer Reihenfolge der Drehungen erreicht, eine andere Orientierung.</translation>
    </message>
    <message>
        <source>Quaternion (x, y, z, w): %1, %2, %3, %4</source>
        <extracomment>%1 to %4: the quaternion&apos;s parts, written as the C locale writes numbers.</extracomment>
        <translation>Quaternion (x, y, z, w): %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Rotation matrix, whose columns are where the frame&apos;s +X, +Y and +Z point:</source>
        <extracomment>Followed by the matrix&apos;s three rows of numbers.</extracomment>
        <translation>Drehmatrix, deren Spalten angeben, wohin +X, +Y und +Z des Achsenkreuzes zeigen:</translation>
    </message>
    <message>
        <source>Axis and angle: (%1, %2, %3), %4 degrees</source>
        <extracomment>%1 to %3: the axis&apos;s components; %4: the angle in degrees.</extracomment>
        <translation>Achse und Winkel: (%1, %2, %3), %4 Grad</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>cannot draw the picture: the view drew none</source>
        <translation>kann das Bild nicht zeichnen: die Ansicht hat keines gezeichnet</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why.</extracomment>
        <translation>kann %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the image could not be encoded</source>
        <translation>das Bild ließ sich nicht kodieren</translation>
    </message>
</context>
<context>
    <name>PlatformStart</name>
    <message>
        <source>no font here draws the program&apos;s letters; using the DejaVu Sans it carries</source>
        <translation>keine Schrift auf diesem System zeichnet die Buchstaben des Programms; es nimmt die mitgebrachte DejaVu Sans</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No platform plugins at all.</extracomment>
        <translation>keines</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no platform plugin %1 (%2); it found %3</source>
        <extracomment>%1: the plugins asked for; %2: the setting that asked; %3: the plugins Qt found.</extracomment>
        <translation>kann kein Fenster öffnen: Qt hat kein Plattform-Plugin %1 (%2); es fand %3</translation>
    </message>
    <message>
        <source>cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>kann kein Fenster öffnen: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>cannot open a window: no window system answered (%1)</source>
        <extracomment>%1: the settings tried, e.g. &quot;DISPLAY=:5, WAYLAND_DISPLAY unset&quot;.</extracomment>
        <translation>kann kein Fenster öffnen: kein Fenstersystem hat geantwortet (%1)</translation>
    </message>
    <message>
        <source>could not start anew: %1</source>
        <extracomment>%1: why, in the system&apos;s words.</extracomment>
        <translation>konnte nicht neu starten: %1</translation>
    </message>
    <message>
        <source>%1 unset</source>
        <extracomment>%1: the name of an environment variable that is not set, e.g. DISPLAY.</extracomment>
        <translation>%1 nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 is not a usable scale; using %2</source>
        <extracomment>%1: the setting as found, e.g. QT_SCALE_FACTOR=0; %2: the value used instead.</extracomment>
        <translation>%1 ist keine brauchbare Skalierung; verwende %2</translation>
    </message>
    <message>
        <source>a scale of %1</source>
        <extracomment>%1: the product of every scale that applies, e.g. 2.5.</extracomment>
        <translation>eine Skalierung von %1</translation>
    </message>
    <message>
        <source>%1 is too large for the screen; using %2</source>
        <extracomment>%1: the scale as found; %2: the setting used instead, e.g. QT_SCALE_FACTOR=1.5.</extracomment>
        <translation>%1 ist zu groß für den Bildschirm; verwende %2</translation>
    </message>
    <message>
        <source>the X server at %1</source>
        <extracomment>What the program talked to; %1: its setting, e.g. DISPLAY=:5.</extracomment>
        <translation>dem X-Server unter %1</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1</source>
        <translation>dem Wayland-Compositor unter %1</translation>
    </message>
    <message>
        <source>the window system of the platform %1</source>
        <translation>dem Fenstersystem der Plattform %1</translation>
    </message>
    <message>
        <source>lost the window system: the connection to %1 broke</source>
        <extracomment>%1: what the program talked to, e.g. &quot;the X server at DISPLAY=:5&quot;.</extracomment>
        <translation>Fenstersystem verloren: die Verbindung zu %1 ist abgebrochen</translation>
    </message>
</context>
<context>
    <name>RenderDevice</name>
    <message>
        <source>found %1</source>
        <extracomment>%1: the OpenGL version found, e.g. &quot;OpenGL 2.1&quot;.</extracomment>
        <translation>%1 gefunden</translation>
    </message>
    <message>
        <source>found %1, but could not draw with it</source>
        <translation>%1 gefunden, aber damit ließ sich nicht zeichnen</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform %1</source>
        <extracomment>%1: what was found there, e.g. &quot;found OpenGL 2.1&quot;.</extracomment>
        <translation>auf der oberflächenlosen Plattform von EGL %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1: what an earlier way gave; %2: what the platform&apos;s own gave.</extracomment>
        <translation>%1, und %2</translation>
    </message>
    <message>
        <source>the platform offers no OpenGL</source>
        <translation>die Plattform bietet kein OpenGL</translation>
    </message>
    <message>
        <source>its functions could not be resolved</source>
        <translation>seine Funktionen ließen sich nicht auflösen</translation>
    </message>
    <message>
        <source>found %1, but %2</source>
        <extracomment>%1: the OpenGL version found, e.g. &quot;OpenGL 4.5&quot;; %2: why it cannot serve.</extracomment>
        <translation>%1 gefunden, aber %2</translation>
    </message>
    <message>
        <source>the 3D device could not make even a one-pixel framebuffer</source>
        <translation>das 3D-Gerät konnte nicht einmal einen Framebuffer von einem Pixel anlegen</translation>
    </message>
</context>
<context>
    <name>RenderedView</name>
    <message>
        <source>1 sample</source>
        <translation>1 Abtastwert</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 Abtastwerten</translation>
    </message>
    <message>
        <source>the 3D view of %1 x %2 pixels is drawn at %3 x %4 with %5 per pixel %6</source>
        <extracomment>A line on standard error. %1 x %2: the view&apos;s size; %3 x %4: the size it is drawn at; %5: &quot;1 sample&quot; or &quot;N samples&quot;; %6: why, e.g. &quot;to stay within 256 MiB&quot;.</extracomment>
        <translation>die 3D-Ansicht von %1 x %2 Pixeln wird mit %3 x %4 und %5 pro Pixel gezeichnet, %6</translation>
    </message>
    <message>
        <source>The 3D view needs OpenGL %1.%2 core; %3</source>
        <extracomment>Shown in the view&apos;s place and read by screen readers; on standard error with a small first letter. %1.%2: the version needed, e.g. 3.3; %3: what was found, e.g. &quot;found OpenGL 2.1&quot;.</extracomment>
        <translation>Die 3D-Ansicht braucht OpenGL %1.%2 im Core-Profil; %3</translation>
    </message>
</context>
<context>
    <name>SceneRenderer</name>
    <message>
        <source>3D shaders failed to build: %1</source>
        <extracomment>%1: the driver&apos;s log, as it writes it.</extracomment>
        <translation>die 3D-Shader ließen sich nicht bauen: %1</translation>
    </message>
</context>
<context>
    <name>SurfacelessContext</name>
    <message>
        <source>EGL has no surfaceless platform</source>
        <translation>EGL hat keine oberflächenlose Plattform</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform did not start</source>
        <translation>die oberflächenlose Plattform von EGL startete nicht</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform cannot make a context current without a surface</source>
        <translation>die oberflächenlose Plattform von EGL kann keinen Kontext ohne Oberfläche aktivieren</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform has no configuration for it</source>
        <translation>die oberflächenlose Plattform von EGL hat keine Konfiguration dafür</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform offers none</source>
        <translation>die oberflächenlose Plattform von EGL bietet keines</translation>
    </message>
</context>
<context>
    <name>TakeAwayMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Copy Orientation</source>
        <translation>Orientierung kopieren</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The title of the file dialog and of the box that tells a failure.</extracomment>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <extracomment>The file dialog&apos;s filter; the pattern in brackets stays as it is.</extracomment>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2.</source>
        <extracomment>%1: the file&apos;s path; %2: why, in the system&apos;s or Qt&apos;s words.</extracomment>
        <translation>Das Bild konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
</context>
</TS>
