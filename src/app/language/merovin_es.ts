<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <extracomment>The message of a failure that names no reason.</extracomment>
        <translation>Excepción desconocida</translation>
    </message>
</context>
<context>
    <name>ArcDial</name>
    <message>
        <source>%1 degrees</source>
        <extracomment>A dial&apos;s value, as a screen reader says it: &quot;10 degrees&quot;.</extracomment>
        <translation>%1 grados</translation>
    </message>
</context>
<context>
    <name>AxisDirections</name>
    <message>
        <source>right</source>
        <extracomment>Where an axis points on the screen, as a screen reader says it: &quot;+X right&quot;.</extracomment>
        <translation>hacia la derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>hacia la izquierda</translation>
    </message>
    <message>
        <source>down</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>away</source>
        <extracomment>Into the screen, away from the person looking at it.</extracomment>
        <translation>hacia el fondo</translation>
    </message>
    <message>
        <source>toward you</source>
        <extracomment>Out of the screen, toward the person looking at it.</extracomment>
        <translation>hacia ti</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two of the directions above, the larger first: &quot;down and away&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 toward you</source>
        <extracomment>How far in degrees an axis leans out of the screen toward the viewer: &quot;20 toward you&quot;.</extracomment>
        <translation>inclinado %1 hacia ti</translation>
    </message>
    <message>
        <source>%1 away</source>
        <extracomment>How far in degrees an axis leans into the screen, away from the viewer: &quot;20 away&quot;.</extracomment>
        <translation>inclinado %1 hacia el fondo</translation>
    </message>
    <message>
        <source>flat</source>
        <extracomment>An axis that lies in the plane of the screen, leaning neither way.</extracomment>
        <translation>en el plano de la pantalla</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <extracomment>%1: the angle in degrees round the screen, counted as the dials count (0 right, 90 up, 180 left, -90 down); %2: the lean, e.g. &quot;at -90, 20 away&quot;.</extracomment>
        <translation>ángulo %1, %2</translation>
    </message>
</context>
<context>
    <name>AxisFrame</name>
    <message>
        <source>Axis frame</source>
        <translation>Sistema de ejes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Turns a 3D axis frame with three dials.</source>
        <translation>Gira un sistema de ejes en 3D con tres diales.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Writes the picture the view would show as a PNG file, shows no window and ends.</source>
        <translation>Escribe la imagen que mostraría la vista en un archivo PNG, no abre ninguna ventana y termina.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --picture in the help.</extracomment>
        <translation>archivo</translation>
    </message>
    <message>
        <source>With --picture: turns a dial by whole 10-degree steps, as a drag does, e.g. x+30 or z-20. Repeat it: the turns are made in the order given.</source>
        <translation>Con --picture: gira un dial en pasos enteros de 10 grados, como al arrastrarlo, p. ej. x+30 o z-20. Se puede repetir: los giros se hacen en el orden dado.</translation>
    </message>
    <message>
        <source>[xyz][+-]degrees</source>
        <extracomment>The value of --turn in the help: an axis letter, a sign and a number of degrees.</extracomment>
        <translation>[xyz][+-]grados</translation>
    </message>
    <message>
        <source>With --picture: the view&apos;s size in pixels (default 688x502).</source>
        <translation>Con --picture: el tamaño de la vista en píxeles (688x502 por omisión).</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size in the help: width x height.</extracomment>
        <translation>ANCHOxALTO</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>--turn and --size go with --picture</source>
        <translation>--turn y --size van con --picture</translation>
    </message>
    <message>
        <source>--picture needs a file name</source>
        <translation>--picture necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--turn %1: give x, y or z, a sign and a multiple of 10 up to %2, e.g. x+30</source>
        <extracomment>%1: the turn as given; %2: the largest number of degrees.</extracomment>
        <translation>--turn %1: indique x, y o z, un signo y un múltiplo de 10 hasta %2, p. ej. x+30</translation>
    </message>
    <message>
        <source>--size %1: give WIDTHxHEIGHT, each from 1 to %2 pixels</source>
        <extracomment>%1: the size as given; %2: the largest side in pixels.</extracomment>
        <translation>--size %1: indique ANCHOxALTO, cada uno de 1 a %2 píxeles</translation>
    </message>
</context>
<context>
    <name>DrawingPlan</name>
    <message>
        <source>as the device refused larger framebuffers</source>
        <translation>porque el dispositivo rechazó framebuffers más grandes</translation>
    </message>
    <message>
        <source>to fit the device&apos;s largest side of %1 pixels and stay within %2 MiB</source>
        <extracomment>%1: the device&apos;s largest side in pixels; %2: the memory a picture may take, in MiB.</extracomment>
        <translation>para caber en el lado más grande del dispositivo, de %1 píxeles, y no pasar de %2 MiB</translation>
    </message>
    <message>
        <source>to fit the device&apos;s largest side of %1 pixels</source>
        <translation>para caber en el lado más grande del dispositivo, de %1 píxeles</translation>
    </message>
    <message>
        <source>to stay within %1 MiB</source>
        <translation>para no pasar de %1 MiB</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Default Position</source>
        <translation>Posición inicial</translation>
    </message>
    <message>
        <source>X rotation</source>
        <translation>Rotación alrededor de X</translation>
    </message>
    <message>
        <source>Y rotation</source>
        <translation>Rotación alrededor de Y</translation>
    </message>
    <message>
        <source>Z rotation</source>
        <translation>Rotación alrededor de Z</translation>
    </message>
</context>
<context>
    <name>OrientationReport</name>
    <message>
        <source>Merovin orientation</source>
        <extracomment>The first line of the orientation copied as text.</extracomment>
        <translation>Merovin: orientación</translation>
    </message>
    <message>
        <source>Dials (degrees): X %1, Y %2, Z %3</source>
        <extracomment>%1 to %3: the dials&apos; values, written as the C locale writes numbers.</extracomment>
        <translation>Diales (grados): X %1, Y %2, Z %3</translation>
    </message>
    <message>
        <source>The dials&apos; values alone do not give the orientation: each step turns the frame about its own current axis, so the same values reached in another order of turns give another orientation.</source>
        <translation>Los valores de los diales no bastan para dar la orientación: cada paso gira el sistema de ejes alrededor de su propio eje en ese momento, así que los mismos valores, alcanzados en otro orden de giros, dan otra orientación.</translation>
    </message>
    <message>
        <source>Quaternion (x, y, z, w): %1, %2, %3, %4</source>
        <extracomment>%1 to %4: the quaternion&apos;s parts, written as the C locale writes numbers.</extracomment>
        <translation>Cuaternión (x, y, z, w): %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Rotation matrix, whose columns are where the frame&apos;s +X, +Y and +Z point:</source>
        <extracomment>Followed by the matrix&apos;s three rows of numbers.</extracomment>
        <translation>Matriz de rotación, cuyas columnas indican hacia dónde apuntan +X, +Y y +Z del sistema de ejes:</translation>
    </message>
    <message>
        <source>Axis and angle: (%1, %2, %3), %4 degrees</source>
        <extracomment>%1 to %3: the axis&apos;s components; %4: the angle in degrees.</extracomment>
        <translation>Eje y ángulo: (%1, %2, %3), %4 grados</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>cannot draw the picture: the view drew none</source>
        <translation>no se puede dibujar la imagen: la vista no dibujó ninguna</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why.</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the image could not be encoded</source>
        <translation>no se pudo codificar la imagen</translation>
    </message>
</context>
<context>
    <name>PlatformStart</name>
    <message>
        <source>no font here draws the program&apos;s letters; using the DejaVu Sans it carries</source>
        <translation>ninguna fuente de este sistema dibuja las letras del programa; se usa la DejaVu Sans que trae consigo</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No platform plugins at all.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no platform plugin %1 (%2); it found %3</source>
        <extracomment>%1: the plugins asked for; %2: the setting that asked; %3: the plugins Qt found.</extracomment>
        <translation>no se puede abrir una ventana: Qt no tiene el complemento de plataforma %1 (%2); encontró %3</translation>
    </message>
    <message>
        <source>cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no se puede abrir una ventana: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>cannot open a window: no window system answered (%1)</source>
        <extracomment>%1: the settings tried, e.g. &quot;DISPLAY=:5, WAYLAND_DISPLAY unset&quot;.</extracomment>
        <translation>no se puede abrir una ventana: ningún sistema de ventanas respondió (%1)</translation>
    </message>
    <message>
        <source>could not start anew: %1</source>
        <extracomment>%1: why, in the system&apos;s words.</extracomment>
        <translation>no se pudo volver a arrancar: %1</translation>
    </message>
    <message>
        <source>%1 unset</source>
        <extracomment>%1: the name of an environment variable that is not set, e.g. DISPLAY.</extracomment>
        <translation>%1 sin definir</translation>
    </message>
    <message>
        <source>%1 is not a usable scale; using %2</source>
        <extracomment>%1: the setting as found, e.g. QT_SCALE_FACTOR=0; %2: the value used instead.</extracomment>
        <translation>%1 no es una escala utilizable; se usa %2</translation>
    </message>
    <message>
        <source>a scale of %1</source>
        <extracomment>%1: the product of every scale that applies, e.g. 2.5.</extracomment>
        <translation>una escala de %1</translation>
    </message>
    <message>
        <source>%1 is too large for the screen; using %2</source>
        <extracomment>%1: the scale as found; %2: the setting used instead, e.g. QT_SCALE_FACTOR=1.5.</extracomment>
        <translation>%1 es demasiado grande para la pantalla; se usa %2</translation>
    </message>
    <message>
        <source>the X server at %1</source>
        <extracomment>What the program talked to; %1: its setting, e.g. DISPLAY=:5.</extracomment>
        <translation>el servidor X en %1</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1</source>
        <translation>el compositor Wayland en %1</translation>
    </message>
    <message>
        <source>the window system of the platform %1</source>
        <translation>el sistema de ventanas de la plataforma %1</translation>
    </message>
    <message>
        <source>lost the window system: the connection to %1 broke</source>
        <extracomment>%1: what the program talked to, e.g. &quot;the X server at DISPLAY=:5&quot;.</extracomment>
        <translation>se perdió el sistema de ventanas: se cortó la conexión con %1</translation>
    </message>
</context>
<context>
    <name>RenderDevice</name>
    <message>
        <source>found %1</source>
        <extracomment>%1: the OpenGL version found, e.g. &quot;OpenGL 2.1&quot;.</extracomment>
        <translation>se encontró %1</translation>
    </message>
    <message>
        <source>found %1, but could not draw with it</source>
        <translation>se encontró %1, pero no se pudo dibujar con él</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform %1</source>
        <extracomment>%1: what was found there, e.g. &quot;found OpenGL 2.1&quot;.</extracomment>
        <translation>en la plataforma sin superficie de EGL %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1: what an earlier way gave; %2: what the platform&apos;s own gave.</extracomment>
        <translation>%1, y %2</translation>
    </message>
    <message>
        <source>the platform offers no OpenGL</source>
        <translation>la plataforma no ofrece OpenGL</translation>
    </message>
    <message>
        <source>its functions could not be resolved</source>
        <translation>sus funciones no se pudieron resolver</translation>
    </message>
    <message>
        <source>found %1, but %2</source>
        <extracomment>%1: the OpenGL version found, e.g. &quot;OpenGL 4.5&quot;; %2: why it cannot serve.</extracomment>
        <translation>se encontró %1, pero %2</translation>
    </message>
    <message>
        <source>the 3D device could not make even a one-pixel framebuffer</source>
        <translation>el dispositivo 3D no pudo crear ni siquiera un framebuffer de un píxel</translation>
    </message>
</context>
<context>
    <name>RenderedView</name>
    <message>
        <source>1 sample</source>
        <translation>1 muestra</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 muestras</translation>
    </message>
    <message>
        <source>the 3D view of %1 x %2 pixels is drawn at %3 x %4 with %5 per pixel %6</source>
        <extracomment>A line on standard error. %1 x %2: the view&apos;s size; %3 x %4: the size it is drawn at; %5: &quot;1 sample&quot; or &quot;N samples&quot;; %6: why, e.g. &quot;to stay within 256 MiB&quot;.</extracomment>
        <translation>la vista 3D de %1 x %2 píxeles se dibuja a %3 x %4 con %5 por píxel %6</translation>
    </message>
    <message>
        <source>The 3D view needs OpenGL %1.%2 core; %3</source>
        <extracomment>Shown in the view&apos;s place and read by screen readers; on standard error with a small first letter. %1.%2: the version needed, e.g. 3.3; %3: what was found, e.g. &quot;found OpenGL 2.1&quot;.</extracomment>
        <translation>La vista 3D necesita OpenGL %1.%2 con perfil core; %3</translation>
    </message>
</context>
<context>
    <name>SceneRenderer</name>
    <message>
        <source>3D shaders failed to build: %1</source>
        <extracomment>%1: the driver&apos;s log, as it writes it.</extracomment>
        <translation>los shaders 3D no se pudieron compilar: %1</translation>
    </message>
</context>
<context>
    <name>SurfacelessContext</name>
    <message>
        <source>EGL has no surfaceless platform</source>
        <translation>EGL no tiene plataforma sin superficie</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform did not start</source>
        <translation>la plataforma sin superficie de EGL no arrancó</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform cannot make a context current without a surface</source>
        <translation>la plataforma sin superficie de EGL no puede activar un contexto sin superficie</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform has no configuration for it</source>
        <translation>la plataforma sin superficie de EGL no tiene configuración para ello</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform offers none</source>
        <translation>la plataforma sin superficie de EGL no ofrece ninguno</translation>
    </message>
</context>
<context>
    <name>TakeAwayMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Copy Orientation</source>
        <translation>Copiar orientación</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The title of the file dialog and of the box that tells a failure.</extracomment>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <extracomment>The file dialog&apos;s filter; the pattern in brackets stays as it is.</extracomment>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2.</source>
        <extracomment>%1: the file&apos;s path; %2: why, in the system&apos;s or Qt&apos;s words.</extracomment>
        <translation>No se pudo guardar la imagen como %1: %2.</translation>
    </message>
</context>
</TS>
