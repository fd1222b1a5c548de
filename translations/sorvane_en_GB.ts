<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="37"/>
        <source>Zeichnung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="37"/>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="38"/>
        <source>Details extrahieren</source>
        <translation>Extract details</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="38"/>
        <source>Farbtöne</source>
        <translation>Hues</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="39"/>
        <source>Licht-Tuner</source>
        <translation>Light tuner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="294"/>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="318"/>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="322"/>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="193"/>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="236"/>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical divider: the first picture on the left, the second on the right. Drag the line in the picture.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="236"/>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal divider: the first picture above, the second below.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="237"/>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal divider from the top right to the bottom left corner.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="237"/>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal divider from the top left to the bottom right corner.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="246"/>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swaps the sides of the two pictures.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="267"/>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Hatches, in both pictures, the luminances that the thresholds below select.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="272"/>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Which luminances are chosen: near either threshold, between the thresholds or outside them.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="280"/>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Lower and upper luminance threshold. Drag the marks; a double click resets a mark.</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <location filename="../gui/windows/cropwindow.cpp" line="86"/>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop exposure series</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropwindow.cpp" line="86"/>
        <source>Crop Window Title</source>
        <translation>Crop picture</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="421"/>
        <source>Texteingabe</source>
        <translation>Caption</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="533"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="554"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="564"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="570"/>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <location filename="../model/exposureseries.cpp" line="289"/>
        <location filename="../model/exposureseries_add.cpp" line="401"/>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="312"/>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="331"/>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="77"/>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="78"/>
        <source>Nicht genug physikalischer Speicher vorhanden</source>
        <translation>Not enough physical memory available</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="80"/>
        <source>Bilder verkleinern?</source>
        <translation>Reduce the images?</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="82"/>
        <source>Reduzieren (empfohlen)</source>
        <translation>Reduce (recommended)</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="83"/>
        <source>Trotzdem laden?</source>
        <translation>Load anyway?</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="339"/>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="413"/>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="418"/>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculating image alignment</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="454"/>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Master image is temporarily re-exposed</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="501"/>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="611"/>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="617"/>
        <source>erreichte keine Verbesserung</source>
        <translation>achieved no improvement</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="620"/>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="623"/>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="626"/>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="629"/>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="655"/>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded borders</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="704"/>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring the master image</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="707"/>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating the series preview</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="893"/>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculating the exposure series optimisation</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="895"/>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining the exposures</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="950"/>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="964"/>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="1032"/>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="120"/>
        <source>Die Fusion wurde abgebrochen: %1 (Fehler %2).</source>
        <translation>The fusion was stopped: %1 (error %2).</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="290"/>
        <source>Unbekannter Fusions-Kernel: %1</source>
        <translation>Unknown fusion kernel: %1</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="364"/>
        <location filename="../model/exposureseries_project.cpp" line="436"/>
        <source>Ungültige Anzahl Bilder in der Projektdatei:</source>
        <translation>Invalid number of images in the project file:</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="386"/>
        <source>Ungültige Bildgröße in der Projektdatei:</source>
        <translation>Invalid image size in the project file:</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="413"/>
        <source>Unbekanntes Speicherformat in der Projektdatei</source>
        <translation>Unknown storage format in the project file</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="427"/>
        <source>Die Angaben zu den Bilddaten in der Projektdatei sind beschädigt</source>
        <translation>The picture data entries of the project file are damaged</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="633"/>
        <source>Speichere Projektdatei.</source>
        <translation>Saving the project file.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="686"/>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing series image</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="694"/>
        <location filename="../model/exposureseries_project.cpp" line="879"/>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="697"/>
        <location filename="../model/exposureseries_project.cpp" line="717"/>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="698"/>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="718"/>
        <source>Die Projektdatei konnte nicht geschrieben werden</source>
        <translation>The project file could not be written</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="724"/>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="787"/>
        <source>Lade Projektdatei.</source>
        <translation>Loading the project file.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="794"/>
        <location filename="../model/exposureseries_project.cpp" line="797"/>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="809"/>
        <source>Das Projekt enthält keine Bilder.</source>
        <translation>The project contains no images.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="818"/>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="875"/>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing series image</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="473"/>
        <source>Datei fehlt, ist zu kurz oder beschädigt</source>
        <translation>file is missing, too short or damaged</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="476"/>
        <source>Datei enthält mehr Daten als erwartet</source>
        <translation>file holds more data than expected</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="899"/>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="939"/>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="942"/>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="199"/>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="200"/>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of images do you want to stack?</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="201"/>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="202"/>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="203"/>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="204"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="54"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="149"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="385"/>
        <source>Bild zu schmal für die Mindestgröße von 250 Pixeln (%1 x %2 Pixel): %3</source>
        <translation>Picture too narrow for the smallest size of 250 pixels (%1 x %2 pixels): %3</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="291"/>
        <source>Ungültiger Wert in der Projektdatei:</source>
        <translation>Invalid value in the project file:</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="358"/>
        <source>Projektdatei fehlt, ist leer oder nicht lesbar:</source>
        <translation>Project file missing, empty or unreadable:</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="230"/>
        <location filename="../model/usertexturefromimage.cpp" line="242"/>
        <source>Die Datei kann nicht als Bild gelesen werden.</source>
        <translation>The file cannot be read as a picture.</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="234"/>
        <source>Das Bild ist zu klein für eine Textur (mindestens %1 × %1 Pixel).</source>
        <translation>The picture is too small for a texture (at least %1 × %1 pixels).</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="271"/>
        <source>Die Textur konnte nicht gespeichert werden.</source>
        <translation>The texture could not be saved.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="35"/>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge matching</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="39"/>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method should be used to match the edges automatically?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: matching spots of the picture are copied over the seams with a soft rim. The structure is kept; good for irregular subjects.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: the centre of the picture stays as it is; towards the borders and corners it fades softly into a shifted copy.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetry: each half of the picture is mixed with its mirror image towards the border. The edges always fit, but the texture looks more symmetrical.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="41"/>
        <source>Kantenngleich Kein</source>
        <translation>

No edge matching: the picture is only brought to the texture size; edges may show where it repeats.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="46"/>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="46"/>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="46"/>
        <source>Symmetrie</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="46"/>
        <source>Kein Kantenangleich</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="60"/>
        <source>Strukturgröße</source>
        <translation>Structure size</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="61"/>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Which kind of structures do you want to match?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="61"/>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

very fine structures: small copied spots, for example for sand, plaster or paper.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="62"/>
        <source>Infotext feine Strukturen</source>
        <translation>

fine structures: medium copied spots, for example for fabric, grass or bark.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="62"/>
        <source>Infotext grobe Strukturen</source>
        <translation>

coarse structures: large copied spots, for example for stones, clouds or leaves.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>sehr feine Strukturen</source>
        <translation>very fine structures</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>feine Strukturen</source>
        <translation>fine structures</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>grobe Strukturen</source>
        <translation>coarse structures</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="70"/>
        <source>Helligkeitsangleich</source>
        <translation>Brightness matching</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="71"/>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be evened out automatically?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="72"/>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Brightness matching evens out large differences in brightness (for example light falling off towards one side), so that the texture repeats without bright and dark areas.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <source>Helligkeit angleichen</source>
        <translation>Match the brightness</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <source>nicht angleichen</source>
        <translation>Do not match</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="143"/>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Three (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="144"/>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Five (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="145"/>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nine (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="147"/>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="149"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="211"/>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung stark</source>
        <translation>Strong shading</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung normal</source>
        <translation>Normal shading</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung schwach</source>
        <translation>Weak shading</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Scharf</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="53"/>
        <source>Geometry Painter</source>
        <translation>Geometry painter</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="174"/>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="174"/>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all shapes?</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="175"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="175"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Outline of the shape: from diamond through ellipse to rectangle.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Hardness of the edge: soft transition or sharp edge.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Strength of the selected shape.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="151"/>
        <source>tooltip Geometry Window Reset</source>
        <translation>Deletes all shapes.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="158"/>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Adds a shape in which the effect acts.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="160"/>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Adds a shape that keeps the effect out.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="163"/>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverts the selected shape (positive and negative).</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="165"/>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicates the selected shape into the centre of the picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="167"/>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Deletes the selected shape.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="170"/>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverts all shapes.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="174"/>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Shows the picture without shading.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="175"/>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Shades the selected shape and the shape under the pointer. Right-click: shading strength.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="176"/>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Shades all shapes. Right-click: shading strength.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="193"/>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Selects the next shape.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="195"/>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Selects the previous shape.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="213"/>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Closes the window; every change is already applied.</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <location filename="../model/imageloader.cpp" line="140"/>
        <location filename="../model/imageloader.cpp" line="201"/>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="163"/>
        <location filename="../model/imageloader.cpp" line="203"/>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="164"/>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <location filename="../model/imagefileinput.cpp" line="384"/>
        <location filename="../model/imageloader.cpp" line="48"/>
        <source>Datei ist kein Bild</source>
        <translation>The file is not an image</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="45"/>
        <source>Raw Adjust Window</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="247"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="248"/>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their default values?</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="463"/>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="464"/>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Fits the picture after a distortion correction so that no empty borders appear.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="469"/>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="470"/>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the pictures as a 360-degree panorama: the left and the right edge join each other.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="95"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="97"/>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Pick the white-balance colour in the preview: click a neutral grey or white spot.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="102"/>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Returns the white-balance colour to that of the loaded profile.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="305"/>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Resets every value of this section to its default.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="551"/>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="552"/>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their default values?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="554"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="554"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <location filename="../gui/raw/rawmoduleexposures.cpp" line="93"/>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="187"/>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Shows or hides a guide grid over the preview.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="194"/>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="194"/>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="195"/>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="195"/>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid lines.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="210"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="210"/>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="86"/>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="87"/>
        <source>Entrauschen / Schärfen</source>
        <translation>Noise reduction / sharpening</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="88"/>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="89"/>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="90"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="91"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="92"/>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="93"/>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="94"/>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="95"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="116"/>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="119"/>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Develops every picture of the series with these settings and closes the window.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="123"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="125"/>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without changing the pictures.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="163"/>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Preview mode: calculate the preview from the reduced copy of the picture (faster).</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="166"/>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Smooth the preview when it is scaled.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="170"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="171"/>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Magnification of the preview.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="177"/>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="178"/>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightness of the preview&apos;s display; changes no RAW values.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="193"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="193"/>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="39"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="40"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="45"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="46"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="55"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="96"/>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Add a user profile with the default values.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="100"/>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="232"/>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="103"/>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Reset every value to its default.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="106"/>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Restore the values of the selected profile.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="113"/>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera and user profiles; right-click an entry for more commands.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="118"/>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Save the current values in the selected profile.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="122"/>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Select the camera profile of the loaded series.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="291"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="292"/>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Reset the settings to the stored values?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="307"/>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="307"/>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="317"/>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="317"/>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="333"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="333"/>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No further user profiles can be added.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="367"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="367"/>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="387"/>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="387"/>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Really delete the profile?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="412"/>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="413"/>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="414"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="262"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Pick the rotation: draw a line along the horizon or a vertical in the preview.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="272"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Shows the valid range of angles while the rotation is picked.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="56"/>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Show every section.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="57"/>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Show only the section “%1”.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="24"/>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="25"/>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="26"/>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="28"/>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Sets “Temperature” of the group “White balance”: to the left cold, to the right warm.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="29"/>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="30"/>
        <location filename="../model/rawadjustdesc.cpp" line="140"/>
        <location filename="../model/rawadjustdesc.cpp" line="195"/>
        <location filename="../model/rawadjustdesc.cpp" line="230"/>
        <location filename="../model/rawadjustdesc.cpp" line="360"/>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="31"/>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="33"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Sets “Quality” of the group “Noise reduction / sharpening”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="34"/>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="35"/>
        <location filename="../model/rawadjustdesc.cpp" line="65"/>
        <location filename="../model/rawadjustdesc.cpp" line="235"/>
        <location filename="../model/rawadjustdesc.cpp" line="240"/>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="36"/>
        <location filename="../model/rawadjustdesc.cpp" line="66"/>
        <location filename="../model/rawadjustdesc.cpp" line="141"/>
        <location filename="../model/rawadjustdesc.cpp" line="196"/>
        <location filename="../model/rawadjustdesc.cpp" line="231"/>
        <location filename="../model/rawadjustdesc.cpp" line="236"/>
        <location filename="../model/rawadjustdesc.cpp" line="241"/>
        <location filename="../model/rawadjustdesc.cpp" line="361"/>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="38"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Sets “Noise reduction” of the group “Noise reduction / sharpening”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="39"/>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="40"/>
        <location filename="../model/rawadjustdesc.cpp" line="45"/>
        <location filename="../model/rawadjustdesc.cpp" line="50"/>
        <location filename="../model/rawadjustdesc.cpp" line="180"/>
        <location filename="../model/rawadjustdesc.cpp" line="185"/>
        <location filename="../model/rawadjustdesc.cpp" line="190"/>
        <location filename="../model/rawadjustdesc.cpp" line="200"/>
        <location filename="../model/rawadjustdesc.cpp" line="205"/>
        <location filename="../model/rawadjustdesc.cpp" line="210"/>
        <location filename="../model/rawadjustdesc.cpp" line="255"/>
        <location filename="../model/rawadjustdesc.cpp" line="260"/>
        <location filename="../model/rawadjustdesc.cpp" line="265"/>
        <location filename="../model/rawadjustdesc.cpp" line="270"/>
        <location filename="../model/rawadjustdesc.cpp" line="275"/>
        <location filename="../model/rawadjustdesc.cpp" line="280"/>
        <location filename="../model/rawadjustdesc.cpp" line="285"/>
        <location filename="../model/rawadjustdesc.cpp" line="290"/>
        <location filename="../model/rawadjustdesc.cpp" line="365"/>
        <location filename="../model/rawadjustdesc.cpp" line="380"/>
        <location filename="../model/rawadjustdesc.cpp" line="385"/>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="41"/>
        <location filename="../model/rawadjustdesc.cpp" line="46"/>
        <location filename="../model/rawadjustdesc.cpp" line="51"/>
        <location filename="../model/rawadjustdesc.cpp" line="181"/>
        <location filename="../model/rawadjustdesc.cpp" line="186"/>
        <location filename="../model/rawadjustdesc.cpp" line="191"/>
        <location filename="../model/rawadjustdesc.cpp" line="201"/>
        <location filename="../model/rawadjustdesc.cpp" line="206"/>
        <location filename="../model/rawadjustdesc.cpp" line="211"/>
        <location filename="../model/rawadjustdesc.cpp" line="256"/>
        <location filename="../model/rawadjustdesc.cpp" line="261"/>
        <location filename="../model/rawadjustdesc.cpp" line="266"/>
        <location filename="../model/rawadjustdesc.cpp" line="271"/>
        <location filename="../model/rawadjustdesc.cpp" line="276"/>
        <location filename="../model/rawadjustdesc.cpp" line="281"/>
        <location filename="../model/rawadjustdesc.cpp" line="286"/>
        <location filename="../model/rawadjustdesc.cpp" line="291"/>
        <location filename="../model/rawadjustdesc.cpp" line="366"/>
        <location filename="../model/rawadjustdesc.cpp" line="371"/>
        <location filename="../model/rawadjustdesc.cpp" line="376"/>
        <location filename="../model/rawadjustdesc.cpp" line="381"/>
        <location filename="../model/rawadjustdesc.cpp" line="386"/>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="43"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Sets “Colour noise” of the group “Noise reduction / sharpening”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="44"/>
        <source>Farbwolken</source>
        <translation>Colour clouds</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="48"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Sets “Colour clouds” of the group “Noise reduction / sharpening”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="49"/>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="53"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Sets “Banding” of the group “Noise reduction / sharpening”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="54"/>
        <source>Glätten</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="55"/>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="56"/>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="58"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Sets “Flatten” of the group “Noise reduction / sharpening”: to the left rough, to the right smooth.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="59"/>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="60"/>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="61"/>
        <location filename="../model/rawadjustdesc.cpp" line="175"/>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="63"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Sets “Hot pixels” of the group “Noise reduction / sharpening”: to the left sharp, to the right soft.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="64"/>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="68"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Sets “Sharpen” of the group “Noise reduction / sharpening”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="69"/>
        <location filename="../model/rawadjustdesc.cpp" line="89"/>
        <location filename="../model/rawadjustdesc.cpp" line="109"/>
        <source>Cyan/Rot</source>
        <translation>Cyan/red</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="70"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="71"/>
        <location filename="../model/rawadjustdesc.cpp" line="254"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="73"/>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Sets “Cyan/red” of the group “Colour balance”: to the left Cyan, to the right Red.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="74"/>
        <location filename="../model/rawadjustdesc.cpp" line="94"/>
        <location filename="../model/rawadjustdesc.cpp" line="114"/>
        <source>Magenta/Grün</source>
        <translation>Magenta/green</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="75"/>
        <location filename="../model/rawadjustdesc.cpp" line="289"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="76"/>
        <location filename="../model/rawadjustdesc.cpp" line="269"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="78"/>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Sets “Magenta/green” of the group “Colour balance”: to the left Magenta, to the right Green.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="79"/>
        <location filename="../model/rawadjustdesc.cpp" line="99"/>
        <location filename="../model/rawadjustdesc.cpp" line="119"/>
        <source>Gelb/Blau</source>
        <translation>Yellow/blue</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="80"/>
        <location filename="../model/rawadjustdesc.cpp" line="264"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="81"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="83"/>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Sets “Yellow/blue” of the group “Colour balance”: to the left Yellow, to the right Blue.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="84"/>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="85"/>
        <location filename="../model/rawadjustdesc.cpp" line="105"/>
        <location filename="../model/rawadjustdesc.cpp" line="130"/>
        <location filename="../model/rawadjustdesc.cpp" line="135"/>
        <location filename="../model/rawadjustdesc.cpp" line="295"/>
        <location filename="../model/rawadjustdesc.cpp" line="390"/>
        <location filename="../model/rawadjustdesc.cpp" line="395"/>
        <location filename="../model/rawadjustdesc.cpp" line="400"/>
        <location filename="../model/rawadjustdesc.cpp" line="405"/>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="86"/>
        <location filename="../model/rawadjustdesc.cpp" line="106"/>
        <location filename="../model/rawadjustdesc.cpp" line="131"/>
        <location filename="../model/rawadjustdesc.cpp" line="136"/>
        <location filename="../model/rawadjustdesc.cpp" line="296"/>
        <location filename="../model/rawadjustdesc.cpp" line="391"/>
        <location filename="../model/rawadjustdesc.cpp" line="396"/>
        <location filename="../model/rawadjustdesc.cpp" line="401"/>
        <location filename="../model/rawadjustdesc.cpp" line="406"/>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="88"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Sets “White” of the group “Colour balance”: to the left dark, to the right bright.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="90"/>
        <location filename="../model/rawadjustdesc.cpp" line="95"/>
        <location filename="../model/rawadjustdesc.cpp" line="100"/>
        <location filename="../model/rawadjustdesc.cpp" line="110"/>
        <location filename="../model/rawadjustdesc.cpp" line="115"/>
        <location filename="../model/rawadjustdesc.cpp" line="120"/>
        <location filename="../model/rawadjustdesc.cpp" line="215"/>
        <location filename="../model/rawadjustdesc.cpp" line="220"/>
        <location filename="../model/rawadjustdesc.cpp" line="225"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="91"/>
        <location filename="../model/rawadjustdesc.cpp" line="96"/>
        <location filename="../model/rawadjustdesc.cpp" line="101"/>
        <location filename="../model/rawadjustdesc.cpp" line="111"/>
        <location filename="../model/rawadjustdesc.cpp" line="116"/>
        <location filename="../model/rawadjustdesc.cpp" line="121"/>
        <location filename="../model/rawadjustdesc.cpp" line="216"/>
        <location filename="../model/rawadjustdesc.cpp" line="221"/>
        <location filename="../model/rawadjustdesc.cpp" line="226"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="93"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Sets “Cyan/red” of the group “Colour balance”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="98"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Sets “Magenta/green” of the group “Colour balance”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="103"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Sets “Yellow/blue” of the group “Colour balance”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="104"/>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="108"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Sets “Black” of the group “Colour balance”: to the left dark, to the right bright.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="113"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Sets “Cyan/red” of the group “Colour balance”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="118"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Sets “Magenta/green” of the group “Colour balance”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="123"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Sets “Yellow/blue” of the group “Colour balance”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="124"/>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="125"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="126"/>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="128"/>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Sets “Brilliance” of the group “Exposure”: to the left normal, to the right brilliant.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="129"/>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="133"/>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Sets “Brightness” of the group “Exposure”: to the left dark, to the right bright.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="134"/>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="138"/>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Sets “Dynamic brightness” of the group “Exposure”: to the left dark, to the right bright.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="139"/>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="143"/>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Sets “Contrast” of the group “Exposure”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="144"/>
        <location filename="../model/rawadjustdesc.cpp" line="179"/>
        <location filename="../model/rawadjustdesc.cpp" line="199"/>
        <location filename="../model/rawadjustdesc.cpp" line="244"/>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="145"/>
        <location filename="../model/rawadjustdesc.cpp" line="160"/>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="146"/>
        <location filename="../model/rawadjustdesc.cpp" line="161"/>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="148"/>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Sets “Shadows” of the group “Exposure”: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="149"/>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="150"/>
        <location filename="../model/rawadjustdesc.cpp" line="155"/>
        <location filename="../model/rawadjustdesc.cpp" line="370"/>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="151"/>
        <location filename="../model/rawadjustdesc.cpp" line="156"/>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="153"/>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Sets “Normalise shadows” of the group “Exposure”: to the left off, to the right max.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="154"/>
        <source>Lichter normalisieren</source>
        <translation>Normalise highlights</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="158"/>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Sets “Normalise highlights” of the group “Exposure”: to the left off, to the right max.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="159"/>
        <location filename="../model/rawadjustdesc.cpp" line="189"/>
        <location filename="../model/rawadjustdesc.cpp" line="209"/>
        <location filename="../model/rawadjustdesc.cpp" line="249"/>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="163"/>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Sets “Highlights” of the group “Exposure”: to the left darker, to the right brighter.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="164"/>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="165"/>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="166"/>
        <location filename="../model/rawadjustdesc.cpp" line="170"/>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="168"/>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Sets “Black point” of the group “Exposure”: to the left black, to the right grey.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="169"/>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="171"/>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="173"/>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Sets “White point” of the group “Exposure”: to the left grey, to the right white.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="174"/>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="176"/>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="178"/>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Sets “Clarity” of the group “Detail”: to the left soft, to the right clear.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="183"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Sets “Shadows” of the group “Detail”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="184"/>
        <location filename="../model/rawadjustdesc.cpp" line="204"/>
        <source>Mitteltöne</source>
        <translation>mid-tones</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="188"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Sets “Midtones” of the group “Detail”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="193"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Sets “Highlights” of the group “Detail”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="194"/>
        <source>Mikrodetails</source>
        <translation>Micro-detail</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="198"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Sets “Micro-detail” of the group “Detail”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="203"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Sets “Shadows” of the group “Detail”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="208"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Sets “Midtones” of the group “Detail”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="213"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Sets “Highlights” of the group “Detail”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="214"/>
        <source>Beugung Grün</source>
        <translation>Green fringing</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="218"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Sets “Green fringing” of the group “Colour”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="219"/>
        <source>Beugung Blau</source>
        <translation>Blue fringing</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="223"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Sets “Blue fringing” of the group “Colour”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="224"/>
        <source>Beugung Rot</source>
        <translation>Red fringing</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="228"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Sets “Red fringing” of the group “Colour”: to the left -, to the right +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="229"/>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="233"/>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Sets “Aberration corr.” of the group “Colour”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="234"/>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="238"/>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Sets “Vibrance” of the group “Colour”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="239"/>
        <source>Leuchtkraft</source>
        <translation>Vibrancy</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="243"/>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Sets “Vibrancy” of the group “Colour”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="245"/>
        <location filename="../model/rawadjustdesc.cpp" line="250"/>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="246"/>
        <location filename="../model/rawadjustdesc.cpp" line="251"/>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="248"/>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Sets “Shadows” of the group “Colour”: to the left colourless, to the right colourful.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="253"/>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Sets “Highlights” of the group “Colour”: to the left colourless, to the right colourful.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="258"/>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Sets “Red” of the group “Palette”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="259"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="263"/>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Sets “Orange” of the group “Palette”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="268"/>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Sets “Yellow” of the group “Palette”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="273"/>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Sets “Green” of the group “Palette”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="274"/>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="278"/>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Sets “Sky blue” of the group “Palette”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="279"/>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="283"/>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Sets “Royal blue” of the group “Palette”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="284"/>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="288"/>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Sets “Violet” of the group “Palette”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="293"/>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Sets “Magenta” of the group “Palette”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="294"/>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="298"/>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Sets “Vignetting” of the group “Distortion”: to the left dark, to the right bright.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="299"/>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="300"/>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="301"/>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="303"/>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Sets “Lens correction” of the group “Distortion”: to the left Barrel, to the right Pincushion.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="304"/>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="305"/>
        <location filename="../model/rawadjustdesc.cpp" line="315"/>
        <location filename="../model/rawadjustdesc.cpp" line="325"/>
        <location filename="../model/rawadjustdesc.cpp" line="335"/>
        <location filename="../model/rawadjustdesc.cpp" line="350"/>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="306"/>
        <location filename="../model/rawadjustdesc.cpp" line="316"/>
        <location filename="../model/rawadjustdesc.cpp" line="326"/>
        <location filename="../model/rawadjustdesc.cpp" line="336"/>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="308"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Sets “Rotation” of the group “Distortion”: to the left left, to the right right.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="309"/>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="310"/>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="311"/>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="313"/>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Sets “Vertical” of the group “Distortion”: to the left front, to the right back.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="314"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="318"/>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Sets “Horizontal” of the group “Distortion”: to the left left, to the right right.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="319"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="320"/>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="321"/>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="323"/>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Sets “Zoom” of the group “Distortion”: to the left smaller, to the right larger.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="324"/>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="328"/>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Sets “Keystone L-R” of the group “Distortion”: to the left left, to the right right.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="329"/>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="330"/>
        <location filename="../model/rawadjustdesc.cpp" line="340"/>
        <location filename="../model/rawadjustdesc.cpp" line="355"/>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="331"/>
        <location filename="../model/rawadjustdesc.cpp" line="341"/>
        <location filename="../model/rawadjustdesc.cpp" line="356"/>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="333"/>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Sets “Keystone T-B” of the group “Distortion”: to the left top, to the right bottom.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="334"/>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="338"/>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Sets “Stretch L-R” of the group “Distortion”: to the left left, to the right right.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="339"/>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="343"/>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Sets “Stretch T-B” of the group “Distortion”: to the left top, to the right bottom.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="344"/>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="345"/>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="346"/>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="348"/>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Sets “Aspect” of the group “Distortion”: to the left narrow, to the right wide.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="349"/>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="351"/>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="353"/>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Sets “Shift L-R” of the group “Distortion”: to the left left, to the right right.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="354"/>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="358"/>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Sets “Shift T-B” of the group “Distortion”: to the left top, to the right bottom.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="359"/>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="363"/>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Sets “Haze &amp; fog” of the group “FX”: to the left low, to the right high.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="364"/>
        <source>Spitzlichter retten</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="368"/>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Sets “Recover highlights” of the group “FX”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="369"/>
        <source>Gauss-Blur</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="373"/>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Sets “Gaussian blur” of the group “FX”: to the left off, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="374"/>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="375"/>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="378"/>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Sets “Aura” of the group “FX”: to the left none, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="379"/>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="383"/>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Sets “Sepia” of the group “FX”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="384"/>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="388"/>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Sets “Film grain” of the group “FX”: to the left weak, to the right strong.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="389"/>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="393"/>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Sets “Gradient top” of the group “FX”: to the left dark, to the right bright.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="394"/>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="398"/>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Sets “Gradient bottom” of the group “FX”: to the left dark, to the right bright.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="399"/>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="403"/>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Sets “Gradient left” of the group “FX”: to the left dark, to the right bright.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="404"/>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="408"/>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Sets “Gradient right” of the group “FX”: to the left dark, to the right bright.</translation>
    </message>
</context>
<context>
    <name>CRawModuleTopControls</name>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="94"/>
        <source>RGB:</source>
        <translation>RGB:</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="94"/>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Colour under the mouse pointer as red, green and blue (0 to 255).</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="96"/>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="96"/>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Colour under the mouse pointer as hue, saturation and lightness.</translation>
    </message>
</context>
<context>
    <name>CSRCompareRequest</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="69"/>
        <source>Vergleichsansicht</source>
        <translation>Compare view</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="356"/>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Shows the colour wheel in steps.</translation>
    </message>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="359"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="361"/>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Closes the colour wheel without a choice.</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="493"/>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Overview</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="495"/>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>The whole picture with the visible part: a click or drag moves it, the mouse wheel zooms.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="508"/>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Shows the picture at its original size (1:1).</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="510"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="513"/>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Magnification of the view.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="86"/>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="87"/>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Aspect ratio of the blended-in picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="89"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="90"/>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Size of the blended-in picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="92"/>
        <source>Scroll horizontal</source>
        <translation>Scroll horizontal</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="93"/>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Move the picture left or right.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="95"/>
        <source>Scroll vertical</source>
        <translation>Scroll vertical</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="96"/>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Move the picture up or down.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="98"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="119"/>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="99"/>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Brightness of the blended-in picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="104"/>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="105"/>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Size of the texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="107"/>
        <source>ScaleH</source>
        <translation>Scale H</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="108"/>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Stretch or squeeze the texture horizontally.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="110"/>
        <source>ScaleV</source>
        <translation>Scale V</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="111"/>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Stretch or squeeze the texture vertically.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="113"/>
        <source>OffsetH</source>
        <translation>Offset H</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="114"/>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Move the texture left or right.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="116"/>
        <source>OffsetV</source>
        <translation>Offset V</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="117"/>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Move the texture up or down.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="120"/>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Brightness of the texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="122"/>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="123"/>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contrast of the texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="126"/>
        <source>GammaR</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="127"/>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma of the texture&apos;s red channel.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="129"/>
        <source>GammaG</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="130"/>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma of the texture&apos;s green channel.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="132"/>
        <source>GammaB</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="133"/>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma of the texture&apos;s blue channel.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="135"/>
        <source>Color source</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="136"/>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Mix of the colours of texture and picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="141"/>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="142"/>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Highlights on the texture&apos;s relief.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="145"/>
        <source>Image structure</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="146"/>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>How strongly the picture&apos;s structure shows through.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="152"/>
        <source>Distortion horizontal</source>
        <translation>Distortion horizontal</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="153"/>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Distort the texture horizontally.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="155"/>
        <source>Distortion vertical</source>
        <translation>Distortion vertical</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="156"/>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Distort the texture vertically.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="314"/>
        <source>Mask control</source>
        <translation>Mask control</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="331"/>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masks for local effects.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="332"/>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masks that blend in another picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="333"/>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masks with a texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="334"/>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masks for depth effects.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="386"/>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="425"/>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Shrinks the mask slightly.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="426"/>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Shrinks the mask strongly.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="427"/>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Grows the mask slightly.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="428"/>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Grows the mask strongly.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="429"/>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Smooths the mask slightly.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="430"/>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Smooths the mask strongly.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="569"/>
        <source>mask_standard_originalblend</source>
        <translation>Blend in original</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="570"/>
        <source>mask_standard_expose_pos</source>
        <translation>Darken</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="571"/>
        <source>mask_standard_expose_neg</source>
        <translation>Brighten</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="572"/>
        <source>mask_standard_colorize_pos</source>
        <translation>Saturation +</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="573"/>
        <source>mask_standard_colorize_neg</source>
        <translation>Saturation -</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="574"/>
        <source>mask_standard_hueshift</source>
        <translation>Shift hue</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="575"/>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="576"/>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="577"/>
        <source>mask_standard_details_pos</source>
        <translation>Details +</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="578"/>
        <source>mask_standard_details_neg</source>
        <translation>Details -</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="579"/>
        <source>mask_standard_contrast_pos</source>
        <translation>Contrast +</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="580"/>
        <source>mask_standard_contrast_neg</source>
        <translation>Contrast -</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="581"/>
        <source>mask_standard_redeyes</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="582"/>
        <source>mask_standard_beauty</source>
        <translation>Skin smoothing</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="590"/>
        <source>mask_3d_depth_map</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="593"/>
        <source>mask_composite_%1</source>
        <translation>Blend in picture %1</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="593"/>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="914"/>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="915"/>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask with all its settings?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="915"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1012"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="916"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1012"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1010"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1011"/>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Really reset the settings of this area?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1093"/>
        <source>Bild laden</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1094"/>
        <source>Das Bild &quot;%1&quot; konnte nicht geladen werden.</source>
        <translation>The picture &quot;%1&quot; could not be loaded.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepawindow.cpp" line="15"/>
        <location filename="../app/hdrmainwindow_selectivepainter.cpp" line="49"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="363"/>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="365"/>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>How clearly the selected mask is shown over the picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="387"/>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Colour the mask is shown in.</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="574"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="576"/>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Closes the local adjustments window.</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="54"/>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Paint: adds the brush shape to the mask.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="56"/>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint up to the opacity: adds without going beyond the set opacity.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="58"/>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase: removes the brush shape from the mask.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="61"/>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase down to the opacity: removes, but not below the set opacity.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="63"/>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Smooth: softens the mask under the brush.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="65"/>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Pick: creates the mask from the colour or brightness of the clicked spot.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="67"/>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill: fills the connected area of the mask.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="140"/>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>The brush grows over similar neighbours.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="141"/>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Ray-cast brush: stops at edges.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="143"/>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Pick by colour.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="144"/>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Pick by brightness.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="176"/>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="177"/>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Size of the brush.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="178"/>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="179"/>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>How similar colour or brightness must be to be picked.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="181"/>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="182"/>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacity of the brush and of the fill.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="183"/>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="184"/>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>How strongly the brush stops at edges in the picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="186"/>
        <source>Softness</source>
        <translation>Softness</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="187"/>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Softness of the brush edge.</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="334"/>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Replace the current texture database?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <location filename="../gui/painters/sepatexturedb.cpp" line="361"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <location filename="../gui/painters/sepatexturedb.cpp" line="362"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="360"/>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="361"/>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Reset the current texture database?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="44"/>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="58"/>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Load a texture database.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="60"/>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Save the texture database.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="63"/>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Remove all own textures.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="131"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="346"/>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Show more buttons.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="349"/>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Hide the extra buttons.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="351"/>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Load a picture as the texture of this slot.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="353"/>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Save this slot&apos;s texture as a picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="356"/>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Delete this slot&apos;s own texture.</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="427"/>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Restore the defaults (the position stays)</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="431"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="433"/>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Close the sequence player</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="379"/>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fade neighbouring images instead of switching between them</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="384"/>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="384"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="384"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="389"/>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>How strongly the images&apos; weight maps shade the picture</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <location filename="../gui/painters/selectivepainter.cpp" line="44"/>
        <source>Selective Painter Window</source>
        <translation>Local Adjustments</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="90"/>
        <source>Sequence Player</source>
        <translation>Sequence player</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="182"/>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Back and forth: to the last image, then backwards to the first</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="183"/>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Forward: start again at the first image after the last</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="184"/>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Backward: start again at the last image after the first</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="195"/>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="200"/>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="200"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="200"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="205"/>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>How many images are shown per second</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="67"/>
        <source>Stencil Painter</source>
        <translation>Stencil retouch</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="92"/>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="98"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="101"/>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Magnification of the view.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="106"/>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Shows the variation view: dust and scratches appear bright on a dark ground.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="114"/>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the variation view.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="120"/>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Switches all corrections on or off.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="123"/>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Shows the sources of all corrections.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="135"/>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Places a new correction with a click into the picture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="138"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="157"/>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="138"/>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="145"/>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Searches the sources of all automatic corrections again.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="147"/>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Deletes all corrections.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="154"/>
        <source>Selektierter Bereich</source>
        <translation>Selected correction</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="157"/>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="163"/>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Searches the best source of the selected correction automatically.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="165"/>
        <source>tooltip Stencil Window Delete</source>
        <translation>Deletes the selected correction.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="175"/>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="178"/>
        <source>tooltip Stencil Window Finish</source>
        <translation>Keeps the corrections and closes the window.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="405"/>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="604"/>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="604"/>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="605"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="614"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="605"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="614"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="613"/>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="613"/>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="251"/>
        <source>Compare Window Original Image FAMILY_NEVKO</source>
        <translation>Original</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="256"/>
        <source>Compare Window Processed Image FAMILY_NEVKO</source>
        <translation>Processed</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="315"/>
        <source>Compare Window Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="320"/>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="325"/>
        <source>tooltip Compare Window Accept</source>
        <translation>Closes the comparison</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="330"/>
        <source>tooltip Compare Window Discard</source>
        <translation>Discards the processed picture</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="118"/>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: the processed picture on the left, the original on the right</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="119"/>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: the original on the left, the processed picture on the right</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="120"/>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: the processed picture on the left, the original on the right</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="121"/>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: the original on the left, the processed picture on the right</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="139"/>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Overview of the whole picture with the visible part; click or drag in it to move the picture</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="145"/>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Magnifier: shows the neighbourhood of the mouse pointer three times enlarged</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="153"/>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Magnifier centred on the mouse pointer</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="155"/>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Magnifier beside the mouse pointer</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <location filename="../gui/painters/textureselector.cpp" line="81"/>
        <source>Texture Selector</source>
        <translation>Texture selector</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <location filename="../gui/kit/GUI_lineedit.cpp" line="77"/>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the text</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="36"/>
        <source>Über Nevko Arvello</source>
        <translation>About Nevko Arvello</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="42"/>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="43"/>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="43"/>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Nevko builds on the work of many. Our thanks go to:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;The Qt Company and the contributors to Qt&lt;/li&gt;&lt;li&gt;the FreeImage project (Floris van den Berg, Hervé Drolon and contributors) and the libraries it uses: LibJPEG, LibPNG, LibTIFF, OpenEXR, OpenJPEG, LibRaw, LibWebP, JPEG XR, zlib&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;This software is based in part on the work of the Independent JPEG Group.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="44"/>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="44"/>
        <source>About License Liste</source>
        <translation>&lt;b&gt;Qt 6&lt;/b&gt; – GNU Lesser General Public License v3 (LGPL v3): &lt;a href=&quot;https://www.gnu.org/licenses/lgpl-3.0.html&quot;&gt;www.gnu.org/licenses/lgpl-3.0.html&lt;/a&gt;, source code: &lt;a href=&quot;https://www.qt.io/&quot;&gt;www.qt.io&lt;/a&gt;&lt;br&gt;&lt;b&gt;FreeImage 3.18&lt;/b&gt; – FreeImage Public License 1.0 or GNU General Public License (GPL v2/v3): &lt;a href=&quot;https://freeimage.sourceforge.io/&quot;&gt;freeimage.sourceforge.io&lt;/a&gt;&lt;br&gt;&lt;b&gt;Icons&lt;/b&gt; – drawn for Nevko (icon themes “nevko” and “silk”) and part of the program; where the desktop&apos;s icon theme supplies an icon, that theme&apos;s licence applies.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="48"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="50"/>
        <source>About verlassen</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="57"/>
        <source>NEVKO About copyright text &amp; links</source>
        <translation>© the Nevko developers&lt;/H4&gt;&lt;p&gt;All rights reserved. News and help: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="202"/>
        <source>Varianten-Browser</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="235"/>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="246"/>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="246"/>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Removes all marked variants from the view and arranges the others again.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="248"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="248"/>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Shows all variants again in the whole view.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="250"/>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="250"/>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without applying a variant.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <location filename="../app/hdrapplication.cpp" line="23"/>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="70"/>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="73"/>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="74"/>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="77"/>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file was saved - this project will be loaded automatically at the next regular start of the program.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <location filename="../model/batchrun.cpp" line="164"/>
        <source>Focus Berechnung</source>
        <translation>Focus calculation</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="177"/>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="194"/>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="73"/>
        <source>gefundene Belichtungsreihe nevko</source>
        <translation>A series found. Ticked, it is processed; its context menu rearranges its images.</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="74"/>
        <source>gefundene Belichtungsreihe nevko Browser</source>
        <translation>A series found. Click images to select them; double-click the preview to open the series.</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="112"/>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="113"/>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Deactivate series</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="114"/>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove series</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="115"/>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image to a new series</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="116"/>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="117"/>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="118"/>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="97"/>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="58"/>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="109"/>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="110"/>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="115"/>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="115"/>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the source folder.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="120"/>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="123"/>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="123"/>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="124"/>
        <source>2-Bilder Gruppierung</source>
        <translation>Groups of 2 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="124"/>
        <source>3-Bilder Gruppierung</source>
        <translation>Groups of 3 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="125"/>
        <source>4-Bilder Gruppierung</source>
        <translation>Groups of 4 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="125"/>
        <source>5-Bilder Gruppierung</source>
        <translation>Groups of 5 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="126"/>
        <source>6-Bilder Gruppierung</source>
        <translation>Groups of 6 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="126"/>
        <source>7-Bilder Gruppierung</source>
        <translation>Groups of 7 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="127"/>
        <source>8-Bilder Gruppierung</source>
        <translation>Groups of 8 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="127"/>
        <source>9-Bilder Gruppierung</source>
        <translation>Groups of 9 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="130"/>
        <source>Zuordnungsverfahren wählen</source>
        <translation>How the images are grouped into series.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="139"/>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="140"/>
        <source>Checkbox rekursiv</source>
        <translation>Also search the images of every subfolder.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="145"/>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="145"/>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the target folder.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="150"/>
        <source>Zielformat:</source>
        <translation>Output format:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="152"/>
        <source>Speicherformat wählen</source>
        <translation>File format of the results.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="159"/>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Re-sort files on disk</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="160"/>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copies the images of every series under numbered names into the target folder instead of processing them.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="165"/>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="168"/>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Name of the copies; each run of # becomes the series number, then the image number.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="177"/>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Reset the name mask.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="186"/>
        <source>Originaldateien löschen</source>
        <translation>Delete original files</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="187"/>
        <source>tooltip Originaldateien löschen</source>
        <translation>Deletes each source file once its copy is complete.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="194"/>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>One subfolder per sequence</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="195"/>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Makes a subfolder of its own for every series.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="201"/>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="204"/>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="206"/>
        <source>alle Bilder</source>
        <translation>All images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="207"/>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="208"/>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="209"/>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="210"/>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="211"/>
        <source>HDR-Formate</source>
        <translation>HDR formats</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="212"/>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Which kinds of file are searched.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="218"/>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="220"/>
        <source>tooltip Textfilter eingeben</source>
        <translation>Only files whose name holds this text.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="230"/>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="239"/>
        <source>Algorithmus:</source>
        <translation>Algorithm:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="248"/>
        <source>Batch HDR Preset nevko</source>
        <translation>Fusion method of the batch.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="256"/>
        <source>PP Voreinstellung:</source>
        <translation>Finishing preset:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="259"/>
        <source>Batch PostProcessing Preset</source>
        <translation>Preset that finishes every result.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="266"/>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="267"/>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treat the edges as a 360 degree panorama.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="271"/>
        <source>automatische Bildoptimierung</source>
        <translation>Automatic image optimisation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="272"/>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise every result automatically.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="277"/>
        <source>Bildsequenzen</source>
        <translation>Image sequences</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="279"/>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>The image series found.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="294"/>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activate all series</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="295"/>
        <source>alle Reihen aktivieren</source>
        <translation>Select every series for processing.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="297"/>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Deactivate all series</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="298"/>
        <source>alle Reihen deaktivieren</source>
        <translation>Process no series.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="300"/>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove one-image series</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="301"/>
        <source>1-Bild Reihen entfernen</source>
        <translation>Take out series of a single image.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="303"/>
        <source>Button selektierte einladen</source>
        <translation>Load selected images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="304"/>
        <source>Selektierte Bilder einladen</source>
        <translation>Open the ticked images in the main window.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="342"/>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset every setting.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="346"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="347"/>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close the window.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="354"/>
        <source>Stapelverarbeitung starten</source>
        <translation>Process every active series.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="359"/>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="360"/>
        <source>Browser beenden</source>
        <translation>Close the browser.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="58"/>
        <source>Bildsequenz-Browser</source>
        <translation>Image sequence browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="130"/>
        <source>HDRBatchWindowBrowser Infotext nevko</source>
        <translation>&lt;b&gt;Image sequence browser&lt;/b&gt;&lt;br&gt;Choose a folder: Nevko shows the image series found in it. Open a series as a project or load the ticked images.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="131"/>
        <source>HDRBatchWindow Infotext nevko</source>
        <translation>&lt;b&gt;Batch processing&lt;/b&gt;&lt;br&gt;Choose a source folder: Nevko finds the image series in it, previews each and processes every active series into the target folder.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="233"/>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="89"/>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose valid source and target folders...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="235"/>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="35"/>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="12"/>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8-bit (*.tif)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="13"/>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="14"/>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="15"/>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="16"/>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="17"/>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="18"/>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="19"/>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="20"/>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <location filename="../model/batchresort.cpp" line="127"/>
        <source>Umsortieren abgeschlossen: %1 Dateien kopiert, %2 übersprungen</source>
        <translation>Resorting finished: %1 files copied, %2 skipped</translation>
    </message>
    <message>
        <location filename="../model/batchpreview.cpp" line="23"/>
        <location filename="../model/batchrun.cpp" line="35"/>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="187"/>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_edit.cpp" line="185"/>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="46"/>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_edit.cpp" line="185"/>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Please choose one or more files.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_edit.cpp" line="186"/>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="47"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="26"/>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="47"/>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch file sorting is switched on.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="27"/>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="33"/>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="42"/>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no image files.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="45"/>
        <source>Previews der gefundenen Bildsequenzen werden erzeugt...</source>
        <translation>Creating previews of the image sequences found...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="167"/>
        <source>Bildsequenzen anpassen oder Berechnung starten</source>
        <translation>Adjust the image sequences or start the calculation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="169"/>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="45"/>
        <source>Order wird nach Bildsequenzen durchsucht...</source>
        <translation>Searching the folder for image sequences...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="97"/>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="69"/>
        <source>Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.</source>
        <translation>The batch is still running. Please stop it first.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="118"/>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="186"/>
        <source>wird berechnet...</source>
        <translation>calculating...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="194"/>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="212"/>
        <source>Wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="199"/>
        <source>Stopp</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="201"/>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting the batch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="269"/>
        <source>Dateien werden umsortiert...</source>
        <translation>Re-sorting files...</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="126"/>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="147"/>
        <source>Benchmark Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="149"/>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Stops the benchmark and closes the window.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <location filename="../gui/docks/hdrexifdockwidget.cpp" line="63"/>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Open GPS position in OpenStreetMap</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexifdockwidget.cpp" line="64"/>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Opens the OpenStreetMap map in the web browser at the place where the master image was taken</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="26"/>
        <source>HDR WeightPreset custom</source>
        <translation>Custom weights</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="27"/>
        <source>HDR WeightPreset equal</source>
        <translation>All equal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="28"/>
        <source>HDR WeightPreset Luminance</source>
        <translation>By brightness</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="29"/>
        <source>HDR WeightPreset Congruence</source>
        <translation>By agreement with the master</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="30"/>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>By brightness and agreement</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="31"/>
        <source>HDR WeightPreset Master dominant</source>
        <translation>Master dominant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="32"/>
        <source>HDR WeightPreset Dunkel dominant</source>
        <translation>Dark images dominant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="33"/>
        <source>HDR WeightPreset Midtone dominant</source>
        <translation>Midtones dominant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="34"/>
        <source>HDR WeightPreset Hell dominant</source>
        <translation>Bright images dominant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="74"/>
        <source>HDR WeightPresets</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="75"/>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Rule that sets the global weight of every image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="92"/>
        <source>Unbenutzte Bilder entfernen</source>
        <translation>Remove unused images</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="93"/>
        <source>tooltip Unbenutzte Bilder entfernen button</source>
        <translation>Checks which images add nothing to the result and offers to remove them from the series</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="97"/>
        <source>Reihenfolge umkehren</source>
        <translation>Invert order</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="98"/>
        <source>tooltip Reihenfolge umkehren button</source>
        <translation>Reverses the order of the images and fuses the series again</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="127"/>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Ticked: the image is fused; unticked it stays in the series but does not count</translation>
    </message>
    <message numerus="yes">
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="209"/>
        <source>Bildsequenz mit %n Bild(ern)</source>
        <translation>
            <numerusform>Image sequence with %n image</numerusform>
            <numerusform>Image sequence with %n images</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="216"/>
        <source>Bildsequenz</source>
        <translation>Image sequence</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="409"/>
        <source>HDRExposureDockWidget nevko</source>
        <translation>&lt;p&gt;&lt;b&gt;Exposure series&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Every image of the series has a row here: the tick in its title takes it into the fusion or out of it, the arrows move it, the slider sets its weight. A click on the thumbnail or the weight map shows it in the main view; a second click returns to the result. The narrow colour field chooses the image for the weight brushes (red, green, blue).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="52"/>
        <source>tooltip Belichtungsreihenbild Nevko</source>
        <translation>Click to show this image in the main view, click again for the result</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="54"/>
        <source>tooltip Gewichtungsbild Nevko</source>
        <translation>Click to show this image&apos;s weight map in the main view, click again for the result</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="56"/>
        <source>tooltip Gewichtungsfarbe Nevko</source>
        <translation>Click to give this image a colour of the weight brushes (red, green, blue) or to take it away</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="63"/>
        <source>Tooltip Bild nach oben</source>
        <translation>Move the image up one place</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="65"/>
        <source>Tooltip Bild nach unten</source>
        <translation>Move the image down one place</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="75"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="78"/>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Adds a synthetic image layer: a re-exposed copy of the master image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="80"/>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="91"/>
        <source>tooltip Global weight nevko slider</source>
        <translation>Share of this image in the result of the exposure fusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="100"/>
        <source>tooltip EV Nevko slider</source>
        <translation>Re-exposes the image brighter or darker</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="136"/>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="204"/>
        <source>Bildebene hinzufügen</source>
        <translation>Add image layer</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="19"/>
        <source>Select a Gradient Preset</source>
        <translation>Select a gradient preset</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="24"/>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Use this gradient.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="36"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="38"/>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="34"/>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="34"/>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Shows the distribution of the brightness</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="35"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="35"/>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Shows the distribution of the red channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="36"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="36"/>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Shows the distribution of the green channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="38"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="38"/>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Shows the distribution of the blue channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="40"/>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="40"/>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Shows the curves summed up from dark to light</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="45"/>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="46"/>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="47"/>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="48"/>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="49"/>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="50"/>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="70"/>
        <source>History Viewer</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="80"/>
        <location filename="../gui/views/hdrhistoryview.cpp" line="228"/>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="82"/>
        <location filename="../gui/views/hdrhistoryview.cpp" line="229"/>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="98"/>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="99"/>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="100"/>
        <source>History Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="106"/>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Show only entries whose image paths contain this text</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="107"/>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Show loaded image series</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="108"/>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Show saved projects</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="109"/>
        <source>Tooltip History Daysback</source>
        <translation>Show only entries of this period</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="110"/>
        <source>tooltip History löschen</source>
        <translation>Delete every entry of the history</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="111"/>
        <source>tooltip History automatisch</source>
        <translation>Run through the entries automatically</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="112"/>
        <source>tooltip Historyview verlassen</source>
        <translation>Close the history without opening an entry</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="255"/>
        <source>History löschen?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries for good?</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="340"/>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="382"/>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="387"/>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="389"/>
        <source>Megapixel</source>
        <translation>Megapixels</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="392"/>
        <source>Focus-Stack mit %1 Bildern</source>
        <translation>Focus stack of %1 images</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="395"/>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="396"/>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="150"/>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="160"/>
        <source>Tooltip DisplayQuality</source>
        <translation>Smooth image display (high quality) on/off</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="167"/>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="173"/>
        <source>Tooltip Depthmap anzeigen</source>
        <translation>Show depth map</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="178"/>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="188"/>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="193"/>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide additional functions</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="210"/>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Crop the image series</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="213"/>
        <source>horizontal spiegeln</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="215"/>
        <source>vertikal spiegeln</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="217"/>
        <source>90 Grad nach links drehen</source>
        <translation>Rotate 90 degrees left</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="219"/>
        <source>90 Grad nach rechts drehen</source>
        <translation>Rotate 90 degrees right</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="222"/>
        <source>Align Verschiebung</source>
        <translation>Alignment: shift</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="224"/>
        <source>Align Rotate</source>
        <translation>Alignment: rotation</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="226"/>
        <source>Align Zoom</source>
        <translation>Alignment: zoom</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="280"/>
        <source>Tooltip Brushtype</source>
        <translation>Brush shape</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="288"/>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="288"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="292"/>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="289"/>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="289"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="290"/>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="290"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="291"/>
        <source>Stab</source>
        <translation>Bar</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="292"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="293"/>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="311"/>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="312"/>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Brush opacity</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="320"/>
        <source>Brushsize</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="321"/>
        <source>tooltip m_pBrushSlider</source>
        <translation>Size of the brush</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="329"/>
        <source>m_pWeightZeroButton</source>
        <translation>Hide the weights</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>Weight blending</source>
        <translation>Weight blending</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>zero</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>full</source>
        <translation>full</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="335"/>
        <source>m_pWeightSlider</source>
        <translation>Blend of the weights over the picture</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="338"/>
        <source>m_pWeightFullButton</source>
        <translation>Show the weights fully</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview_status.cpp" line="58"/>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview_status.cpp" line="62"/>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview_status.cpp" line="76"/>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview_status.cpp" line="81"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <location filename="../gui/kit/hdrdialogs.cpp" line="224"/>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <location filename="../model/imagefileinput.cpp" line="226"/>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="47"/>
        <source>Masterdark</source>
        <translation>Master dark</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="48"/>
        <source>Masterflat</source>
        <translation>Master flat</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="49"/>
        <source>Masterlight</source>
        <translation>Master light</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="64"/>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="45"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="282"/>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="163"/>
        <location filename="../gui/commands/framestacking.cpp" line="184"/>
        <source>gestapeltes Bild speichern</source>
        <translation>save stacked image</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="181"/>
        <source>Das gestapelte Bild konnte nicht gespeichert werden:</source>
        <translation>The stacked image could not be saved:</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="314"/>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Not enough memory for the stacked result image</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="322"/>
        <source>Bild mit abweichender Größe übersprungen (%1 x %2 statt %3 x %4): %5</source>
        <translation>Image of a different size skipped (%1 x %2 instead of %3 x %4): %5</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="333"/>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to combine the images</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="236"/>
        <location filename="../app/hdrmainwindow_framestacking.cpp" line="89"/>
        <source>Gestapeltes Bild einladen</source>
        <translation>Load stacked image</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="237"/>
        <location filename="../app/hdrmainwindow_framestacking.cpp" line="90"/>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Do you want to load the stacked result image?</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="19"/>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="46"/>
        <location filename="generated_texts.cpp" line="97"/>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="59"/>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="62"/>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on needs at least program version</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="64"/>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="68"/>
        <source>Das Addon konnte nicht importiert werden: die Installationsliste lässt sich nicht schreiben.</source>
        <translation>The add-on could not be imported: its installation list cannot be written.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="73"/>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="74"/>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="75"/>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="83"/>
        <location filename="../gui/commands/addoncommands.cpp" line="108"/>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons were found.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="86"/>
        <location filename="../gui/commands/addoncommands.cpp" line="92"/>
        <location filename="generated_texts.cpp" line="98"/>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="93"/>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="94"/>
        <location filename="../gui/commands/framestacking.cpp" line="238"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="126"/>
        <location filename="../app/mainwindowdialogs.cpp" line="32"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="94"/>
        <location filename="../gui/commands/framestacking.cpp" line="238"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="126"/>
        <location filename="../app/mainwindowdialogs.cpp" line="33"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="97"/>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="98"/>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="99"/>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This change takes effect the next time the main application starts.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="114"/>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="116"/>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="118"/>
        <location filename="../gui/commands/addoncommands.cpp" line="121"/>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="118"/>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="121"/>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were detected.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="125"/>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="127"/>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="130"/>
        <source>Deaktivierung</source>
        <translation>deactivation</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="138"/>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="248"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="330"/>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="340"/>
        <source>Focus-Stacking Algorithmen</source>
        <translation>Focus stacking algorithms</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="350"/>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="355"/>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="366"/>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="376"/>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="398"/>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="459"/>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="584"/>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="618"/>
        <source>Nevko-Arvello Projektdatei</source>
        <translation>Nevko Arvello project file</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="642"/>
        <source>HomepageURL Nevko PRO</source>
        <translation>https://nevko.example/en/</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_actions.cpp" line="252"/>
        <source>Wählen Sie eine Anwendung der &apos;arvello&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose a program of the &apos;arvello&apos; product family to send the picture to.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="36"/>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="52"/>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="59"/>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="65"/>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="71"/>
        <location filename="../app/hdrmainwindow_style.cpp" line="234"/>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="77"/>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="87"/>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="92"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="101"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="109"/>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="120"/>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="121"/>
        <source>Bildfunktionen</source>
        <translation>Picture functions</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="135"/>
        <source>Zeichenutensilien</source>
        <translation>Painting tools</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="394"/>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="394"/>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="55"/>
        <source>Nevko Arvello Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table width=&quot;100%&quot; cellpadding=&quot;12&quot;&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;img src=&quot;images\startup.png&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h2 align=&quot;center&quot;&gt;Welcome to Nevko Arvello&lt;/h2&gt;&lt;p align=&quot;center&quot;&gt;Nevko merges a series of photos of one scene into one picture: sharp throughout (focus stacking) or with detail in highlights and shadows (exposure fusion).&lt;/p&gt;&lt;table align=&quot;center&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Load image sequence...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Open the photos of a series, align and merge them.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Open project...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Continue saved work with all its settings.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Image sequence browser...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Look through a folder and find the series in it.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Batch processing...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Process every series of a folder unattended.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="123"/>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="124"/>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="318"/>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="319"/>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="320"/>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="331"/>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="353"/>
        <source>Interface zurücksetzen</source>
        <translation>Reset interface</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="354"/>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all interface settings to their defaults?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="366"/>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset calculation settings</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="367"/>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all calculation settings to their defaults?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_title.cpp" line="68"/>
        <source>64-Bit</source>
        <translation>64-bit</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="99"/>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="100"/>
        <source>My Curve</source>
        <translation>My Curve</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="101"/>
        <location filename="../app/hdrmainwindow_memory.cpp" line="113"/>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="112"/>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="66"/>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is saved as 8-bit .tif.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="67"/>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is saved as 8-bit .png.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="68"/>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="69"/>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="70"/>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is saved as 16-bit .png.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="71"/>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is saved as 16-bit .jp2.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="72"/>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is saved as 16-bit .ppm.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="73"/>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is saved as HDR .hdr.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="74"/>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="75"/>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="76"/>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="115"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="355"/>
        <location filename="../app/hdrmainwindow_project.cpp" line="112"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="450"/>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="357"/>
        <location filename="../app/hdrmainwindow_project.cpp" line="175"/>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="844"/>
        <location filename="../model/imagefileoutput.cpp" line="951"/>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>File format not supported:</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="860"/>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available for cropping; the picture is saved uncropped.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="878"/>
        <location filename="../model/imagefileoutput.cpp" line="956"/>
        <location filename="../model/imagefileoutput.cpp" line="1058"/>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="917"/>
        <location filename="../model/imagefileoutput.cpp" line="968"/>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="929"/>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="60"/>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="302"/>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Project cannot be overwritten</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="303"/>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="319"/>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="320"/>
        <location filename="generated_texts.cpp" line="46"/>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="116"/>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The chosen crop is smaller than the minimum of %1 pixels. The crop is adjusted.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="41"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="107"/>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="77"/>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="330"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="119"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="316"/>
        <location filename="../app/hdrmainwindow_paint.cpp" line="585"/>
        <location filename="../app/hdrmainwindow_print.cpp" line="93"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="114"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="345"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="351"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="379"/>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="133"/>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="157"/>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="177"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="56"/>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="283"/>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="317"/>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate at full size before sending?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="318"/>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate at full size?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="346"/>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="58"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="609"/>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="140"/>
        <location filename="../app/hdrmainwindow_handover.cpp" line="146"/>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="141"/>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Loading is not possible while a batch is running.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="41"/>
        <location filename="../gui/commands/addoncommands.cpp" line="76"/>
        <location filename="../gui/commands/addoncommands.cpp" line="100"/>
        <location filename="../gui/commands/addoncommands.cpp" line="138"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="107"/>
        <location filename="../app/hdrmainwindow_handover.cpp" line="141"/>
        <location filename="../app/hdrmainwindow_handover.cpp" line="147"/>
        <location filename="../app/hdrmainwindow_handover.cpp" line="396"/>
        <location filename="../app/hdrmainwindow_open.cpp" line="100"/>
        <location filename="../app/hdrmainwindow_open.cpp" line="429"/>
        <location filename="../app/hdrmainwindow_print.cpp" line="94"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="352"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="382"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="465"/>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="134"/>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="160"/>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="180"/>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="274"/>
        <location filename="../app/hdrmainwindow_slots.cpp" line="55"/>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="331"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="147"/>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new pictures can be loaded while a calculation is running.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="386"/>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>The picture size cannot be changed in filter plug-in mode.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="387"/>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New pictures cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="388"/>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="389"/>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Picture browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="390"/>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Pictures from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone program.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="392"/>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, pictures can only be sent back to the filter plug-in.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="396"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="84"/>
        <source>Bildsequenz laden</source>
        <translation>Load picture series</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="99"/>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="100"/>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>At most %1 pictures can be loaded.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_addons.cpp" line="115"/>
        <location filename="../app/hdrmainwindow_open.cpp" line="266"/>
        <location filename="../app/hdrmainwindow_selectivepainter.cpp" line="64"/>
        <source>nevko arvello Einzelbild laden</source>
        <translation>nevko arvello: load single picture</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="391"/>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="392"/>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use for the significance test?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <source>Gewichtsbasiert</source>
        <translation>Weight based</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <source>Inhaltsbasiert</source>
        <translation>Content based</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <location filename="../app/hdrmainwindow_open.cpp" line="439"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="346"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="408"/>
        <source>Signifikanz-Prüfung</source>
        <translation>Significance test</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="428"/>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused pictures found</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="429"/>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused pictures could be found.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="433"/>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused picture?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="433"/>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused pictures?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="435"/>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused picture found from memory?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="436"/>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused pictures found from memory?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="439"/>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="446"/>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing insignificant pictures...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="463"/>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced picture series?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="464"/>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to load the reduced picture series again?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="464"/>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="465"/>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="112"/>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save it?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="346"/>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="352"/>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="372"/>
        <source>Projekt wird geprüft</source>
        <translation>Checking the project</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="380"/>
        <source>Das Projekt kann nicht geöffnet werden:</source>
        <translation>The project cannot be opened:</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="394"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="464"/>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="465"/>
        <source>Das Projekt enthält keine Bilder.</source>
        <translation>The project contains no images.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_undo.cpp" line="303"/>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage space</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_undo.cpp" line="304"/>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Only little space is left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="331"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="57"/>
        <source>Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.</source>
        <translation>Not enough memory for this change of the image data. The image data stay unchanged.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="52"/>
        <source>paintColorRedAct</source>
        <translation>Paint the weight of the red exposure</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="54"/>
        <source>paintColorGreenAct</source>
        <translation>Paint the weight of the green exposure</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="56"/>
        <source>paintColorBlueAct</source>
        <translation>Paint the weight of the blue exposure</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="58"/>
        <source>paintBrushAct</source>
        <translation>Brush: raise the weight</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="60"/>
        <source>paintSoftenAct</source>
        <translation>Soften: smooth the weight</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="62"/>
        <source>paintFlatAct</source>
        <translation>Flatten: remove the painted weight</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="64"/>
        <source>paintStampAct</source>
        <translation>Stamp: lower the other exposures at the same time</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="66"/>
        <source>paintEraseAct</source>
        <translation>Eraser: lower the weight</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="70"/>
        <source>paintFullEraseAct</source>
        <translation>Delete all painted weights</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="72"/>
        <source>paintSizeSmallAct</source>
        <translation>Small brush</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="75"/>
        <source>paintSizeSmallMediumAct</source>
        <translation>Small to medium brush</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="76"/>
        <source>paintSizeMediumAct</source>
        <translation>Medium brush</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="79"/>
        <source>paintSizeMediumLargeAct</source>
        <translation>Medium to large brush</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="80"/>
        <source>paintSizeLargeAct</source>
        <translation>Large brush</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="83"/>
        <source>paintFullDeGhostAct</source>
        <translation>Replace the weights by automatic ghost removal</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="84"/>
        <source>painter Panorama Mode</source>
        <translation>Painter panorama mode</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="586"/>
        <source>Nicht genug Arbeitsspeicher für einen Teil des Pinselstrichs. Die Gewichtung wurde dort nicht verändert.</source>
        <translation>Not enough memory for part of the brush stroke. The weight was not changed there.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="598"/>
        <source>Weightmaps löschen</source>
        <translation>Delete weight maps</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="598"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the current weights?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="609"/>
        <source>automatische Geisterbildkorrektur</source>
        <translation>automatic ghost removal</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="610"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Do you really want to delete the current weights and replace them by an automatic ghost removal?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="94"/>
        <source>Textur erzeugen</source>
        <translation>Create texture</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="109"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="120"/>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="121"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="175"/>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="133"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="159"/>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="134"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="144"/>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="142"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="174"/>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="143"/>
        <source>My Texturdatabase</source>
        <translation>My texture database</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="160"/>
        <source>Die Texturdatenbank %1 konnte nicht vollständig eingeladen werden.</source>
        <translation>The texture database %1 could not be loaded completely.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="43"/>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="44"/>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="45"/>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="47"/>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="48"/>
        <source>Bildsequenz laden...</source>
        <translation>Load image sequence...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="49"/>
        <source>Bildsequenz-Browser...</source>
        <translation>Image sequence browser...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="50"/>
        <source>History anzeigen...</source>
        <translation>Show history...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="51"/>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="52"/>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="53"/>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to the clipboard...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="54"/>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;arvello&apos;-Produktfamilie.</source>
        <translation>Sends the current picture to the selected program of the &apos;arvello&apos; product family.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="55"/>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image in another program</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="56"/>
        <source>Bildsequenz exportieren...</source>
        <translation>Export image sequence...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="57"/>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Create exposure series...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="58"/>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="59"/>
        <source>Undopunkt holen</source>
        <translation>Return to undo point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="60"/>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="61"/>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="62"/>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="63"/>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="64"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="65"/>
        <source>Raw Adjust Window</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="66"/>
        <source>Bildsequenz bearbeiten</source>
        <translation>Edit image sequence</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="67"/>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Edit weight maps</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="68"/>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="69"/>
        <source>RAW-Entwicklung nevko...</source>
        <translation>RAW development nevko...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="70"/>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="71"/>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="72"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="73"/>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation settings</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="74"/>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="75"/>
        <source>Nevko Arvello Homepage</source>
        <translation>Nevko Arvello home page</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="76"/>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="77"/>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="78"/>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="79"/>
        <source>Über Nevko Arvello...</source>
        <translation>About Nevko Arvello...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="80"/>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="81"/>
        <source>Rawformat Window...</source>
        <translation>RAW formats...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="82"/>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="83"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="84"/>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="85"/>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="86"/>
        <source>StyleSheet 1</source>
        <translation>Style sheet 1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="87"/>
        <source>StyleSheet 2</source>
        <translation>Style sheet 2</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="88"/>
        <source>StyleSheet 3</source>
        <translation>Style sheet 3</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="89"/>
        <source>StyleSheet 4</source>
        <translation>Style sheet 4</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="90"/>
        <source>StyleSheet 5</source>
        <translation>Style sheet 5</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="91"/>
        <source>StyleSheet 6</source>
        <translation>Style sheet 6</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="92"/>
        <source>StyleSheet 7</source>
        <translation>Style sheet 7</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="93"/>
        <source>StyleSheet free</source>
        <translation>Free style sheet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="94"/>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="95"/>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="96"/>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="99"/>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="78"/>
        <source>Folgende Dateien existieren bereits und werden überschrieben:</source>
        <translation>The following files exist already and will be overwritten:</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="101"/>
        <source>Bildsequenz exportieren</source>
        <translation>Export image sequence</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="110"/>
        <source>Bildsequenz wird exportiert.</source>
        <translation>Exporting the image sequence.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="148"/>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the exposure series contain?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="165"/>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="178"/>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="208"/>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="209"/>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Should the created exposure series be opened in your external editor?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="73"/>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="79"/>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving the depth map</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="86"/>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="90"/>
        <source>Maske wird gespeichert</source>
        <translation>Saving the mask</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_print.cpp" line="93"/>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="134"/>
        <source>App konnte nicht gestartet werden.</source>
        <translation>The application could not be started.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="158"/>
        <source>Der Exportordner kann nicht verwendet werden (kein eigener Ordner des Benutzers):</source>
        <translation>The export folder cannot be used (it is not the user&apos;s own folder):</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="178"/>
        <source>Das Bild kann nicht an die Host-Anwendung zurückgegeben werden: Der Exportordner oder der Dateiname der Übergabe ist ungültig.</source>
        <translation>The picture cannot be returned to the host application: the export folder or the file name of the hand-over is not valid.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="272"/>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="273"/>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="127"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="290"/>
        <source>Speicherpfad auswählen</source>
        <translation>Choose the folder</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="146"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="303"/>
        <source>Der Ordner kann nicht angelegt werden:</source>
        <translation>The folder cannot be created:</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="173"/>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="181"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="264"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="313"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="330"/>
        <source>Die Datei kann nicht geschrieben werden:</source>
        <translation>The file cannot be written:</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="206"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="216"/>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="217"/>
        <source>Die Datei existiert bereits. Soll sie ersetzt werden?</source>
        <translation>The file already exists. Replace it?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="281"/>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Not enough memory available for the VRML export.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_slots.cpp" line="50"/>
        <source>TolvaneURL</source>
        <translation>https://tolvane.example/en/</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_slots.cpp" line="55"/>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_slots.cpp" line="64"/>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="39"/>
        <source>HDR Preset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="40"/>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="41"/>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stacking MCE sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="42"/>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stacking MCE soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="43"/>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stacking MCE very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="44"/>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stacking MSE sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="45"/>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stacking MSE soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="46"/>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stacking MSE very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="47"/>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stacking RGB sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="48"/>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stacking RGB soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="49"/>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stacking RGB very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="50"/>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stacking Variance sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="51"/>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stacking Variance soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="52"/>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stacking Variance very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="53"/>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stacking Pyramid MSE sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="54"/>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stacking Pyramid MSE soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="55"/>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stacking Pyramid MSE very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="56"/>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stacking Pyramid MCE sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="57"/>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stacking Pyramid MCE soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="58"/>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stacking Pyramid MCE very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="59"/>
        <source>HDR Preset FocusStackPRGB scharf</source>
        <translation>Focus stacking Pyramid RGB sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="60"/>
        <source>HDR Preset FocusStackPRGB weich</source>
        <translation>Focus stacking Pyramid RGB soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="61"/>
        <source>HDR Preset FocusStackPRGB sehr weich</source>
        <translation>Focus stacking Pyramid RGB very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="62"/>
        <source>HDR Preset FocusStackPVAR scharf</source>
        <translation>Focus stacking Pyramid variance sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="63"/>
        <source>HDR Preset FocusStackPVAR weich</source>
        <translation>Focus stacking Pyramid variance soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="64"/>
        <source>HDR Preset FocusStackPVAR sehr weich</source>
        <translation>Focus stacking Pyramid variance very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="65"/>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stacking Lin sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="66"/>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stacking Lin soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="67"/>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stacking Lin very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="68"/>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stacking Lum sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="69"/>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stacking Lum soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="70"/>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stacking Lum very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="231"/>
        <source>HDR Presets</source>
        <translation>Fusion presets</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="235"/>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Built-in presets of the fusion methods.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="261"/>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Quick choice of the weight-map smoothing of the chosen method.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="325"/>
        <source>HDROperatorDockWidget nevko</source>
        <translation>&lt;b&gt;Focus stacking algorithms&lt;/b&gt;&lt;br/&gt;Choose here how the pictures of the series are merged into one picture that is sharp throughout, and set its sliders. Every change is calculated at once.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="450"/>
        <source>Focus Glättung</source>
        <translation>Focus smoothing</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="453"/>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="467"/>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="52"/>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="467"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="468"/>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="52"/>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="468"/>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="103"/>
        <source>HDR Methode</source>
        <translation>Fusion method</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="104"/>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Kind of fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="107"/>
        <source>tooltip 32-Bit HDR</source>
        <translation>Discrete fusion (standard).</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="109"/>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integral fusion with a scenario metric.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="115"/>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="120"/>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="120"/>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="121"/>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="121"/>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="122"/>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="122"/>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="123"/>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: inside &amp; outside</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="127"/>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Metric of the integral fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="135"/>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="136"/>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="138"/>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Kind of fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="160"/>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusion sums</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="161"/>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Several fusions with varied sliders are merged into one result.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="164"/>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Merge two fusions.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="166"/>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Merge three fusions.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="168"/>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Merge four fusions.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="170"/>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Sharpen the result after the fusion (razor sharp).</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="187"/>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Black and white point</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="188"/>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Black and white point of the result.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="190"/>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>weighted black and white point</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="191"/>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Sets the result&apos;s black and white point by weight.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="200"/>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="204"/>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="208"/>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swaps near and far in the depth map.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="213"/>
        <source>Depthmap Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="217"/>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Smoothing of the depth map.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="220"/>
        <source>Depthmap Erode</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="224"/>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Erosion of the depth map.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="227"/>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="230"/>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Saves the depth map as an image file.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="248"/>
        <source>HDR-Dynamik</source>
        <translation>Dynamic range</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="250"/>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="253"/>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression of the output curve: more contrast to the left, softer to the right.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="259"/>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="261"/>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Sets the compression for a result with high contrast.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="262"/>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="264"/>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Sets the compression for a balanced result.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="265"/>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="267"/>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Sets the compression for a soft result.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="275"/>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>The output curve of the fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="279"/>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamic range of the result.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="375"/>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamic range: only at full size</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="378"/>
        <source>Dynamik:</source>
        <translation>Dynamic range:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="401"/>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="424"/>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Dynamic range optimisation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="402"/>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>It is recommended to optimise the dynamic range in preview mode. Switch it on for the optimisation?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="20"/>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="23"/>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of objects that moved between the shots</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="27"/>
        <source>use local MTB</source>
        <translation>local motion detection</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="28"/>
        <source>tooltip use local MTB</source>
        <translation>Detects movement for each image area separately</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="31"/>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="31"/>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="32"/>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="32"/>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="38"/>
        <source>LocalMTB Method</source>
        <translation>Kind of moving objects</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="48"/>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the ghost removal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="52"/>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="59"/>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the transitions of the ghost removal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="62"/>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="63"/>
        <source>tooltip panorama checkbox</source>
        <translation>The images are a 360° panorama: the left and right borders join</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="193"/>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch on automatic ghost removal?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="194"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Really delete the current weights and switch on automatic ghost removal?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="196"/>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch off automatic ghost removal?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="197"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Really delete the current weights and switch off ghost removal?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="34"/>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="35"/>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and hand the result back to Lightroom.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="36"/>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="37"/>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and hand the result back to Photoshop.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="39"/>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="40"/>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and hand the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="41"/>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="110"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="42"/>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel and close the program without handing anything back.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="92"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="92"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="101"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="109"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="68"/>
        <source>Focus-Fusions Profile</source>
        <translation>Focus fusion profiles</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="74"/>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Saved fusion profiles; choosing one applies it.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="79"/>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Saves the current settings as a profile.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="84"/>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Deletes the chosen profile.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="91"/>
        <source>Profil importieren</source>
        <translation>Import profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="94"/>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Imports profile files (.pfp).</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="95"/>
        <source>Profil exportieren</source>
        <translation>Export profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="98"/>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Exports the chosen profile to a file.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="122"/>
        <source>Profil auswählen</source>
        <translation>Choose profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="161"/>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="162"/>
        <source>Das Profil konnte nicht geschrieben werden:</source>
        <translation>The profile could not be written:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="207"/>
        <source>Neues Profil</source>
        <translation>New profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="209"/>
        <source>Profilme benennen</source>
        <translation>Name the profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="209"/>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Enter a profile name:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="224"/>
        <source>Keine Profile aktiv</source>
        <translation>No profile chosen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="225"/>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>No profile is chosen for deleting.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="230"/>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="235"/>
        <source>Löschen eines Profiles</source>
        <translation>Delete a profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="231"/>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Do you want to delete the profile &apos;%1&apos;?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="236"/>
        <source>Das Profil konnte nicht gelöscht werden:</source>
        <translation>The profile could not be deleted:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="254"/>
        <source>Profile importieren</source>
        <translation>Import profiles</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="272"/>
        <source>Fehlercode</source>
        <translation>Error code</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="276"/>
        <source>Profil existiert bereits</source>
        <translation>profile already exists</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="279"/>
        <source>Kopieren fehlgeschlagen</source>
        <translation>copying failed</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="286"/>
        <source>Importierte Profile</source>
        <translation>Imported profiles</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="289"/>
        <source>Nicht importierte Profile</source>
        <translation>Profiles not imported</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="291"/>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Import profiles</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="298"/>
        <source>Keine Profil aktiv</source>
        <translation>No profile chosen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="299"/>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>No profile is chosen for exporting.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="305"/>
        <source>FusionProfile exportieren</source>
        <translation>Export profile</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <location filename="generated_texts.cpp" line="100"/>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="101"/>
        <source>tooltip RZ_calcPixelHDRaverage</source>
        <translation>Averages all pictures with equal weight.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="102"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="104"/>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="105"/>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="103"/>
        <source>tooltip Focus Radius</source>
        <translation>Size of the area in which the sharpness of each picture is measured.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="106"/>
        <source>stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #777777, stop:0.22 #777777, stop:0.221 #878787, stop:0.33 #878787, stop:0.331 #6f6f6f, stop:0.44 #6f6f6f, stop:0.441 #8f8f8f, stop:0.55 #8f8f8f, stop:0.551 #676767, stop:0.66 #676767, stop:0.661 #979797, stop:0.77 #979797, stop:0.771 #5f5f5f, stop:0.88 #5f5f5f, stop:0.881 #9f9f9f, stop:1.0 #9f9f9f</source>
        <translation>stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #777777, stop:0.22 #777777, stop:0.221 #878787, stop:0.33 #878787, stop:0.331 #6f6f6f, stop:0.44 #6f6f6f, stop:0.441 #8f8f8f, stop:0.55 #8f8f8f, stop:0.551 #676767, stop:0.66 #676767, stop:0.661 #979797, stop:0.77 #979797, stop:0.771 #5f5f5f, stop:0.88 #5f5f5f, stop:0.881 #9f9f9f, stop:1.0 #9f9f9f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="107"/>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="109"/>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="108"/>
        <source>tooltip Halo Anpassung</source>
        <translation>Adjustment of the fringes at contrast edges.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="110"/>
        <source>stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf</source>
        <translation>stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="111"/>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="113"/>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="114"/>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="112"/>
        <source>tooltip Entrauschung</source>
        <translation>Noise reduction of the weight maps.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="115"/>
        <source>stop:0 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #bfbfbf, stop:1 #3f3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="116"/>
        <source>Kontrastgrenze</source>
        <translation>Contrast threshold</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="117"/>
        <source>tooltip Focus Kontrastgrenze</source>
        <translation>Below this contrast threshold picture areas are weighted equally.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="118"/>
        <source>stop:0 #1f1f1f, stop:1 #dfdfdf</source>
        <translation>stop:0 #1f1f1f, stop:1 #dfdfdf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="119"/>
        <source>Focus Glättung</source>
        <translation>Focus smoothing</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="121"/>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="120"/>
        <source>tooltip Focus Glättung</source>
        <translation>Smooths the transitions between the sharp areas of the pictures.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="122"/>
        <source>stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f</source>
        <translation>stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="123"/>
        <source>Focus Stacking MCE</source>
        <translation>Focus stacking MCE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="124"/>
        <source>tooltip RZ_calcPixelHDRfocusstackmce</source>
        <translation>Sharpness from the mean contrast of the neighbourhood.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="125"/>
        <source>Halo-Ausgleich</source>
        <translation>Halo compensation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="127"/>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="128"/>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="126"/>
        <source>tooltip Halo Ausgleich</source>
        <translation>Reduces bright and dark fringes at contrast edges.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="129"/>
        <source>stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="130"/>
        <source>Focus Stacking MSE</source>
        <translation>Focus stacking MSE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="131"/>
        <source>tooltip RZ_calcPixelHDRfocusstackmse</source>
        <translation>Sharpness from the mean squared deviation of the neighbourhood.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="132"/>
        <source>Focus Stacking RGB</source>
        <translation>Focus stacking RGB</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="133"/>
        <source>tooltip RZ_calcPixelHDRfocusstackrgb</source>
        <translation>Sharpness from the contrast of the three colour channels.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="134"/>
        <source>Focus Stacking Varianz</source>
        <translation>Focus stacking variance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="135"/>
        <source>tooltip RZ_calcPixelHDRfocusstackvar</source>
        <translation>Sharpness from the variance of the neighbourhood.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="136"/>
        <source>Focus Stacking Pyramid MCE</source>
        <translation>Focus stacking pyramid MCE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="137"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidmce</source>
        <translation>Mean contrast at several picture sizes.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="138"/>
        <source>Focus Stacking Pyramid MSE</source>
        <translation>Focus stacking pyramid MSE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="139"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidmse</source>
        <translation>Mean squared deviation at several picture sizes.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="140"/>
        <source>Focus Stacking Pyramid RGB</source>
        <translation>Focus stacking pyramid RGB</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="141"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidrgb</source>
        <translation>Colour contrast at several picture sizes.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="142"/>
        <source>Focus Stacking Pyramid VAR</source>
        <translation>Focus stacking pyramid variance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="143"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidvar</source>
        <translation>Variance at several picture sizes.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="144"/>
        <source>Focus Stacking Lin</source>
        <translation>Focus stacking Lin</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="145"/>
        <source>tooltip RZ_calcPixelHDRfocusstacklin</source>
        <translation>Sharpness from linear brightness differences.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="146"/>
        <source>Focus Stacking Lum</source>
        <translation>Focus stacking Lum</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="147"/>
        <source>tooltip RZ_calcPixelHDRfocusstacklum</source>
        <translation>Sharpness from the luminance alone.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="35"/>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="36"/>
        <source>English GB</source>
        <translation>English (UK)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="37"/>
        <source>English US</source>
        <translation>English (US)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="38"/>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="39"/>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="40"/>
        <source>Espanol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="41"/>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="42"/>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="156"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="170"/>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="171"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="73"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="172"/>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="173"/>
        <source>Speicherformate</source>
        <translation>File formats</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="174"/>
        <source>Automatiken</source>
        <translation>Automatics</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="229"/>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings to their defaults</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="233"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="235"/>
        <source>Einstellungen Bestätigen</source>
        <translation>Confirm the settings and close the window</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="239"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="241"/>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard the changes and close the window</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="249"/>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="251"/>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply the settings without closing the window</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="263"/>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="273"/>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="429"/>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="273"/>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="274"/>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="274"/>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="275"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="307"/>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="291"/>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="197"/>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="299"/>
        <source>PATH_PROJECTS</source>
        <translation>Folder in which the file dialog for project files starts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="300"/>
        <source>PATH_SERIES</source>
        <translation>Folder in which the file dialog for exposure series starts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="301"/>
        <source>PATH_SINGLE</source>
        <translation>Folder in which the file dialog for single images starts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="302"/>
        <source>PATH_RESULTS</source>
        <translation>Folder in which the result images are saved</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="303"/>
        <source>PATH_PRESETS</source>
        <translation>Folder in which the file dialog for presets starts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="311"/>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="316"/>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="318"/>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma value with which HDR images (floating-point formats) are saved</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="328"/>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used for floating-point image formats only.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="329"/>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image view</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="330"/>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applies the HDR gamma value in the image view as well</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="339"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="344"/>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="351"/>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="379"/>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="384"/>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="385"/>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Switch OpenCL on or off</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="391"/>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="397"/>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="399"/>
        <source>ToolTips Aktivieren</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="401"/>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Switch the tooltips on or off</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="408"/>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="412"/>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="415"/>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Chooses when the progress window appears during a calculation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="417"/>
        <source>ProgressBar Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="418"/>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>after 1/2 second</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="419"/>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>after 1 second</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="420"/>
        <source>ProgressBar Immer</source>
        <translation>Always</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="433"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="419"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="441"/>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="435"/>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="435"/>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="435"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="207"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="439"/>
        <source>Tooltip Projektkompression</source>
        <translation>Compression level of project files and buffers: higher levels save space but take more time</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="448"/>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="453"/>
        <source>Undo-Speicherung</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="454"/>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo steps in projects</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="455"/>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Saves the undo steps with the project so that they are available again after loading</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="464"/>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo steps</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="467"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="468"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="469"/>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="470"/>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="471"/>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="472"/>
        <source>beliebig</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="473"/>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Largest number of undo steps that are kept</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="478"/>
        <source>minimal freier Speicherplatz</source>
        <translation>minimum free disk space</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="480"/>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Undo steps are saved only while at least this much disk space stays free</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="484"/>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="501"/>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="505"/>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="506"/>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="509"/>
        <source>Tooltip 1:1 Pixel</source>
        <translation>The preview works on the images at full size (pixel for pixel)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="513"/>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="516"/>
        <source>Tooltip Schnell</source>
        <translation>The preview works on small images and therefore reacts very quickly</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="523"/>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview images in megapixels</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="528"/>
        <source>Megapixel</source>
        <translation>Megapixels</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="76"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="86"/>
        <source>HDROptionsWindow Programm nevko</source>
        <translation>&lt;b&gt;Program&lt;/b&gt;&lt;br/&gt;Here you choose the default folders of the file dialogs, the display language, GPU acceleration and the progress display.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="86"/>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;b&gt;Tooltips&lt;/b&gt;&lt;br/&gt;Short explanations appear while the mouse pointer rests on a control.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="87"/>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;b&gt;Compression&lt;/b&gt;&lt;br/&gt;Project files and buffers can be compressed. Higher levels save disk space but take more time.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="87"/>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;b&gt;Undo&lt;/b&gt;&lt;br/&gt;Chooses how many undo steps are kept, whether they are saved in the project and how much disk space must stay free.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="88"/>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;b&gt;Preview size&lt;/b&gt;&lt;br/&gt;Smaller preview images make editing faster; the result is always calculated at full size.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="90"/>
        <source>HDROptionsWindow Berechnung nevko</source>
        <translation>&lt;b&gt;Calculation&lt;/b&gt;&lt;br/&gt;Settings of the image calculation: quality, sampling density, exposure optimisation, tone mapping and luminance weighting.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="92"/>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;b&gt;File formats&lt;/b&gt;&lt;br/&gt;Defaults of the image formats used for saving, such as the JPEG quality and the compression of TIFF files.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="94"/>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;b&gt;Automatics&lt;/b&gt;&lt;br/&gt;Steps the program carries out on its own, and the safety questions before far-reaching actions.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="136"/>
        <source>Dateiname</source>
        <translation>file name</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="150"/>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language takes effect after the program has been restarted.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="153"/>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching the safety questions off is dangerous.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="249"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="127"/>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="251"/>
        <source>Programme (*.desktop);;Alle Dateien (*)</source>
        <translation>Programs (*.desktop);;All files (*)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="257"/>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="257"/>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>The chosen program cannot be used as an image editor.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="310"/>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: the sampling density &quot;extreme&quot; makes the calculation considerably longer.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="312"/>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: the sampling density &quot;ultimate&quot; makes the calculation much longer and needs a lot of memory.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="32"/>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="44"/>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="48"/>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="49"/>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="50"/>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="52"/>
        <source>tooltip Exportformat</source>
        <translation>File format of the images handed to external programs</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="57"/>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="58"/>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>The images handed over are saved beside the source images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="68"/>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="72"/>
        <source>Prefix eingeben</source>
        <translation>Enter a prefix</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="78"/>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="82"/>
        <source>Suffix eingeben</source>
        <translation>Enter a suffix</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="88"/>
        <source>Suffix Extend on FileExist</source>
        <translation>This is how the file name is formed; if the file exists already, a number is added</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="94"/>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="95"/>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="96"/>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="97"/>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="132"/>
        <source>EXTERNAL_EDITOR</source>
        <translation>Program to which the images are handed; choose it with &quot;...&quot;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="157"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="166"/>
        <source>Warnung CalcOptions</source>
        <translation>Higher values improve the result but make the calculation longer.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="177"/>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="178"/>
        <source>minimal</source>
        <translation>minimum</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="178"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="272"/>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="182"/>
        <source>m_pQualitySlider</source>
        <translation>Size of the area from which each pixel is calculated</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="185"/>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="185"/>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="186"/>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="189"/>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the calculation area, from round to square</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="195"/>
        <source>m_pQualityLabel</source>
        <translation>Shape and size of the calculation area</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="203"/>
        <source>Abtastrate</source>
        <translation>Sampling rate</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="207"/>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="207"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="208"/>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="208"/>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="208"/>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="214"/>
        <source>Tooltip Abtastrate low</source>
        <translation>Density with which the images are sampled; higher levels are more precise but slower</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="228"/>
        <source>Stacking Optionen</source>
        <translation>Stacking options</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="235"/>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="239"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="313"/>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="240"/>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="241"/>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="242"/>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="243"/>
        <source>m_pBlurModeComboBox</source>
        <translation>Method with which the transitions between the images are smoothed</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="250"/>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="250"/>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="251"/>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="255"/>
        <source>m_pOptimizeSlider</source>
        <translation>Course of the exposure curve, from dark to bright</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="259"/>
        <source>m_pOptimizeLabel</source>
        <translation>The exposure curve</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="267"/>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="271"/>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="271"/>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="276"/>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of passes of the spatial tone mapping</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="283"/>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="290"/>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Use SCA (smart colour space adaptation)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="292"/>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Determines the weights of the colour channels automatically from the image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="297"/>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (longer calculation)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="298"/>
        <source>Tooltip Supersampling</source>
        <translation>Determines the weights for each pixel separately; more precise but slower</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="312"/>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="314"/>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="315"/>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="316"/>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Presets for the weights of the colour channels</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="333"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="334"/>
        <source>m_pLuminanceRSlider</source>
        <translation>Share of the red channel in the brightness</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="335"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="336"/>
        <source>m_pLuminanceGSlider</source>
        <translation>Share of the green channel in the brightness</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="337"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="338"/>
        <source>m_pLuminanceBSlider</source>
        <translation>Share of the blue channel in the brightness</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="355"/>
        <source>m_pLuminanceColorLabel</source>
        <translation>Colour circle</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="367"/>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Brightness of the colour circle with the chosen weights</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="381"/>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="391"/>
        <source>Tooltip jpg qualität</source>
        <translation>Quality of the JPEG compression; higher quality gives larger files</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="396"/>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="397"/>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimises the coding for slightly smaller files</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="403"/>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="404"/>
        <source>Tooltip Jpeg progressive</source>
        <translation>The image gets sharper step by step while it loads in a browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="414"/>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="423"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="445"/>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="424"/>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="425"/>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="426"/>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="428"/>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression method of TIFF files</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="436"/>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="446"/>
        <source>png compress schnell</source>
        <translation>fast compression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="447"/>
        <source>png compress normal</source>
        <translation>normal compression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="448"/>
        <source>png compress maximal</source>
        <translation>maximum compression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="450"/>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression level of PNG files</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="455"/>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="456"/>
        <source>Tooltip png interlace</source>
        <translation>The image builds up step by step while it loads in a browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="495"/>
        <source>Primäre Anzeige</source>
        <translation>Primary display</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="496"/>
        <source>Erste Bildanzeige:</source>
        <translation>First image shown:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="500"/>
        <source>Focus-Stack-Bild</source>
        <translation>Focus stack image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="501"/>
        <source>Post-Processing</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="502"/>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which image is shown first after a calculation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="510"/>
        <source>Focus-Stacking Algorithmen</source>
        <translation>Focus stacking algorithms</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="511"/>
        <source>Focus-Stacking Algorithmen zurücksetzen</source>
        <translation>Reset the focus stacking algorithms</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="512"/>
        <source>tooltip Focus-Stacking Algorithmen</source>
        <translation>Resets the focus stacking algorithms to their defaults for every new exposure series</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="518"/>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="519"/>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Reset the grain engine to its defaults</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="520"/>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Resets the grain engine to its defaults for every new exposure series</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="528"/>
        <source>Sicherheitsabfragen</source>
        <translation>Safety questions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="529"/>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always ask safety questions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="530"/>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Asks again before actions that cannot be undone</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="532"/>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="533"/>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Shows information windows even when they were hidden before</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="539"/>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="541"/>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatic undo point before RAW development</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="542"/>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Creates an undo point before the RAW development</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="545"/>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="546"/>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Creates an undo point before painting with the HDR painter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="549"/>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatic undo point before the sensor defect correction</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="550"/>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Creates an undo point before the sensor defect correction</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="553"/>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatic undo point before selective painting</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="554"/>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Creates an undo point before selective painting</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="560"/>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="561"/>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="562"/>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Shows the image preparation window when images are imported</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="568"/>
        <source>Bildspeicherung</source>
        <translation>Image saving</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="570"/>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Ask when saving in preview mode</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="571"/>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Asks when saving in preview mode whether the result is to be calculated at full size</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="574"/>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Show the crop window when saving</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="575"/>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Offers to crop the result before saving</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="581"/>
        <source>Point of Interest</source>
        <translation>Point of interest</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="583"/>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>switch to full resolution automatically when activated</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="584"/>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Switches to full resolution when the point of interest is switched on</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="590"/>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Image browser / batch processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="593"/>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>switch on &apos;include sub-folders&apos; in the image browser / batch processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="594"/>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>The image browser and batch processing search sub-folders too</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="597"/>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>start the image browser with the folder used last</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="598"/>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>The image browser opens the folder used last when it starts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="600"/>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>add the file extension automatically</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="601"/>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Adds the matching file extension when saving if it is missing</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="100"/>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="304"/>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="128"/>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="133"/>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="134"/>
        <source>Panorama Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="142"/>
        <source>tooltip Panoramaview reset</source>
        <translation>Reset the viewing direction and zoom</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="143"/>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical mouse direction</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="144"/>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal mouse direction</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="145"/>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatic tour through the panorama</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="146"/>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="305"/>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>The settings could not be saved:</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="307"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <location filename="../gui/windows/hdrpositionpicker.cpp" line="83"/>
        <source>Pipette</source>
        <translation>Pick a colour from the picture</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker.cpp" line="85"/>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick a position from the picture</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="28"/>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="29"/>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="30"/>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="31"/>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="32"/>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="33"/>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="34"/>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="35"/>
        <source>eSplGradation overexpand</source>
        <translation>Overexpand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="36"/>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="37"/>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="38"/>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="39"/>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="42"/>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="43"/>
        <source>eSplEffect flat</source>
        <translation>Even</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="44"/>
        <source>eSplEffect lights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="45"/>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="46"/>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="47"/>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="48"/>
        <source>eSplEffect constant low</source>
        <translation>Gently rising</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="49"/>
        <source>eSplEffect cut extremes</source>
        <translation>Cut extremes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="50"/>
        <source>eSplEffect protect light</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="51"/>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="52"/>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect highlights and shadows</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="53"/>
        <source>eSplEffect centered</source>
        <translation>Centre weighted</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="133"/>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the clipboard</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="134"/>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the clipboard</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="135"/>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="136"/>
        <source>tooltip LoadSpline</source>
        <translation>Load the curve from a file</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="236"/>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="237"/>
        <source>Die Kurvendatei konnte nicht gespeichert werden:</source>
        <translation>The curve file could not be saved:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="238"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="380"/>
        <source>m_pFilterAllAct</source>
        <translation>Show all filter types</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="381"/>
        <source>m_pFilterEnhanceAct</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="382"/>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="383"/>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="384"/>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="385"/>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing and glow</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="386"/>
        <source>m_pFilterArtisticAct</source>
        <translation>Artwork and 3D</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="387"/>
        <source>m_pFilterMaskAct</source>
        <translation>Masks</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="388"/>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama-capable filters only</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="389"/>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all filter types</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="21"/>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="22"/>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="23"/>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="24"/>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="26"/>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="27"/>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="28"/>
        <source>Blendmode Differenz Addieren</source>
        <translation>Add difference</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="30"/>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="31"/>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="32"/>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="33"/>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="34"/>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="35"/>
        <source>Blendmode Überblenden</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="37"/>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="38"/>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="39"/>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="40"/>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="42"/>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="43"/>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="44"/>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="45"/>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="46"/>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="47"/>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="49"/>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="50"/>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="51"/>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="52"/>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="54"/>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="55"/>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="56"/>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="57"/>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="58"/>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="60"/>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratic division</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="61"/>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="62"/>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="64"/>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="65"/>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="66"/>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="67"/>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="68"/>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="70"/>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greyscale dominates</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="71"/>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="73"/>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="74"/>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="75"/>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="77"/>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="78"/>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="79"/>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="138"/>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Browse the blend modes with previews</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="139"/>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the effect over the picture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="140"/>
        <source>Tooltip GeometryButton Select</source>
        <translation>Draw the shapes where the effect applies</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="141"/>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the shapes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="142"/>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the copied shapes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="143"/>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choose a gradient preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="144"/>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="145"/>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose a texture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="146"/>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Sweep the slider in real time</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="147"/>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget.cpp" line="236"/>
        <source>HDRPostProcessingDockWidget nevko VERSION_PRO</source>
        <translation>&lt;b&gt;Post-processing&lt;/b&gt;&lt;br/&gt;The &lt;i&gt;Finish&lt;/i&gt; mode offers the whole-image assistants; the &lt;i&gt;Expert&lt;/i&gt; mode offers the filter catalogue and the chosen filters with their controls.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget.cpp" line="237"/>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>The play button beside a slider sweeps it once through its whole range; Esc stops it at the value reached.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_animation.cpp" line="90"/>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time preview</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_animation.cpp" line="91"/>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>The real-time preview works in preview mode only. Switch preview mode on now?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="76"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="190"/>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="77"/>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone-mapping methods that can be added to the chain</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="81"/>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Show every tone-mapping method</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="82"/>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Show the main tone-mapping methods only</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="83"/>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Show the further tone-mapping methods only</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="95"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="193"/>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="96"/>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>All filters: a double click or the context menu adds a filter to the chain</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="100"/>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Show the filters of every level</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="101"/>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Show the essential filters only</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="102"/>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Show the frequently used filters only</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="103"/>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Show the special filters only</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="128"/>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Find filters by a part of their name</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="201"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="43"/>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="22"/>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="26"/>
        <source>tooltip Finalisieren Button</source>
        <translation>Finish the whole picture with the assistants</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="27"/>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="31"/>
        <source>tooltip Expertenmodus Button</source>
        <translation>Build and adjust the chain of filters yourself</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="49"/>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The filters of the chain in their order; tick boxes switch them on and off, dragging reorders them</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="56"/>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Switch all chosen filters on</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="57"/>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Switch on every filter up to the selected one</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="58"/>
        <source>nur selektierten Filter einschalten</source>
        <translation>Switch on the selected filter only</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="59"/>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Switch all chosen filters off</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="158"/>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="159"/>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Filters join the picture&apos;s left and right edges</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="166"/>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show or hide the filters&apos; radius in the picture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="178"/>
        <source>copy2original</source>
        <translation>Use as original</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="179"/>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Make the finished picture the source of further work</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="122"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="122"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="223"/>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="353"/>
        <source>Operator entfernen</source>
        <translation>Remove operator</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="354"/>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Remove the operator &quot;%1&quot; from the list?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="373"/>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="374"/>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="554"/>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="555"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="556"/>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="560"/>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="101"/>
        <source>Geometrien einfügen</source>
        <translation>Paste shapes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="102"/>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all shapes from the clipboard?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="112"/>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="113"/>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all shapes of this effect?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="53"/>
        <source>Focus-Fusions Profile</source>
        <translation>Focus fusion profiles</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="59"/>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Shows the picture with every stored fusion profile side by side to choose from.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="64"/>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Saved fusion profiles; choosing one applies it.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="77"/>
        <source>Nevko Algorithmen</source>
        <translation>Nevko algorithms</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="77"/>
        <source>tooltip Nevko Algorithmen</source>
        <translation>The fusion method, changeable right here: the fusion and then the post-processing are calculated again.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="108"/>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Shows the picture with every fusion metric side by side to choose from.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="126"/>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="131"/>
        <source>Tooltip Focus-Algorithmen Browser Button</source>
        <translation>Shows the picture with every fusion method side by side to choose from.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="135"/>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>The picture&apos;s fusion method.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="168"/>
        <source>Profil auswählen</source>
        <translation>Choose profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="432"/>
        <source>Keine Profile vorhanden</source>
        <translation>No profiles</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="433"/>
        <source>Es sind keine Profile für die Anzeige vorhanden.</source>
        <translation>There are no profiles to show.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="37"/>
        <source>optimale Entrauschung</source>
        <translation>optimal noise reduction</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="38"/>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Removes the noise as strongly as the picture needs.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="39"/>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="40"/>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="41"/>
        <source>tooltip Entrauschen Slider</source>
        <translation>Noise reduction weaker or stronger than found automatically.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="42"/>
        <source>optimaler Tonwert</source>
        <translation>optimal tonal value</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="43"/>
        <source>tooltip Gamma Optimal</source>
        <translation>Sets the brightness and tonal values of the picture automatically.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="44"/>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="45"/>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="46"/>
        <source>tooltip Gamma Slider</source>
        <translation>Tonal value darker or brighter than found automatically.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="47"/>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="48"/>
        <source>tooltip Klarheit Optimal</source>
        <translation>Raises the contrast of the details automatically.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="49"/>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>No film type: resets the choice.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="53"/>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Shows the picture with every film type side by side to choose from.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="57"/>
        <source>Tooltip Filmtyp</source>
        <translation>The film type whose character the picture takes on.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="76"/>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Pressed: the film type acts before the filters, otherwise after them.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="79"/>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Pressed: the film type acts after the filters.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="49"/>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="50"/>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="104"/>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>How strongly the film type acts.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="107"/>
        <source>Körnung</source>
        <translation>Graininess</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="111"/>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>The graininess of the film type.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="51"/>
        <source>tooltip Klarheit Slider</source>
        <translation>Clarity weaker or stronger than found automatically.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="52"/>
        <source>optimale Dynamik</source>
        <translation>optimal dynamics</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="53"/>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Sets the colour saturation automatically.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="67"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="70"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="107"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="54"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="59"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="114"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="193"/>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="67"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="70"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="107"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="55"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="60"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="114"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="193"/>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="68"/>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>How strongly the toning acts.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="70"/>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="71"/>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>The saturation of the toning colours.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="73"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="65"/>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="76"/>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>The hue of the toning.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="78"/>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tones the finished picture with a colour and its complementary colour.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="91"/>
        <source>Tooltip ColorTones Reset</source>
        <translation>Switches the colour toning off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 1</source>
        <translation>Toning of the whole tonal range.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 2</source>
        <translation>Toning of the shadows.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 3</source>
        <translation>Toning of the highlights.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 4</source>
        <translation>Toning of the mid-tones.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 5</source>
        <translation>Split toning: the complementary colour in the shadows, the colour in the highlights.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 6</source>
        <translation>Split toning with a steep transition.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="96"/>
        <source>Tooltip Colortones 7</source>
        <translation>Split toning with an even transition.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="96"/>
        <source>Tooltip Colortones 8</source>
        <translation>The complementary colour at both ends, the colour in the mid-tones.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="56"/>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Colour dynamics lower or higher than found automatically.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="57"/>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="58"/>
        <source>tooltip Schärfen Optimal</source>
        <translation>Sharpens the picture as strongly as it needs.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="61"/>
        <source>tooltip Schärfen Slider</source>
        <translation>Sharpness lower or higher than found automatically.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="65"/>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation type: natural</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="66"/>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimisation type: natural cool</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="67"/>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimisation type: natural warm</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="68"/>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation type: soft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="69"/>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation type: fine</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="70"/>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation type: brilliant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="71"/>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation type: intense</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="72"/>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation type: muted colours</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="73"/>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimisation type: colourful</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="74"/>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation type: high key</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="75"/>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation type: low key</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="76"/>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimisation type: low key colourful</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="118"/>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="119"/>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Automatic corrections of the whole picture before the filters: noise reduction, tonal value, clarity, dynamics and sharpness. Each correction starts at your learned preference.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="128"/>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Shows the picture with all twelve optimisation types side by side to choose from.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="138"/>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>The look of the optimisation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="151"/>
        <source>Tooltip Optimizer Reset</source>
        <translation>Deletes all learned trends of the optimisation assistant.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="166"/>
        <source>Alle aktivieren</source>
        <translation>Switch all on</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="166"/>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switches all five optimisations on.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="169"/>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="169"/>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switches all five optimisations off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="67"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="173"/>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="176"/>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Strength of all optimisations together.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="394"/>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimisations on?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="395"/>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimisation assistant&apos;s presets, the tonal value and the clarity optimisations should be on. Do you want to switch these optimisations on?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="441"/>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="441"/>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Should all trends be deleted?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="48"/>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="48"/>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish and hand the result back to Lightroom.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="49"/>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="49"/>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and hand the result back to Photoshop.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="50"/>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="51"/>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and hand the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="52"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="52"/>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel and close the program without handing anything back.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="33"/>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="43"/>
        <source>Tooltip RadarWindow Button</source>
        <translation>Opens the compare window with the picture before and after post-processing.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="45"/>
        <source>RadarWindow Button</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="156"/>
        <source>tooltip Radar groupBox</source>
        <translation>Shows the part of the picture under the mouse pointer at full resolution: before post-processing on the left, after it on the right. A click switches between the split view and side by side; the key %1 holds the part in place.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="34"/>
        <source>Point of Interest</source>
        <translation>Point of interest</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="34"/>
        <source>tooltip Point of Interest</source>
        <translation>A region of the picture that the filters respect: its centre and size define it.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="43"/>
        <source>Tooltip POIResetButton</source>
        <translation>Resets the position and size of the point of interest.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="46"/>
        <source>Point of Interest aktivieren</source>
        <translation>Activate point of interest</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="49"/>
        <source>tooltip Point of Interest aktivieren</source>
        <translation>Switches the point of interest on or off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="54"/>
        <source>Tooltip POIOnSaveRemove Button</source>
        <translation>When saving, the picture is computed without the point of interest.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="60"/>
        <source>tooltip POISize Slider</source>
        <translation>Size of the point of interest.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="66"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="68"/>
        <source>tooltip POI Position</source>
        <translation>Centre of the point of interest in the picture.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="29"/>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Go to the film type.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="30"/>
        <source>Fotofilm aktiv</source>
        <translation>Film type active</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="31"/>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Reset the film type.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="32"/>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Go to the optimisation assistant.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="33"/>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimisation assistant active</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="34"/>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Switch all optimisations off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="35"/>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Go to the colour toning.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="36"/>
        <source>Farbtonung aktiv</source>
        <translation>Colour toning active</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="37"/>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Switch the colour toning off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="38"/>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Go to the natural film grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="39"/>
        <source>Natürliches Korn aktiv</source>
        <translation>Natural grain active</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="40"/>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Switch the natural film grain off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="42"/>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Go to the fractal film grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="43"/>
        <source>Fraktales Korn aktiv</source>
        <translation>Fractal grain active</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="44"/>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Switch the fractal film grain off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="73"/>
        <source>Informations-Assistent</source>
        <translation>Information assistant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="73"/>
        <source>tooltip Informations-Assistent</source>
        <translation>Shows which assistants act on the whole picture.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="102"/>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>no special functions active</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="26"/>
        <source>inaktiv</source>
        <translation>inactive</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="27"/>
        <source>Bildmittelwert</source>
        <translation>Picture mean</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="28"/>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="29"/>
        <source>Supersampling Konturenschutz</source>
        <translation>Supersampling with edge protection</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="36"/>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Smart colour space (SCA)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="37"/>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>How red, green and blue make up the brightness.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="45"/>
        <source>Tooltip SCA ComboBox</source>
        <translation>Weighting of the colours for the brightness: fixed, from the picture or per pixel.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="53"/>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Shows or hides the colour weighting.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="27"/>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Without a colour filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="28"/>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="29"/>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="31"/>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="33"/>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="35"/>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="36"/>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="38"/>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="46"/>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="59"/>
        <source>Tooltip Farbfilter Reset</source>
        <translation>No colour filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="69"/>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>The hue of the filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="76"/>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>The strength of the filter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="38"/>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="18"/>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="18"/>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>How often the tone mapping acts and how it protects details.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="23"/>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tone mapping once.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="24"/>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tone mapping with one more pass.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="25"/>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tone mapping with two more passes.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="37"/>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="39"/>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>How strongly the tone mapping protects edges and details.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="93"/>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="93"/>
        <source>tooltip Struktur-Assistent</source>
        <translation>Describes the picture by a scene type and its image classes.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="117"/>
        <source>tooltip Struktur anzeigen</source>
        <translation>Shows the detected image classes.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="119"/>
        <source>tooltip Struktur Typ Zero</source>
        <translation>All classes to 0 %.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="121"/>
        <source>tooltip Struktur Typ Full</source>
        <translation>All classes to 100 %.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="150"/>
        <source>tooltip Struktur Slider</source>
        <translation>The amount of this image class.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="156"/>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="160"/>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>How softly the classes blend into each other.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="197"/>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="78"/>
        <source>Farbtonungen</source>
        <translation>Colour toning</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="72"/>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="72"/>
        <source>tooltip Natural Grain Engine</source>
        <translation>Lays natural or fractal film grain over the finished picture.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="108"/>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Picks another pattern of the same grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="118"/>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Resets the natural film grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="118"/>
        <source>Natürliches Filmkorn</source>
        <translation>Natural film grain</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="119"/>
        <source>Tooltip AnalogGrain</source>
        <translation>Switches the natural film grain on or off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="126"/>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>The shape of the grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="133"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="164"/>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="134"/>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>The strength of the grain, like a film speed.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="137"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="57"/>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="141"/>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>The size of the grains.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="144"/>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain in the whole picture.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="145"/>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain in the highlights only.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="146"/>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain in the shadows only.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="147"/>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain in the highlights and shadows.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="160"/>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Resets the fractal film grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="160"/>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal film grain</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="161"/>
        <source>Tooltip FraktalGrain</source>
        <translation>Switches the fractal film grain on or off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="165"/>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>The strength of the fractal grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="168"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="114"/>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="169"/>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>How many scales form the fractal grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="35"/>
        <source>lokale Anpassungen</source>
        <translation>local adjustments</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="35"/>
        <source>tooltip SelectivePainter</source>
        <translation>Paint masks that confine effects to parts of the picture.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="39"/>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Apply the local adjustments before film type, toning and grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="44"/>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="45"/>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Opens the local adjustments window.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="49"/>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Switches the local adjustments in the picture on or off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="64"/>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="65"/>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Remove scratches and sensor dust with correction units.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="68"/>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="68"/>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the correction window for scratches and sensor dust.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="71"/>
        <source>tooltip Stencil an/aus</source>
        <translation>Switches the corrections in the picture on or off.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="32"/>
        <source>Tooltip WebAnim Focus aus</source>
        <translation>No camera move.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="33"/>
        <source>Tooltip WebAnim Focus LR</source>
        <translation>The camera moves left and right.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="34"/>
        <source>Tooltip WebAnim Focus UD</source>
        <translation>The camera moves up and down.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="35"/>
        <source>Tooltip WebAnim Focus Tiefe</source>
        <translation>The camera moves in depth.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="38"/>
        <source>Tooltip WebAnim Light aus</source>
        <translation>No light move.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="39"/>
        <source>Tooltip WebAnim Light LR</source>
        <translation>The light moves left and right.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="40"/>
        <source>Tooltip WebAnim Light UD</source>
        <translation>The light moves up and down.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="41"/>
        <source>Tooltip WebAnim Light Tiefe</source>
        <translation>The light moves in depth.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="42"/>
        <source>Tooltip WebAnim Light Schatten</source>
        <translation>The light casts shadows.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="45"/>
        <source>Tooltip WebAnim 3D aus</source>
        <translation>No rotation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="46"/>
        <source>Tooltip WebAnim 3D Xachse</source>
        <translation>Rotation about the X axis.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="47"/>
        <source>Tooltip WebAnim 3D Yachse</source>
        <translation>Rotation about the Y axis.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="48"/>
        <source>Tooltip WebAnim 3D Zachse</source>
        <translation>Rotation about the Z axis.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="49"/>
        <source>Tooltip WebAnim 3D Perspektive</source>
        <translation>Changing perspective.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="52"/>
        <source>Tooltip WebAnim Anaglyph rot-cyan</source>
        <translation>Red-cyan anaglyph.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="53"/>
        <source>Tooltip WebAnim Anaglyph rot-blau</source>
        <translation>Red-blue anaglyph.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="54"/>
        <source>Tooltip WebAnim Anaglyph rot-grün</source>
        <translation>Red-green anaglyph.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="57"/>
        <source>Oberfläche</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="58"/>
        <source>aus einem Block geschnitten</source>
        <translation>cut from a block</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="59"/>
        <source>Dupliziert</source>
        <translation>Duplicated</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="60"/>
        <source>beleuchtete Oberfläche</source>
        <translation>lit surface</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="61"/>
        <source>beleuchtet aus einem Block geschnitten</source>
        <translation>lit, cut from a block</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="62"/>
        <source>beleuchtet Dupliziert</source>
        <translation>lit, duplicated</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="116"/>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="116"/>
        <source>tooltip Web-Animationen</source>
        <translation>Animations of the result in 3D from its depth map, as a web page or a video.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="130"/>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="130"/>
        <source>Tooltip WebAnim Title</source>
        <translation>Title of the animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="131"/>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="131"/>
        <source>Tooltip WebAnim Autor</source>
        <translation>Author of the animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="135"/>
        <source>Animation konfigurieren</source>
        <translation>Configure animation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="139"/>
        <source>Tooltip WebAnim Details</source>
        <translation>Shows the settings of the animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="144"/>
        <source>Tooltip WebAnim Details Reset</source>
        <translation>Resets the settings of the animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="149"/>
        <source>Bilder:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="152"/>
        <source>Tooltip WebAnim Images</source>
        <translation>Number of frames of the animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="156"/>
        <source>Tooltip WebAnim Breite</source>
        <translation>Width of the frames in pixels.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="187"/>
        <source>Tooltip Webanim 3D Type</source>
        <translation>Shape of the relief.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="193"/>
        <source>Jpg-Qualität</source>
        <translation>JPG quality</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="199"/>
        <source>tooltip Jpg-Qualität</source>
        <translation>JPEG quality of the animation&apos;s frames.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="210"/>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="210"/>
        <source>tooltip Web-Animation speichern</source>
        <translation>Saves the animation as a web page.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="211"/>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="211"/>
        <source>tooltip Video speichern</source>
        <translation>Saves the animation as a video.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="27"/>
        <source>Vrml-Typ Oberfläche</source>
        <translation>VRML type surface</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="28"/>
        <source>Vrml-Typ Skulptur</source>
        <translation>VRML type sculpture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="29"/>
        <source>Vrml-Typ solide Skulptur</source>
        <translation>VRML type solid sculpture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="66"/>
        <source>VRML Export</source>
        <translation>VRML export</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="66"/>
        <source>tooltip VRML Export</source>
        <translation>A relief model of the result from its depth map as a VRML scene.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="76"/>
        <source>Tooltip VRML 3D Type</source>
        <translation>Kind of model.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="81"/>
        <source>Tooltip Vrml Reset</source>
        <translation>Resets the settings of the model.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="103"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="154"/>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="103"/>
        <source>Tooltip VRML Breite</source>
        <translation>Width of the model in centimetres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="104"/>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="104"/>
        <source>Tooltip VRML Höhe</source>
        <translation>Height of the relief in centimetres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="107"/>
        <source>Wände:</source>
        <translation>Walls:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="107"/>
        <source>Tooltip VRML Thickness</source>
        <translation>Wall thickness in centimetres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="109"/>
        <source>VRML Kantenschutz</source>
        <translation>VRML edge protection</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="111"/>
        <source>Tooltip Vrml Kantenschutz aktivieren</source>
        <translation>Protects the edges of the model.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="120"/>
        <source>tooltip Vrml-Qualität</source>
        <translation>Density of the mesh.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="124"/>
        <source>VRML-Datei (.wrl) speichern</source>
        <translation>Save VRML file (.wrl)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="127"/>
        <source>tooltip VRML speichern</source>
        <translation>Saves the model as a VRML file.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="7"/>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No scene type.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="8"/>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landscape.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="9"/>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="10"/>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="11"/>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="12"/>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="13"/>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="14"/>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="15"/>
        <source>Holz/Steine</source>
        <translation>wood/stones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="16"/>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="17"/>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="18"/>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="19"/>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="20"/>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="21"/>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="22"/>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="23"/>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="24"/>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="25"/>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="26"/>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="27"/>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="28"/>
        <source>Sand/Steine</source>
        <translation>sand/stones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="29"/>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="30"/>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="31"/>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Sharpness.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="32"/>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="33"/>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="34"/>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="35"/>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Brightness.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="36"/>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="37"/>
        <source>Mitteltöne</source>
        <translation>mid-tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="38"/>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="39"/>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Colour.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="40"/>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="41"/>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="42"/>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="38"/>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="258"/>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="267"/>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="67"/>
        <source>PostProcessing Preset A</source>
        <translation>First preset (A)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="68"/>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preview of the first preset.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="76"/>
        <source>PostProcessing Preset B</source>
        <translation>Second preset (B)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="77"/>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preview of the second preset.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="83"/>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Preview of the combination: every effect of A, then every effect of B.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="97"/>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="104"/>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="106"/>
        <source>Kombinieren ausführen</source>
        <translation>Combine the two presets</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="108"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="110"/>
        <source>Kombinieren abbrechen</source>
        <translation>Close without combining</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="246"/>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combine presets&lt;/h3&gt;&lt;p&gt;Choose two presets, A and B. The combination holds every effect of A in its order, then every effect of B. &quot;Combine&quot; stores it under a name of your choice as a new user preset.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="258"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="268"/>
        <source>Die kombinierte Voreinstellung konnte nicht geschrieben werden.</source>
        <translation>The combined preset could not be written.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="67"/>
        <source>Favourit</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="70"/>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="72"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="75"/>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="77"/>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="79"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="82"/>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="242"/>
        <source>Suchfilter setzen</source>
        <translation>Set search filter</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="232"/>
        <source>Voreinstellung speichern</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="233"/>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>The preset could not be saved:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="243"/>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Enter a search filter for this preset.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="258"/>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="258"/>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="279"/>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="280"/>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="307"/>
        <source>Favouriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="307"/>
        <source>Die Favoritenliste konnte nicht gespeichert werden.</source>
        <translation>The list of favourites could not be saved.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="316"/>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="319"/>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="319"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="329"/>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="330"/>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="199"/>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="200"/>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="204"/>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="204"/>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="205"/>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="205"/>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="206"/>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="206"/>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="216"/>
        <source>Favouriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="247"/>
        <source>Preset Import</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="249"/>
        <source>Preset Export</source>
        <translation>Preset export</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="265"/>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Shows only the presets whose name or search filter contains the text.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="272"/>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Chooses an existing search filter as the search text.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="349"/>
        <source>tooltip Preset Groupbox</source>
        <translation>A click on the preview applies the preset to the picture.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="531"/>
        <source>HDRPresetsDockWidget nevko</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br/&gt;A click on a preview applies the preset. The buttons filter by category, the search field by name and search filter.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="531"/>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Two presets can be joined into a new one.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="532"/>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Your own presets can be exported and imported.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="102"/>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="103"/>
        <source>Die Kopie der Voreinstellung konnte nicht geschrieben werden.</source>
        <translation>The copy of the preset could not be written.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="124"/>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="125"/>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="138"/>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="139"/>
        <source>Die Voreinstellung konnte nicht exportiert werden:</source>
        <translation>The preset could not be exported:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="201"/>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="210"/>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="212"/>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="213"/>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="214"/>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="215"/>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="265"/>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_filters.cpp" line="152"/>
        <source>SearchTag Benutzer</source>
        <translation>Own search text</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_filters.cpp" line="153"/>
        <source>SearchTag leer</source>
        <translation>No search filter</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="41"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="42"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="53"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="54"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="66"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_project.cpp" line="239"/>
        <source>Voreinstellung speichern</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_project.cpp" line="240"/>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>The preset could not be saved:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="40"/>
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="40"/>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are selected at the moment</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="44"/>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many pictures to compute</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="45"/>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>A great many presets are active for the browser at the moment. Do you really want to compute them all?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="81"/>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="98"/>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="105"/>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="132"/>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="151"/>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="151"/>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Create the gallery at preview size?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="163"/>
        <source>Speicherpfad auswählen</source>
        <translation>Choose the folder</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="214"/>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="273"/>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="224"/>
        <source>Das Bild konnte nicht geschrieben werden:</source>
        <translation>The picture could not be written:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="232"/>
        <source>Der Ordner konnte nicht angelegt werden:</source>
        <translation>The folder could not be created:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="237"/>
        <source>Focus Fusion</source>
        <translation>Focus fusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="260"/>
        <source>Berechnung abbrechen?</source>
        <translation>Stop the calculation?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="261"/>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to stop creating the gallery?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="274"/>
        <source>Die Galerie-Seite konnte nicht geschrieben werden:</source>
        <translation>The gallery page could not be written:</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="322"/>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="177"/>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="186"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="214"/>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: read the log or continue</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="130"/>
        <source>RAW-Entwicklung nevko</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="192"/>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="193"/>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="194"/>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="195"/>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="196"/>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="197"/>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interior shot</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="198"/>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botany</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="199"/>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="200"/>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="203"/>
        <source>ImageType</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="206"/>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Kind of subject of the exposure series</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="224"/>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="227"/>
        <source>RAW Skalierung Groupbox</source>
        <translation>Scales the images down while loading</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="232"/>
        <source>RAW Skalierung Spinbox</source>
        <translation>Scale to which the images are reduced while loading</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="244"/>
        <source>RAW Skalierung Methode</source>
        <translation>Method with which the images are scaled</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="245"/>
        <source>1st order BSpline</source>
        <translation>First-order B-spline</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="246"/>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="247"/>
        <source>cubic bspline</source>
        <translation>cubic B-spline</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="248"/>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="249"/>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="250"/>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="260"/>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="261"/>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="262"/>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="263"/>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="264"/>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="265"/>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="266"/>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colormatch RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="267"/>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="268"/>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="269"/>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="270"/>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="271"/>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="272"/>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="273"/>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="274"/>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="275"/>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="276"/>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB-D65</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="277"/>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB-D65</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="278"/>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB-D65</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="279"/>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB-D65</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="280"/>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB-D65</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="281"/>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB-D65</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="282"/>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB-C</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="283"/>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB-E</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="286"/>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="289"/>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts the images into the chosen colour space while loading</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="295"/>
        <source>RAW Farbraum</source>
        <translation>Colour space into which the images are converted</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="319"/>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="320"/>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="321"/>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 W</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="322"/>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 W</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="323"/>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 W</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="324"/>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="325"/>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="326"/>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="327"/>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Mid-morning/afternoon sun</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="328"/>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="329"/>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="330"/>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="331"/>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="332"/>
        <source>nördliches Himmelslicht</source>
        <translation>Northern skylight</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="335"/>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="338"/>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Corrects the white balance of the images while loading</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="346"/>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source of the shot</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="373"/>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="382"/>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature of the light source in kelvin</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="403"/>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="406"/>
        <source>RAW Optionen Groupbox</source>
        <translation>Settings for reading RAW files</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="410"/>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatic colour normalisation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="411"/>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Balances the colour channels of the RAW images automatically</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="414"/>
        <source>automatische Optimieren</source>
        <translation>automatic optimisation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="415"/>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimises brightness and contrast of the RAW images automatically</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="418"/>
        <source>automatische Drehung</source>
        <translation>automatic rotation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="419"/>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Rotates the images by the orientation the camera stored</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="426"/>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="429"/>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduces the image noise while loading</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="434"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="504"/>
        <source>Qualität normal</source>
        <translation>Normal quality</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="435"/>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Fast noise reduction</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="437"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="507"/>
        <source>Qualität hoch</source>
        <translation>High quality</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="438"/>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Thorough noise reduction</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="439"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="509"/>
        <source>Qualität ultra</source>
        <translation>Ultra quality</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="440"/>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Very thorough but slow noise reduction</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="450"/>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>How much sharpness the noise reduction keeps</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="453"/>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>reduce noise more in dark images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="454"/>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dark images of the series are denoised more strongly than bright ones</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="456"/>
        <source>Hotpixel korrigieren</source>
        <translation>correct hot pixels</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="457"/>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes single faulty, too bright sensor pixels</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="466"/>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="469"/>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimises the exposure of the loaded images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="473"/>
        <source>Belichtung optimieren Nevko</source>
        <translation>Optimise exposure</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="474"/>
        <source>RAW Optimize Belichtung optimieren Nevko</source>
        <translation>Matches the exposures of the images of the series to each other</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="476"/>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimise the colours of dark areas</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="477"/>
        <source>RAW Optimize Darkgrey</source>
        <translation>Improves the colours in dark image areas</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="479"/>
        <source>Details in Lichtern extrahieren</source>
        <translation>extract details in highlights</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="480"/>
        <source>RAW Optimize Lights</source>
        <translation>Recovers detail from bright image areas</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="482"/>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>use the original sensor data (RAW)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="483"/>
        <source>RAW Optimize SensorData</source>
        <translation>Uses the unprocessed sensor data of the RAW files</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="493"/>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="496"/>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the images of the series to each other</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="502"/>
        <source>Qualität schnell</source>
        <translation>Fast quality</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="503"/>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="505"/>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignment in normal quality</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="508"/>
        <source>Tooltip Align Quality high</source>
        <translation>Precise alignment</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="510"/>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very precise but slow alignment</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="519"/>
        <source>automatischer Zuschnitt</source>
        <translation>automatic cropping</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="520"/>
        <source>RAW automatischer Zuschnitt</source>
        <translation>Crops the borders that the alignment leaves</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="525"/>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="530"/>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation used when shifting the images; smooths alignment artefacts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="531"/>
        <source>Interpolation keine</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="532"/>
        <source>Interpolation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="533"/>
        <source>Interpolation quadratisch</source>
        <translation>quadratic</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="534"/>
        <source>Interpolation kubisch</source>
        <translation>cubic</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="535"/>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="536"/>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-curve quadratic</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="537"/>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-curve cubic</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="545"/>
        <source>Verschiebung korrigieren</source>
        <translation>correct shift</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="546"/>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects shifts between the images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="547"/>
        <source>Kamerarotation korrigieren</source>
        <translation>correct camera rotation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="548"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="550"/>
        <source>RAW Align Rotate</source>
        <translation>Corrects rotations of the camera between the shots</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="549"/>
        <source>Kamerazoom korrigieren</source>
        <translation>correct camera zoom</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="551"/>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="552"/>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects local movement, shear and rotation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="553"/>
        <source>Mikrodetails korrigieren</source>
        <translation>correct micro details</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="554"/>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligns even the smallest image details</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <source>Genauigkeit</source>
        <translation>Precision</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="565"/>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Precision of the alignment</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="570"/>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the images may be shifted against each other</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="575"/>
        <source>genetischen Algorithmus verwenden</source>
        <translation>use genetic algorithm</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="576"/>
        <source>RAW genetischer Algorithmus</source>
        <translation>Searches the alignment with a genetic algorithm (slower but more robust)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="589"/>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="592"/>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of objects that moved between the shots</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="598"/>
        <source>use local MTB</source>
        <translation>local motion detection</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="598"/>
        <source>tooltip use local MTB</source>
        <translation>Detects movement for each image area separately</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="603"/>
        <source>LocalMTB Method</source>
        <translation>Kind of moving objects</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="604"/>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="605"/>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="606"/>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="607"/>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="616"/>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the ghost removal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="622"/>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the transitions of the ghost removal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="625"/>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="626"/>
        <source>tooltip panorama checkbox</source>
        <translation>The images are a 360° panorama: the left and right borders join</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="643"/>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="647"/>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="647"/>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Shows this window before each new exposure series is loaded</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="653"/>
        <source>RAW Bestätigen</source>
        <translation>Apply the settings and load the images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="49"/>
        <source>HDRRAWDevelopmentWindow nevko Topic</source>
        <translation>&lt;b&gt;RAW development&lt;/b&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="49"/>
        <source>HDRRAWDevelopmentWindow nevko</source>
        <translation>These settings apply to loading the next exposure series: scaling, colour space, white balance, noise reduction, exposure optimisation, alignment and ghost removal.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="50"/>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;b&gt;Scaling&lt;/b&gt;&lt;br/&gt;Scaled-down images are faster to edit and need less memory.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="50"/>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;b&gt;Automatic rotation&lt;/b&gt;&lt;br/&gt;Portrait images are turned upright by the camera&apos;s orientation tag.</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="28"/>
        <source>Rawformat Window Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="44"/>
        <source>Hersteller:</source>
        <translation>Maker:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="48"/>
        <source>Tooltip Hersteller wählen</source>
        <translation>Shows only the cameras of the chosen maker or, with “all makers”, every camera.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="52"/>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="52"/>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Opens the camera list shown in the web browser, for printing or reference.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="53"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="53"/>
        <source>Rawformat Window verlassen</source>
        <translation>Closes the camera list.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="55"/>
        <source>alle Hersteller</source>
        <translation>all makers</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="76"/>
        <source>Rawformat Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="81"/>
        <source>Suchfilter</source>
        <translation>Search filter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="27"/>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="38"/>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="38"/>
        <source>Tooltip im Browser öffnen</source>
        <translation>Opens the list of shortcuts in your web browser, for printing or keeping at hand.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="39"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="39"/>
        <source>Shortcut Window verlassen</source>
        <translation>Close the shortcut list</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="86"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="86"/>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="87"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="123"/>
        <source>Category [Menu]</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="124"/>
        <source>Category [Other]</source>
        <translation>Image view</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="125"/>
        <source>Category [RawModule]</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="126"/>
        <source>Category [HistoryViewer]</source>
        <translation>History</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="127"/>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="128"/>
        <source>Category [PaintToolBar]</source>
        <translation>Weight painting</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="129"/>
        <source>Category [SelectivePainter]</source>
        <translation>Selective editing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="130"/>
        <source>Category [StencilPainter]</source>
        <translation>Stencil retouching</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="131"/>
        <source>Category [GeometryPainter]</source>
        <translation>Geometry painter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="132"/>
        <source>Category [CropWindow]</source>
        <translation>Crop</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="139"/>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="140"/>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online help</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="141"/>
        <source>[Menu]newprojectact</source>
        <translation>Start page</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="142"/>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="143"/>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="144"/>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="145"/>
        <source>[Menu]loadImageAct</source>
        <translation>Load image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="146"/>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Load image sequence</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="147"/>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="148"/>
        <source>[Menu]printResultImageAct</source>
        <translation>Print result image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="149"/>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copy result image to the clipboard</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="150"/>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open result image in another program</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="151"/>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export image sequence</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="152"/>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="153"/>
        <source>[Menu]setUndoAct</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="154"/>
        <source>[Menu]getUndoAct</source>
        <translation>Return to undo point</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="155"/>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="156"/>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="157"/>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="158"/>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Edit image sequence</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="159"/>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Edit weight maps</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="160"/>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="161"/>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="162"/>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="163"/>
        <source>[Menu]propertiesAct</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="164"/>
        <source>[Menu]batchProcessingAct</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="165"/>
        <source>[Menu]homepageAct</source>
        <translation>Home page</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="166"/>
        <source>[Menu]aboutAct</source>
        <translation>About Nevko</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="167"/>
        <source>[Menu]showInfoAct</source>
        <translation>Information window</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="168"/>
        <source>[Menu]showExifAct</source>
        <translation>Exif data</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="169"/>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="170"/>
        <source>[Menu]showFullscreenAct</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="171"/>
        <source>[Menu]frameColorAct</source>
        <translation>Toggle frame colour</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="172"/>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="173"/>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="174"/>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="175"/>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size 1:1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="176"/>
        <source>[Other]magnifierLock</source>
        <translation>Lock/release magnifier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="177"/>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="178"/>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="179"/>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="180"/>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="181"/>
        <source>[HistoryViewer]toStart</source>
        <translation>To the start</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="182"/>
        <source>[HistoryViewer]toEnd</source>
        <translation>To the end</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="183"/>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="184"/>
        <source>[HistoryViewer]toNext</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="185"/>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="186"/>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="187"/>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="188"/>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="189"/>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="190"/>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="191"/>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>To the start</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="192"/>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>To the centre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="193"/>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Choose variant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="194"/>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Delete variant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="195"/>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compact view</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="196"/>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="197"/>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Colour red</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="198"/>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Colour green</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="199"/>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Colour blue</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="200"/>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Brush</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="201"/>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="202"/>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Soften</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="203"/>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="204"/>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="205"/>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="206"/>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="207"/>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Brush size small</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="208"/>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Brush size small to medium</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="209"/>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Brush size medium</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="210"/>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Brush size medium to large</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="211"/>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Brush size large</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="212"/>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Remove ghosting everywhere</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="213"/>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Erase all</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="214"/>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="215"/>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="216"/>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Actual size 1:1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="217"/>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Add to mask</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="218"/>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Add to mask at edges</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="219"/>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Remove from mask</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="220"/>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Remove from mask at edges</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="221"/>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="222"/>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Pick colour</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="223"/>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Fill area</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="224"/>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Brush: fill</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="225"/>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Brush: rays</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="226"/>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="227"/>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="228"/>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Less opacity</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="229"/>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>More opacity</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="230"/>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Weaker edge detection</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="231"/>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Stronger edge detection</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="232"/>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Harder brush</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="233"/>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Softer brush</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="234"/>
        <source>[SelectivePainter]undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="235"/>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Toggle mask opacity</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="236"/>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="237"/>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="238"/>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="239"/>
        <source>[StencilPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="240"/>
        <source>[StencilPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="241"/>
        <source>[StencilPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="242"/>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Previous stencil</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="243"/>
        <source>[StencilPainter]selectNext</source>
        <translation>Next stencil</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="244"/>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stencils on/off</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="245"/>
        <source>[StencilPainter]newStencil</source>
        <translation>New stencil</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="246"/>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="247"/>
        <source>[StencilPainter]sizePlus</source>
        <translation>Larger</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="248"/>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="249"/>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="250"/>
        <source>[GeometryPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="251"/>
        <source>[GeometryPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="252"/>
        <source>[GeometryPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="253"/>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Previous shape</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="254"/>
        <source>[GeometryPainter]selectNext</source>
        <translation>Next shape</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="255"/>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Delete selection</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="256"/>
        <source>[GeometryPainter]displayNone</source>
        <translation>Show no shapes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="257"/>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Show selected shape</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="258"/>
        <source>[GeometryPainter]displayAll</source>
        <translation>Show all shapes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="259"/>
        <source>[CropWindow]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="260"/>
        <source>[CropWindow]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="261"/>
        <source>[CropWindow]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="262"/>
        <source>[CropWindow]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="272"/>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="328"/>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="329"/>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="330"/>
        <source>KEY_Up</source>
        <translation>Up Arrow</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="331"/>
        <source>KEY_Down</source>
        <translation>Down Arrow</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="332"/>
        <source>KEY_Left</source>
        <translation>Left Arrow</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="333"/>
        <source>KEY_Right</source>
        <translation>Right Arrow</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="334"/>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="335"/>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="336"/>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="337"/>
        <source>KEY_Del</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="338"/>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="339"/>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="340"/>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="341"/>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <location filename="../gui/kit/hdrslider.cpp" line="154"/>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <location filename="../gui/windows/hdrstatisticwindow.cpp" line="17"/>
        <source>Statistic Window Title</source>
        <translation>Usage statistics</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstatisticwindow.cpp" line="33"/>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstatisticwindow.cpp" line="35"/>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Close the statistics window</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="70"/>
        <source>Interface Stil anpassen</source>
        <translation>Adjust interface style</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="76"/>
        <source>Stil anpassen</source>
        <translation>Adjust style</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="92"/>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag in the colour field to choose the colour of the interface.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="94"/>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen colour of the interface.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="101"/>
        <source>helles Design</source>
        <translation>light design</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="102"/>
        <source>Tooltip helles Design</source>
        <translation>Shows the colour field in light colours for a light interface.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="105"/>
        <source>rundes Design</source>
        <translation>rounded design</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="106"/>
        <source>Tooltip rundes Design</source>
        <translation>Draws the interface&apos;s buttons and frames with rounded corners.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="115"/>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="117"/>
        <source>tooltip Übernehmen</source>
        <translation>Applies the chosen colour and design to the interface.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="119"/>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="122"/>
        <source>tooltip Verwerfen</source>
        <translation>Closes the window without changing anything.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="20"/>
        <source>Select a TMStyle Preset</source>
        <translation>Select a tone-mapping style preset</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="23"/>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 2 Name</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 3 Name</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="30"/>
        <source>TMStyle 4 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="30"/>
        <source>TMStyle 5 Name</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="31"/>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choose this style.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="171"/>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Loads this undo point; unsaved changes are kept as an undo point of their own first</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="173"/>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Gives this undo point a note, shown instead of its date and time</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="175"/>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Deletes this undo point; the later undo points move up</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="231"/>
        <source>Der Undo-Punkt konnte nicht gelöscht werden, weil sich sein Ordner %1 nicht entfernen ließ.</source>
        <translation>The undo point could not be deleted because its folder %1 could not be removed.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="269"/>
        <source>Die Undo-Ordner konnten nicht vollständig neu nummeriert werden. Es werden nur noch die ersten %1 Undo-Punkte angezeigt.</source>
        <translation>The undo folders could not all be renumbered. Only the first %1 undo points are shown now.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="305"/>
        <source>Undo-Punkte</source>
        <translation>Undo points</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="305"/>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="395"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="381"/>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete an undo point</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="395"/>
        <source>Notiz eintragen</source>
        <translation>Enter a note</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="395"/>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Enter a note:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="396"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="407"/>
        <source>Die Notiz konnte nicht gespeichert werden (%1). Der Undo-Punkt behält seinen bisherigen Text.</source>
        <translation>The note could not be saved (%1). The undo point keeps its previous text.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="446"/>
        <source>Undo-Eintrag</source>
        <translation>undo point</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="446"/>
        <source>Undo-Einträge</source>
        <translation>undo points</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="453"/>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="326"/>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="24"/>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="37"/>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="38"/>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Shows this window every time the program starts.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="44"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="46"/>
        <source>Welcome verlassen</source>
        <translation>Close the welcome window</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <location filename="../model/exposure.cpp" line="101"/>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="30"/>
        <location filename="../model/exposureseries_add.cpp" line="293"/>
        <location filename="../model/exposureseries_fusion.cpp" line="119"/>
        <location filename="../model/postprocessing.cpp" line="146"/>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="54"/>
        <source>Warnung beim Lesen (%1): %2</source>
        <translation>Warning while reading (%1): %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="59"/>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="61"/>
        <source>Datei unvollständig oder beschädigt (%1): %2</source>
        <translation>File incomplete or damaged (%1): %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="63"/>
        <source>Nicht genug Arbeitsspeicher zum Lesen des Bildes (%1): %2</source>
        <translation>Not enough memory to read the picture (%1): %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="65"/>
        <source>Datei beschädigt oder nicht lesbar (%1): %2</source>
        <translation>File damaged or unreadable (%1): %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="305"/>
        <source>Bild zu groß (%1 x %2 Pixel, höchstens %3 Pixel je Seite): %4</source>
        <translation>Picture too large (%1 x %2 pixels, at most %3 pixels per side): %4</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="86"/>
        <source>Nicht genug Arbeitsspeicher für das Bild (%1 MB nötig, %2 MB verfügbar): %3</source>
        <translation>Not enough memory for the picture (%1 MB needed, %2 MB available): %3</translation>
    </message>
    <message>
        <location filename="../model/postprocessing.cpp" line="145"/>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <location filename="generated_texts.cpp" line="148"/>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="173"/>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="175"/>
        <source>Maske - Details</source>
        <translation>Mask - details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="194"/>
        <source>Maske - Luminanz</source>
        <translation>Mask - luminance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="198"/>
        <source>Maske - Sättigung</source>
        <translation>Mask - saturation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="202"/>
        <source>Maske - Farbton</source>
        <translation>Mask - hue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="210"/>
        <source>Maske - Lichter</source>
        <translation>Mask - highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="214"/>
        <source>Maske - Schatten</source>
        <translation>Mask - shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="218"/>
        <source>Maske - MinMax</source>
        <translation>Mask - min/max</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="224"/>
        <source>Maske - Gradation</source>
        <translation>Mask - gradation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="227"/>
        <source>Entrauschen Farbwolken</source>
        <translation>De-noise colour clouds</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="234"/>
        <source>Entrauschen (Banding)</source>
        <translation>De-noise (banding)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="239"/>
        <source>Kantenverstärker</source>
        <translation>Edge enhancer</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="245"/>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="248"/>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="252"/>
        <source>Himmel entrauschen</source>
        <translation>De-noise sky</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="259"/>
        <source>Entrauschen (Min-Max)</source>
        <translation>De-noise (min-max)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="263"/>
        <source>Horizont ausrichten</source>
        <translation>Straighten horizon</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="275"/>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="281"/>
        <source>Motiv verkleinern</source>
        <translation>Shrink subject</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="284"/>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="291"/>
        <source>Normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="295"/>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="298"/>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="306"/>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="323"/>
        <source>Helligkeitsverlauf</source>
        <translation>Brightness gradient</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="330"/>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="334"/>
        <source>Randlicht-Verteilung</source>
        <translation>Edge light distribution</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="344"/>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="349"/>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="351"/>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="355"/>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="361"/>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust highlights/shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="376"/>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual black/white point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="380"/>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="388"/>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="391"/>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="409"/>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="413"/>
        <source>Veiling Glare</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="416"/>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="418"/>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="420"/>
        <source>Normalisieren (RGB)</source>
        <translation>Normalise (RGB)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="434"/>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="439"/>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="450"/>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct chromatic aberrations</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="454"/>
        <source>Farbleuchtkraft</source>
        <translation>Colour luminosity</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="457"/>
        <source>Farbton hinzumischen</source>
        <translation>Mix in a hue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="459"/>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="466"/>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="478"/>
        <source>Licht/Schatten färben</source>
        <translation>Tint highlights/shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="484"/>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="486"/>
        <source>manueller Weißabgleich</source>
        <translation>Manual white balance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="490"/>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="501"/>
        <source>Sepia Tönung</source>
        <translation>Sepia toning</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="503"/>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="518"/>
        <source>Farbverlauf</source>
        <translation>Colour gradient</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="525"/>
        <source>Color Contrast</source>
        <translation>Colour contrast</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="527"/>
        <source>Neon Leuchten</source>
        <translation>Neon glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="534"/>
        <source>Bildleuchten</source>
        <translation>Image glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="539"/>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Edge-preserving smoothing</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="542"/>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="544"/>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="547"/>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue smoothing</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="549"/>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="558"/>
        <source>Intensives Leuchten</source>
        <translation>Intense glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="561"/>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="570"/>
        <source>3D-Anaglyph</source>
        <translation>3D anaglyph</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="583"/>
        <source>3D-Brennweite/Drehung</source>
        <translation>3D focal length/rotation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="589"/>
        <source>3D-Licht</source>
        <translation>3D light</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="599"/>
        <source>3D-Tiefennebel</source>
        <translation>3D depth fog</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="604"/>
        <source>3D-Rotation</source>
        <translation>3D rotation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="620"/>
        <source>3D-DepthOfField</source>
        <translation>3D depth of field</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="150"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="152"/>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="153"/>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="154"/>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="156"/>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="157"/>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="159"/>
        <source>Lichtkompression</source>
        <translation>Highlight compression</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="161"/>
        <source>gering</source>
        <translation>slight</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="162"/>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="164"/>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="167"/>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="169"/>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="177"/>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="179"/>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="180"/>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="182"/>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="184"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="185"/>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="186"/>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="189"/>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="191"/>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="193"/>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="196"/>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="200"/>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="204"/>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="206"/>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="207"/>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="208"/>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="212"/>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="216"/>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="220"/>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="222"/>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="230"/>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="232"/>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="250"/>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="255"/>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="257"/>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="265"/>
        <source>Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="267"/>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="268"/>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="269"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="271"/>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="272"/>
        <source>2-fach</source>
        <translation>2x</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="273"/>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="277"/>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="279"/>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="283"/>
        <source>halbiert</source>
        <translation>halved</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="287"/>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="288"/>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="289"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="300"/>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="302"/>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="303"/>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="305"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="308"/>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="310"/>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="311"/>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="312"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="315"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="318"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="321"/>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="325"/>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="327"/>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="336"/>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="338"/>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="340"/>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="342"/>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="347"/>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="353"/>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="357"/>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="359"/>
        <source>geringer</source>
        <translation>less</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="360"/>
        <source>stärker</source>
        <translation>more</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="363"/>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="365"/>
        <source>50% grau</source>
        <translation>50% grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="366"/>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="367"/>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="369"/>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="370"/>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="372"/>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="373"/>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="374"/>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="383"/>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="385"/>
        <source>Kreis</source>
        <translation>circle</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="386"/>
        <source>Motiv</source>
        <translation>picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="393"/>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="396"/>
        <source>Gelbanteil</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="398"/>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="401"/>
        <source>Cyananteil</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="403"/>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="406"/>
        <source>Violettanteil</source>
        <translation>Violet share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="411"/>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="422"/>
        <source>Schatten rot</source>
        <translation>Shadows red</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="424"/>
        <source>Lichter rot</source>
        <translation>Highlights red</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="426"/>
        <source>Schatten grün</source>
        <translation>Shadows green</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="428"/>
        <source>Lichter grün</source>
        <translation>Highlights green</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="430"/>
        <source>Schatten blau</source>
        <translation>Shadows blue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="432"/>
        <source>Lichter blau</source>
        <translation>Highlights blue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="436"/>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="442"/>
        <source>links drehen</source>
        <translation>turn left</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="443"/>
        <source>rechts drehen</source>
        <translation>turn right</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="446"/>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="448"/>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="449"/>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="461"/>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="463"/>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="464"/>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="468"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="471"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="474"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="476"/>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="480"/>
        <source>Lichter färben</source>
        <translation>Tint highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="482"/>
        <source>Schatten färben</source>
        <translation>Tint shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="488"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="492"/>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="495"/>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="498"/>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="505"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="508"/>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="511"/>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="514"/>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="520"/>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="522"/>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="523"/>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="531"/>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="551"/>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="553"/>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="554"/>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="555"/>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="563"/>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="565"/>
        <source>eckig</source>
        <translation>square</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="566"/>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="568"/>
        <source>Randfarbe</source>
        <translation>Edge colour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="573"/>
        <source>Fokuspunkt</source>
        <translation>Focus point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="575"/>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="576"/>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="577"/>
        <source>Halbton</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="579"/>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="580"/>
        <source>Graustufen</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="582"/>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="585"/>
        <source>Brennweite</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="587"/>
        <source>Drehpunkt</source>
        <translation>Pivot</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="592"/>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="594"/>
        <source>Glanzlicht</source>
        <translation>Specular highlight</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="597"/>
        <source>Lichtfarbe</source>
        <translation>Light colour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="602"/>
        <source>Nebelfarbe</source>
        <translation>Fog colour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="606"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="608"/>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="610"/>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="613"/>
        <source>Anaglyph</source>
        <translation>Anaglyph</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="615"/>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="616"/>
        <source>Typus</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="618"/>
        <source>Beleuchtung</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="622"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="624"/>
        <source>idx1</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="625"/>
        <source>idx7</source>
        <translation>7</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="626"/>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="628"/>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="633"/>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="151"/>
        <source>tooltip TM Radius</source>
        <translation>Size of the surroundings the local contrast is computed from</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="155"/>
        <source>tooltip TM Intensität</source>
        <translation>Strength of the dynamic range compression</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="158"/>
        <source>stop:0 #0f0f0f, stop:1 #efefef</source>
        <translation>stop:0 #0f0f0f, stop:1 #efefef</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="160"/>
        <source>tooltip TM Lichtkompression</source>
        <translation>How strongly bright areas are compressed</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="163"/>
        <source>stop:0 #ffffff, stop:1 #7f7f7f</source>
        <translation>stop:0 #ffffff, stop:1 #7f7f7f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="165"/>
        <source>tooltip TM Makrodetail</source>
        <translation>Contrast of large structures</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="166"/>
        <source>stop:0 #7f7f7f, stop:1 #ffffff</source>
        <translation>stop:0 #7f7f7f, stop:1 #ffffff</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="168"/>
        <source>tooltip TM Mikrodetail</source>
        <translation>Contrast of fine structures</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="170"/>
        <source>tooltip TM Maskierung</source>
        <translation>Curve that sets which brightness levels the effect reaches</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="171"/>
        <source>tooltip LayerEffekt Combo</source>
        <translation>How the result is blended with the picture beneath</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="172"/>
        <source>tooltip Geometry</source>
        <translation>Shapes the effect is confined to</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="178"/>
        <source>tooltip MA Maskenstärke</source>
        <translation>Strength of the mask</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="181"/>
        <source>stop:0 #3f3f3f, stop:1 #bfbfbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="183"/>
        <source>tooltip MA Maskenglättung</source>
        <translation>Softness of the mask&apos;s edges</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="187"/>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Add the picture&apos;s brightness to the mask</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="188"/>
        <source>stop:0 #3f3f3f, stop:0.5 #7f7f7f, stop:1 #bfbfbf</source>
        <translation>stop:0 #3f3f3f, stop:0.5 #7f7f7f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="190"/>
        <source>tooltip MA MaskenInvers</source>
        <translation>Invert the mask: the effect then works outside it</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="192"/>
        <source>tooltip MA MaskeShow</source>
        <translation>Show the mask instead of the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="197"/>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Brightness the mask selects</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="201"/>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Saturation the mask selects</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="205"/>
        <source>tooltip MA MaskenToleranz</source>
        <translation>How far the selection reaches around the target value</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="209"/>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Hue the mask selects</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="213"/>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Threshold from which bright areas are selected</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="217"/>
        <source>tooltip MA MaskenShadows</source>
        <translation>Threshold up to which dark areas are selected</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="221"/>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Lower limit of the selected brightness levels</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="223"/>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Upper limit of the selected brightness levels</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="226"/>
        <source>tooltip MA Gradation</source>
        <translation>Curve that turns brightness into mask strength</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="229"/>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Size of the colour clouds that are removed</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="231"/>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Strength of the colour de-noising</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="233"/>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Brightness levels in which noise is removed</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="236"/>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Width of the bands that are smoothed</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="237"/>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Strength of the banding removal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="238"/>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Brightness levels in which bands are removed</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="241"/>
        <source>tooltip EH Radius</source>
        <translation>Size of the edges that are enhanced</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="242"/>
        <source>tooltip EH Makrodetail</source>
        <translation>Enhancement of large structures</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="243"/>
        <source>tooltip EH Mikrodetail</source>
        <translation>Enhancement of fine structures</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="244"/>
        <source>tooltip EH Maskierung</source>
        <translation>Brightness levels in which the effect works</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="247"/>
        <source>tooltip EH Stärke</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="251"/>
        <source>tooltip EH Qualität</source>
        <translation>Accuracy of the calculation; higher is slower</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="254"/>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Size of the smoothing in the sky</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="256"/>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>How sharply edges against the sky are kept</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="258"/>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Colour of the sky that is smoothed</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="261"/>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>How much detail de-noising keeps</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="262"/>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Brightness levels in which noise is removed</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="266"/>
        <source>tooltip GE Bogenminuten</source>
        <translation>Fine rotation in arc minutes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="270"/>
        <source>tooltip GE Zoom</source>
        <translation>Magnification of the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="274"/>
        <source>tooltip GE Zentrum</source>
        <translation>Centre of the change</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="278"/>
        <source>tooltip GE Winkel</source>
        <translation>Angle of rotation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="280"/>
        <source>tooltip GE Twist</source>
        <translation>Twist towards the edge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="286"/>
        <source>tooltip GE Stärke</source>
        <translation>Strength of the correction</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="290"/>
        <source>tooltip GE Position</source>
        <translation>Centre of the correction in the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="293"/>
        <source>tooltip EX Schatten</source>
        <translation>Effect in the dark areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="294"/>
        <source>tooltip EX Lichter</source>
        <translation>Effect in the bright areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="297"/>
        <source>tooltip EX Stärke</source>
        <translation>Strength of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="301"/>
        <source>tooltip EX Glättung</source>
        <translation>Softness of the transitions</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="304"/>
        <source>tooltip EX Kontrast</source>
        <translation>Contrast of the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="309"/>
        <source>tooltip EX Weiß</source>
        <translation>White share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="313"/>
        <source>tooltip EX Cyan</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="314"/>
        <source>stop:0 #3f3f3f, stop:1 #3fbfbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3fbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="316"/>
        <source>tooltip EX Magenta</source>
        <translation>Magenta share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="317"/>
        <source>stop:0 #3f3f3f, stop:1 #bf3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="319"/>
        <source>tooltip EX Gelb</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="320"/>
        <source>stop:0 #3f3f3f, stop:1 #bfbf3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bfbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="322"/>
        <source>tooltip EX Schwarz</source>
        <translation>Black share</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="326"/>
        <source>tooltip EX Helligkeit</source>
        <translation>Brightness of the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="328"/>
        <source>tooltip EX Weichheit</source>
        <translation>Softness of the gradient</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="329"/>
        <source>tooltip EX Position</source>
        <translation>Place of the effect in the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="332"/>
        <source>tooltip EX Details</source>
        <translation>Strength of the details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="333"/>
        <source>tooltip EX Maskierung</source>
        <translation>Brightness levels in which the effect works</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="337"/>
        <source>tooltip EX Links</source>
        <translation>Brightness at the left edge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="339"/>
        <source>tooltip EX Rechts</source>
        <translation>Brightness at the right edge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="341"/>
        <source>tooltip EX Oben</source>
        <translation>Brightness at the top edge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="343"/>
        <source>tooltip EX Unten</source>
        <translation>Brightness at the bottom edge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="346"/>
        <source>tooltip EX Intensität</source>
        <translation>Intensity of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="348"/>
        <source>tooltip EX Kompression</source>
        <translation>How strongly the tonal range is compressed</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="354"/>
        <source>tooltip EX Spreizung</source>
        <translation>How strongly the tonal range is spread</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="358"/>
        <source>tooltip EX Gamma Korrektur</source>
        <translation>Brightness of the midtones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="364"/>
        <source>tooltip EX Lichter abschneiden</source>
        <translation>Share of the brightest pixels that become white</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="368"/>
        <source>tooltip EX Schatten abschneiden</source>
        <translation>Share of the darkest pixels that become black</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="371"/>
        <source>tooltip EX Lichter anpassen</source>
        <translation>Brightness of the bright areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="375"/>
        <source>tooltip EX Schatten anpassen</source>
        <translation>Brightness of the dark areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="378"/>
        <source>tooltip EX Schwarzpunkt</source>
        <translation>Brightness that becomes black</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="379"/>
        <source>tooltip EX Weißpunkt</source>
        <translation>Brightness that becomes white</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="382"/>
        <source>tooltip EX Schärfe</source>
        <translation>Hardness of the transition</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="384"/>
        <source>tooltip EX Seitenverhältnis</source>
        <translation>From a circle to the picture&apos;s aspect ratio</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="387"/>
        <source>tooltip EX Farbton</source>
        <translation>Colour of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="390"/>
        <source>tooltip EX Gradationskurve</source>
        <translation>Curve that redistributes the brightness levels</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="394"/>
        <source>tooltip EX Rotanteil</source>
        <translation>How much red goes into the grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="395"/>
        <source>stop:0 #3f3f3f, stop:1 #bf3f3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="397"/>
        <source>tooltip EX Gelbanteil</source>
        <translation>How much yellow goes into the grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="399"/>
        <source>tooltip EX Grünanteil</source>
        <translation>How much green goes into the grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="400"/>
        <source>stop:0 #3f3f3f, stop:1 #3fbf3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #3fbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="402"/>
        <source>tooltip EX Cyananteil</source>
        <translation>How much cyan goes into the grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="404"/>
        <source>tooltip EX Blauanteil</source>
        <translation>How much blue goes into the grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="405"/>
        <source>stop:0 #3f3f3f, stop:1 #3f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="407"/>
        <source>tooltip EX Violettanteil</source>
        <translation>How much violet goes into the grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="408"/>
        <source>stop:0 #3f3f3f, stop:1 #7f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #7f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="412"/>
        <source>tooltip EX Körnung</source>
        <translation>Size of the grain</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="415"/>
        <source>tooltip EX Radius</source>
        <translation>Size of the effect&apos;s surroundings</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="423"/>
        <source>tooltip CO Schatten rot</source>
        <translation>Red in the dark areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="425"/>
        <source>tooltip CO Lichter rot</source>
        <translation>Red in the bright areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="427"/>
        <source>tooltip CO Schatten grün</source>
        <translation>Green in the dark areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="429"/>
        <source>tooltip CO Lichter grün</source>
        <translation>Green in the bright areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="431"/>
        <source>tooltip CO Schatten blau</source>
        <translation>Blue in the dark areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="433"/>
        <source>tooltip CO Lichter blau</source>
        <translation>Blue in the bright areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="437"/>
        <source>tooltip CO Dynamik</source>
        <translation>Boosts weak colours more than strong ones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="438"/>
        <source>tooltip CO Maskierung</source>
        <translation>Brightness levels in which the effect works</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="441"/>
        <source>tooltip CO Farbton</source>
        <translation>Hue of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="444"/>
        <source>stop:0 #ff0000, stop:0.17 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.67 #0000ff, stop:0.83 #ff00ff, stop:1 #ff0000</source>
        <translation>stop:0 #ff0000, stop:0.17 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.67 #0000ff, stop:0.83 #ff00ff, stop:1 #ff0000</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="445"/>
        <source>tooltip CO Intensität</source>
        <translation>Intensity of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="447"/>
        <source>tooltip CO Entfärbung</source>
        <translation>How strongly the other colours are desaturated</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="452"/>
        <source>tooltip CO Radius</source>
        <translation>Size of the effect&apos;s surroundings</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="453"/>
        <source>tooltip CO Schärfe</source>
        <translation>Hardness of the colour transitions</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="456"/>
        <source>tooltip CO Stärke</source>
        <translation>Strength of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="462"/>
        <source>tooltip CO Temperatur</source>
        <translation>From cool blue to warm orange</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="465"/>
        <source>stop:0 #7f9fff, stop:0.37 #ffffff, stop:1 #ffaf5f</source>
        <translation>stop:0 #7f9fff, stop:0.37 #ffffff, stop:1 #ffaf5f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="469"/>
        <source>tooltip CO Rot</source>
        <translation>Brightness of the red tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="470"/>
        <source>tooltip CO Gelb</source>
        <translation>Brightness of the yellow tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="472"/>
        <source>tooltip CO Grün</source>
        <translation>Brightness of the green tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="473"/>
        <source>tooltip CO Cyan</source>
        <translation>Brightness of the cyan tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="475"/>
        <source>tooltip CO Blau</source>
        <translation>Brightness of the blue tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="477"/>
        <source>tooltip CO Violett</source>
        <translation>Brightness of the violet tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="481"/>
        <source>tooltip CO Lichter färben</source>
        <translation>Colour of the bright areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="483"/>
        <source>tooltip CO Schatten färben</source>
        <translation>Colour of the dark areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="489"/>
        <source>tooltip CO Farbe</source>
        <translation>Colour of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="493"/>
        <source>tooltip CO Cyan-Rot</source>
        <translation>Shift between cyan and red</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="494"/>
        <source>stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f</source>
        <translation>stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="496"/>
        <source>tooltip CO Magenta-Grün</source>
        <translation>Shift between magenta and green</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="497"/>
        <source>stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f</source>
        <translation>stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="499"/>
        <source>tooltip CO Gelb-Blau</source>
        <translation>Shift between yellow and blue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="500"/>
        <source>stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf</source>
        <translation>stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="506"/>
        <source>tooltip CO Orange</source>
        <translation>Saturation of the orange tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="507"/>
        <source>stop:0 #3f3f3f, stop:1 #bf7f3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf7f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="509"/>
        <source>tooltip CO Himmelblau</source>
        <translation>Saturation of the sky-blue tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="510"/>
        <source>stop:0 #3f3f3f, stop:1 #3f9fdf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f9fdf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="512"/>
        <source>tooltip CO Königsblau</source>
        <translation>Saturation of the royal-blue tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="513"/>
        <source>stop:0 #3f3f3f, stop:1 #3f3f9f</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f3f9f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="515"/>
        <source>tooltip CO Lila</source>
        <translation>Saturation of the purple tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="516"/>
        <source>stop:0 #3f3f3f, stop:1 #9f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #9f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="517"/>
        <source>tooltip CO Magenta</source>
        <translation>Saturation of the magenta tones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="521"/>
        <source>tooltip CO Breite</source>
        <translation>Width of the colour gradient</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="524"/>
        <source>tooltip CO Position</source>
        <translation>Place of the colour gradient in the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="529"/>
        <source>tooltip SM Stärke</source>
        <translation>Strength of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="530"/>
        <source>tooltip SM Weichheit</source>
        <translation>Softness of the glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="532"/>
        <source>tooltip SM Abdunkeln</source>
        <translation>How strongly the picture under the glow is darkened</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="533"/>
        <source>tooltip SM Farbton</source>
        <translation>Colour of the glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="536"/>
        <source>tooltip SM Radius</source>
        <translation>Size of the blur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="537"/>
        <source>tooltip SM Temperatur</source>
        <translation>Colour temperature of the glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="538"/>
        <source>tooltip SM Maskierung</source>
        <translation>Brightness levels in which the effect works</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="541"/>
        <source>tooltip SM Schärfe</source>
        <translation>How sharply edges are kept</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="546"/>
        <source>tooltip SM Intensität</source>
        <translation>Intensity of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="552"/>
        <source>tooltip SM Länge</source>
        <translation>Length of the distortion</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="556"/>
        <source>tooltip SM Leuchten</source>
        <translation>Brightness of the glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="557"/>
        <source>tooltip SM Zentrum</source>
        <translation>Centre of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="560"/>
        <source>tooltip SM Glättung</source>
        <translation>Softness of the transitions</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="564"/>
        <source>tooltip AR Rundung</source>
        <translation>Rounding of the frame&apos;s corners</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="567"/>
        <source>tooltip AR Breite</source>
        <translation>Width of the frame</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="569"/>
        <source>tooltip AR Randfarbe</source>
        <translation>Colour of the frame</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="572"/>
        <source>tooltip AR Stärke</source>
        <translation>Strength of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="574"/>
        <source>tooltip AR Fokuspunkt</source>
        <translation>Depth that stays sharp</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="578"/>
        <source>tooltip AR Halbton</source>
        <translation>Halftone screen instead of colour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="581"/>
        <source>tooltip AR Graustufen</source>
        <translation>Result in greyscale</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="586"/>
        <source>tooltip AR Brennweite</source>
        <translation>Focal length of the virtual camera</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="588"/>
        <source>tooltip AR Drehpunkt</source>
        <translation>Depth the rotation turns around</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="591"/>
        <source>tooltip AR Radius</source>
        <translation>Size of the effect&apos;s surroundings</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="593"/>
        <source>tooltip AR Tiefe</source>
        <translation>Strength of the depth effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="595"/>
        <source>tooltip AR Glanzlicht</source>
        <translation>Strength of the specular highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="596"/>
        <source>tooltip AR Position</source>
        <translation>Place of the light source</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="598"/>
        <source>tooltip AR Lichtfarbe</source>
        <translation>Colour of the light</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="601"/>
        <source>tooltip AR Intensität</source>
        <translation>Intensity of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="603"/>
        <source>tooltip AR Nebelfarbe</source>
        <translation>Colour of the fog</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="607"/>
        <source>tooltip AR Horizontal</source>
        <translation>Rotation about the vertical axis</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="609"/>
        <source>tooltip AR Vertikal</source>
        <translation>Rotation about the horizontal axis</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="611"/>
        <source>tooltip AR Perspektive</source>
        <translation>Strength of the perspective</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="612"/>
        <source>tooltip AR Zoom</source>
        <translation>Magnification of the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="614"/>
        <source>tooltip AR Anaglyph</source>
        <translation>Red-cyan picture for 3D glasses</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="617"/>
        <source>tooltip AR Typus</source>
        <translation>Kind of rendering</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="619"/>
        <source>tooltip AR Beleuchtung</source>
        <translation>Strength of the lighting</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="623"/>
        <source>tooltip AR Typ</source>
        <translation>Shape of the blur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="627"/>
        <source>tooltip AR Bereich</source>
        <translation>Depth range that stays sharp</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="629"/>
        <source>tooltip AR Unschärfe</source>
        <translation>Strength of the blur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="630"/>
        <source>tooltip AR Winkel</source>
        <translation>Direction of the effect</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="631"/>
        <source>tooltip AR Leuchten</source>
        <translation>Brightness of the glow</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="632"/>
        <source>tooltip AR Sättigung</source>
        <translation>Saturation of the result</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="634"/>
        <source>tooltip AR Präzision</source>
        <translation>Accuracy of the calculation; higher is slower</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="149"/>
        <source>tooltip RZ_calcPixelTMfattal</source>
        <translation>Fattal tone mapping: compresses the dynamic range through the brightness gradients</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="174"/>
        <source>tooltip RZ_calcPixelMaskRemove</source>
        <translation>Removes every mask of the filters before</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="176"/>
        <source>tooltip RZ_calcPixelMaskDetail</source>
        <translation>Confines the following filters to detailed areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="195"/>
        <source>tooltip RZ_calcPixelMaskLuminance</source>
        <translation>Confines the following filters to a brightness level</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="199"/>
        <source>tooltip RZ_calcPixelMaskSaturation</source>
        <translation>Confines the following filters to a saturation level</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="203"/>
        <source>tooltip RZ_calcPixelMaskColor</source>
        <translation>Confines the following filters to a hue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="211"/>
        <source>tooltip RZ_calcPixelMaskHighlights</source>
        <translation>Confines the following filters to the highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="215"/>
        <source>tooltip RZ_calcPixelMaskShadows</source>
        <translation>Confines the following filters to the shadows</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="219"/>
        <source>tooltip RZ_calcPixelMaskMinMax</source>
        <translation>Confines the following filters to a brightness range</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="225"/>
        <source>tooltip RZ_calcPixelMaskGradation</source>
        <translation>Mask from a tone curve over the brightness</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="228"/>
        <source>tooltip RZ_calcPixelColorClouds</source>
        <translation>Removes coloured noise clouds and leaves the brightness alone</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="235"/>
        <source>tooltip RZ_calcPixelDeNoiseBanding</source>
        <translation>Smooths banded noise</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="240"/>
        <source>tooltip RZ_calcPixelEnhance</source>
        <translation>Enhances edges and structures</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="246"/>
        <source>tooltip RZ_calcPixelSharpen</source>
        <translation>Sharpens the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="249"/>
        <source>tooltip RZ_calcPixelHDLumSharpen</source>
        <translation>Sharpens the brightness only, without colour fringes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="253"/>
        <source>tooltip RZ_calcPixelSkySmooth</source>
        <translation>Smooths noise in even areas such as the sky</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="260"/>
        <source>tooltip RZ_calcPixelDeNoiseMinMax</source>
        <translation>Removes single pixels that are too bright or too dark</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="264"/>
        <source>tooltip RZ_calcPixelHorizon</source>
        <translation>Turns the picture until the horizon is level</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="276"/>
        <source>tooltip RZ_calcPixelRotate</source>
        <translation>Rotates and twists the picture about a centre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="282"/>
        <source>tooltip RZ_calcPixelAddFrame</source>
        <translation>Shrinks the subject and surrounds it with a border</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="285"/>
        <source>tooltip RZ_calcPixelLensCorrection</source>
        <translation>Corrects barrel and pincushion distortion</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="292"/>
        <source>tooltip RZ_calcPixelBalanceShadowLight</source>
        <translation>Balances shadows and highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="296"/>
        <source>tooltip RZ_calcPixelReduceFog</source>
        <translation>Removes haze and fog</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="299"/>
        <source>tooltip RZ_calcPixelHighlightRecover</source>
        <translation>Brings back detail in nearly white areas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="307"/>
        <source>tooltip RZ_calcPixelBWcorrection</source>
        <translation>Corrects the picture&apos;s black and white</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="324"/>
        <source>tooltip RZ_calcPixelTiltGamma</source>
        <translation>Brightness gradient across the picture, for example for the sky</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="331"/>
        <source>tooltip RZ_calcPixelSoftDetail</source>
        <translation>Soft, sculpted details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="335"/>
        <source>tooltip RZ_calcPixelSoftBorderlight</source>
        <translation>Distributes the light towards the picture&apos;s edges</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="345"/>
        <source>tooltip RZ_calcPixelDynamicLuminance</source>
        <translation>Adapts the brightness to the picture&apos;s content</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="350"/>
        <source>tooltip RZ_calcPixelautomaticbwpoint</source>
        <translation>Sets black and white point from the histogram</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="352"/>
        <source>tooltip RZ_calcPixelWeighedBW</source>
        <translation>Black and white point weighted by the picture&apos;s content</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="356"/>
        <source>tooltip RZ_calcPixelBasicTools</source>
        <translation>Brightness, contrast and gamma of the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="362"/>
        <source>tooltip RZ_calcPixelLightShadow</source>
        <translation>Lightens shadows and darkens highlights</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="377"/>
        <source>tooltip RZ_calcPixelmanualbwpoint</source>
        <translation>Set black and white point by hand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="381"/>
        <source>tooltip RZ_calcPixelVignette</source>
        <translation>Darkens or lightens the picture&apos;s edges</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="389"/>
        <source>tooltip RZ_calcPixelGradationLagrange</source>
        <translation>Redistributes the brightness levels through a curve</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="392"/>
        <source>tooltip RZ_calcPixelGreyscale</source>
        <translation>Converts to greyscale with chosen colour shares</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="410"/>
        <source>tooltip RZ_calcPixelAddGrain</source>
        <translation>Adds film grain</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="414"/>
        <source>tooltip RZ_calcPixelVeilingGlare</source>
        <translation>Removes the veil of stray light</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="417"/>
        <source>tooltip RZ_calcPixelLocalContrast</source>
        <translation>Raises the contrast around every pixel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="419"/>
        <source>tooltip RZ_calcPixelSoftContrast</source>
        <translation>Contrast with soft transitions</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="421"/>
        <source>tooltip RZ_calcPixelBalanceRGBShadowLight</source>
        <translation>Balances shadows and highlights per colour channel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="435"/>
        <source>tooltip RZ_calcPixelColorVibrance</source>
        <translation>Boosts pale colours more than strong ones</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="440"/>
        <source>tooltip RZ_calcPixelColorFilter</source>
        <translation>Keeps one hue and desaturates the rest</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="451"/>
        <source>tooltip RZ_calcPixelChromaticAberration</source>
        <translation>Removes colour fringes at edges</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="455"/>
        <source>tooltip RZ_calcPixelColorIntensity</source>
        <translation>Boosts the luminosity of the colours</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="458"/>
        <source>tooltip RZ_calcPixelColorMix</source>
        <translation>Mixes a hue into the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="460"/>
        <source>tooltip RZ_calcPixelColorTemperature</source>
        <translation>Makes the picture cooler or warmer</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="467"/>
        <source>tooltip RZ_calcPixelHueExpose</source>
        <translation>Lightens or darkens single hues</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="479"/>
        <source>tooltip RZ_calcPixelColorLightShadow</source>
        <translation>Tints highlights and shadows separately</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="485"/>
        <source>tooltip RZ_calcPixelNegative</source>
        <translation>Inverts the colours</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="487"/>
        <source>tooltip RZ_calcPixelWhitebalance</source>
        <translation>White balance through a chosen grey</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="491"/>
        <source>tooltip RZ_calcPixelColorBalance</source>
        <translation>Shifts the colours between the complementary colours</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="502"/>
        <source>tooltip RZ_calcPixelSepia</source>
        <translation>Brownish toning as on old photographs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="504"/>
        <source>tooltip RZ_calcPixelColorPalette</source>
        <translation>Saturation of single hues</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="519"/>
        <source>tooltip RZ_calcPixelTiltColor</source>
        <translation>Colour gradient across the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="526"/>
        <source>tooltip RZ_calcPixelColorContrast</source>
        <translation>Raises the contrast between the colours</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="528"/>
        <source>tooltip RZ_calcPixelNeonLight</source>
        <translation>Makes edges glow like neon tubes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="535"/>
        <source>tooltip RZ_calcPixelImageBloom</source>
        <translation>Makes bright areas bloom softly</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="540"/>
        <source>tooltip RZ_calcPixelImageSmooth</source>
        <translation>Smooths while keeping the edges</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="543"/>
        <source>tooltip RZ_calcPixelGaussSmooth</source>
        <translation>Even blur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="545"/>
        <source>tooltip RZ_calcPixelGaussAura</source>
        <translation>Soft halo around the subject</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="548"/>
        <source>tooltip RZ_calcPixelColorSmooth</source>
        <translation>Smooths the colours and keeps the brightness sharp</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="550"/>
        <source>tooltip RZ_calcPixelWarp</source>
        <translation>Swirls the picture about a centre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="559"/>
        <source>tooltip RZ_calcPixelSoftRGBContrast</source>
        <translation>Strong glow per colour channel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="562"/>
        <source>tooltip RZ_calcPixelBorder</source>
        <translation>Puts a frame around the picture</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="571"/>
        <source>tooltip RZ_calcPixel3dstereo</source>
        <translation>Red-cyan stereo picture from the depth map</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="584"/>
        <source>tooltip RZ_calcPixel3dfocallength</source>
        <translation>Changes focal length and viewpoint through the depth map</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="590"/>
        <source>tooltip RZ_calcPixel3dlight</source>
        <translation>Lights the subject in space with a light source</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="600"/>
        <source>tooltip RZ_calcPixel3ddepthfog</source>
        <translation>Fog that thickens with the distance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="605"/>
        <source>tooltip RZ_calcPixel3drotation</source>
        <translation>Rotates the subject in space</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="621"/>
        <source>tooltip RZ_calcPixel3ddof</source>
        <translation>Depth of field from the depth map</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <location filename="fixed_texts.cpp" line="8"/>
        <source>Nevko</source>
        <translation>Nevko</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="9"/>
        <source>Arvello</source>
        <translation>Arvello</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="36"/>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="168"/>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="60"/>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="321"/>
        <location filename="../model/imagefileoutput.cpp" line="652"/>
        <location filename="../model/programversion.h" line="43"/>
        <location filename="../model/versioncheck.cpp" line="25"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="142"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="205"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="299"/>
        <location filename="fixed_texts.cpp" line="11"/>
        <source>VERSION_NAME Nevko</source>
        <translation>Nevko</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="36"/>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="61"/>
        <location filename="../model/imagefileoutput.cpp" line="654"/>
        <location filename="../model/programversion.h" line="44"/>
        <location filename="../model/versioncheck.cpp" line="26"/>
        <location filename="fixed_texts.cpp" line="12"/>
        <source>Nevko VERSION_PRO</source>
        <translation>Arvello</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="654"/>
        <location filename="fixed_texts.cpp" line="13"/>
        <source>R4.42.02821</source>
        <translation>R4.42.02821</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <location filename="../model/exposure_loading.cpp" line="361"/>
        <location filename="../model/exposureseries_add.cpp" line="287"/>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="141"/>
        <location filename="../model/imageloader.cpp" line="186"/>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="319"/>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="400"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="187"/>
        <source>Bildausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="889"/>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="963"/>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="526"/>
        <source>Focus-Stack Erzeugung</source>
        <translation>Creating the focus stack</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="196"/>
        <location filename="../model/framestackingflow.cpp" line="479"/>
        <source>Bildsequenz Stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="237"/>
        <source>Focus-Stacking Erzeugung</source>
        <translation>Creating the focus stack</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_raw.cpp" line="739"/>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="324"/>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_raw.cpp" line="795"/>
        <source>RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt</source>
        <translation>RAW development cancelled: %1 of %2 pictures developed</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="167"/>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="347"/>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="610"/>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="371"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="445"/>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="519"/>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_undo.cpp" line="311"/>
        <location filename="../app/hdrmainwindow_undo.cpp" line="325"/>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_history.cpp" line="176"/>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="31"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="34"/>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="37"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="40"/>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="131"/>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <location filename="../model/texturecatalogue.cpp" line="253"/>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading the system textures...</translation>
    </message>
    <message>
        <location filename="../model/usertextures.cpp" line="111"/>
        <source>Texturen erzeugen</source>
        <translation>Creating textures</translation>
    </message>
    <message>
        <location filename="../model/texturedatabase.cpp" line="55"/>
        <source>Texturdatenbank speichern</source>
        <translation>Saving the texture database</translation>
    </message>
    <message>
        <location filename="../model/texturedatabase.cpp" line="89"/>
        <source>Texturdatenbank einladen</source>
        <translation>Loading the texture database</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="224"/>
        <source>Textur erzeugen</source>
        <translation>Creating the texture</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="627"/>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="111"/>
        <source>Bildsequenz exportieren</source>
        <translation>Export image sequence</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="177"/>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="79"/>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="90"/>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_print.cpp" line="71"/>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing the print</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="138"/>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="237"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="297"/>
        <source>VRML Export</source>
        <translation>VRML export</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../app/main.cpp" line="149"/>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <location filename="fixed_texts.cpp" line="18"/>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="19"/>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="20"/>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="21"/>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Exposure series loaded</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="22"/>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="23"/>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="24"/>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="25"/>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Image files loaded into exposure series</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="26"/>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Average number of image files per exposure series</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="27"/>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Largest number of image files in one exposure series</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="28"/>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image file loaded (in megapixels)</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="29"/>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Image files sent to external programs</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="30"/>
        <source>An Externe Programme übertragene Belichtungsreihen</source>
        <translation>Exposure series sent to external programs</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="31"/>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Image files imported by the plug-in</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="32"/>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Restore points saved</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="33"/>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Restore points loaded</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="34"/>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag and drop</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="35"/>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Exposure series loaded by drag and drop</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="36"/>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag and drop</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="37"/>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag and drop</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="38"/>
        <source>Addons importiert</source>
        <translation>Add-ons imported</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="39"/>
        <source>Addons entfernt</source>
        <translation>Add-ons removed</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="40"/>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="41"/>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (in seconds)</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="42"/>
        <source>Echtzeit Animationsmodus</source>
        <translation>Real-time animation mode</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="43"/>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="44"/>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="45"/>
        <source>Voreinstellungen importiert</source>
        <translation>Presets imported</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="46"/>
        <source>Voreinstellungen exportiert</source>
        <translation>Presets exported</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="47"/>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="48"/>
        <source>Preset-Combiner</source>
        <translation>Preset combiner</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="49"/>
        <source>Preset-Gallery erstellt</source>
        <translation>Preset galleries created</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="50"/>
        <source>Modulnutzung</source>
        <translation>Module usage</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="51"/>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image browser opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="52"/>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Batch processing opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="53"/>
        <source>HDR-Painter aktiviert</source>
        <translation>HDR painter activated</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="54"/>
        <source>Bildsequenzplayer geöffnet</source>
        <translation>Image sequence player opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="55"/>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="56"/>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="57"/>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Comparison window opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="58"/>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW development opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="59"/>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Scratch &amp; sensor defect correction opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="60"/>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Local adjustments opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="61"/>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>History browser opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="62"/>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>HDR dynamics automatic &apos;High contrast&apos;</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="63"/>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>HDR dynamics automatic &apos;Optimal&apos;</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="64"/>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>HDR dynamics automatic &apos;Compressed&apos;</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="65"/>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipped-pixel display viewed</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="66"/>
        <source>Tiefekarte angesehen</source>
        <translation>Depth map viewed</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="67"/>
        <source>Web-Präsentationen erzeugt</source>
        <translation>Web presentations created</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="68"/>
        <source>Videos erzeugt</source>
        <translation>Videos created</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="69"/>
        <source>3D-Objekte nach VRML exportiert</source>
        <translation>3D objects exported to VRML</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="70"/>
        <source>Einstellungen geöffnet</source>
        <translation>Settings opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="71"/>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="72"/>
        <source>Homepage aufgerufen</source>
        <translation>Home page visited</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="73"/>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="74"/>
        <source>Fenster zurückgesetzt</source>
        <translation>Windows reset</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="75"/>
        <source>Zusatzfunktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="76"/>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Input images cropped</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="77"/>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series mirrored horizontally</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="78"/>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series mirrored vertically</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="79"/>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="80"/>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="81"/>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Shifts aligned afterwards</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="82"/>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotation aligned afterwards</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="83"/>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom aligned afterwards</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="311"/>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="575"/>
        <source>aktivieren</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="576"/>
        <source>deaktivieren</source>
        <translation>Switch off</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="577"/>
        <source>m_pFilterAllActivateAct</source>
        <translation>Switch all filters on</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="578"/>
        <source>m_pFilterAllToggleAct</source>
        <translation>Switch on up to this one</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="579"/>
        <source>m_pFilterAllSingleAct</source>
        <translation>Switch on this one only</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="580"/>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Switch all filters off</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="581"/>
        <source>kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="582"/>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="583"/>
        <source>zum Listenanfang</source>
        <translation>Move to the top</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="584"/>
        <source>zum Listenende</source>
        <translation>Move to the end</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="585"/>
        <source>entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="586"/>
        <source>alle entfernen</source>
        <translation>Remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="202"/>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="58"/>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="60"/>
        <source>Galerie wird erstellt</source>
        <translation>Creating the gallery</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="70"/>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="72"/>
        <source>ESC zum abbrechen</source>
        <translation>ESC to cancel</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="87"/>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="90"/>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="92"/>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="95"/>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining time</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="100"/>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Removing ghosts</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="291"/>
        <source>Leertaste zum stoppen</source>
        <translation>Space bar to stop</translation>
    </message>
</context>
</TS>
