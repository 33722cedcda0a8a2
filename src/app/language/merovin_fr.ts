<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown exception</source>
        <extracomment>The message of a failure that names no reason.</extracomment>
        <translation>Exception inconnue</translation>
    </message>
</context>
<context>
    <name>ArcDial</name>
    <message>
        <source>%1 degrees</source>
        <extracomment>A dial&apos;s value, as a screen reader says it: &quot;10 degrees&quot;.</extracomment>
        <translation>%1 degrés</translation>
    </message>
</context>
<context>
    <name>AxisDirections</name>
    <message>
        <source>right</source>
        <extracomment>Where an axis points on the screen, as a screen reader says it: &quot;+X right&quot;.</extracomment>
        <translation>vers la droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vers la gauche</translation>
    </message>
    <message>
        <source>down</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>up</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>away</source>
        <extracomment>Into the screen, away from the person looking at it.</extracomment>
        <translation>vers le fond</translation>
    </message>
    <message>
        <source>toward you</source>
        <extracomment>Out of the screen, toward the person looking at it.</extracomment>
        <translation>vers vous</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two of the directions above, the larger first: &quot;down and away&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 toward you</source>
        <extracomment>How far in degrees an axis leans out of the screen toward the viewer: &quot;20 toward you&quot;.</extracomment>
        <translation>incliné de %1 vers vous</translation>
    </message>
    <message>
        <source>%1 away</source>
        <extracomment>How far in degrees an axis leans into the screen, away from the viewer: &quot;20 away&quot;.</extracomment>
        <translation>incliné de %1 vers le fond</translation>
    </message>
    <message>
        <source>flat</source>
        <extracomment>An axis that lies in the plane of the screen, leaning neither way.</extracomment>
        <translation>dans le plan de l’écran</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <extracomment>%1: the angle in degrees round the screen, counted as the dials count (0 right, 90 up, 180 left, -90 down); %2: the lean, e.g. &quot;at -90, 20 away&quot;.</extracomment>
        <translation>angle %1, %2</translation>
    </message>
</context>
<context>
    <name>AxisFrame</name>
    <message>
        <source>Axis frame</source>
        <translation>Repère</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Turns a 3D axis frame with three dials.</source>
        <translation>Fait tourner un repère en 3D avec trois molettes.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Writes the picture the view would show as a PNG file, shows no window and ends.</source>
        <translation>Écrit l’image que la vue montrerait dans un fichier PNG, n’ouvre aucune fenêtre et quitte.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The value of --picture in the help.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>With --picture: turns a dial by whole 10-degree steps, as a drag does, e.g. x+30 or z-20. Repeat it: the turns are made in the order given.</source>
        <translation>Avec --picture : tourne une molette par pas entiers de 10 degrés, comme en la faisant glisser, par ex. x+30 ou z-20. Répétable : les rotations se font dans l’ordre donné.</translation>
    </message>
    <message>
        <source>[xyz][+-]degrees</source>
        <extracomment>The value of --turn in the help: an axis letter, a sign and a number of degrees.</extracomment>
        <translation>[xyz][+-]degrés</translation>
    </message>
    <message>
        <source>With --picture: the view&apos;s size in pixels (default 688x502).</source>
        <translation>Avec --picture : la taille de la vue en pixels (688x502 par défaut).</translation>
    </message>
    <message>
        <source>WxH</source>
        <extracomment>The value of --size in the help: width x height.</extracomment>
        <translation>LxH</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>Usage : %1 [options]</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>--turn and --size go with --picture</source>
        <translation>--turn et --size vont avec --picture</translation>
    </message>
    <message>
        <source>--picture needs a file name</source>
        <translation>--picture demande un nom de fichier</translation>
    </message>
    <message>
        <source>--turn %1: give x, y or z, a sign and a multiple of 10 up to %2, e.g. x+30</source>
        <extracomment>%1: the turn as given; %2: the largest number of degrees.</extracomment>
        <translation>--turn %1 : donnez x, y ou z, un signe et un multiple de 10 jusqu’à %2, par ex. x+30</translation>
    </message>
    <message>
        <source>--size %1: give WIDTHxHEIGHT, each from 1 to %2 pixels</source>
        <extracomment>%1: the size as given; %2: the largest side in pixels.</extracomment>
        <translation>--size %1 : donnez LARGEURxHAUTEUR, chacune de 1 à %2 pixels</translation>
    </message>
</context>
<context>
    <name>DrawingPlan</name>
    <message>
        <source>as the device refused larger framebuffers</source>
        <translation>car l’appareil a refusé des framebuffers plus grands</translation>
    </message>
    <message>
        <source>to fit the device&apos;s largest side of %1 pixels and stay within %2 MiB</source>
        <extracomment>%1: the device&apos;s largest side in pixels; %2: the memory a picture may take, in MiB.</extracomment>
        <translation>pour tenir dans le plus grand côté de l’appareil, de %1 pixels, et rester dans les %2 Mio</translation>
    </message>
    <message>
        <source>to fit the device&apos;s largest side of %1 pixels</source>
        <translation>pour tenir dans le plus grand côté de l’appareil, de %1 pixels</translation>
    </message>
    <message>
        <source>to stay within %1 MiB</source>
        <translation>pour rester dans les %1 Mio</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Default Position</source>
        <translation>Position initiale</translation>
    </message>
    <message>
        <source>X rotation</source>
        <translation>Rotation autour de X</translation>
    </message>
    <message>
        <source>Y rotation</source>
        <translation>Rotation autour de Y</translation>
    </message>
    <message>
        <source>Z rotation</source>
        <translation>Rotation autour de Z</translation>
    </message>
</context>
<context>
    <name>OrientationReport</name>
    <message>
        <source>Merovin orientation</source>
        <extracomment>The first line of the orientation copied as text.</extracomment>
        <translation>Merovin : orientation</translation>
    </message>
    <message>
        <source>Dials (degrees): X %1, Y %2, Z %3</source>
        <extracomment>%1 to %3: the dials&apos; values, written as the C locale writes numbers.</extracomment>
        <translation>Molettes (degrés) : X %1, Y %2, Z %3</translation>
    </message>
    <message>
        <source>The dials&apos; values alone do not give the orientation: each step turns the frame about its own current axis, so the same values reached in another order of turns give another orientation.</source>
        <translation>Les valeurs des molettes ne suffisent pas à donner l’orientation : chaque pas fait tourner le repère autour de son propre axe du moment, si bien que les mêmes valeurs, atteintes dans un autre ordre de rotations, donnent une autre orientation.</translation>
    </message>
    <message>
        <source>Quaternion (x, y, z, w): %1, %2, %3, %4</source>
        <extracomment>%1 to %4: the quaternion&apos;s parts, written as the C locale writes numbers.</extracomment>
        <translation>Quaternion (x, y, z, w) : %1, %2, %3, %4</translation>
    </message>
    <message>
        <source>Rotation matrix, whose columns are where the frame&apos;s +X, +Y and +Z point:</source>
        <extracomment>Followed by the matrix&apos;s three rows of numbers.</extracomment>
        <translation>Matrice de rotation, dont les colonnes indiquent où pointent les axes +X, +Y et +Z du repère :</translation>
    </message>
    <message>
        <source>Axis and angle: (%1, %2, %3), %4 degrees</source>
        <extracomment>%1 to %3: the axis&apos;s components; %4: the angle in degrees.</extracomment>
        <translation>Axe et angle : (%1, %2, %3), %4 degrés</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>cannot draw the picture: the view drew none</source>
        <translation>impossible de dessiner l’image : la vue n’en a dessiné aucune</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1: the file&apos;s path; %2: why.</extracomment>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>the image could not be encoded</source>
        <translation>l’image n’a pas pu être encodée</translation>
    </message>
</context>
<context>
    <name>PlatformStart</name>
    <message>
        <source>no font here draws the program&apos;s letters; using the DejaVu Sans it carries</source>
        <translation>aucune police de ce système ne dessine les lettres du programme ; il prend la DejaVu Sans qu’il embarque</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>No platform plugins at all.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>cannot open a window: Qt has no platform plugin %1 (%2); it found %3</source>
        <extracomment>%1: the plugins asked for; %2: the setting that asked; %3: the plugins Qt found.</extracomment>
        <translation>impossible d’ouvrir une fenêtre : Qt n’a pas de greffon de plateforme %1 (%2) ; il a trouvé %3</translation>
    </message>
    <message>
        <source>cannot open a window: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>impossible d’ouvrir une fenêtre : ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <source>cannot open a window: no window system answered (%1)</source>
        <extracomment>%1: the settings tried, e.g. &quot;DISPLAY=:5, WAYLAND_DISPLAY unset&quot;.</extracomment>
        <translation>impossible d’ouvrir une fenêtre : aucun système de fenêtres n’a répondu (%1)</translation>
    </message>
    <message>
        <source>could not start anew: %1</source>
        <extracomment>%1: why, in the system&apos;s words.</extracomment>
        <translation>impossible de redémarrer : %1</translation>
    </message>
    <message>
        <source>%1 unset</source>
        <extracomment>%1: the name of an environment variable that is not set, e.g. DISPLAY.</extracomment>
        <translation>%1 non défini</translation>
    </message>
    <message>
        <source>%1 is not a usable scale; using %2</source>
        <extracomment>%1: the setting as found, e.g. QT_SCALE_FACTOR=0; %2: the value used instead.</extracomment>
        <translation>%1 n’est pas une échelle utilisable ; utilisation de %2</translation>
    </message>
    <message>
        <source>a scale of %1</source>
        <extracomment>%1: the product of every scale that applies, e.g. 2.5.</extracomment>
        <translation>une échelle de %1</translation>
    </message>
    <message>
        <source>%1 is too large for the screen; using %2</source>
        <extracomment>%1: the scale as found; %2: the setting used instead, e.g. QT_SCALE_FACTOR=1.5.</extracomment>
        <translation>%1 est trop grand pour l’écran ; utilisation de %2</translation>
    </message>
    <message>
        <source>the X server at %1</source>
        <extracomment>What the program talked to; %1: its setting, e.g. DISPLAY=:5.</extracomment>
        <translation>au serveur X sur %1</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1</source>
        <translation>au compositeur Wayland sur %1</translation>
    </message>
    <message>
        <source>the window system of the platform %1</source>
        <translation>au système de fenêtres de la plateforme %1</translation>
    </message>
    <message>
        <source>lost the window system: the connection to %1 broke</source>
        <extracomment>%1: what the program talked to, e.g. &quot;the X server at DISPLAY=:5&quot;.</extracomment>
        <translation>système de fenêtres perdu : la connexion %1 a été rompue</translation>
    </message>
</context>
<context>
    <name>RenderDevice</name>
    <message>
        <source>found %1</source>
        <extracomment>%1: the OpenGL version found, e.g. &quot;OpenGL 2.1&quot;.</extracomment>
        <translation>%1 trouvé</translation>
    </message>
    <message>
        <source>found %1, but could not draw with it</source>
        <translation>%1 trouvé, mais impossible de dessiner avec</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform %1</source>
        <extracomment>%1: what was found there, e.g. &quot;found OpenGL 2.1&quot;.</extracomment>
        <translation>sur la plateforme sans surface d’EGL, %1</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <extracomment>%1: what an earlier way gave; %2: what the platform&apos;s own gave.</extracomment>
        <translation>%1, et %2</translation>
    </message>
    <message>
        <source>the platform offers no OpenGL</source>
        <translation>la plateforme n’offre pas OpenGL</translation>
    </message>
    <message>
        <source>its functions could not be resolved</source>
        <translation>ses fonctions n’ont pas pu être résolues</translation>
    </message>
    <message>
        <source>found %1, but %2</source>
        <extracomment>%1: the OpenGL version found, e.g. &quot;OpenGL 4.5&quot;; %2: why it cannot serve.</extracomment>
        <translation>%1 trouvé, mais %2</translation>
    </message>
    <message>
        <source>the 3D device could not make even a one-pixel framebuffer</source>
        <translation>l’appareil 3D n’a pas pu créer même un framebuffer d’un pixel</translation>
    </message>
</context>
<context>
    <name>RenderedView</name>
    <message>
        <source>1 sample</source>
        <translation>1 échantillon</translation>
    </message>
    <message>
        <source>%1 samples</source>
        <translation>%1 échantillons</translation>
    </message>
    <message>
        <source>the 3D view of %1 x %2 pixels is drawn at %3 x %4 with %5 per pixel %6</source>
        <extracomment>A line on standard error. %1 x %2: the view&apos;s size; %3 x %4: the size it is drawn at; %5: &quot;1 sample&quot; or &quot;N samples&quot;; %6: why, e.g. &quot;to stay within 256 MiB&quot;.</extracomment>
        <translation>la vue 3D de %1 x %2 pixels est dessinée en %3 x %4 avec %5 par pixel %6</translation>
    </message>
    <message>
        <source>The 3D view needs OpenGL %1.%2 core; %3</source>
        <extracomment>Shown in the view&apos;s place and read by screen readers; on standard error with a small first letter. %1.%2: the version needed, e.g. 3.3; %3: what was found, e.g. &quot;found OpenGL 2.1&quot;.</extracomment>
        <translation>La vue 3D nécessite OpenGL %1.%2 en profil core ; %3</translation>
    </message>
</context>
<context>
    <name>SceneRenderer</name>
    <message>
        <source>3D shaders failed to build: %1</source>
        <extracomment>%1: the driver&apos;s log, as it writes it.</extracomment>
        <translation>les shaders 3D n’ont pas pu être compilés : %1</translation>
    </message>
</context>
<context>
    <name>SurfacelessContext</name>
    <message>
        <source>EGL has no surfaceless platform</source>
        <translation>EGL n’a pas de plateforme sans surface</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform did not start</source>
        <translation>la plateforme sans surface d’EGL n’a pas démarré</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform cannot make a context current without a surface</source>
        <translation>la plateforme sans surface d’EGL ne peut pas activer un contexte sans surface</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform has no configuration for it</source>
        <translation>la plateforme sans surface d’EGL n’a pas de configuration pour cela</translation>
    </message>
    <message>
        <source>EGL&apos;s surfaceless platform offers none</source>
        <translation>la plateforme sans surface d’EGL n’en offre aucun</translation>
    </message>
</context>
<context>
    <name>TakeAwayMenu</name>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Copy Orientation</source>
        <translation>Copier l’orientation</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <extracomment>The title of the file dialog and of the box that tells a failure.</extracomment>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <extracomment>The file dialog&apos;s filter; the pattern in brackets stays as it is.</extracomment>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2.</source>
        <extracomment>%1: the file&apos;s path; %2: why, in the system&apos;s or Qt&apos;s words.</extracomment>
        <translation>L’image n’a pas pu être enregistrée sous %1 : %2.</translation>
    </message>
</context>
</TS>
