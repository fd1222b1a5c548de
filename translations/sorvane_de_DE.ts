<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="37"/>
        <source>Zeichnung</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="37"/>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="38"/>
        <source>Details extrahieren</source>
        <translation>Details extrahieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="38"/>
        <source>Farbtöne</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="39"/>
        <source>Licht-Tuner</source>
        <translation>Licht-Tuner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="294"/>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="318"/>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="322"/>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="193"/>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="236"/>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie: links das erste, rechts das zweite Bild. Ziehen Sie die Linie im Bild.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="236"/>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie: oben das erste, unten das zweite Bild.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="237"/>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie von rechts oben nach links unten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="237"/>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie von links oben nach rechts unten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="246"/>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Vertauscht die Seiten der beiden Bilder.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="267"/>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Schraffiert in beiden Bildern die Helligkeiten, die die Schwellwerte unten auswählen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="272"/>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Auswahl der Helligkeiten: nahe einem der Schwellwerte, zwischen den Schwellwerten oder außerhalb davon.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="280"/>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Unterer und oberer Schwellwert der Helligkeit. Ziehen Sie die Marken; ein Doppelklick setzt eine Marke zurück.</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <location filename="../gui/windows/cropwindow.cpp" line="86"/>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropwindow.cpp" line="86"/>
        <source>Crop Window Title</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="421"/>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="533"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="554"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="564"/>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="570"/>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <location filename="../model/exposureseries.cpp" line="289"/>
        <location filename="../model/exposureseries_add.cpp" line="401"/>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="312"/>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="331"/>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passene Auflösung.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="77"/>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="78"/>
        <source>Nicht genug physikalischer Speicher vorhanden</source>
        <translation>Nicht genug physikalischer Speicher vorhanden</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="80"/>
        <source>Bilder verkleinern?</source>
        <translation>Bilder verkleinern?</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="82"/>
        <source>Reduzieren (empfohlen)</source>
        <translation>Reduzieren (empfohlen)</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="83"/>
        <source>Trotzdem laden?</source>
        <translation>Trotzdem laden?</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="339"/>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="413"/>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="418"/>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="454"/>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="501"/>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="611"/>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="617"/>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="620"/>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="623"/>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="626"/>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="629"/>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="655"/>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="704"/>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="707"/>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="893"/>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="895"/>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="950"/>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="964"/>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="1032"/>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="120"/>
        <source>Die Fusion wurde abgebrochen: %1 (Fehler %2).</source>
        <translation>Die Fusion wurde abgebrochen: %1 (Fehler %2).</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="290"/>
        <source>Unbekannter Fusions-Kernel: %1</source>
        <translation>Unbekannter Fusions-Kernel: %1</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="364"/>
        <location filename="../model/exposureseries_project.cpp" line="436"/>
        <source>Ungültige Anzahl Bilder in der Projektdatei:</source>
        <translation>Ungültige Anzahl Bilder in der Projektdatei:</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="386"/>
        <source>Ungültige Bildgröße in der Projektdatei:</source>
        <translation>Ungültige Bildgröße in der Projektdatei:</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="413"/>
        <source>Unbekanntes Speicherformat in der Projektdatei</source>
        <translation>Unbekanntes Speicherformat in der Projektdatei</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="427"/>
        <source>Die Angaben zu den Bilddaten in der Projektdatei sind beschädigt</source>
        <translation>Die Angaben zu den Bilddaten in der Projektdatei sind beschädigt</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="633"/>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="686"/>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="694"/>
        <location filename="../model/exposureseries_project.cpp" line="879"/>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="697"/>
        <location filename="../model/exposureseries_project.cpp" line="717"/>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="698"/>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="718"/>
        <source>Die Projektdatei konnte nicht geschrieben werden</source>
        <translation>Die Projektdatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="724"/>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="787"/>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="794"/>
        <location filename="../model/exposureseries_project.cpp" line="797"/>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="809"/>
        <source>Das Projekt enthält keine Bilder.</source>
        <translation>Das Projekt enthält keine Bilder.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="818"/>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="875"/>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="473"/>
        <source>Datei fehlt, ist zu kurz oder beschädigt</source>
        <translation>Datei fehlt, ist zu kurz oder beschädigt</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="476"/>
        <source>Datei enthält mehr Daten als erwartet</source>
        <translation>Datei enthält mehr Daten als erwartet</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="899"/>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Previewbilder</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="939"/>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="942"/>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="199"/>
        <source>Bildsequenz stapeln</source>
        <translation>Bildsequenz stapeln</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="200"/>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Welche Art von Bildern wollen Sie stapeln?</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="201"/>
        <source>Darkframes</source>
        <translation>Darkframes</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="202"/>
        <source>Flatframes</source>
        <translation>Flatframes</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="203"/>
        <source>Lightframes</source>
        <translation>Lightframes</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="204"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="54"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="149"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="385"/>
        <source>Bild zu schmal für die Mindestgröße von 250 Pixeln (%1 x %2 Pixel): %3</source>
        <translation>Bild zu schmal für die Mindestgröße von 250 Pixeln (%1 x %2 Pixel): %3</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="291"/>
        <source>Ungültiger Wert in der Projektdatei:</source>
        <translation>Ungültiger Wert in der Projektdatei:</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="358"/>
        <source>Projektdatei fehlt, ist leer oder nicht lesbar:</source>
        <translation>Projektdatei fehlt, ist leer oder nicht lesbar:</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="230"/>
        <location filename="../model/usertexturefromimage.cpp" line="242"/>
        <source>Die Datei kann nicht als Bild gelesen werden.</source>
        <translation>Die Datei kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="234"/>
        <source>Das Bild ist zu klein für eine Textur (mindestens %1 × %1 Pixel).</source>
        <translation>Das Bild ist zu klein für eine Textur (mindestens %1 × %1 Pixel).</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="271"/>
        <source>Die Textur konnte nicht gespeichert werden.</source>
        <translation>Die Textur konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="35"/>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatischer Kantenangleich</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="39"/>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy: Entlang der Kanten werden passende Stellen aus dem Bild mit weichem Rand über die Nahtstellen kopiert. Die Struktur bleibt erhalten; gut für unregelmäßige Motive.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich Radial</source>
        <translation>

Radial: Die Bildmitte bleibt unverändert, zu den Rändern und Ecken hin wird weich in eine versetzte Kopie übergeblendet.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symmetrie: Jede Bildhälfte wird zum Rand hin mit ihrem Spiegelbild gemischt. Die Kanten passen sicher zusammen, die Textur wirkt jedoch symmetrischer.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="41"/>
        <source>Kantenngleich Kein</source>
        <translation>

Kein Kantenangleich: Das Bild wird nur auf die Texturgröße gebracht; beim Wiederholen können Kanten sichtbar sein.</translation>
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
        <translation>Symmetrie</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="46"/>
        <source>Kein Kantenangleich</source>
        <translation>Kein Kantenangleich</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="60"/>
        <source>Strukturgröße</source>
        <translation>Strukturgröße</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="61"/>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Welche Art von Strukturen wollen Sie angleichen?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="61"/>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

sehr feine Strukturen: kleine Kopierstellen, z. B. für Sand, Putz oder Papier.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="62"/>
        <source>Infotext feine Strukturen</source>
        <translation>

feine Strukturen: mittlere Kopierstellen, z. B. für Stoff, Gras oder Rinde.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="62"/>
        <source>Infotext grobe Strukturen</source>
        <translation>

grobe Strukturen: große Kopierstellen, z. B. für Steine, Wolken oder Blätter.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>sehr feine Strukturen</source>
        <translation>sehr feine Strukturen</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>feine Strukturen</source>
        <translation>feine Strukturen</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>grobe Strukturen</source>
        <translation>grobe Strukturen</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="70"/>
        <source>Helligkeitsangleich</source>
        <translation>Helligkeitsangleich</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="71"/>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="72"/>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Der Helligkeitsangleich gleicht großflächige Helligkeitsunterschiede (z. B. ein Lichtabfall zu einer Seite) aus, damit sich die Textur ohne helle und dunkle Bereiche wiederholt.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <source>Helligkeit angleichen</source>
        <translation>Helligkeit angleichen</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <source>nicht angleichen</source>
        <translation>nicht angleichen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="143"/>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Drei (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="144"/>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Fünf (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="145"/>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Neun (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="147"/>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="149"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="211"/>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung stark</source>
        <translation>Darstellung stark</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung normal</source>
        <translation>Darstellung normal</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung schwach</source>
        <translation>Darstellung schwach</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="53"/>
        <source>Geometry Painter</source>
        <translation>Geometrie-Maler</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="174"/>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="174"/>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="175"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="175"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der Umrisslinie: von der Raute über die Ellipse zum Rechteck.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Härte des Rands: weicher Übergang oder scharfe Kante.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Stärke der gewählten Form.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="151"/>
        <source>tooltip Geometry Window Reset</source>
        <translation>Löscht alle Formen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="158"/>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Fügt eine Form hinzu, in der der Effekt wirkt.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="160"/>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Fügt eine Form hinzu, die den Effekt ausspart.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="163"/>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Kehrt die gewählte Form um (positiv und negativ).</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="165"/>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Verdoppelt die gewählte Form in die Bildmitte.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="167"/>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Löscht die gewählte Form.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="170"/>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Kehrt alle Formen um.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="174"/>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Zeigt das Bild ohne Schattierung.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="175"/>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Schattiert die gewählte Form und die Form unter dem Zeiger. Rechtsklick: Stärke der Darstellung.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="176"/>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Schattiert alle Formen. Rechtsklick: Stärke der Darstellung.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="193"/>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Wählt die nächste Form.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="195"/>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Wählt die vorige Form.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="213"/>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Schließt das Fenster; alle Änderungen sind bereits übernommen.</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <location filename="../model/imageloader.cpp" line="140"/>
        <location filename="../model/imageloader.cpp" line="201"/>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="163"/>
        <location filename="../model/imageloader.cpp" line="203"/>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="164"/>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <location filename="../model/imagefileinput.cpp" line="384"/>
        <location filename="../model/imageloader.cpp" line="48"/>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="45"/>
        <source>Raw Adjust Window</source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="247"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="248"/>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="463"/>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="464"/>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das Bild nach einer Verzeichnungskorrektur so ein, dass keine leeren Ränder entstehen.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="469"/>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="470"/>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt die Bilder als 360-Grad-Panorama: der linke und der rechte Rand schließen aneinander an.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="95"/>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="97"/>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Farbe für den Weißabgleich im Vorschaubild aufnehmen: auf eine neutrale graue oder weiße Stelle klicken.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="102"/>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Setzt die Weißabgleich-Farbe auf den Stand des geladenen Profils zurück.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="305"/>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt alle Werte dieses Bereichs auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="551"/>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="552"/>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="554"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="554"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <location filename="../gui/raw/rawmoduleexposures.cpp" line="93"/>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="187"/>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Blendet ein Hilfsraster über dem Vorschaubild ein oder aus.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="194"/>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="194"/>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Rasterlinien.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="195"/>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="195"/>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Rasterlinien.</translation>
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
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="87"/>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="88"/>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="89"/>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="90"/>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="91"/>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="92"/>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="93"/>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="94"/>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="95"/>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="116"/>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="119"/>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Entwickelt alle Bilder der Serie mit diesen Einstellungen und schließt das Fenster.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="123"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="125"/>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne die Bilder zu verändern.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="163"/>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Vorschaumodus: das Vorschaubild aus der verkleinerten Bildfassung berechnen (schneller).</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="166"/>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Vorschaubild beim Skalieren glätten.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="170"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="171"/>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung des Vorschaubilds.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="177"/>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="178"/>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit der Anzeige des Vorschaubilds; ändert keine RAW-Werte.</translation>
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
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="40"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="45"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="46"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="55"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="96"/>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Neues User-Profil mit den Standardwerten anlegen.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="100"/>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="232"/>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="103"/>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Alle Werte auf ihre Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="106"/>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Die Werte des gewählten Profils wiederherstellen.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="113"/>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kamera- und User-Profile; Rechtsklick auf einen Eintrag für weitere Befehle.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="118"/>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Die aktuellen Werte im gewählten Profil speichern.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="122"/>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Das Kameraprofil der geladenen Serie wählen.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="291"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="292"/>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="307"/>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="307"/>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="317"/>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="317"/>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="333"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="333"/>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Es können keine weiteren User Profile hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <source>User Profil hinzufügen</source>
        <translation>User Profil hinzufügen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="367"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <source>Mein Profil</source>
        <translation>Mein Profil</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="367"/>
        <source>Profil umbennen</source>
        <translation>Profil umbennen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="387"/>
        <source>Profil löschen</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="387"/>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Soll das Profil wirklich gelöscht werden?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="412"/>
        <source>Auswählen</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="413"/>
        <source>Umbennen</source>
        <translation>Umbennen</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="414"/>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="262"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Drehung aufnehmen: im Vorschaubild eine Linie entlang des Horizonts oder einer Senkrechten ziehen.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="272"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Zeigt beim Aufnehmen der Drehung den gültigen Winkelbereich an.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="56"/>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Alle Bereiche anzeigen.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="57"/>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Nur den Bereich „%1“ anzeigen.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="24"/>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="25"/>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="26"/>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="28"/>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Stellt „Temperatur“ der Gruppe „Weißabgleich“ ein: nach links kalt, nach rechts warm.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="29"/>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="30"/>
        <location filename="../model/rawadjustdesc.cpp" line="140"/>
        <location filename="../model/rawadjustdesc.cpp" line="195"/>
        <location filename="../model/rawadjustdesc.cpp" line="230"/>
        <location filename="../model/rawadjustdesc.cpp" line="360"/>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="31"/>
        <source>hoch </source>
        <translation>hoch </translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="33"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Stellt „Qualität“ der Gruppe „Entrauschen / Schärfen“ ein: nach links gering, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="34"/>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="35"/>
        <location filename="../model/rawadjustdesc.cpp" line="65"/>
        <location filename="../model/rawadjustdesc.cpp" line="235"/>
        <location filename="../model/rawadjustdesc.cpp" line="240"/>
        <source>niedrig</source>
        <translation>niedrig</translation>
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
        <translation>hoch</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="38"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Stellt „Entrauschen“ der Gruppe „Entrauschen / Schärfen“ ein: nach links niedrig, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="39"/>
        <source>Farbrauschen</source>
        <translation>Farbrauschen</translation>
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
        <translation>schwach</translation>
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
        <translation>stark</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="43"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Stellt „Farbrauschen“ der Gruppe „Entrauschen / Schärfen“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="44"/>
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="48"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Stellt „Farbwolken“ der Gruppe „Entrauschen / Schärfen“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="49"/>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="53"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Stellt „Banding“ der Gruppe „Entrauschen / Schärfen“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="54"/>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="55"/>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="56"/>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="58"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Stellt „Glätten“ der Gruppe „Entrauschen / Schärfen“ ein: nach links rau, nach rechts glatt.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="59"/>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="60"/>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="61"/>
        <location filename="../model/rawadjustdesc.cpp" line="175"/>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="63"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Stellt „Hotpixel“ der Gruppe „Entrauschen / Schärfen“ ein: nach links scharf, nach rechts weich.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="64"/>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="68"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Stellt „Schärfen“ der Gruppe „Entrauschen / Schärfen“ ein: nach links niedrig, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="69"/>
        <location filename="../model/rawadjustdesc.cpp" line="89"/>
        <location filename="../model/rawadjustdesc.cpp" line="109"/>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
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
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="73"/>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Stellt „Cyan/Rot“ der Gruppe „Farbbalance“ ein: nach links Cyan, nach rechts Rot.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="74"/>
        <location filename="../model/rawadjustdesc.cpp" line="94"/>
        <location filename="../model/rawadjustdesc.cpp" line="114"/>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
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
        <translation>Grün</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="78"/>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Stellt „Magenta/Grün“ der Gruppe „Farbbalance“ ein: nach links Magenta, nach rechts Grün.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="79"/>
        <location filename="../model/rawadjustdesc.cpp" line="99"/>
        <location filename="../model/rawadjustdesc.cpp" line="119"/>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="80"/>
        <location filename="../model/rawadjustdesc.cpp" line="264"/>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="81"/>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="83"/>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Stellt „Gelb/Blau“ der Gruppe „Farbbalance“ ein: nach links Gelb, nach rechts Blau.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="84"/>
        <source>Weiß</source>
        <translation>Weiß</translation>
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
        <translation>dunkel</translation>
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
        <translation>hell</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="88"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Stellt „Weiß“ der Gruppe „Farbbalance“ ein: nach links dunkel, nach rechts hell.</translation>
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
        <translation>Stellt „Cyan/Rot“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="98"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Stellt „Magenta/Grün“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="103"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Stellt „Gelb/Blau“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="104"/>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="108"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Stellt „Schwarz“ der Gruppe „Farbbalance“ ein: nach links dunkel, nach rechts hell.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="113"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Stellt „Cyan/Rot“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="118"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Stellt „Magenta/Grün“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="123"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Stellt „Gelb/Blau“ der Gruppe „Farbbalance“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="124"/>
        <source>Brillianz</source>
        <translation>Brillianz</translation>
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
        <translation>Stellt „Brillianz“ der Gruppe „Belichtung“ ein: nach links normal, nach rechts brilliant.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="129"/>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="133"/>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Stellt „Helligkeit“ der Gruppe „Belichtung“ ein: nach links dunkel, nach rechts hell.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="134"/>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="138"/>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Stellt „Dynamische Helligkeit“ der Gruppe „Belichtung“ ein: nach links dunkel, nach rechts hell.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="139"/>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="143"/>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Stellt „Kontrast“ der Gruppe „Belichtung“ ein: nach links gering, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="144"/>
        <location filename="../model/rawadjustdesc.cpp" line="179"/>
        <location filename="../model/rawadjustdesc.cpp" line="199"/>
        <location filename="../model/rawadjustdesc.cpp" line="244"/>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="145"/>
        <location filename="../model/rawadjustdesc.cpp" line="160"/>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="146"/>
        <location filename="../model/rawadjustdesc.cpp" line="161"/>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="148"/>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Stellt „Schatten“ der Gruppe „Belichtung“ ein: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="149"/>
        <source>Schatten normalisieren</source>
        <translation>Schatten normalisieren</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="150"/>
        <location filename="../model/rawadjustdesc.cpp" line="155"/>
        <location filename="../model/rawadjustdesc.cpp" line="370"/>
        <source>aus</source>
        <translation>aus</translation>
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
        <translation>Stellt „Schatten normalisieren“ der Gruppe „Belichtung“ ein: nach links aus, nach rechts max.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="154"/>
        <source>Lichter normalisieren</source>
        <translation>Lichter normalisieren</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="158"/>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Stellt „Lichter normalisieren“ der Gruppe „Belichtung“ ein: nach links aus, nach rechts max.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="159"/>
        <location filename="../model/rawadjustdesc.cpp" line="189"/>
        <location filename="../model/rawadjustdesc.cpp" line="209"/>
        <location filename="../model/rawadjustdesc.cpp" line="249"/>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="163"/>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Stellt „Lichter“ der Gruppe „Belichtung“ ein: nach links dunkler, nach rechts heller.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="164"/>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="165"/>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="166"/>
        <location filename="../model/rawadjustdesc.cpp" line="170"/>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="168"/>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Stellt „Schwarzpunkt“ der Gruppe „Belichtung“ ein: nach links schwarz, nach rechts grau.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="169"/>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="171"/>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="173"/>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Stellt „Weißpunkt“ der Gruppe „Belichtung“ ein: nach links grau, nach rechts weiß.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="174"/>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="176"/>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="178"/>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Stellt „Klarheit“ der Gruppe „Detail“ ein: nach links weich, nach rechts klar.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="183"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Stellt „Schatten“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="184"/>
        <location filename="../model/rawadjustdesc.cpp" line="204"/>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="188"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Stellt „Mitteltöne“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="193"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Stellt „Lichter“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="194"/>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="198"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Stellt „Mikrodetails“ der Gruppe „Detail“ ein: nach links gering, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="203"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Stellt „Schatten“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="208"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Stellt „Mitteltöne“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="213"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Stellt „Lichter“ der Gruppe „Detail“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="214"/>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="218"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Stellt „Beugung Grün“ der Gruppe „Farbe“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="219"/>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="223"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Stellt „Beugung Blau“ der Gruppe „Farbe“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="224"/>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="228"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Stellt „Beugung Rot“ der Gruppe „Farbe“ ein: nach links -, nach rechts +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="229"/>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="233"/>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Stellt „Aberrationsk.“ der Gruppe „Farbe“ ein: nach links gering, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="234"/>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="238"/>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Stellt „Farbdynamik“ der Gruppe „Farbe“ ein: nach links niedrig, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="239"/>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="243"/>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Stellt „Leuchtkraft“ der Gruppe „Farbe“ ein: nach links niedrig, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="245"/>
        <location filename="../model/rawadjustdesc.cpp" line="250"/>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="246"/>
        <location filename="../model/rawadjustdesc.cpp" line="251"/>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="248"/>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Stellt „Schatten“ der Gruppe „Farbe“ ein: nach links farblos, nach rechts farbig.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="253"/>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Stellt „Lichter“ der Gruppe „Farbe“ ein: nach links farblos, nach rechts farbig.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="258"/>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Stellt „Rot“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="259"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="263"/>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Stellt „Orange“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="268"/>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Stellt „Gelb“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="273"/>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Stellt „Grün“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="274"/>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="278"/>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Stellt „Himmelblau“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="279"/>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="283"/>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Stellt „Königsblau“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="284"/>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="288"/>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Stellt „Violett“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="293"/>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Stellt „Magenta“ der Gruppe „Palette“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="294"/>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="298"/>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Stellt „Randlicht“ der Gruppe „Verzeichnung“ ein: nach links dunkel, nach rechts hell.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="299"/>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="300"/>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="301"/>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="303"/>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Stellt „Linsenkorrektur“ der Gruppe „Verzeichnung“ ein: nach links Tonne, nach rechts Kissen.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="304"/>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="305"/>
        <location filename="../model/rawadjustdesc.cpp" line="315"/>
        <location filename="../model/rawadjustdesc.cpp" line="325"/>
        <location filename="../model/rawadjustdesc.cpp" line="335"/>
        <location filename="../model/rawadjustdesc.cpp" line="350"/>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="306"/>
        <location filename="../model/rawadjustdesc.cpp" line="316"/>
        <location filename="../model/rawadjustdesc.cpp" line="326"/>
        <location filename="../model/rawadjustdesc.cpp" line="336"/>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="308"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Stellt „Drehung“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="309"/>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="310"/>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="311"/>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="313"/>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Stellt „Vertikal“ der Gruppe „Verzeichnung“ ein: nach links vorn, nach rechts hinten.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="314"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="318"/>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Stellt „Horizontal“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="319"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="320"/>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="321"/>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="323"/>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Stellt „Zoom“ der Gruppe „Verzeichnung“ ein: nach links kleiner, nach rechts größer.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="324"/>
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="328"/>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Stellt „Trapez L-R“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="329"/>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="330"/>
        <location filename="../model/rawadjustdesc.cpp" line="340"/>
        <location filename="../model/rawadjustdesc.cpp" line="355"/>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="331"/>
        <location filename="../model/rawadjustdesc.cpp" line="341"/>
        <location filename="../model/rawadjustdesc.cpp" line="356"/>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="333"/>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Stellt „Trapez O-U“ der Gruppe „Verzeichnung“ ein: nach links oben, nach rechts unten.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="334"/>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="338"/>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stellt „Strecken L-R“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="339"/>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="343"/>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stellt „Strecken O-U“ der Gruppe „Verzeichnung“ ein: nach links oben, nach rechts unten.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="344"/>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="345"/>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="346"/>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="348"/>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Stellt „Aspekt“ der Gruppe „Verzeichnung“ ein: nach links schmal, nach rechts breit.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="349"/>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="351"/>
        <source>rechts </source>
        <translation>rechts </translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="353"/>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Stellt „Verschiebung L-R“ der Gruppe „Verzeichnung“ ein: nach links links, nach rechts rechts.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="354"/>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="358"/>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Stellt „Verschiebung O-U“ der Gruppe „Verzeichnung“ ein: nach links oben, nach rechts unten.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="359"/>
        <source>Dunst &amp; Nebel</source>
        <translation>Dunst &amp; Nebel</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="363"/>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Stellt „Dunst &amp; Nebel“ der Gruppe „FX“ ein: nach links gering, nach rechts hoch.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="364"/>
        <source>Spitzlichter retten</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="368"/>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Stellt „Spitzlichter retten“ der Gruppe „FX“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="369"/>
        <source>Gauss-Blur</source>
        <translation>Gauss-Blur</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="373"/>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Stellt „Gauss-Blur“ der Gruppe „FX“ ein: nach links aus, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="374"/>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="375"/>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="378"/>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Stellt „Aura“ der Gruppe „FX“ ein: nach links keine, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="379"/>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="383"/>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Stellt „Sepia“ der Gruppe „FX“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="384"/>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="388"/>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Stellt „Filmkorn“ der Gruppe „FX“ ein: nach links schwach, nach rechts stark.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="389"/>
        <source>Verlauf oben</source>
        <translation>Verlauf oben</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="393"/>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Stellt „Verlauf oben“ der Gruppe „FX“ ein: nach links dunkel, nach rechts hell.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="394"/>
        <source>Verlauf unten</source>
        <translation>Verlauf unten</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="398"/>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Stellt „Verlauf unten“ der Gruppe „FX“ ein: nach links dunkel, nach rechts hell.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="399"/>
        <source>Verlauf links</source>
        <translation>Verlauf links</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="403"/>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Stellt „Verlauf links“ der Gruppe „FX“ ein: nach links dunkel, nach rechts hell.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="404"/>
        <source>Verlauf rechts</source>
        <translation>Verlauf rechts</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="408"/>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Stellt „Verlauf rechts“ der Gruppe „FX“ ein: nach links dunkel, nach rechts hell.</translation>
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
        <translation>Farbe unter dem Mauszeiger als Rot, Grün und Blau (0 bis 255).</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="96"/>
        <source>HSL:</source>
        <translation>HSL:</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="96"/>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbe unter dem Mauszeiger als Farbton, Sättigung und Helligkeit.</translation>
    </message>
</context>
<context>
    <name>CSRCompareRequest</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="69"/>
        <source>Vergleichsansicht</source>
        <translation>Vergleichsansicht</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="356"/>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Zeigt das Farbrad in Stufen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="359"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="361"/>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Schließt das Farbrad ohne Auswahl.</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="493"/>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="495"/>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Das ganze Bild mit dem sichtbaren Ausschnitt: Klicken oder Ziehen verschiebt ihn, das Mausrad zoomt.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="508"/>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Zeigt das Bild in Originalgröße (1:1).</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="510"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="513"/>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Vergrößerung der Ansicht.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="86"/>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="87"/>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Seitenverhältnis des eingeblendeten Bildes.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="89"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="90"/>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Größe des eingeblendeten Bildes.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="92"/>
        <source>Scroll horizontal</source>
        <translation>Verschieben horizontal</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="93"/>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Bild nach links oder rechts verschieben.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="95"/>
        <source>Scroll vertical</source>
        <translation>Verschieben vertikal</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="96"/>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Bild nach oben oder unten verschieben.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="98"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="119"/>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="99"/>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des eingeblendeten Bildes.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="104"/>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="105"/>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="107"/>
        <source>ScaleH</source>
        <translation>Skalierung H</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="108"/>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Textur horizontal strecken oder stauchen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="110"/>
        <source>ScaleV</source>
        <translation>Skalierung V</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="111"/>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Textur vertikal strecken oder stauchen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="113"/>
        <source>OffsetH</source>
        <translation>Versatz H</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="114"/>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Textur nach links oder rechts verschieben.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="116"/>
        <source>OffsetV</source>
        <translation>Versatz V</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="117"/>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Textur nach oben oder unten verschieben.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="120"/>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="122"/>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="123"/>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Kontrast der Textur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="126"/>
        <source>GammaR</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="127"/>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma des Rotkanals der Textur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="129"/>
        <source>GammaG</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="130"/>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma des Grünkanals der Textur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="132"/>
        <source>GammaB</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="133"/>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma des Blaukanals der Textur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="135"/>
        <source>Color source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="136"/>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Mischung der Farben aus Textur und Bild.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="141"/>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="142"/>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Glanzlichter auf dem Relief der Textur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="145"/>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="146"/>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie stark die Bildstruktur durchscheint.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="152"/>
        <source>Distortion horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="153"/>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Textur horizontal verzerren.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="155"/>
        <source>Distortion vertical</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="156"/>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Textur vertikal verzerren.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="314"/>
        <source>Mask control</source>
        <translation>Maskensteuerung</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="331"/>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masken für lokale Effekte.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="332"/>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masken, die ein anderes Bild einblenden.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="333"/>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masken mit einer Textur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="334"/>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masken für Tiefeneffekte.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="386"/>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="425"/>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Verkleinert die Maske leicht.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="426"/>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Verkleinert die Maske stark.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="427"/>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Vergrößert die Maske leicht.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="428"/>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Vergrößert die Maske stark.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="429"/>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Glättet die Maske leicht.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="430"/>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Glättet die Maske stark.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="569"/>
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="570"/>
        <source>mask_standard_expose_pos</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="571"/>
        <source>mask_standard_expose_neg</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="572"/>
        <source>mask_standard_colorize_pos</source>
        <translation>Sättigung +</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="573"/>
        <source>mask_standard_colorize_neg</source>
        <translation>Sättigung -</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="574"/>
        <source>mask_standard_hueshift</source>
        <translation>Farbton verschieben</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="575"/>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="576"/>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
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
        <translation>Kontrast +</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="580"/>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast -</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="581"/>
        <source>mask_standard_redeyes</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="582"/>
        <source>mask_standard_beauty</source>
        <translation>Hautglättung</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="590"/>
        <source>mask_3d_depth_map</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="593"/>
        <source>mask_composite_%1</source>
        <translation>Bild einblenden %1</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="593"/>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="914"/>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="915"/>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="915"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1012"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="916"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1012"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1010"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1011"/>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1093"/>
        <source>Bild laden</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1094"/>
        <source>Das Bild &quot;%1&quot; konnte nicht geladen werden.</source>
        <translation>Das Bild &quot;%1&quot; konnte nicht geladen werden.</translation>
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
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="365"/>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Wie deutlich die gewählte Maske über dem Bild gezeigt wird.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="387"/>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Farbe, in der die Maske gezeigt wird.</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="574"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="576"/>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Schließt das Fenster der lokalen Anpassungen.</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="54"/>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Malen: fügt der Maske die Pinselform hinzu.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="56"/>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Malen bis zur Deckkraft: fügt hinzu, ohne die eingestellte Deckkraft zu überschreiten.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="58"/>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Radieren: nimmt die Pinselform aus der Maske.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="61"/>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Radieren bis zur Deckkraft: nimmt weg, aber nicht unter die eingestellte Deckkraft.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="63"/>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Glätten: macht die Maske unter dem Pinsel weicher.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="65"/>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Auswählen: erzeugt die Maske aus Farbe oder Helligkeit der angeklickten Stelle.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="67"/>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Füllen: füllt die zusammenhängende Fläche der Maske.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="140"/>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pinsel wächst über ähnliche Nachbarn.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="141"/>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinsel mit Strahlensuche: hält an Kanten an.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="143"/>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Auswahl nach Farbe.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="144"/>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Auswahl nach Helligkeit.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="176"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="177"/>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Größe des Pinsels.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="178"/>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="179"/>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Wie ähnlich Farbe oder Helligkeit für die Auswahl sein müssen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="181"/>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="182"/>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Deckkraft des Pinsels und der Füllung.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="183"/>
        <source>Edgedetect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="184"/>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Wie stark der Pinsel an Kanten im Bild anhält.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="186"/>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="187"/>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Weichheit des Pinselrands.</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="334"/>
        <source>Texturdatenbank laden</source>
        <translation>Texturdatenbank laden</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <location filename="../gui/painters/sepatexturedb.cpp" line="361"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <location filename="../gui/painters/sepatexturedb.cpp" line="362"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="360"/>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Texturdatenbank zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="361"/>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="44"/>
        <source>Texturdatenbank</source>
        <translation>Texturdatenbank</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="58"/>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Texturdatenbank laden.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="60"/>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Texturdatenbank speichern.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="63"/>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Alle eigenen Texturen entfernen.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="131"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="346"/>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Weitere Knöpfe zeigen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="349"/>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Weitere Knöpfe ausblenden.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="351"/>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Bild als Textur in diesen Platz laden.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="353"/>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Textur dieses Platzes als Bild speichern.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="356"/>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Eigene Textur dieses Platzes löschen.</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="427"/>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Standardwerte wiederherstellen (die Position bleibt)</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="431"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="433"/>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Den Bildsequenz-Player schließen</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="379"/>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Benachbarte Bilder ineinander überblenden statt hart umzuschalten</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="384"/>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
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
        <translation>Wie stark die Gewichtungskarten der Bilder das Bild abdunkeln</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <location filename="../gui/painters/selectivepainter.cpp" line="44"/>
        <source>Selective Painter Window</source>
        <translation>Lokale Anpassungen</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="90"/>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="182"/>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Hin und zurück: bis zum letzten Bild, dann rückwärts zum ersten</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="183"/>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Vorwärts: nach dem letzten Bild wieder beim ersten beginnen</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="184"/>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Rückwärts: nach dem ersten Bild wieder beim letzten beginnen</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="195"/>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="200"/>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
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
        <translation>Wie viele Bilder pro Sekunde gezeigt werden</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="67"/>
        <source>Stencil Painter</source>
        <translation>Stencil Painter</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="92"/>
        <source>Allgemeine Elemente</source>
        <translation>Allgemeine Elemente</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="98"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="101"/>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der Ansicht.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="106"/>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Zeigt die Variationsansicht: Staub und Kratzer erscheinen hell auf dunklem Grund.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="114"/>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Variationsansicht.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="120"/>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Schaltet alle Korrekturen ein oder aus.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="123"/>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Zeigt die Quellen aller Korrekturen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="135"/>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Setzt eine neue Korrektur mit einem Klick ins Bild.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="138"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="157"/>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="138"/>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="145"/>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Sucht die Quellen aller automatischen Korrekturen neu.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="147"/>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Löscht alle Korrekturen.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="154"/>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="157"/>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="163"/>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Sucht die beste Quelle der ausgewählten Korrektur automatisch.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="165"/>
        <source>tooltip Stencil Window Delete</source>
        <translation>Löscht die ausgewählte Korrektur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="175"/>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="178"/>
        <source>tooltip Stencil Window Finish</source>
        <translation>Übernimmt die Korrekturen und schließt das Fenster.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="405"/>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="604"/>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="604"/>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="605"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="614"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="605"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="614"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="613"/>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="613"/>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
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
        <translation>Bearbeitet</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="315"/>
        <source>Compare Window Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="320"/>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="325"/>
        <source>tooltip Compare Window Accept</source>
        <translation>Schließt den Vergleich</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="330"/>
        <source>tooltip Compare Window Discard</source>
        <translation>Verwirft das bearbeitete Bild</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="118"/>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: links das bearbeitete, rechts das Originalbild</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="119"/>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: links das Original, rechts das bearbeitete Bild</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="120"/>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das bearbeitete, rechts das Originalbild</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="121"/>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das Original, rechts das bearbeitete Bild</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="139"/>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht des ganzen Bildes mit dem sichtbaren Ausschnitt; ein Klick oder Ziehen darin verschiebt das Bild</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="145"/>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe: zeigt die Umgebung des Mauszeigers dreifach vergrößert</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="153"/>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe mittig über dem Mauszeiger</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="155"/>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <location filename="../gui/painters/textureselector.cpp" line="81"/>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <location filename="../gui/kit/GUI_lineedit.cpp" line="77"/>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Eingabe löschen</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="36"/>
        <source>Über Nevko Arvello</source>
        <translation>Über Nevko Arvello</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="42"/>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="43"/>
        <source>About Groupbox Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="43"/>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Nevko baut auf der Arbeit vieler auf. Unser Dank gilt:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;The Qt Company und den Mitwirkenden von Qt&lt;/li&gt;&lt;li&gt;dem FreeImage-Projekt (Floris van den Berg, Hervé Drolon und Mitwirkende) und den Bibliotheken, die es nutzt: LibJPEG, LibPNG, LibTIFF, OpenEXR, OpenJPEG, LibRaw, LibWebP, JPEG XR, zlib&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Diese Software beruht zum Teil auf der Arbeit der Independent JPEG Group.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="44"/>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="44"/>
        <source>About License Liste</source>
        <translation>&lt;b&gt;Qt 6&lt;/b&gt; – GNU Lesser General Public License v3 (LGPL v3): &lt;a href=&quot;https://www.gnu.org/licenses/lgpl-3.0.html&quot;&gt;www.gnu.org/licenses/lgpl-3.0.html&lt;/a&gt;, Quelltext: &lt;a href=&quot;https://www.qt.io/&quot;&gt;www.qt.io&lt;/a&gt;&lt;br&gt;&lt;b&gt;FreeImage 3.18&lt;/b&gt; – FreeImage Public License 1.0 oder GNU General Public License (GPL v2/v3): &lt;a href=&quot;https://freeimage.sourceforge.io/&quot;&gt;freeimage.sourceforge.io&lt;/a&gt;&lt;br&gt;&lt;b&gt;Symbole&lt;/b&gt; – für Nevko gezeichnet (Symbolthemen „nevko“ und „silk“) und Teil des Programms; wo das Symbolthema der Arbeitsumgebung ein Symbol liefert, gilt dessen Lizenz.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="48"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="50"/>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="57"/>
        <source>NEVKO About copyright text &amp; links</source>
        <translation>© die Nevko-Entwickler&lt;/H4&gt;&lt;p&gt;Alle Rechte vorbehalten. Neuigkeiten und Hilfe: &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="202"/>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="235"/>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Taste [Entf] zum Entfernen einer Variante</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="246"/>
        <source>Komprimieren</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="246"/>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Entfernt alle markierten Varianten aus der Ansicht und ordnet die übrigen neu an.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="248"/>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="248"/>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Zeigt wieder alle Varianten in der ganzen Ansicht.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="250"/>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="250"/>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser, ohne eine Variante zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <location filename="../app/hdrapplication.cpp" line="23"/>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="70"/>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="73"/>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="74"/>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="77"/>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <location filename="../model/batchrun.cpp" line="164"/>
        <source>Focus Berechnung</source>
        <translation>Focus Berechnung</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="177"/>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="194"/>
        <source>Post Processing</source>
        <translation>Post Processing</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="73"/>
        <source>gefundene Belichtungsreihe nevko</source>
        <translation>Eine gefundene Bildserie. Angehakt wird sie verarbeitet; das Kontextmenü ordnet ihre Bilder um.</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="74"/>
        <source>gefundene Belichtungsreihe nevko Browser</source>
        <translation>Eine gefundene Bildserie. Bilder anklicken, um sie auszuwählen; ein Doppelklick auf die Vorschau öffnet die Serie.</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="112"/>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="113"/>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Belichtungsreihe deaktivieren</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="114"/>
        <source>Belichtungsreihe entfernen</source>
        <translation>Belichtungsreihe entfernen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="115"/>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="116"/>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="117"/>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="118"/>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="97"/>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="58"/>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="109"/>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="110"/>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="115"/>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="115"/>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Quellordner auswählen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="120"/>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="123"/>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="123"/>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="124"/>
        <source>2-Bilder Gruppierung</source>
        <translation>2-Bilder Gruppierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="124"/>
        <source>3-Bilder Gruppierung</source>
        <translation>3-Bilder Gruppierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="125"/>
        <source>4-Bilder Gruppierung</source>
        <translation>4-Bilder Gruppierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="125"/>
        <source>5-Bilder Gruppierung</source>
        <translation>5-Bilder Gruppierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="126"/>
        <source>6-Bilder Gruppierung</source>
        <translation>6-Bilder Gruppierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="126"/>
        <source>7-Bilder Gruppierung</source>
        <translation>7-Bilder Gruppierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="127"/>
        <source>8-Bilder Gruppierung</source>
        <translation>8-Bilder Gruppierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="127"/>
        <source>9-Bilder Gruppierung</source>
        <translation>9-Bilder Gruppierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="130"/>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Wie die Bilder zu Serien zusammengefasst werden.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="139"/>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="140"/>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Bilder aller Unterordner suchen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="145"/>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="145"/>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Zielordner auswählen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="150"/>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="152"/>
        <source>Speicherformat wählen</source>
        <translation>Dateiformat der Ergebnisse.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="159"/>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="160"/>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Kopiert die Bilder jeder Serie unter nummerierten Namen in den Zielordner, statt sie zu verarbeiten.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="165"/>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="168"/>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Name der Kopien; jede Folge von # wird zur Seriennummer, dann zur Bildnummer.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="177"/>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Namensmaske zurücksetzen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="186"/>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="187"/>
        <source>tooltip Originaldateien löschen</source>
        <translation>Löscht jede Quelldatei, sobald ihre Kopie vollständig ist.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="194"/>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterverzeichnis pro Sequenz anlegen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="195"/>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Legt für jede Serie einen eigenen Unterordner an.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="201"/>
        <source>Dateifilter</source>
        <translation>Dateifilter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="204"/>
        <source>Dateityp:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="206"/>
        <source>alle Bilder</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="207"/>
        <source>Kamera RAW</source>
        <translation>Kamera RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="208"/>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="209"/>
        <source>Tif</source>
        <translation>Tif</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="210"/>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="211"/>
        <source>HDR-Formate</source>
        <translation>HDR-Formate</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="212"/>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Welche Dateiarten gesucht werden.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="218"/>
        <source>Textfilter:</source>
        <translation>Textfilter:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="220"/>
        <source>tooltip Textfilter eingeben</source>
        <translation>Nur Dateien, deren Name diesen Text enthält.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="230"/>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="239"/>
        <source>Algorithmus:</source>
        <translation>Algorithmus:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="248"/>
        <source>Batch HDR Preset nevko</source>
        <translation>Fusionsverfahren der Stapelverarbeitung.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="256"/>
        <source>PP Voreinstellung:</source>
        <translation>PP Voreinstellung:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="259"/>
        <source>Batch PostProcessing Preset</source>
        <translation>Voreinstellung, mit der jedes Ergebnis fertiggestellt wird.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="266"/>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panorama mode</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="267"/>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Ränder als 360-Grad-Panorama behandeln.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="271"/>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="272"/>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Jedes Ergebnis automatisch optimieren.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="277"/>
        <source>Bildsequenzen</source>
        <translation>Bildsequenzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="279"/>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Die gefundenen Bildserien.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="294"/>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle Reihen aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="295"/>
        <source>alle Reihen aktivieren</source>
        <translation>Alle Serien für die Verarbeitung auswählen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="297"/>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle Reihen deaktivieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="298"/>
        <source>alle Reihen deaktivieren</source>
        <translation>Keine Serie verarbeiten.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="300"/>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>1-Bild-Reihen entfernen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="301"/>
        <source>1-Bild Reihen entfernen</source>
        <translation>Serien mit nur einem Bild herausnehmen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="303"/>
        <source>Button selektierte einladen</source>
        <translation>Ausgewählte Bilder laden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="304"/>
        <source>Selektierte Bilder einladen</source>
        <translation>Die angehakten Bilder im Hauptfenster öffnen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="342"/>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen zurücksetzen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="346"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="347"/>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fenster schließen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="354"/>
        <source>Stapelverarbeitung starten</source>
        <translation>Alle aktiven Serien verarbeiten.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="359"/>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="360"/>
        <source>Browser beenden</source>
        <translation>Browser schließen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="58"/>
        <source>Bildsequenz-Browser</source>
        <translation>Bildsequenz-Browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="130"/>
        <source>HDRBatchWindowBrowser Infotext nevko</source>
        <translation>&lt;b&gt;Bildsequenz-Browser&lt;/b&gt;&lt;br&gt;Wählen Sie einen Ordner: Nevko zeigt die gefundenen Bildserien. Öffnen Sie eine Serie als Projekt oder laden Sie die angehakten Bilder.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="131"/>
        <source>HDRBatchWindow Infotext nevko</source>
        <translation>&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;br&gt;Wählen Sie einen Quellordner: Nevko sucht darin die Bildserien, zeigt für jede eine Vorschau und verarbeitet alle aktiven Serien in den Zielordner.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="233"/>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="89"/>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="235"/>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="35"/>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="12"/>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="13"/>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="14"/>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="15"/>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="16"/>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="17"/>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="18"/>
        <source>Open EXR (*.exr)</source>
        <translation>Open EXR (*.exr)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="19"/>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif32)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="20"/>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <location filename="../model/batchresort.cpp" line="127"/>
        <source>Umsortieren abgeschlossen: %1 Dateien kopiert, %2 übersprungen</source>
        <translation>Umsortieren abgeschlossen: %1 Dateien kopiert, %2 übersprungen</translation>
    </message>
    <message>
        <location filename="../model/batchpreview.cpp" line="23"/>
        <location filename="../model/batchrun.cpp" line="35"/>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="187"/>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_edit.cpp" line="185"/>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="46"/>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_edit.cpp" line="185"/>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Bitte wählen Sie eine oder mehrere Dateien aus.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_edit.cpp" line="186"/>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="47"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="26"/>
        <source>Zielpfad auswählen</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="47"/>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch Dateisortierung wurde aktiviert.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="27"/>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="33"/>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="42"/>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="45"/>
        <source>Previews der gefundenen Bildsequenzen werden erzeugt...</source>
        <translation>Previews der gefundenen Bildsequenzen werden erzeugt...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="167"/>
        <source>Bildsequenzen anpassen oder Berechnung starten</source>
        <translation>Bildsequenzen anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="169"/>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="45"/>
        <source>Order wird nach Bildsequenzen durchsucht...</source>
        <translation>Order wird nach Bildsequenzen durchsucht...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="97"/>
        <source>Quellpfad auswählen</source>
        <translation>Quellpfad auswählen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="69"/>
        <source>Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.</source>
        <translation>Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="118"/>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="186"/>
        <source>wird berechnet...</source>
        <translation>wird berechnet...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="194"/>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="212"/>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="199"/>
        <source>Stopp</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="201"/>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="269"/>
        <source>Dateien werden umsortiert...</source>
        <translation>Dateien werden umsortiert...</translation>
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
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="149"/>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Beendet den Benchmark und schließt das Fenster.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <location filename="../gui/docks/hdrexifdockwidget.cpp" line="63"/>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS-Position in OpenStreetMap öffnen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexifdockwidget.cpp" line="64"/>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet die Karte von OpenStreetMap im Webbrowser an dem Ort, an dem das Masterbild aufgenommen wurde</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="26"/>
        <source>HDR WeightPreset custom</source>
        <translation>Eigene Gewichte</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="27"/>
        <source>HDR WeightPreset equal</source>
        <translation>Alle gleich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="28"/>
        <source>HDR WeightPreset Luminance</source>
        <translation>Nach Helligkeit</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="29"/>
        <source>HDR WeightPreset Congruence</source>
        <translation>Nach Übereinstimmung mit dem Master</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="30"/>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Nach Helligkeit und Übereinstimmung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="31"/>
        <source>HDR WeightPreset Master dominant</source>
        <translation>Master betont</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="32"/>
        <source>HDR WeightPreset Dunkel dominant</source>
        <translation>Dunkle Bilder betont</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="33"/>
        <source>HDR WeightPreset Midtone dominant</source>
        <translation>Mitteltöne betont</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="34"/>
        <source>HDR WeightPreset Hell dominant</source>
        <translation>Helle Bilder betont</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="74"/>
        <source>HDR WeightPresets</source>
        <translation>HDR WeightPresets</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="75"/>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Regel, nach der das globale Gewicht jedes Bildes gesetzt wird</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="92"/>
        <source>Unbenutzte Bilder entfernen</source>
        <translation>Unbenutzte Bilder entfernen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="93"/>
        <source>tooltip Unbenutzte Bilder entfernen button</source>
        <translation>Prüft, welche Bilder nichts zum Ergebnis beitragen, und bietet an, sie aus der Reihe zu entfernen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="97"/>
        <source>Reihenfolge umkehren</source>
        <translation>Reihenfolge umkehren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="98"/>
        <source>tooltip Reihenfolge umkehren button</source>
        <translation>Kehrt die Reihenfolge der Bilder um und verrechnet die Reihe neu</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="127"/>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Häkchen: das Bild wird verrechnet; ohne Häkchen bleibt es in der Reihe, zählt aber nicht</translation>
    </message>
    <message numerus="yes">
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="209"/>
        <source>Bildsequenz mit %n Bild(ern)</source>
        <translation>
            <numerusform>Bildsequenz mit %n Bild</numerusform>
            <numerusform>Bildsequenz mit %n Bildern</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="216"/>
        <source>Bildsequenz</source>
        <translation>Bildsequenz</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="409"/>
        <source>HDRExposureDockWidget nevko</source>
        <translation>&lt;p&gt;&lt;b&gt;Belichtungsreihe&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Jedes Bild der Reihe hat hier eine Zeile: das Häkchen im Titel nimmt es in die Verrechnung auf oder heraus, die Pfeile verschieben es, der Regler bestimmt sein Gewicht. Ein Klick auf das Vorschaubild oder das Gewichtungsbild zeigt es in der Hauptansicht; ein zweiter Klick kehrt zum Ergebnis zurück. Das schmale Farbfeld wählt das Bild für die Gewichtungs-Pinsel (rot, grün, blau).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="52"/>
        <source>tooltip Belichtungsreihenbild Nevko</source>
        <translation>Klick zeigt dieses Bild in der Hauptansicht, ein zweiter Klick wieder das Ergebnis</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="54"/>
        <source>tooltip Gewichtungsbild Nevko</source>
        <translation>Klick zeigt das Gewichtungsbild dieses Bildes in der Hauptansicht, ein zweiter Klick wieder das Ergebnis</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="56"/>
        <source>tooltip Gewichtungsfarbe Nevko</source>
        <translation>Klick gibt diesem Bild eine Farbe der Gewichtungs-Pinsel (rot, grün, blau) oder nimmt sie ihm</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="63"/>
        <source>Tooltip Bild nach oben</source>
        <translation>Bild eine Stelle nach oben schieben</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="65"/>
        <source>Tooltip Bild nach unten</source>
        <translation>Bild eine Stelle nach unten schieben</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="75"/>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="78"/>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Fügt eine synthetische Bildebene hinzu: eine neu belichtete Kopie des Masterbildes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="80"/>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="91"/>
        <source>tooltip Global weight nevko slider</source>
        <translation>Anteil dieses Bildes am Ergebnis der Belichtungsverschmelzung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>Belichtungswert</source>
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="100"/>
        <source>tooltip EV Nevko slider</source>
        <translation>Belichtet das Bild heller oder dunkler neu</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="136"/>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="204"/>
        <source>Bildebene hinzufügen</source>
        <translation>Bildebene hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="19"/>
        <source>Select a Gradient Preset</source>
        <translation>Select a Gradient Preset</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="24"/>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf übernehmen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="36"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="38"/>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="34"/>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="34"/>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Zeigt die Verteilung der Helligkeit</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="35"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="35"/>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Zeigt die Verteilung des Rotanteils</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="36"/>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="36"/>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Zeigt die Verteilung des Grünanteils</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="38"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="38"/>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Zeigt die Verteilung des Blauanteils</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="40"/>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="40"/>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Zeigt die Kurven aufsummiert von dunkel nach hell</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="45"/>
        <source>heute</source>
        <translation>heute</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="46"/>
        <source>1 Woche</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="47"/>
        <source>1 Monat</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="48"/>
        <source>3 Monate</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="49"/>
        <source>1 Jahr</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="50"/>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="70"/>
        <source>History Viewer</source>
        <translation>History Viewer</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="80"/>
        <location filename="../gui/views/hdrhistoryview.cpp" line="228"/>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="82"/>
        <location filename="../gui/views/hdrhistoryview.cpp" line="229"/>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="98"/>
        <source>History löschen</source>
        <translation>History löschen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="99"/>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="100"/>
        <source>History Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="106"/>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Nur Einträge zeigen, deren Bildpfade diesen Text enthalten</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="107"/>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Geladene Bildserien zeigen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="108"/>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Gespeicherte Projekte zeigen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="109"/>
        <source>Tooltip History Daysback</source>
        <translation>Nur Einträge dieses Zeitraums zeigen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="110"/>
        <source>tooltip History löschen</source>
        <translation>Alle Einträge der History löschen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="111"/>
        <source>tooltip History automatisch</source>
        <translation>Die Einträge automatisch durchlaufen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="112"/>
        <source>tooltip Historyview verlassen</source>
        <translation>Die History schließen, ohne einen Eintrag zu öffnen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="255"/>
        <source>History löschen?</source>
        <translation>History löschen?</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle History Einträge endgültig löschen?</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="340"/>
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="382"/>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="387"/>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="389"/>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="392"/>
        <source>Focus-Stack mit %1 Bildern</source>
        <translation>Focus-Stack mit %1 Bildern</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="395"/>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="396"/>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="150"/>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="160"/>
        <source>Tooltip DisplayQuality</source>
        <translation>Bildanzeige geglättet (hohe Qualität) an/aus</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="167"/>
        <source>Grenzpixel anzeigen</source>
        <translation>Grenzpixel anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="173"/>
        <source>Tooltip Depthmap anzeigen</source>
        <translation>Tiefenkarte anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="178"/>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="188"/>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="193"/>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Zusatzfunktionen ein-/ausblenden</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="210"/>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="213"/>
        <source>horizontal spiegeln</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="215"/>
        <source>vertikal spiegeln</source>
        <translation>vertikal spiegeln</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="217"/>
        <source>90 Grad nach links drehen</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="219"/>
        <source>90 Grad nach rechts drehen</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="222"/>
        <source>Align Verschiebung</source>
        <translation>Ausrichtung: Verschiebung</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="224"/>
        <source>Align Rotate</source>
        <translation>Ausrichtung: Drehung</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="226"/>
        <source>Align Zoom</source>
        <translation>Ausrichtung: Zoom</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="280"/>
        <source>Tooltip Brushtype</source>
        <translation>Pinselform</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="288"/>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="288"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="292"/>
        <source>Quadrat</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="289"/>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="289"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="290"/>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="290"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="291"/>
        <source>Stab</source>
        <translation>Stab</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="292"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="293"/>
        <source>Dreieck</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="311"/>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="312"/>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Deckkraft des Pinsels</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="320"/>
        <source>Brushsize</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="321"/>
        <source>tooltip m_pBrushSlider</source>
        <translation>Größe des Pinsels</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="329"/>
        <source>m_pWeightZeroButton</source>
        <translation>Gewichtung ausblenden</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>Weight blending</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>zero</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="335"/>
        <source>m_pWeightSlider</source>
        <translation>Überblendung der Gewichtung über das Bild</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="338"/>
        <source>m_pWeightFullButton</source>
        <translation>Gewichtung voll anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview_status.cpp" line="58"/>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview_status.cpp" line="62"/>
        <source>Pixel</source>
        <translation>Pixel</translation>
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
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <location filename="../model/imagefileinput.cpp" line="226"/>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="47"/>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="48"/>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="49"/>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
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
        <translation>gestapeltes Bild speichern</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="181"/>
        <source>Das gestapelte Bild konnte nicht gespeichert werden:</source>
        <translation>Das gestapelte Bild konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="314"/>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Nicht genug Speicher für das Stacking-Ergebnisbild</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="322"/>
        <source>Bild mit abweichender Größe übersprungen (%1 x %2 statt %3 x %4): %5</source>
        <translation>Bild mit abweichender Größe übersprungen (%1 x %2 statt %3 x %4): %5</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="333"/>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Nicht genug Speicher für die Bildverrechnung</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="236"/>
        <location filename="../app/hdrmainwindow_framestacking.cpp" line="89"/>
        <source>Gestapeltes Bild einladen</source>
        <translation>Gestapeltes Bild einladen</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="237"/>
        <location filename="../app/hdrmainwindow_framestacking.cpp" line="90"/>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Wollen Sie das gestapelte Ergebnisbild einladen?</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="19"/>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="46"/>
        <location filename="generated_texts.cpp" line="97"/>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="59"/>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="62"/>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="64"/>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="68"/>
        <source>Das Addon konnte nicht importiert werden: die Installationsliste lässt sich nicht schreiben.</source>
        <translation>Das Addon konnte nicht importiert werden: die Installationsliste lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="73"/>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="74"/>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="75"/>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="83"/>
        <location filename="../gui/commands/addoncommands.cpp" line="108"/>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="86"/>
        <location filename="../gui/commands/addoncommands.cpp" line="92"/>
        <location filename="generated_texts.cpp" line="98"/>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="93"/>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="94"/>
        <location filename="../gui/commands/framestacking.cpp" line="238"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="126"/>
        <location filename="../app/mainwindowdialogs.cpp" line="32"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="94"/>
        <location filename="../gui/commands/framestacking.cpp" line="238"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="126"/>
        <location filename="../app/mainwindowdialogs.cpp" line="33"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="97"/>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="98"/>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="99"/>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="114"/>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="116"/>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="118"/>
        <location filename="../gui/commands/addoncommands.cpp" line="121"/>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="118"/>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="121"/>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="125"/>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="127"/>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="130"/>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="138"/>
        <source>Addon Information</source>
        <translation>Addon Information</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="248"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="330"/>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="340"/>
        <source>Focus-Stacking Algorithmen</source>
        <translation>Focus-Stacking Algorithmen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="350"/>
        <source>Exif-Informationen</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="355"/>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="366"/>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="376"/>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="398"/>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="459"/>
        <source>Timeline Window</source>
        <translation>Timeline Window</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="584"/>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="618"/>
        <source>Nevko-Arvello Projektdatei</source>
        <translation>Nevko-Arvello Projektdatei</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="642"/>
        <source>HomepageURL Nevko PRO</source>
        <translation>https://nevko.example/</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_actions.cpp" line="252"/>
        <source>Wählen Sie eine Anwendung der &apos;arvello&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der &apos;arvello&apos;-Produktfamilie für die Übertragung.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="36"/>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="52"/>
        <source>Projekte...</source>
        <translation>Projekte...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="59"/>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="65"/>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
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
        <translation>Fontsize...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="87"/>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="92"/>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="101"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="109"/>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="120"/>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="121"/>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="135"/>
        <source>Zeichenutensilien</source>
        <translation>Zeichenutensilien</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="394"/>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Rahmenfarbe: Ambient</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="394"/>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Rahmenfarbe: Graukarte</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="55"/>
        <source>Nevko Arvello Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table width=&quot;100%&quot; cellpadding=&quot;12&quot;&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;img src=&quot;images\startup.png&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h2 align=&quot;center&quot;&gt;Willkommen bei Nevko Arvello&lt;/h2&gt;&lt;p align=&quot;center&quot;&gt;Nevko vereint eine Serie von Fotos einer Szene zu einem Bild: durchgehend scharf (Focus-Stacking) oder mit Zeichnung in Lichtern und Schatten (Belichtungsfusion).&lt;/p&gt;&lt;table align=&quot;center&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bildsequenz laden...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Fotos einer Serie öffnen, ausrichten und verrechnen.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Projekt öffnen...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Eine gespeicherte Arbeit mit allen Einstellungen fortsetzen.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Bildsequenz-Browser...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Einen Ordner durchsehen und Serien darin finden.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Stapelverarbeitung...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Alle Serien eines Ordners unbeaufsichtigt verarbeiten.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="123"/>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="124"/>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="318"/>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="319"/>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="320"/>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutze die aktuelle Version</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="331"/>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="353"/>
        <source>Interface zurücksetzen</source>
        <translation>Interface zurücksetzen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="354"/>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="366"/>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Berechnungseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="367"/>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_title.cpp" line="68"/>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="99"/>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="100"/>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="101"/>
        <location filename="../app/hdrmainwindow_memory.cpp" line="113"/>
        <source>Kuvendatei</source>
        <translation>Kurvendatei</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="112"/>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="66"/>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="67"/>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="68"/>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="69"/>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="70"/>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="71"/>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="72"/>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="73"/>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="74"/>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="75"/>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="76"/>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="115"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="355"/>
        <location filename="../app/hdrmainwindow_project.cpp" line="112"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="450"/>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="357"/>
        <location filename="../app/hdrmainwindow_project.cpp" line="175"/>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="844"/>
        <location filename="../model/imagefileoutput.cpp" line="951"/>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>Dateiformat wird nicht unterstützt:</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="860"/>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="878"/>
        <location filename="../model/imagefileoutput.cpp" line="956"/>
        <location filename="../model/imagefileoutput.cpp" line="1058"/>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="917"/>
        <location filename="../model/imagefileoutput.cpp" line="968"/>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="929"/>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="60"/>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="302"/>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht nöglich</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="303"/>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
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
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="116"/>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Gewählter Ausschnitt unterschreitet die Mindestgröße von %1 Pixeln. Der Ausschnitt wird angepasst.</translation>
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
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="283"/>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="317"/>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Vorschaumodus! Vor dem Senden in voller Größe neu berechnen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="318"/>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Vorschaumodus! In voller Größe neu berechnen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="346"/>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="58"/>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="609"/>
        <source>Berechne Post Processing</source>
        <translation>Berechne Post Processing</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="140"/>
        <location filename="../app/hdrmainwindow_handover.cpp" line="146"/>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="141"/>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</translation>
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
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="147"/>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neue Bilddaten geladen werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="386"/>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="387"/>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="388"/>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="389"/>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="390"/>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="392"/>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="396"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="84"/>
        <source>Bildsequenz laden</source>
        <translation>Bildsequenz laden</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="99"/>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="100"/>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Es können maximal %1 Bilder geladen werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_addons.cpp" line="115"/>
        <location filename="../app/hdrmainwindow_open.cpp" line="266"/>
        <location filename="../app/hdrmainwindow_selectivepainter.cpp" line="64"/>
        <source>nevko arvello Einzelbild laden</source>
        <translation>nevko arvello Einzelbild laden</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="391"/>
        <source>Methode auswählen?</source>
        <translation>Methode auswählen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="392"/>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <source>Gewichtsbasiert</source>
        <translation>Gewichtsbasiert</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <source>Inhaltsbasiert</source>
        <translation>Inhaltsbasiert</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <location filename="../app/hdrmainwindow_open.cpp" line="439"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="346"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="408"/>
        <source>Signifikanz-Prüfung</source>
        <translation>Signifikanz-Prüfung</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="428"/>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Keine ungenutzten Bilder gefunden</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="429"/>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Es konnten keine ungenutzten Bilder gefunden werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="433"/>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Ungenutztes Bild entfernen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="433"/>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Ungenutzte Bilder entfernen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="435"/>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="436"/>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="439"/>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="446"/>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Nicht signifikante Bilder entfernen...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="463"/>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Reduzierte Bildasequenz laden?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="464"/>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Wollen Sie die reduzierte Bildsequenz erneut einladen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="464"/>
        <source>Neu Laden</source>
        <translation>Neu Laden</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="465"/>
        <source>Nicht neu laden</source>
        <translation>Nicht neu laden</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="112"/>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projekt nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="346"/>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="352"/>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="372"/>
        <source>Projekt wird geprüft</source>
        <translation>Projekt wird geprüft</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="380"/>
        <source>Das Projekt kann nicht geöffnet werden:</source>
        <translation>Das Projekt kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="394"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="464"/>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="465"/>
        <source>Das Projekt enthält keine Bilder.</source>
        <translation>Das Projekt enthält keine Bilder.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_undo.cpp" line="303"/>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_undo.cpp" line="304"/>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="331"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="57"/>
        <source>Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.</source>
        <translation>Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="52"/>
        <source>paintColorRedAct</source>
        <translation>Gewichtung der roten Belichtung malen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="54"/>
        <source>paintColorGreenAct</source>
        <translation>Gewichtung der grünen Belichtung malen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="56"/>
        <source>paintColorBlueAct</source>
        <translation>Gewichtung der blauen Belichtung malen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="58"/>
        <source>paintBrushAct</source>
        <translation>Pinsel: Gewichtung erhöhen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="60"/>
        <source>paintSoftenAct</source>
        <translation>Weichzeichner: Gewichtung glätten</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="62"/>
        <source>paintFlatAct</source>
        <translation>Neutralisieren: gemalte Gewichtung entfernen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="64"/>
        <source>paintStampAct</source>
        <translation>Stempel: die anderen Belichtungen zugleich absenken</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="66"/>
        <source>paintEraseAct</source>
        <translation>Radierer: Gewichtung verringern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="70"/>
        <source>paintFullEraseAct</source>
        <translation>Alle gemalten Gewichtungen löschen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="72"/>
        <source>paintSizeSmallAct</source>
        <translation>Pinsel klein</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="75"/>
        <source>paintSizeSmallMediumAct</source>
        <translation>Pinsel klein bis mittel</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="76"/>
        <source>paintSizeMediumAct</source>
        <translation>Pinsel mittel</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="79"/>
        <source>paintSizeMediumLargeAct</source>
        <translation>Pinsel mittel bis groß</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="80"/>
        <source>paintSizeLargeAct</source>
        <translation>Pinsel groß</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="83"/>
        <source>paintFullDeGhostAct</source>
        <translation>Gewichtungen durch automatische Geisterbildkorrektur ersetzen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="84"/>
        <source>painter Panorama Mode</source>
        <translation>Panorama-Modus des Painters</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="586"/>
        <source>Nicht genug Arbeitsspeicher für einen Teil des Pinselstrichs. Die Gewichtung wurde dort nicht verändert.</source>
        <translation>Nicht genug Arbeitsspeicher für einen Teil des Pinselstrichs. Die Gewichtung wurde dort nicht verändert.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="598"/>
        <source>Weightmaps löschen</source>
        <translation>Weightmaps löschen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="598"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht werden?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="609"/>
        <source>automatische Geisterbildkorrektur</source>
        <translation>automatische Geisterbildkorrektur</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="610"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="94"/>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="109"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="120"/>
        <source>Textur als Bilddatei speichern</source>
        <translation>Textur als Bilddatei speichern</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="121"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="175"/>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="133"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="159"/>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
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
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="143"/>
        <source>My Texturdatabase</source>
        <translation>My Texturdatabase</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="160"/>
        <source>Die Texturdatenbank %1 konnte nicht vollständig eingeladen werden.</source>
        <translation>Die Texturdatenbank %1 konnte nicht vollständig eingeladen werden.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="43"/>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="44"/>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="45"/>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="47"/>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="48"/>
        <source>Bildsequenz laden...</source>
        <translation>Bildsequenz laden...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="49"/>
        <source>Bildsequenz-Browser...</source>
        <translation>Bildsequenz-Browser...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="50"/>
        <source>History anzeigen...</source>
        <translation>History anzeigen...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="51"/>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="52"/>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="53"/>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Ergebnisbild in die Zwischenablage...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="54"/>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;arvello&apos;-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;arvello&apos;-Produktfamilie.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="55"/>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="56"/>
        <source>Bildsequenz exportieren...</source>
        <translation>Bildsequenz exportieren...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="57"/>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Belichtungsreihe erzeugen...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="58"/>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="59"/>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="60"/>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="61"/>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="62"/>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="63"/>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="64"/>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="65"/>
        <source>Raw Adjust Window</source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="66"/>
        <source>Bildsequenz bearbeiten</source>
        <translation>Bildsequenz bearbeiten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="67"/>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Gewichtungsmaps bearbeiten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="68"/>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="69"/>
        <source>RAW-Entwicklung nevko...</source>
        <translation>RAW-Entwicklung nevko...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="70"/>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="71"/>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="72"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="73"/>
        <source>Berechnungseinstellungen</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="74"/>
        <source>Stapelverarbeitung...</source>
        <translation>Stapelverarbeitung...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="75"/>
        <source>Nevko Arvello Homepage</source>
        <translation>Nevko Arvello Homepage</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="76"/>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="77"/>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="78"/>
        <source>Updateprüfung</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="79"/>
        <source>Über Nevko Arvello...</source>
        <translation>Über Nevko Arvello...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="80"/>
        <source>Shortcut Window...</source>
        <translation>Shortcut Window...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="81"/>
        <source>Rawformat Window...</source>
        <translation>Rawformat Window...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="82"/>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="83"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="84"/>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="85"/>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="86"/>
        <source>StyleSheet 1</source>
        <translation>StyleSheet 1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="87"/>
        <source>StyleSheet 2</source>
        <translation>StyleSheet 2</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="88"/>
        <source>StyleSheet 3</source>
        <translation>StyleSheet 3</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="89"/>
        <source>StyleSheet 4</source>
        <translation>StyleSheet 4</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="90"/>
        <source>StyleSheet 5</source>
        <translation>StyleSheet 5</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="91"/>
        <source>StyleSheet 6</source>
        <translation>StyleSheet 6</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="92"/>
        <source>StyleSheet 7</source>
        <translation>StyleSheet 7</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="93"/>
        <source>StyleSheet free</source>
        <translation>StyleSheet free</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="94"/>
        <source>Fontsize 1</source>
        <translation>Fontsize 1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="95"/>
        <source>Fontsize 2</source>
        <translation>Fontsize 2</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="96"/>
        <source>Fontsize 3</source>
        <translation>Fontsize 3</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="99"/>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="78"/>
        <source>Folgende Dateien existieren bereits und werden überschrieben:</source>
        <translation>Folgende Dateien existieren bereits und werden überschrieben:</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="101"/>
        <source>Bildsequenz exportieren</source>
        <translation>Bildsequenz exportieren</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="110"/>
        <source>Bildsequenz wird exportiert.</source>
        <translation>Bildsequenz wird exportiert.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="148"/>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="165"/>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="178"/>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="208"/>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="209"/>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="73"/>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="79"/>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Tiefenkarte wird gespeichert</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="86"/>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="90"/>
        <source>Maske wird gespeichert</source>
        <translation>Maske wird gespeichert</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_print.cpp" line="93"/>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="134"/>
        <source>App konnte nicht gestartet werden.</source>
        <translation>App konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="158"/>
        <source>Der Exportordner kann nicht verwendet werden (kein eigener Ordner des Benutzers):</source>
        <translation>Der Exportordner kann nicht verwendet werden (kein eigener Ordner des Benutzers):</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="178"/>
        <source>Das Bild kann nicht an die Host-Anwendung zurückgegeben werden: Der Exportordner oder der Dateiname der Übergabe ist ungültig.</source>
        <translation>Das Bild kann nicht an die Host-Anwendung zurückgegeben werden: Der Exportordner oder der Dateiname der Übergabe ist ungültig.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="272"/>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="273"/>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="127"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="290"/>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="146"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="303"/>
        <source>Der Ordner kann nicht angelegt werden:</source>
        <translation>Der Ordner kann nicht angelegt werden:</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="173"/>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="181"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="264"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="313"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="330"/>
        <source>Die Datei kann nicht geschrieben werden:</source>
        <translation>Die Datei kann nicht geschrieben werden:</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="206"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="216"/>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="217"/>
        <source>Die Datei existiert bereits. Soll sie ersetzt werden?</source>
        <translation>Die Datei existiert bereits. Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="281"/>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Zu wenig Speicher für den VRML-Export verfügbar.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_slots.cpp" line="50"/>
        <source>TolvaneURL</source>
        <translation>https://tolvane.example/</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_slots.cpp" line="55"/>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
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
        <translation>Individuell</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="40"/>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="41"/>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus Stacking MCE scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="42"/>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus Stacking MCE weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="43"/>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus Stacking MCE sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="44"/>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus Stacking MSE scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="45"/>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus Stacking MSE weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="46"/>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus Stacking MSE sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="47"/>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus Stacking RGB scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="48"/>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus Stacking RGB weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="49"/>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus Stacking RGB sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="50"/>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus Stacking Varianz scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="51"/>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus Stacking Varianz weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="52"/>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus Stacking Varianz sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="53"/>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus Stacking Pyramid MSE scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="54"/>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus Stacking Pyramid MSE weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="55"/>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus Stacking Pyramid MSE sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="56"/>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus Stacking Pyramid MCE scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="57"/>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus Stacking Pyramid MCE weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="58"/>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus Stacking Pyramid MCE sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="59"/>
        <source>HDR Preset FocusStackPRGB scharf</source>
        <translation>Focus Stacking Pyramid RGB scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="60"/>
        <source>HDR Preset FocusStackPRGB weich</source>
        <translation>Focus Stacking Pyramid RGB weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="61"/>
        <source>HDR Preset FocusStackPRGB sehr weich</source>
        <translation>Focus Stacking Pyramid RGB sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="62"/>
        <source>HDR Preset FocusStackPVAR scharf</source>
        <translation>Focus Stacking Pyramid VAR scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="63"/>
        <source>HDR Preset FocusStackPVAR weich</source>
        <translation>Focus Stacking Pyramid VAR weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="64"/>
        <source>HDR Preset FocusStackPVAR sehr weich</source>
        <translation>Focus Stacking Pyramid VAR sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="65"/>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus Stacking Lin scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="66"/>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus Stacking Lin weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="67"/>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus Stacking Lin sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="68"/>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus Stacking Lum scharf</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="69"/>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus Stacking Lum weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="70"/>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus Stacking Lum sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="231"/>
        <source>HDR Presets</source>
        <translation>HDR Presets</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="235"/>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Eingebaute Voreinstellungen der Fusionsverfahren.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="261"/>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Schnellauswahl der Glättung der Gewichtungskarten des gewählten Verfahrens.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="325"/>
        <source>HDROperatorDockWidget nevko</source>
        <translation>&lt;b&gt;Focus-Stacking Algorithmen&lt;/b&gt;&lt;br/&gt;Wählen Sie hier das Verfahren, mit dem die Bilder der Reihe zu einem durchgehend scharfen Bild verschmolzen werden, und stellen Sie seine Regler ein. Jede Änderung wird sofort neu berechnet.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="450"/>
        <source>Focus Glättung</source>
        <translation>Focus Glättung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="453"/>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="467"/>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="52"/>
        <source>scharf</source>
        <translation>scharf</translation>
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
        <translation>weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="468"/>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="103"/>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="104"/>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Art der Fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="107"/>
        <source>tooltip 32-Bit HDR</source>
        <translation>Diskrete Fusion (Standard).</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="109"/>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integrale Fusion mit einer Szenario-Metrik.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="115"/>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="120"/>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="120"/>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="121"/>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="121"/>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="122"/>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="122"/>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="123"/>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="127"/>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Metrik der integralen Fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="135"/>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="136"/>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="138"/>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Art der Fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="160"/>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusions-Summen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="161"/>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Mehrere Fusionen mit abgewandelten Reglern werden zu einem Ergebnis zusammengefasst.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="164"/>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Zwei Fusionen zusammenfassen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="166"/>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Drei Fusionen zusammenfassen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="168"/>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Vier Fusionen zusammenfassen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="170"/>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Das Ergebnis nach der Fusion nachschärfen (messerscharf).</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="187"/>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Schwarz-Weißpunkt Methode</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="188"/>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Schwarz- und Weißpunkt des Ergebnisses.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="190"/>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>gewogener Schwarz-Weißpunkt</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="191"/>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Setzt Schwarz- und Weißpunkt des Ergebnisses gewichtet.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="200"/>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="204"/>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="208"/>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Kehrt nah und fern der Tiefenkarte um.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="213"/>
        <source>Depthmap Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="217"/>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Glättung der Tiefenkarte.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="220"/>
        <source>Depthmap Erode</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="224"/>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Erosion der Tiefenkarte.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="227"/>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="230"/>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Speichert die Tiefenkarte als Bilddatei.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="248"/>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="250"/>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="253"/>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Kompression der Ausgabekurve: links kontrastreicher, rechts weicher.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="259"/>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="261"/>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Stellt die Kompression für ein kontrastreiches Ergebnis ein.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="262"/>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="264"/>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Stellt die Kompression für ein ausgewogenes Ergebnis ein.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="265"/>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="267"/>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Stellt die Kompression für ein weiches Ergebnis ein.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="275"/>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Die Ausgabekurve der Fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="279"/>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamikumfang des Ergebnisses.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="375"/>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamik: nur im Vollbild-Modus</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="378"/>
        <source>Dynamik:</source>
        <translation>Dynamik:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="401"/>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="424"/>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="402"/>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="20"/>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="23"/>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder von Dingen, die sich zwischen den Aufnahmen bewegt haben</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="27"/>
        <source>use local MTB</source>
        <translation>örtliche Bewegungserkennung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="28"/>
        <source>tooltip use local MTB</source>
        <translation>Erkennt Bewegungen für jeden Bildbereich einzeln</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="31"/>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="31"/>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="32"/>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="32"/>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="38"/>
        <source>LocalMTB Method</source>
        <translation>Art der bewegten Objekte</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="48"/>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="52"/>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="59"/>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Übergänge der Geisterbildkorrektur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="62"/>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="63"/>
        <source>tooltip panorama checkbox</source>
        <translation>Die Bilder sind ein 360°-Panorama: der linke und der rechte Rand gehen ineinander über</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="193"/>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="194"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="196"/>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="197"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="34"/>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="35"/>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom zurückgeben.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="36"/>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="37"/>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop zurückgeben.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="39"/>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="40"/>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Ergebnis an Photoshop Elements zurückgeben.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="41"/>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="110"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="42"/>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen und das Programm ohne Rückgabe schließen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="92"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="92"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="101"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="109"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="68"/>
        <source>Focus-Fusions Profile</source>
        <translation>Focus-Fusions Profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="74"/>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Gespeicherte Fusions-Profile; die Auswahl wendet das Profil an.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="79"/>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Speichert die aktuellen Einstellungen als Profil.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="84"/>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Löscht das gewählte Profil.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="91"/>
        <source>Profil importieren</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="94"/>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Importiert Profil-Dateien (.pfp).</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="95"/>
        <source>Profil exportieren</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="98"/>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Exportiert das gewählte Profil in eine Datei.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="122"/>
        <source>Profil auswählen</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="161"/>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="162"/>
        <source>Das Profil konnte nicht geschrieben werden:</source>
        <translation>Das Profil konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="207"/>
        <source>Neues Profil</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="209"/>
        <source>Profilme benennen</source>
        <translation>Profilme benennen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="209"/>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Vergeben Sie einen Profil-Namen:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="224"/>
        <source>Keine Profile aktiv</source>
        <translation>Keine Profile aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="225"/>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>Es ist kein Profil zum Löschen aktiviert.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="230"/>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="235"/>
        <source>Löschen eines Profiles</source>
        <translation>Löschen eines Profiles</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="231"/>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Wollen Sie das Profil &apos;%1&apos; löschen?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="236"/>
        <source>Das Profil konnte nicht gelöscht werden:</source>
        <translation>Das Profil konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="254"/>
        <source>Profile importieren</source>
        <translation>Profile importieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="272"/>
        <source>Fehlercode</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="276"/>
        <source>Profil existiert bereits</source>
        <translation>Profil existiert bereits</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="279"/>
        <source>Kopieren fehlgeschlagen</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="286"/>
        <source>Importierte Profile</source>
        <translation>Importierte Profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="289"/>
        <source>Nicht importierte Profile</source>
        <translation>Nicht importierte Profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="291"/>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Profile importieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="298"/>
        <source>Keine Profil aktiv</source>
        <translation>Keine Profil aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="299"/>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>Es ist kein Profil zum Export aktiviert.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="305"/>
        <source>FusionProfile exportieren</source>
        <translation>Profil exportieren</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <location filename="generated_texts.cpp" line="100"/>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="101"/>
        <source>tooltip RZ_calcPixelHDRaverage</source>
        <translation>Mittelt alle Bilder gleich gewichtet.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="102"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="104"/>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="105"/>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="103"/>
        <source>tooltip Focus Radius</source>
        <translation>Größe des Bereichs, in dem die Schärfe jedes Bildes gemessen wird.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="106"/>
        <source>stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #777777, stop:0.22 #777777, stop:0.221 #878787, stop:0.33 #878787, stop:0.331 #6f6f6f, stop:0.44 #6f6f6f, stop:0.441 #8f8f8f, stop:0.55 #8f8f8f, stop:0.551 #676767, stop:0.66 #676767, stop:0.661 #979797, stop:0.77 #979797, stop:0.771 #5f5f5f, stop:0.88 #5f5f5f, stop:0.881 #9f9f9f, stop:1.0 #9f9f9f</source>
        <translation>stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #777777, stop:0.22 #777777, stop:0.221 #878787, stop:0.33 #878787, stop:0.331 #6f6f6f, stop:0.44 #6f6f6f, stop:0.441 #8f8f8f, stop:0.55 #8f8f8f, stop:0.551 #676767, stop:0.66 #676767, stop:0.661 #979797, stop:0.77 #979797, stop:0.771 #5f5f5f, stop:0.88 #5f5f5f, stop:0.881 #9f9f9f, stop:1.0 #9f9f9f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="107"/>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="109"/>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="108"/>
        <source>tooltip Halo Anpassung</source>
        <translation>Anpassung der Säume an Kontrastkanten.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="110"/>
        <source>stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf</source>
        <translation>stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="111"/>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="113"/>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="114"/>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="112"/>
        <source>tooltip Entrauschung</source>
        <translation>Entrauschen der Gewichtungskarten.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="115"/>
        <source>stop:0 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #bfbfbf, stop:1 #3f3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="116"/>
        <source>Kontrastgrenze</source>
        <translation>Kontrastgrenze</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="117"/>
        <source>tooltip Focus Kontrastgrenze</source>
        <translation>Unterhalb dieser Kontrastgrenze werden Bildbereiche gleich gewichtet.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="118"/>
        <source>stop:0 #1f1f1f, stop:1 #dfdfdf</source>
        <translation>stop:0 #1f1f1f, stop:1 #dfdfdf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="119"/>
        <source>Focus Glättung</source>
        <translation>Focus Glättung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="121"/>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="120"/>
        <source>tooltip Focus Glättung</source>
        <translation>Glättet die Übergänge zwischen den Schärfebereichen der Bilder.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="122"/>
        <source>stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f</source>
        <translation>stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #afafaf, stop:0.45 #4f4f4f, stop:0.56 #9f9f9f, stop:0.68 #5f5f5f, stop:0.82 #8f8f8f, stop:1 #6f6f6f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="123"/>
        <source>Focus Stacking MCE</source>
        <translation>Focus Stacking MCE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="124"/>
        <source>tooltip RZ_calcPixelHDRfocusstackmce</source>
        <translation>Schärfe aus dem mittleren Kontrast der Umgebung.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="125"/>
        <source>Halo-Ausgleich</source>
        <translation>Halo-Ausgleich</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="127"/>
        <source>fein</source>
        <translation>fein</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="128"/>
        <source>grob</source>
        <translation>grob</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="126"/>
        <source>tooltip Halo Ausgleich</source>
        <translation>Verringert helle und dunkle Säume an Kontrastkanten.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="129"/>
        <source>stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="130"/>
        <source>Focus Stacking MSE</source>
        <translation>Focus Stacking MSE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="131"/>
        <source>tooltip RZ_calcPixelHDRfocusstackmse</source>
        <translation>Schärfe aus der mittleren quadratischen Abweichung der Umgebung.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="132"/>
        <source>Focus Stacking RGB</source>
        <translation>Focus Stacking RGB</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="133"/>
        <source>tooltip RZ_calcPixelHDRfocusstackrgb</source>
        <translation>Schärfe aus dem Kontrast der drei Farbkanäle.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="134"/>
        <source>Focus Stacking Varianz</source>
        <translation>Focus Stacking Varianz</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="135"/>
        <source>tooltip RZ_calcPixelHDRfocusstackvar</source>
        <translation>Schärfe aus der Varianz der Umgebung.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="136"/>
        <source>Focus Stacking Pyramid MCE</source>
        <translation>Focus Stacking Pyramid MCE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="137"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidmce</source>
        <translation>Mittlerer Kontrast auf mehreren Bildgrößen.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="138"/>
        <source>Focus Stacking Pyramid MSE</source>
        <translation>Focus Stacking Pyramid MSE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="139"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidmse</source>
        <translation>Mittlere quadratische Abweichung auf mehreren Bildgrößen.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="140"/>
        <source>Focus Stacking Pyramid RGB</source>
        <translation>Focus Stacking Pyramid RGB</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="141"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidrgb</source>
        <translation>Farbkontrast auf mehreren Bildgrößen.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="142"/>
        <source>Focus Stacking Pyramid VAR</source>
        <translation>Focus Stacking Pyramid VAR</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="143"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidvar</source>
        <translation>Varianz auf mehreren Bildgrößen.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="144"/>
        <source>Focus Stacking Lin</source>
        <translation>Focus Stacking Lin</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="145"/>
        <source>tooltip RZ_calcPixelHDRfocusstacklin</source>
        <translation>Schärfe aus linearen Helligkeitsunterschieden.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="146"/>
        <source>Focus Stacking Lum</source>
        <translation>Focus Stacking Lum</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="147"/>
        <source>tooltip RZ_calcPixelHDRfocusstacklum</source>
        <translation>Schärfe aus der Helligkeit allein.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="35"/>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="36"/>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="37"/>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="38"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="39"/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="40"/>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="41"/>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="42"/>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="156"/>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="170"/>
        <source>Programm</source>
        <translation>Programm</translation>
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
        <translation>Berechnung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="173"/>
        <source>Speicherformate</source>
        <translation>Speicherformate</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="174"/>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="229"/>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="233"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="235"/>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen bestätigen und Fenster schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="239"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="241"/>
        <source>Einstellungen Abbrechen</source>
        <translation>Änderungen verwerfen und Fenster schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="249"/>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="251"/>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen, ohne das Fenster zu schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="263"/>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="273"/>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="429"/>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="273"/>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="274"/>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="274"/>
        <source>Ergebnisbilder</source>
        <translation>Ergebnisbilder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="275"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="307"/>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="291"/>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="197"/>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="299"/>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem die Dateiauswahl für Projektdateien beginnt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="300"/>
        <source>PATH_SERIES</source>
        <translation>Ordner, in dem die Dateiauswahl für Belichtungsreihen beginnt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="301"/>
        <source>PATH_SINGLE</source>
        <translation>Ordner, in dem die Dateiauswahl für Einzelbilder beginnt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="302"/>
        <source>PATH_RESULTS</source>
        <translation>Ordner, in dem die Ergebnisbilder gespeichert werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="303"/>
        <source>PATH_PRESETS</source>
        <translation>Ordner, in dem die Dateiauswahl für Voreinstellungen beginnt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="311"/>
        <source>Gamma Optionen</source>
        <translation>Gamma Optionen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="316"/>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="318"/>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma-Wert, mit dem HDR-Bilder (Fließkomma-Formate) gespeichert werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="328"/>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Wird nur bei Fließkomma-Bildformaten genutzt.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="329"/>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="330"/>
        <source>Tooltip HDR Gamma View</source>
        <translation>Wendet den HDR-Gamma-Wert auch in der Bildanzeige an</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="339"/>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="344"/>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="351"/>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="379"/>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="384"/>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="385"/>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>OpenCL aktivieren/deaktivieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="391"/>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="397"/>
        <source>Groupbox ToolTips</source>
        <translation>ToolTips</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="399"/>
        <source>ToolTips Aktivieren</source>
        <translation>ToolTips Aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="401"/>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>ToolTips aktivieren/deaktivieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="408"/>
        <source>Fortschrittsanzeige</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="412"/>
        <source>Fortschrittsbalken:</source>
        <translation>Fortschrittsbalken:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="415"/>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Legt fest, wann das Fortschrittsfenster während einer Berechnung erscheint</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="417"/>
        <source>ProgressBar Nie</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="418"/>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>nach 1/2 Sekunde</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="419"/>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>nach 1 Sekunde</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="420"/>
        <source>ProgressBar Immer</source>
        <translation>Immer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="433"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="419"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="441"/>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="435"/>
        <source>Stufe</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="435"/>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="435"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="207"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="439"/>
        <source>Tooltip Projektkompression</source>
        <translation>Kompressionsstufe der Projektdateien und Zwischenspeicher: höhere Stufen sparen Platz, brauchen aber mehr Zeit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="448"/>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="453"/>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="454"/>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="455"/>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Speichert die Undo-Stufen mit dem Projekt, sodass sie nach dem Laden wieder zur Verfügung stehen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="464"/>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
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
        <translation>beliebig</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="473"/>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Höchstzahl der Undo-Stufen, die aufbewahrt werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="478"/>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="480"/>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Undo-Stufen werden nur gespeichert, solange mindestens so viel Speicherplatz frei bleibt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="484"/>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="501"/>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="505"/>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="506"/>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="509"/>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Die Vorschau rechnet mit den Bildern in voller Größe (Pixel für Pixel)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="513"/>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="516"/>
        <source>Tooltip Schnell</source>
        <translation>Die Vorschau rechnet mit kleinen Bildern und reagiert dadurch besonders schnell</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="523"/>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschaubilder in Megapixel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="528"/>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="76"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="86"/>
        <source>HDROptionsWindow Programm nevko</source>
        <translation>&lt;b&gt;Programm&lt;/b&gt;&lt;br/&gt;Hier legen Sie die Standardordner der Dateiauswahl, die Anzeigesprache, die GPU-Beschleunigung und die Fortschrittsanzeige fest.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="86"/>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;b&gt;ToolTips&lt;/b&gt;&lt;br/&gt;Kurze Erklärungen erscheinen, wenn der Mauszeiger auf einem Bedienelement ruht.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="87"/>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;b&gt;Kompression&lt;/b&gt;&lt;br/&gt;Projektdateien und Zwischenspeicher können komprimiert werden. Höhere Stufen sparen Speicherplatz, brauchen aber mehr Zeit.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="87"/>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;b&gt;Undo&lt;/b&gt;&lt;br/&gt;Legt fest, wie viele Undo-Stufen aufbewahrt werden, ob sie im Projekt gespeichert werden und wie viel Speicherplatz mindestens frei bleiben muss.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="88"/>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;b&gt;Vorschaugröße&lt;/b&gt;&lt;br/&gt;Kleinere Vorschaubilder machen die Bearbeitung schneller; das Ergebnis wird immer in voller Größe berechnet.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="90"/>
        <source>HDROptionsWindow Berechnung nevko</source>
        <translation>&lt;b&gt;Berechnung&lt;/b&gt;&lt;br/&gt;Einstellungen der Bildberechnung: Qualität, Abtastdichte, Optimierung der Belichtung, Tone-Mapping und Luminanzgewichtung.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="92"/>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;b&gt;Speicherformate&lt;/b&gt;&lt;br/&gt;Voreinstellungen der Bildformate beim Speichern, etwa die JPEG-Qualität und die Kompression von TIFF-Dateien.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="94"/>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;b&gt;Automatiken&lt;/b&gt;&lt;br/&gt;Arbeitsschritte, die das Programm selbständig ausführt, und die Sicherheitsabfragen vor folgenreichen Aktionen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="136"/>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="150"/>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache wird erst nach einem Neustart des Programms verwendet.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="153"/>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="249"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="127"/>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="251"/>
        <source>Programme (*.desktop);;Alle Dateien (*)</source>
        <translation>Programme (*.desktop);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="257"/>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="257"/>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>Das gewählte Programm kann nicht als Bildbearbeiter verwendet werden.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="310"/>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Die Abtastdichte &quot;extrem&quot; verlängert die Berechnung erheblich.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="312"/>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Die Abtastdichte &quot;ultimativ&quot; verlängert die Berechnung sehr stark und braucht viel Arbeitsspeicher.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="32"/>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="44"/>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="48"/>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="49"/>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="50"/>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="52"/>
        <source>tooltip Exportformat</source>
        <translation>Dateiformat der Bilder, die an externe Programme übergeben werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="57"/>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="58"/>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Die übergebenen Bilder werden neben den Ausgangsbildern gespeichert</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="68"/>
        <source>Datei-Prefix:</source>
        <translation>Datei-Prefix:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="72"/>
        <source>Prefix eingeben</source>
        <translation>Prefix eingeben</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="78"/>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="82"/>
        <source>Suffix eingeben</source>
        <translation>Suffix eingeben</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="88"/>
        <source>Suffix Extend on FileExist</source>
        <translation>So wird der Dateiname gebildet; gibt es die Datei schon, wird er um eine Nummer ergänzt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="94"/>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="95"/>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="96"/>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="97"/>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="132"/>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programm, an das die Bilder übergeben werden; mit &quot;...&quot; auswählen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="157"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="166"/>
        <source>Warnung CalcOptions</source>
        <translation>Höhere Werte verbessern das Ergebnis, verlängern aber die Berechnung.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="177"/>
        <source>Berechnungsqualität</source>
        <translation>Berechnungsqualität</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="178"/>
        <source>minimal</source>
        <translation>minimal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="178"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="272"/>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="182"/>
        <source>m_pQualitySlider</source>
        <translation>Größe des Bereichs, aus dem jeder Bildpunkt berechnet wird</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="185"/>
        <source>Superquadrik</source>
        <translation>Superquadrik</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="185"/>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="186"/>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="189"/>
        <source>m_pSuperquadricSlider</source>
        <translation>Form des Berechnungsbereichs, von rund bis eckig</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="195"/>
        <source>m_pQualityLabel</source>
        <translation>Form und Größe des Berechnungsbereichs</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="203"/>
        <source>Abtastrate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="207"/>
        <source>niedrig</source>
        <translation>niedrig</translation>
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
        <translation>extrem</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="208"/>
        <source>ultimativ</source>
        <translation>ultimativ</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="214"/>
        <source>Tooltip Abtastrate low</source>
        <translation>Dichte, mit der die Bilder abgetastet werden; höhere Stufen sind genauer, aber langsamer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="228"/>
        <source>Stacking Optionen</source>
        <translation>Stacking Optionen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="235"/>
        <source>Glättungsmodus</source>
        <translation>Glättungsmodus</translation>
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
        <translation>Verfahren, mit dem die Übergänge zwischen den Bildern geglättet werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="250"/>
        <source>Belichtungskurve</source>
        <translation>Belichtungskurve</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="250"/>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="251"/>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="255"/>
        <source>m_pOptimizeSlider</source>
        <translation>Verlauf der Belichtungskurve, von dunkel bis hell</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="259"/>
        <source>m_pOptimizeLabel</source>
        <translation>Die Belichtungskurve</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="267"/>
        <source>Tonemapping Optionen</source>
        <translation>Tonemapping Optionen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="271"/>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="271"/>
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="276"/>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Anzahl der Durchläufe des räumlichen Tone-Mappings</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="283"/>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="290"/>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>SCA (Smart Colorspace Adaption) verwenden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="292"/>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Bestimmt die Gewichte der Farbkanäle automatisch aus dem Bild</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="297"/>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (erhöhte Berechnungszeit)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="298"/>
        <source>Tooltip Supersampling</source>
        <translation>Bestimmt die Gewichte für jeden Bildpunkt einzeln; genauer, aber langsamer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="312"/>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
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
        <translation>Vorgaben für die Gewichte der Farbkanäle</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="333"/>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="334"/>
        <source>m_pLuminanceRSlider</source>
        <translation>Anteil des roten Kanals an der Helligkeit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="335"/>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="336"/>
        <source>m_pLuminanceGSlider</source>
        <translation>Anteil des grünen Kanals an der Helligkeit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="337"/>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="338"/>
        <source>m_pLuminanceBSlider</source>
        <translation>Anteil des blauen Kanals an der Helligkeit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="355"/>
        <source>m_pLuminanceColorLabel</source>
        <translation>Farbkreis</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="367"/>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Helligkeit des Farbkreises mit den gewählten Gewichten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="381"/>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="391"/>
        <source>Tooltip jpg qualität</source>
        <translation>Qualität der JPEG-Kompression; höhere Qualität ergibt größere Dateien</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="396"/>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="397"/>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimiert die Kodierung für etwas kleinere Dateien</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="403"/>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="404"/>
        <source>Tooltip Jpeg progressive</source>
        <translation>Das Bild wird beim Laden im Browser schrittweise schärfer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="414"/>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="423"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="445"/>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="424"/>
        <source>Packbits</source>
        <translation>Packbits</translation>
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
        <translation>Kompressionsverfahren für TIFF-Dateien</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="436"/>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="446"/>
        <source>png compress schnell</source>
        <translation>schnelle Kompression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="447"/>
        <source>png compress normal</source>
        <translation>normale Kompression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="448"/>
        <source>png compress maximal</source>
        <translation>maximale Kompression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="450"/>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Kompressionsstufe für PNG-Dateien</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="455"/>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="456"/>
        <source>Tooltip png interlace</source>
        <translation>Das Bild wird beim Laden im Browser schrittweise aufgebaut</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="495"/>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="496"/>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="500"/>
        <source>Focus-Stack-Bild</source>
        <translation>Focus-Stack-Bild</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="501"/>
        <source>Post-Processing</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="502"/>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach einer Berechnung zuerst angezeigt wird</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="510"/>
        <source>Focus-Stacking Algorithmen</source>
        <translation>Focus-Stacking Algorithmen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="511"/>
        <source>Focus-Stacking Algorithmen zurücksetzen</source>
        <translation>Focus-Stacking Algorithmen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="512"/>
        <source>tooltip Focus-Stacking Algorithmen</source>
        <translation>Setzt die Focus-Stacking-Algorithmen bei jeder neuen Belichtungsreihe auf ihre Standardwerte zurück</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="518"/>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="519"/>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Körnungs-Engine auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="520"/>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Setzt die Körnungs-Engine bei jeder neuen Belichtungsreihe auf ihre Standardwerte zurück</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="528"/>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="529"/>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="530"/>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Fragt vor Aktionen, die sich nicht rückgängig machen lassen, noch einmal nach</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="532"/>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Informationsdialoge immer anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="533"/>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Zeigt Hinweisfenster auch dann, wenn sie schon einmal ausgeblendet wurden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="539"/>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="541"/>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="542"/>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Legt vor der RAW-Entwicklung einen Undo-Punkt an</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="545"/>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="546"/>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Legt vor dem Malen mit dem HDR-Painter einen Undo-Punkt an</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="549"/>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="550"/>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Legt vor der Sensorfehlerkorrektur einen Undo-Punkt an</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="553"/>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="554"/>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Legt vor dem selektiven Zeichnen einen Undo-Punkt an</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="560"/>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="561"/>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="562"/>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Zeigt beim Import von Bildern das Fenster der Bildvorbereitung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="568"/>
        <source>Bildspeicherung</source>
        <translation>Bildspeicherung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="570"/>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Beim Speichern im Vorschaumodus nachfragen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="571"/>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Fragt beim Speichern im Vorschaumodus, ob das Ergebnis in voller Größe berechnet werden soll</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="574"/>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Beim Speichern das Zuschneidefenster anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="575"/>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Bietet vor dem Speichern an, das Ergebnis zuzuschneiden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="581"/>
        <source>Point of Interest</source>
        <translation>Point of Interest</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="583"/>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>bei Aktivierung automatisch volle Auflösung aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="584"/>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Schaltet beim Einschalten des interessanten Bereichs auf volle Auflösung um</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="590"/>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Bilddatenbrowser / Stapelverarbeitung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="593"/>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="594"/>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Der Bilddatenbrowser und die Stapelverarbeitung durchsuchen auch Unterordner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="597"/>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="598"/>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Der Bilddatenbrowser öffnet beim Start den zuletzt genutzten Ordner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="600"/>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>automatisch die Datenextension hinzufügen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="601"/>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Ergänzt beim Speichern die passende Dateiendung, wenn sie fehlt</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="100"/>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="304"/>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="128"/>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="133"/>
        <source>Panorama Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="134"/>
        <source>Panorama Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="142"/>
        <source>tooltip Panoramaview reset</source>
        <translation>Blickrichtung und Zoom zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="143"/>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Senkrechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="144"/>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Waagrechte Mausrichtung umkehren</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="145"/>
        <source>tooltip Panoramaview automatic</source>
        <translation>Automatischer Rundgang durch das Panorama</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="146"/>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Den Panorama-Betrachter schließen</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="305"/>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="307"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <location filename="../gui/windows/hdrpositionpicker.cpp" line="83"/>
        <source>Pipette</source>
        <translation>Farbe aus dem Bild aufnehmen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker.cpp" line="85"/>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position aus dem Bild aufnehmen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="28"/>
        <source>eSplGradation custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="29"/>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="30"/>
        <source>eSplGradation over exposed</source>
        <translation>Überbelichtet</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="31"/>
        <source>eSplGradation under exposed</source>
        <translation>Unterbelichtet</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="32"/>
        <source>eSplGradation compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="33"/>
        <source>eSplGradation expand</source>
        <translation>Spreizen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="34"/>
        <source>eSplGradation compress intense</source>
        <translation>Stark komprimieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="35"/>
        <source>eSplGradation overexpand</source>
        <translation>Überspreizen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="36"/>
        <source>eSplGradation bright light</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="37"/>
        <source>eSplGradation deep shadow</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="38"/>
        <source>eSplGradation Artwork</source>
        <translation>Kunstwerk</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="39"/>
        <source>eSplGradation inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="42"/>
        <source>eSplEffect custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="43"/>
        <source>eSplEffect flat</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="44"/>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="45"/>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="46"/>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="47"/>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="48"/>
        <source>eSplEffect constant low</source>
        <translation>Sanft ansteigend</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="49"/>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme abschneiden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="50"/>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="51"/>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="52"/>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="53"/>
        <source>eSplEffect centered</source>
        <translation>Mittig betont</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="133"/>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="134"/>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="135"/>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in eine Datei speichern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="136"/>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="236"/>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="237"/>
        <source>Die Kurvendatei konnte nicht gespeichert werden:</source>
        <translation>Die Kurvendatei konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="238"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="380"/>
        <source>m_pFilterAllAct</source>
        <translation>Alle Filtertypen anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="381"/>
        <source>m_pFilterEnhanceAct</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="382"/>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="383"/>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="384"/>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="385"/>
        <source>m_pFilterSmoothAct</source>
        <translation>Weichzeichnen und Leuchten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="386"/>
        <source>m_pFilterArtisticAct</source>
        <translation>Kunst und 3D</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="387"/>
        <source>m_pFilterMaskAct</source>
        <translation>Masken</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="388"/>
        <source>m_pFilterPanoramaAct</source>
        <translation>Nur Panorama-taugliche Filter</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="389"/>
        <source>m_pFilterNoneAct</source>
        <translation>Alle Filtertypen ausblenden</translation>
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
        <translation>Aufhellen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="23"/>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="24"/>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="26"/>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="27"/>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Begrenzt addieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="28"/>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz addieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="30"/>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="31"/>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="32"/>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="33"/>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="34"/>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="35"/>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="37"/>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="38"/>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="39"/>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="40"/>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers addieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="42"/>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="43"/>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="44"/>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="45"/>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="46"/>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="47"/>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="49"/>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="50"/>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="51"/>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="52"/>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="54"/>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="55"/>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="56"/>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="57"/>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="58"/>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="60"/>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="61"/>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="62"/>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="64"/>
        <source>Blendmode tiefe Schatten</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="65"/>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="66"/>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="67"/>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="68"/>
        <source>Blendmode helle Lichter</source>
        <translation>Helle Lichter</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="70"/>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="71"/>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="73"/>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="74"/>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="75"/>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="77"/>
        <source>Blendmode kein Rotkanal</source>
        <translation>Kein Rotkanal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="78"/>
        <source>Blendmode kein Grünkanal</source>
        <translation>Kein Grünkanal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="79"/>
        <source>Blendmode kein Blaukanal</source>
        <translation>Kein Blaukanal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="138"/>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Ebenenmodi mit Vorschau durchsuchen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="139"/>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Effekts über dem Bild</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="140"/>
        <source>Tooltip GeometryButton Select</source>
        <translation>Wirkungsbereich mit Formen festlegen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="141"/>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Formen kopieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="142"/>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Kopierte Formen einfügen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="143"/>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Verlaufsvorlage wählen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="144"/>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Alle Formen löschen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="145"/>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur auswählen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="146"/>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Regler in Echtzeit durchlaufen lassen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="147"/>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget.cpp" line="236"/>
        <source>HDRPostProcessingDockWidget nevko VERSION_PRO</source>
        <translation>&lt;b&gt;Nachbearbeitung&lt;/b&gt;&lt;br/&gt;Im Modus &lt;i&gt;Finalisieren&lt;/i&gt; stehen die Assistenten für das ganze Bild bereit, im Modus &lt;i&gt;Experte&lt;/i&gt; der Katalog der Filter und die gewählten Filter mit ihren Reglern.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget.cpp" line="237"/>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>Die Wiedergabe-Taste neben einem Regler lässt ihn einmal durch seinen ganzen Bereich laufen; Esc hält ihn beim erreichten Wert an.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_animation.cpp" line="90"/>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Titel Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_animation.cpp" line="91"/>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe läuft nur im Vorschaumodus. Vorschaumodus jetzt einschalten?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="76"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="190"/>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="77"/>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Verfahren, die der Kette hinzugefügt werden können</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="81"/>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Alle Tonemapping-Verfahren anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="82"/>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Nur die wichtigsten Tonemapping-Verfahren anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="83"/>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Nur weitere Tonemapping-Verfahren anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="95"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="193"/>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing Filter</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="96"/>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Alle Filter: Doppelklick oder Kontextmenü fügt einen Filter der Kette hinzu</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="100"/>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Filter aller Stufen anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="101"/>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Nur die wichtigsten Filter anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="102"/>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Nur häufig genutzte Filter anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="103"/>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Nur Spezialfilter anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="128"/>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Filter nach einem Teil ihres Namens suchen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="201"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="43"/>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="22"/>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="26"/>
        <source>tooltip Finalisieren Button</source>
        <translation>Das ganze Bild mit den Assistenten fertigstellen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="27"/>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="31"/>
        <source>tooltip Expertenmodus Button</source>
        <translation>Die Kette der Filter selbst zusammenstellen und einstellen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="49"/>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die Filter der Kette in ihrer Reihenfolge; Häkchen schalten sie ein und aus, Ziehen ändert die Reihenfolge</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="56"/>
        <source>alle gewählten Filter aktivieren</source>
        <translation>alle gewählten Filter aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="57"/>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>alle bis zum selektierten Filter einschalten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="58"/>
        <source>nur selektierten Filter einschalten</source>
        <translation>nur selektierten Filter einschalten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="59"/>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>alle gewählten Filter deaktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="158"/>
        <source>360 Grad Panorama mode</source>
        <translation>360 Grad Panorama mode</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="159"/>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Filter lassen das Bild an linkem und rechtem Rand ineinander übergehen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="166"/>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radius der Filter im Bild anzeigen oder ausblenden</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="178"/>
        <source>copy2original</source>
        <translation>Als Original übernehmen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="179"/>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Das fertige Bild als Ausgangsbild für die weitere Arbeit übernehmen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="122"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="122"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="223"/>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="353"/>
        <source>Operator entfernen</source>
        <translation>Operator entfernen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="354"/>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="373"/>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="374"/>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="554"/>
        <source>nicht verfügbar</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="555"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="556"/>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="560"/>
        <source>Layer Effekt: </source>
        <translation>Layer Effekt: </translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="101"/>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="102"/>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="112"/>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="113"/>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="53"/>
        <source>Focus-Fusions Profile</source>
        <translation>Focus-Fusions Profile</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="59"/>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Zeigt das Bild mit allen gespeicherten Fusionsprofilen nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="64"/>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Gespeicherte Fusions-Profile; die Auswahl wendet das Profil an.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="77"/>
        <source>Nevko Algorithmen</source>
        <translation>Nevko Algorithmen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="77"/>
        <source>tooltip Nevko Algorithmen</source>
        <translation>Das Fusionsverfahren, hier direkt änderbar: die Fusion und danach die Nachbearbeitung werden neu berechnet.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="108"/>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Zeigt das Bild mit allen Fusionsmetriken nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="126"/>
        <source>Algorithmus</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="131"/>
        <source>Tooltip Focus-Algorithmen Browser Button</source>
        <translation>Zeigt das Bild mit allen Fusionsverfahren nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="135"/>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>Das Fusionsverfahren des Bildes.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="168"/>
        <source>Profil auswählen</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="432"/>
        <source>Keine Profile vorhanden</source>
        <translation>Keine Profile vorhanden</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="433"/>
        <source>Es sind keine Profile für die Anzeige vorhanden.</source>
        <translation>Es sind keine Profile für die Anzeige vorhanden.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="37"/>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="38"/>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Entfernt das Bildrauschen so stark, wie das Bild es braucht.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="39"/>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="40"/>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="41"/>
        <source>tooltip Entrauschen Slider</source>
        <translation>Entrauschung schwächer oder stärker als automatisch ermittelt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="42"/>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="43"/>
        <source>tooltip Gamma Optimal</source>
        <translation>Stellt Helligkeit und Tonwerte des Bildes automatisch ein.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="44"/>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="45"/>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="46"/>
        <source>tooltip Gamma Slider</source>
        <translation>Tonwert dunkler oder heller als automatisch ermittelt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="47"/>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="48"/>
        <source>tooltip Klarheit Optimal</source>
        <translation>Hebt den Kontrast der Details automatisch an.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="49"/>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Kein Filmtyp: setzt die Auswahl zurück.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="53"/>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Zeigt das Bild mit jedem Filmtyp nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="57"/>
        <source>Tooltip Filmtyp</source>
        <translation>Der Filmtyp, dessen Charakter das Bild erhält.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="76"/>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Eingedrückt: der Filmtyp wirkt vor den Filtern, sonst danach.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="79"/>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Eingedrückt: der Filmtyp wirkt nach den Filtern.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="49"/>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="50"/>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="104"/>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Wie stark der Filmtyp wirkt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="107"/>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="111"/>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Die Körnung des Filmtyps.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="51"/>
        <source>tooltip Klarheit Slider</source>
        <translation>Klarheit schwächer oder stärker als automatisch ermittelt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="52"/>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="53"/>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Stellt die Farbsättigung automatisch ein.</translation>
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
        <translation>gering</translation>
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
        <translation>hoch</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="68"/>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Wie stark die Tonung wirkt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="70"/>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="71"/>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Die Sättigung der Tonungsfarben.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="73"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="65"/>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="76"/>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Der Farbton der Tonung.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="78"/>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tönt das fertige Bild mit einer Farbe und ihrer Gegenfarbe.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="91"/>
        <source>Tooltip ColorTones Reset</source>
        <translation>Schaltet die Farbtonung ab.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 1</source>
        <translation>Tonung des ganzen Tonwertbereichs.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 2</source>
        <translation>Tonung der Schatten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 3</source>
        <translation>Tonung der Lichter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 4</source>
        <translation>Tonung der Mitteltöne.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 5</source>
        <translation>Zweifarbige Tonung: Gegenfarbe in den Schatten, Farbe in den Lichtern.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 6</source>
        <translation>Zweifarbige Tonung mit steilem Übergang.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="96"/>
        <source>Tooltip Colortones 7</source>
        <translation>Zweifarbige Tonung mit gleichmäßigem Übergang.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="96"/>
        <source>Tooltip Colortones 8</source>
        <translation>Gegenfarbe an beiden Enden, Farbe in den Mitteltönen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="56"/>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Farbdynamik geringer oder höher als automatisch ermittelt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="57"/>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="58"/>
        <source>tooltip Schärfen Optimal</source>
        <translation>Schärft das Bild so stark, wie es das Bild braucht.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="61"/>
        <source>tooltip Schärfen Slider</source>
        <translation>Schärfe geringer oder höher als automatisch ermittelt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="65"/>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="66"/>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimierungstyp: natürlich kühl</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="67"/>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimierungstyp: natürlich warm</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="68"/>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="69"/>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="70"/>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="71"/>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="72"/>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="73"/>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimierungstyp: Farbenfroh</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="74"/>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="75"/>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="76"/>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimierungstyp: Low Key Farbenfroh</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="118"/>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="119"/>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Automatische Korrekturen des ganzen Bildes vor den Filtern: Entrauschung, Tonwert, Klarheit, Dynamik und Schärfe. Jede Korrektur beginnt bei Ihrer gelernten Vorliebe.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="128"/>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Zeigt das Bild mit allen zwölf Optimierungstypen nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="138"/>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Der Bildcharakter der Optimierung.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="151"/>
        <source>Tooltip Optimizer Reset</source>
        <translation>Löscht alle gelernten Trends des Optimierungs-Assistenten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="166"/>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="166"/>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Schaltet alle fünf Optimierungen ein.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="169"/>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="169"/>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Schaltet alle fünf Optimierungen ab.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="67"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="173"/>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="176"/>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Stärke aller Optimierungen zusammen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="394"/>
        <source>Optimierungen einschalten?</source>
        <translation>Optimierungen einschalten?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="395"/>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="441"/>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="441"/>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="48"/>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="48"/>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom zurückgeben.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="49"/>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="49"/>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop zurückgeben.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="50"/>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="51"/>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Ergebnis an Photoshop Elements zurückgeben.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="52"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="52"/>
        <source>tooltip Export Abbrechen</source>
        <translation>Abbrechen und das Programm ohne Rückgabe schließen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="33"/>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="43"/>
        <source>Tooltip RadarWindow Button</source>
        <translation>Öffnet das Vergleichsfenster mit dem Bild vor und nach der Nachbearbeitung.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="45"/>
        <source>RadarWindow Button</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="156"/>
        <source>tooltip Radar groupBox</source>
        <translation>Zeigt den Bildausschnitt unter dem Mauszeiger in voller Auflösung: links vor, rechts nach der Nachbearbeitung. Ein Klick wechselt zwischen geteilter Ansicht und nebeneinander; die Taste %1 hält den Ausschnitt fest.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="34"/>
        <source>Point of Interest</source>
        <translation>Point of Interest</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="34"/>
        <source>tooltip Point of Interest</source>
        <translation>Ein Bildbereich, den die Filter aussparen oder betonen: Mitte und Größe legen ihn fest.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="43"/>
        <source>Tooltip POIResetButton</source>
        <translation>Setzt Position und Größe des Point of Interest zurück.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="46"/>
        <source>Point of Interest aktivieren</source>
        <translation>Point of Interest aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="49"/>
        <source>tooltip Point of Interest aktivieren</source>
        <translation>Schaltet den Point of Interest ein oder aus.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="54"/>
        <source>Tooltip POIOnSaveRemove Button</source>
        <translation>Beim Speichern wird das Bild ohne den Point of Interest berechnet.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="60"/>
        <source>tooltip POISize Slider</source>
        <translation>Größe des Point of Interest.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="66"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="68"/>
        <source>tooltip POI Position</source>
        <translation>Mitte des Point of Interest im Bild.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="29"/>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Zum Filmtyp wechseln.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="30"/>
        <source>Fotofilm aktiv</source>
        <translation>Fotofilm aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="31"/>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Filmtyp zurücksetzen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="32"/>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Zum Optimierungs-Assistenten wechseln.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="33"/>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimierungs-Assistent aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="34"/>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Alle Optimierungen abschalten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="35"/>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Zur Farbtonung wechseln.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="36"/>
        <source>Farbtonung aktiv</source>
        <translation>Farbtonung aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="37"/>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Farbtonung abschalten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="38"/>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Zum natürlichen Filmkorn wechseln.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="39"/>
        <source>Natürliches Korn aktiv</source>
        <translation>Natürliches Korn aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="40"/>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Natürliches Filmkorn abschalten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="42"/>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Zum fraktalen Filmkorn wechseln.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="43"/>
        <source>Fraktales Korn aktiv</source>
        <translation>Fraktales Korn aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="44"/>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Fraktales Filmkorn abschalten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="73"/>
        <source>Informations-Assistent</source>
        <translation>Informations-Assistent</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="73"/>
        <source>tooltip Informations-Assistent</source>
        <translation>Zeigt, welche Assistenten auf das ganze Bild wirken.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="102"/>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>keine Sonderfunktionen aktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="26"/>
        <source>inaktiv</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="27"/>
        <source>Bildmittelwert</source>
        <translation>Bildmittelwert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="28"/>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="29"/>
        <source>Supersampling Konturenschutz</source>
        <translation>Supersampling Konturenschutz</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="36"/>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>intelligenter Farbraum (SCA)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="37"/>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Wie Rot, Grün und Blau in die Helligkeit eingehen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="45"/>
        <source>Tooltip SCA ComboBox</source>
        <translation>Gewichtung der Farben für die Helligkeit: fest, aus dem Bild oder je Bildpunkt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="53"/>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Zeigt die Farbgewichtung an oder blendet sie aus.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="27"/>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Ohne Farbfilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="28"/>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="29"/>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="31"/>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="33"/>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="35"/>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="36"/>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="38"/>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="46"/>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="59"/>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Kein Farbfilter.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="69"/>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Der Farbton des Filters.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="76"/>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Die Stärke des Filters.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="38"/>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="18"/>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="18"/>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wie oft das Tonemapping wirkt und wie es Details schützt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="23"/>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tonemapping einmal.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="24"/>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tonemapping mit einem weiteren Durchgang.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="25"/>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tonemapping mit zwei weiteren Durchgängen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="37"/>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="39"/>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Wie stark das Tonemapping Kanten und Details schützt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="93"/>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="93"/>
        <source>tooltip Struktur-Assistent</source>
        <translation>Beschreibt das Bild durch einen Motivtyp und seine Bildklassen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="117"/>
        <source>tooltip Struktur anzeigen</source>
        <translation>Zeigt die erkannten Bildklassen an.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="119"/>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle Klassen auf 0 %.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="121"/>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle Klassen auf 100 %.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="150"/>
        <source>tooltip Struktur Slider</source>
        <translation>Der Anteil dieser Bildklasse.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="156"/>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="160"/>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Wie weich die Klassen ineinander übergehen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="197"/>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="78"/>
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="72"/>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="72"/>
        <source>tooltip Natural Grain Engine</source>
        <translation>Legt natürliches oder fraktales Filmkorn über das fertige Bild.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="108"/>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Wählt ein anderes Muster desselben Korns.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="118"/>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Setzt das natürliche Filmkorn zurück.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="118"/>
        <source>Natürliches Filmkorn</source>
        <translation>Natürliches Filmkorn</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="119"/>
        <source>Tooltip AnalogGrain</source>
        <translation>Schaltet das natürliche Filmkorn ein oder aus.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="126"/>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Die Form des Korns.</translation>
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
        <translation>Die Stärke des Korns wie eine Filmempfindlichkeit.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="137"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="57"/>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="141"/>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Die Größe der Körner.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="144"/>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn im ganzen Bild.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="145"/>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn nur in den Lichtern.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="146"/>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn nur in den Schatten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="147"/>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in Lichtern und Schatten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="160"/>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Setzt das fraktale Filmkorn zurück.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="160"/>
        <source>Fraktales Filmkorn</source>
        <translation>Fraktales Filmkorn</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="161"/>
        <source>Tooltip FraktalGrain</source>
        <translation>Schaltet das fraktale Filmkorn ein oder aus.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="165"/>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Die Stärke des fraktalen Korns.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="168"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="114"/>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="169"/>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Wie viele Ebenen das fraktale Korn bilden.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="35"/>
        <source>lokale Anpassungen</source>
        <translation>lokale Anpassungen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="35"/>
        <source>tooltip SelectivePainter</source>
        <translation>Malen Sie Masken, die Effekte auf Teile des Bildes beschränken.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="39"/>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Lokale Anpassungen vor Filmtyp, Tonung und Korn anwenden.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="44"/>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Lokale Anpassungen öffnen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="45"/>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Öffnet das Fenster der lokalen Anpassungen.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="49"/>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Schaltet die lokalen Anpassungen im Bild ein oder aus.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="64"/>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="65"/>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Entfernen Sie Kratzer und Sensorflecken mit Korrektureinheiten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="68"/>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster Öffnen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="68"/>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Öffnet das Korrekturfenster für Kratzer und Sensorflecken.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="71"/>
        <source>tooltip Stencil an/aus</source>
        <translation>Schaltet die Korrekturen im Bild ein oder aus.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="32"/>
        <source>Tooltip WebAnim Focus aus</source>
        <translation>Keine Kamerabewegung.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="33"/>
        <source>Tooltip WebAnim Focus LR</source>
        <translation>Kamera bewegt sich links und rechts.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="34"/>
        <source>Tooltip WebAnim Focus UD</source>
        <translation>Kamera bewegt sich auf und ab.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="35"/>
        <source>Tooltip WebAnim Focus Tiefe</source>
        <translation>Kamera bewegt sich in die Tiefe.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="38"/>
        <source>Tooltip WebAnim Light aus</source>
        <translation>Keine Lichtbewegung.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="39"/>
        <source>Tooltip WebAnim Light LR</source>
        <translation>Licht bewegt sich links und rechts.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="40"/>
        <source>Tooltip WebAnim Light UD</source>
        <translation>Licht bewegt sich auf und ab.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="41"/>
        <source>Tooltip WebAnim Light Tiefe</source>
        <translation>Licht bewegt sich in die Tiefe.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="42"/>
        <source>Tooltip WebAnim Light Schatten</source>
        <translation>Licht wirft Schatten.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="45"/>
        <source>Tooltip WebAnim 3D aus</source>
        <translation>Keine Drehung.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="46"/>
        <source>Tooltip WebAnim 3D Xachse</source>
        <translation>Drehung um die X-Achse.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="47"/>
        <source>Tooltip WebAnim 3D Yachse</source>
        <translation>Drehung um die Y-Achse.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="48"/>
        <source>Tooltip WebAnim 3D Zachse</source>
        <translation>Drehung um die Z-Achse.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="49"/>
        <source>Tooltip WebAnim 3D Perspektive</source>
        <translation>Wechselnde Perspektive.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="52"/>
        <source>Tooltip WebAnim Anaglyph rot-cyan</source>
        <translation>Anaglyphenbild rot-cyan.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="53"/>
        <source>Tooltip WebAnim Anaglyph rot-blau</source>
        <translation>Anaglyphenbild rot-blau.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="54"/>
        <source>Tooltip WebAnim Anaglyph rot-grün</source>
        <translation>Anaglyphenbild rot-grün.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="57"/>
        <source>Oberfläche</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="58"/>
        <source>aus einem Block geschnitten</source>
        <translation>aus einem Block geschnitten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="59"/>
        <source>Dupliziert</source>
        <translation>Dupliziert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="60"/>
        <source>beleuchtete Oberfläche</source>
        <translation>beleuchtete Oberfläche</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="61"/>
        <source>beleuchtet aus einem Block geschnitten</source>
        <translation>beleuchtet aus einem Block geschnitten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="62"/>
        <source>beleuchtet Dupliziert</source>
        <translation>beleuchtet Dupliziert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="116"/>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="116"/>
        <source>tooltip Web-Animationen</source>
        <translation>Animationen des Ergebnisses in 3D aus seiner Tiefenkarte, als Webseite oder Video.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="130"/>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="130"/>
        <source>Tooltip WebAnim Title</source>
        <translation>Titel der Animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="131"/>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="131"/>
        <source>Tooltip WebAnim Autor</source>
        <translation>Autor der Animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="135"/>
        <source>Animation konfigurieren</source>
        <translation>Animation konfigurieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="139"/>
        <source>Tooltip WebAnim Details</source>
        <translation>Zeigt die Einstellungen der Animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="144"/>
        <source>Tooltip WebAnim Details Reset</source>
        <translation>Setzt die Einstellungen der Animation zurück.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="149"/>
        <source>Bilder:</source>
        <translation>Bilder:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="152"/>
        <source>Tooltip WebAnim Images</source>
        <translation>Anzahl der Bilder der Animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="156"/>
        <source>Tooltip WebAnim Breite</source>
        <translation>Breite der Bilder in Pixeln.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="187"/>
        <source>Tooltip Webanim 3D Type</source>
        <translation>Form des Reliefs.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="193"/>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="199"/>
        <source>tooltip Jpg-Qualität</source>
        <translation>JPEG-Qualität der Bilder der Animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="210"/>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="210"/>
        <source>tooltip Web-Animation speichern</source>
        <translation>Speichert die Animation als Webseite.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="211"/>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="211"/>
        <source>tooltip Video speichern</source>
        <translation>Speichert die Animation als Video.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="27"/>
        <source>Vrml-Typ Oberfläche</source>
        <translation>Vrml-Typ Oberfläche</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="28"/>
        <source>Vrml-Typ Skulptur</source>
        <translation>Vrml-Typ Skulptur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="29"/>
        <source>Vrml-Typ solide Skulptur</source>
        <translation>Vrml-Typ solide Skulptur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="66"/>
        <source>VRML Export</source>
        <translation>VRML Export</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="66"/>
        <source>tooltip VRML Export</source>
        <translation>Ein Reliefmodell des Ergebnisses aus seiner Tiefenkarte als VRML-Szene.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="76"/>
        <source>Tooltip VRML 3D Type</source>
        <translation>Art des Modells.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="81"/>
        <source>Tooltip Vrml Reset</source>
        <translation>Setzt die Einstellungen des Modells zurück.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="103"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="154"/>
        <source>Breite:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="103"/>
        <source>Tooltip VRML Breite</source>
        <translation>Breite des Modells in Zentimetern.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="104"/>
        <source>Höhe:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="104"/>
        <source>Tooltip VRML Höhe</source>
        <translation>Höhe des Reliefs in Zentimetern.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="107"/>
        <source>Wände:</source>
        <translation>Wände:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="107"/>
        <source>Tooltip VRML Thickness</source>
        <translation>Wandstärke in Zentimetern.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="109"/>
        <source>VRML Kantenschutz</source>
        <translation>VRML Kantenschutz</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="111"/>
        <source>Tooltip Vrml Kantenschutz aktivieren</source>
        <translation>Schützt die Kanten des Modells.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="120"/>
        <source>tooltip Vrml-Qualität</source>
        <translation>Dichte des Netzes.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="124"/>
        <source>VRML-Datei (.wrl) speichern</source>
        <translation>VRML-Datei (.wrl) speichern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="127"/>
        <source>tooltip VRML speichern</source>
        <translation>Speichert das Modell als VRML-Datei.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="7"/>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Kein Motivtyp.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="8"/>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landschaft.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="9"/>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="10"/>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="11"/>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="12"/>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="13"/>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Altstadt.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="14"/>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="15"/>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="16"/>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="17"/>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strand.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="18"/>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="19"/>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="20"/>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="21"/>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Blumen.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="22"/>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="23"/>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Wald.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="24"/>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="25"/>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="26"/>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="27"/>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Wüste.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="28"/>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="29"/>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Schneebedeckte Berge.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="30"/>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="31"/>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Schärfe.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="32"/>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="33"/>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="34"/>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="35"/>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Helligkeit.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="36"/>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="37"/>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="38"/>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="39"/>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Farbe.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="40"/>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="41"/>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="42"/>
        <source>gringe Farbe</source>
        <translation>gringe Farbe</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="38"/>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="258"/>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="267"/>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="67"/>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung (A)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="68"/>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vorschau der ersten Voreinstellung.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="76"/>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung (B)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="77"/>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vorschau der zweiten Voreinstellung.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="83"/>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vorschau der Kombination: alle Effekte von A, danach alle Effekte von B.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="97"/>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="104"/>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="106"/>
        <source>Kombinieren ausführen</source>
        <translation>Kombinieren ausführen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="108"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="110"/>
        <source>Kombinieren abbrechen</source>
        <translation>Kombinieren abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="246"/>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Voreinstellungen kombinieren&lt;/h3&gt;&lt;p&gt;Wählen Sie zwei Voreinstellungen A und B. Die Kombination enthält alle Effekte von A in ihrer Reihenfolge, danach alle Effekte von B. Mit „Kombinieren“ wird sie unter einem Namen Ihrer Wahl als neue Benutzer-Voreinstellung gespeichert.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="258"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="268"/>
        <source>Die kombinierte Voreinstellung konnte nicht geschrieben werden.</source>
        <translation>Die kombinierte Voreinstellung konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="67"/>
        <source>Favourit</source>
        <translation>Favourit</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="70"/>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="72"/>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="75"/>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="77"/>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="79"/>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="82"/>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="242"/>
        <source>Suchfilter setzen</source>
        <translation>Suchfilter setzen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="232"/>
        <source>Voreinstellung speichern</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="233"/>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>Die Voreinstellung konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="243"/>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Vergeben Sie einen Suchfilter für diese Voreinstellung.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="258"/>
        <source>Voreinstellung umbenennen</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="258"/>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben sie einen neuen Namen:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="279"/>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Voreinstellung zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="280"/>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="307"/>
        <source>Favouriten</source>
        <translation>Favouriten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="307"/>
        <source>Die Favoritenliste konnte nicht gespeichert werden.</source>
        <translation>Die Favoritenliste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="316"/>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="319"/>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="319"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="329"/>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="330"/>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="199"/>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="200"/>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="204"/>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="204"/>
        <source>Farben</source>
        <translation>Farben</translation>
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
        <translation>Landschaft</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="206"/>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="216"/>
        <source>Favouriten</source>
        <translation>Favouriten</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="247"/>
        <source>Preset Import</source>
        <translation>Preset Import</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="249"/>
        <source>Preset Export</source>
        <translation>Preset Export</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="265"/>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Zeigt nur Voreinstellungen, deren Name oder Suchfilter den Text enthält.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="272"/>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Wählt einen vorhandenen Suchfilter als Suchtext.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="349"/>
        <source>tooltip Preset Groupbox</source>
        <translation>Ein Klick auf das Vorschaubild wendet die Voreinstellung auf das Bild an.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="531"/>
        <source>HDRPresetsDockWidget nevko</source>
        <translation>&lt;b&gt;Voreinstellungen&lt;/b&gt;&lt;br/&gt;Ein Klick auf eine Vorschau wendet die Voreinstellung an. Die Knöpfe filtern nach Kategorie, das Suchfeld nach Name und Suchfilter.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="531"/>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Zwei Voreinstellungen lassen sich zu einer neuen verbinden.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="532"/>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Eigene Voreinstellungen lassen sich exportieren und importieren.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="102"/>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="103"/>
        <source>Die Kopie der Voreinstellung konnte nicht geschrieben werden.</source>
        <translation>Die Kopie der Voreinstellung konnte nicht geschrieben werden.</translation>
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
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="139"/>
        <source>Die Voreinstellung konnte nicht exportiert werden:</source>
        <translation>Die Voreinstellung konnte nicht exportiert werden:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="201"/>
        <source>Presets importieren</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="210"/>
        <source>Importierte Presets:</source>
        <translation>Importierte Presets:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="212"/>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Presets:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="213"/>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Presets:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="214"/>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Presets:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="215"/>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Presets:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="265"/>
        <source>Preset Import Messagetitle</source>
        <translation>Preset-Import</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_filters.cpp" line="152"/>
        <source>SearchTag Benutzer</source>
        <translation>Eigener Suchtext</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_filters.cpp" line="153"/>
        <source>SearchTag leer</source>
        <translation>Kein Suchfilter</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="41"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="42"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="53"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="54"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="66"/>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_project.cpp" line="239"/>
        <source>Voreinstellung speichern</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_project.cpp" line="240"/>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>Die Voreinstellung konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="40"/>
        <source>Leere Auswahl</source>
        <translation>Leere Auswahl</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="40"/>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aktuell sind keine Voreinstellungen ausgewählt</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="44"/>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Viele Bilder zur Berechnung</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="45"/>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="81"/>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="98"/>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="105"/>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="132"/>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="151"/>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="151"/>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Gallerie in der Vorschaugröße erzeugt werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="163"/>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="214"/>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="273"/>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="224"/>
        <source>Das Bild konnte nicht geschrieben werden:</source>
        <translation>Das Bild konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="232"/>
        <source>Der Ordner konnte nicht angelegt werden:</source>
        <translation>Der Ordner konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="237"/>
        <source>Focus Fusion</source>
        <translation>Fokus-Fusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="260"/>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="261"/>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="274"/>
        <source>Die Galerie-Seite konnte nicht geschrieben werden:</source>
        <translation>Die Galerie-Seite konnte nicht geschrieben werden:</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="322"/>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="177"/>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="186"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="214"/>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="130"/>
        <source>RAW-Entwicklung nevko</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="192"/>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="193"/>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="194"/>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="195"/>
        <source>Tooltip ImageType Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="196"/>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="197"/>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="198"/>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanik</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="199"/>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="200"/>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="203"/>
        <source>ImageType</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="206"/>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Art des Motivs der Belichtungsreihe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="224"/>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="227"/>
        <source>RAW Skalierung Groupbox</source>
        <translation>Verkleinert die Bilder beim Laden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="232"/>
        <source>RAW Skalierung Spinbox</source>
        <translation>Maßstab, auf den die Bilder beim Laden verkleinert werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="244"/>
        <source>RAW Skalierung Methode</source>
        <translation>Verfahren, mit dem die Bilder verkleinert werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="245"/>
        <source>1st order BSpline</source>
        <translation>B-Spline 1. Ordnung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="246"/>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="247"/>
        <source>cubic bspline</source>
        <translation>kubischer B-Spline</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="248"/>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="249"/>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="250"/>
        <source>sinc filter</source>
        <translation>Sinc-Filter</translation>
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
        <translation>Farbraum</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="289"/>
        <source>RAW Farbraum Groupbox</source>
        <translation>Wandelt die Bilder beim Laden in den gewählten Farbraum</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="295"/>
        <source>RAW Farbraum</source>
        <translation>Farbraum, in den die Bilder gewandelt werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="319"/>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="320"/>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="321"/>
        <source>Glühbirne 60 Watt</source>
        <translation>Glühbirne 60 Watt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="322"/>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="323"/>
        <source>Glühbirne 200 Watt</source>
        <translation>Glühbirne 200 Watt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="324"/>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="325"/>
        <source>Leuchtstofflampe</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="326"/>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="327"/>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Vor-/Nachmittagssonne</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="328"/>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="329"/>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="330"/>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="331"/>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="332"/>
        <source>nördliches Himmelslicht</source>
        <translation>nördliches Himmelslicht</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="335"/>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="338"/>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Korrigiert den Weißabgleich der Bilder beim Laden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="346"/>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquelle der Aufnahme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="373"/>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="382"/>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur der Lichtquelle in Kelvin</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="403"/>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="406"/>
        <source>RAW Optionen Groupbox</source>
        <translation>Einstellungen für das Einlesen von RAW-Dateien</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="410"/>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatische Farb-Normalisierung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="411"/>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Gleicht die Farbkanäle der RAW-Bilder automatisch an</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="414"/>
        <source>automatische Optimieren</source>
        <translation>automatische Optimieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="415"/>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiert Helligkeit und Kontrast der RAW-Bilder automatisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="418"/>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="419"/>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht die Bilder nach der Ausrichtung, die die Kamera gespeichert hat</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="426"/>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="429"/>
        <source>RAW DeNoise Groupbox</source>
        <translation>Vermindert das Bildrauschen beim Laden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="434"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="504"/>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="435"/>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelles Entrauschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="437"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="507"/>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="438"/>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Gründliches Entrauschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="439"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="509"/>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="440"/>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Sehr gründliches, aber langsames Entrauschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="450"/>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Wie viel Schärfe beim Entrauschen erhalten bleibt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="453"/>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="454"/>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunkle Bilder der Reihe werden stärker entrauscht als helle</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="456"/>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="457"/>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt einzelne fehlerhafte, zu helle Sensorpixel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="466"/>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="469"/>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiert die Belichtung der geladenen Bilder</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="473"/>
        <source>Belichtung optimieren Nevko</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="474"/>
        <source>RAW Optimize Belichtung optimieren Nevko</source>
        <translation>Gleicht die Belichtung der Bilder der Reihe aneinander an</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="476"/>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="477"/>
        <source>RAW Optimize Darkgrey</source>
        <translation>Verbessert die Farben in dunklen Bildbereichen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="479"/>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="480"/>
        <source>RAW Optimize Lights</source>
        <translation>Holt Zeichnung aus hellen Bildbereichen zurück</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="482"/>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="483"/>
        <source>RAW Optimize SensorData</source>
        <translation>Verwendet die unbearbeiteten Sensordaten der RAW-Dateien</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="493"/>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="496"/>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Bilder der Reihe aneinander aus</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="502"/>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="503"/>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="505"/>
        <source>Tooltip Align Quality normal</source>
        <translation>Ausrichtung in normaler Qualität</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="508"/>
        <source>Tooltip Align Quality high</source>
        <translation>Genaue Ausrichtung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="510"/>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Sehr genaue, aber langsame Ausrichtung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="519"/>
        <source>automatischer Zuschnitt</source>
        <translation>automatischer Zuschnitt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="520"/>
        <source>RAW automatischer Zuschnitt</source>
        <translation>Schneidet die Ränder ab, die durch das Ausrichten entstehen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="525"/>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="530"/>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation beim Verschieben der Bilder; glättet Ausrichtungsartefakte</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="531"/>
        <source>Interpolation keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="532"/>
        <source>Interpolation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="533"/>
        <source>Interpolation quadratisch</source>
        <translation>quadratisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="534"/>
        <source>Interpolation kubisch</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="535"/>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurve</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="536"/>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-Kurve quadratisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="537"/>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-Kurve kubisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="545"/>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="546"/>
        <source>RAW Align Verschiebung</source>
        <translation>Gleicht Verschiebungen zwischen den Bildern aus</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="547"/>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="548"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="550"/>
        <source>RAW Align Rotate</source>
        <translation>Gleicht Drehungen der Kamera zwischen den Aufnahmen aus</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="549"/>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="551"/>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="552"/>
        <source>RAW Align Ghosting/Details</source>
        <translation>Gleicht örtliche Bewegungen, Scherungen und Drehungen aus</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="553"/>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="554"/>
        <source>RAW Align Mikrodetails</source>
        <translation>Richtet auch kleinste Bilddetails aneinander aus</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="565"/>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="570"/>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit die Bilder gegeneinander verschoben sein dürfen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="575"/>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="576"/>
        <source>RAW genetischer Algorithmus</source>
        <translation>Sucht die Ausrichtung mit einem genetischen Algorithmus (langsamer, aber robuster)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="589"/>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="592"/>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder von Dingen, die sich zwischen den Aufnahmen bewegt haben</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="598"/>
        <source>use local MTB</source>
        <translation>örtliche Bewegungserkennung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="598"/>
        <source>tooltip use local MTB</source>
        <translation>Erkennt Bewegungen für jeden Bildbereich einzeln</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="603"/>
        <source>LocalMTB Method</source>
        <translation>Art der bewegten Objekte</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="604"/>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="605"/>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="606"/>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="607"/>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="616"/>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="622"/>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Übergänge der Geisterbildkorrektur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="625"/>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="626"/>
        <source>tooltip panorama checkbox</source>
        <translation>Die Bilder sind ein 360°-Panorama: der linke und der rechte Rand gehen ineinander über</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="643"/>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="647"/>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="647"/>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Zeigt dieses Fenster vor dem Laden jeder neuen Belichtungsreihe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="653"/>
        <source>RAW Bestätigen</source>
        <translation>Einstellungen übernehmen und Bilder laden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="49"/>
        <source>HDRRAWDevelopmentWindow nevko Topic</source>
        <translation>&lt;b&gt;RAW-Entwicklung&lt;/b&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="49"/>
        <source>HDRRAWDevelopmentWindow nevko</source>
        <translation>Diese Einstellungen gelten für das Laden der nächsten Belichtungsreihe: Skalierung, Farbraum, Weißabgleich, Entrauschen, Optimierung der Belichtung, Ausrichtung und Geisterbildkorrektur.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="50"/>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;b&gt;Skalierung&lt;/b&gt;&lt;br/&gt;Verkleinerte Bilder lassen sich schneller bearbeiten und brauchen weniger Arbeitsspeicher.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="50"/>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;b&gt;Automatische Drehung&lt;/b&gt;&lt;br/&gt;Hochformatbilder werden nach der Angabe der Kamera aufgerichtet.</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="28"/>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="44"/>
        <source>Hersteller:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="48"/>
        <source>Tooltip Hersteller wählen</source>
        <translation>Zeigt nur die Kameras des gewählten Herstellers oder, mit „alle Hersteller“, alle Kameras.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="52"/>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="52"/>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Öffnet die gezeigte Kameraliste im Web-Browser, zum Drucken oder Nachschlagen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="53"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="53"/>
        <source>Rawformat Window verlassen</source>
        <translation>Schließt die Kameraliste.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="55"/>
        <source>alle Hersteller</source>
        <translation>alle Hersteller</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="76"/>
        <source>Rawformat Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="81"/>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="27"/>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="38"/>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="38"/>
        <source>Tooltip im Browser öffnen</source>
        <translation>Öffnet die Liste der Tastenkürzel im Web-Browser, zum Drucken oder Nachschlagen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="39"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="39"/>
        <source>Shortcut Window verlassen</source>
        <translation>Liste der Tastenkürzel schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="86"/>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="86"/>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="87"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="123"/>
        <source>Category [Menu]</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="124"/>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="125"/>
        <source>Category [RawModule]</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="126"/>
        <source>Category [HistoryViewer]</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="127"/>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="128"/>
        <source>Category [PaintToolBar]</source>
        <translation>Gewichtungspinsel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="129"/>
        <source>Category [SelectivePainter]</source>
        <translation>Selektive Bearbeitung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="130"/>
        <source>Category [StencilPainter]</source>
        <translation>Stempel-Retusche</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="131"/>
        <source>Category [GeometryPainter]</source>
        <translation>Geometrie-Maler</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="132"/>
        <source>Category [CropWindow]</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="139"/>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="140"/>
        <source>[Menu]htmlhelpAct</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="141"/>
        <source>[Menu]newprojectact</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="142"/>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="143"/>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="144"/>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="145"/>
        <source>[Menu]loadImageAct</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="146"/>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Bildsequenz laden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="147"/>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="148"/>
        <source>[Menu]printResultImageAct</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="149"/>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Ergebnisbild in die Zwischenablage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="150"/>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="151"/>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Bildsequenz exportieren</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="152"/>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="153"/>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="154"/>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt zurückholen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="155"/>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="156"/>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="157"/>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="158"/>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Bildsequenz bearbeiten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="159"/>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Gewichtungsmaps bearbeiten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="160"/>
        <source>[Menu]postProcessingAct</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="161"/>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="162"/>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="163"/>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="164"/>
        <source>[Menu]batchProcessingAct</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="165"/>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="166"/>
        <source>[Menu]aboutAct</source>
        <translation>Über Nevko</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="167"/>
        <source>[Menu]showInfoAct</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="168"/>
        <source>[Menu]showExifAct</source>
        <translation>Exif-Daten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="169"/>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="170"/>
        <source>[Menu]showFullscreenAct</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="171"/>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe umschalten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="172"/>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="173"/>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="174"/>
        <source>[Other]zoomFitToScreen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="175"/>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße 1:1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="176"/>
        <source>[Other]magnifierLock</source>
        <translation>Lupe festhalten/lösen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="177"/>
        <source>[RawModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="178"/>
        <source>[RawModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="179"/>
        <source>[HistoryViewer]previousPage</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="180"/>
        <source>[HistoryViewer]nextPage</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="181"/>
        <source>[HistoryViewer]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="182"/>
        <source>[HistoryViewer]toEnd</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="183"/>
        <source>[HistoryViewer]toPrev</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="184"/>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="185"/>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="186"/>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="187"/>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="188"/>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="189"/>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="190"/>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="191"/>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="192"/>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="193"/>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Variante wählen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="194"/>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Variante löschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="195"/>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Ansicht verdichten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="196"/>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="197"/>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Farbe Rot</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="198"/>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Farbe Grün</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="199"/>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Farbe Blau</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="200"/>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="201"/>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="202"/>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="203"/>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="204"/>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="205"/>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="206"/>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="207"/>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Pinselgröße klein</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="208"/>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Pinselgröße klein-mittel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="209"/>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Pinselgröße mittel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="210"/>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Pinselgröße mittel-groß</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="211"/>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Pinselgröße groß</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="212"/>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Geisterbilder überall entfernen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="213"/>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="214"/>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="215"/>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="216"/>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Originalgröße 1:1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="217"/>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Maske hinzufügen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="218"/>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Maske hinzufügen an Kanten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="219"/>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="220"/>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Maske entfernen an Kanten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="221"/>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="222"/>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="223"/>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Fläche füllen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="224"/>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinsel: füllen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="225"/>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinsel: Strahlen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="226"/>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="227"/>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="228"/>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Deckkraft verringern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="229"/>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Deckkraft erhöhen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="230"/>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Kantenerkennung schwächer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="231"/>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Kantenerkennung stärker</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="232"/>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinsel härter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="233"/>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinsel weicher</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="234"/>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="235"/>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maskendeckkraft umschalten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="236"/>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="237"/>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="238"/>
        <source>[StencilPainter]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="239"/>
        <source>[StencilPainter]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="240"/>
        <source>[StencilPainter]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="241"/>
        <source>[StencilPainter]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="242"/>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorherige Schablone</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="243"/>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächste Schablone</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="244"/>
        <source>[StencilPainter]enableStencils</source>
        <translation>Schablonen ein/aus</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="245"/>
        <source>[StencilPainter]newStencil</source>
        <translation>Neue Schablone</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="246"/>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="247"/>
        <source>[StencilPainter]sizePlus</source>
        <translation>Größer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="248"/>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="249"/>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="250"/>
        <source>[GeometryPainter]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="251"/>
        <source>[GeometryPainter]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="252"/>
        <source>[GeometryPainter]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="253"/>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorherige Form</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="254"/>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächste Form</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="255"/>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="256"/>
        <source>[GeometryPainter]displayNone</source>
        <translation>Keine Formen zeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="257"/>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Gewählte Form zeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="258"/>
        <source>[GeometryPainter]displayAll</source>
        <translation>Alle Formen zeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="259"/>
        <source>[CropWindow]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="260"/>
        <source>[CropWindow]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="261"/>
        <source>[CropWindow]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="262"/>
        <source>[CropWindow]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="272"/>
        <source>Shortcut Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="328"/>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="329"/>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="330"/>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="331"/>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="332"/>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="333"/>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="334"/>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="335"/>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="336"/>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="337"/>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="338"/>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="339"/>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="340"/>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="341"/>
        <source>KEY_End</source>
        <translation>Ende</translation>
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
        <translation>Nutzungsstatistik</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstatisticwindow.cpp" line="33"/>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstatisticwindow.cpp" line="35"/>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Statistikfenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="70"/>
        <source>Interface Stil anpassen</source>
        <translation>Interface Stil anpassen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="76"/>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="92"/>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen Sie im Farbfeld, um die Farbe der Oberfläche zu wählen.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="94"/>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe der Oberfläche.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="101"/>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="102"/>
        <source>Tooltip helles Design</source>
        <translation>Zeigt das Farbfeld in hellen Farben für eine helle Oberfläche.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="105"/>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="106"/>
        <source>Tooltip rundes Design</source>
        <translation>Zeichnet Schaltflächen und Rahmen der Oberfläche mit abgerundeten Ecken.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="115"/>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="117"/>
        <source>tooltip Übernehmen</source>
        <translation>Übernimmt die gewählte Farbe und das Design für die Oberfläche.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="119"/>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="122"/>
        <source>tooltip Verwerfen</source>
        <translation>Schließt das Fenster, ohne etwas zu ändern.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="20"/>
        <source>Select a TMStyle Preset</source>
        <translation>Select a TMStyle Preset</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="23"/>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Welchen HDR-Stil bevorzugen Sie?</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 2 Name</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 3 Name</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="30"/>
        <source>TMStyle 4 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="30"/>
        <source>TMStyle 5 Name</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="31"/>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen Stil wählen.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="171"/>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Lädt diesen Undo-Punkt; ungespeicherte Änderungen werden vorher als eigener Undo-Punkt gesichert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="173"/>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Gibt diesem Undo-Punkt eine Notiz, die statt Datum und Uhrzeit angezeigt wird</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="175"/>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Löscht diesen Undo-Punkt; die späteren Undo-Punkte rücken nach</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="231"/>
        <source>Der Undo-Punkt konnte nicht gelöscht werden, weil sich sein Ordner %1 nicht entfernen ließ.</source>
        <translation>Der Undo-Punkt konnte nicht gelöscht werden, weil sich sein Ordner %1 nicht entfernen ließ.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="269"/>
        <source>Die Undo-Ordner konnten nicht vollständig neu nummeriert werden. Es werden nur noch die ersten %1 Undo-Punkte angezeigt.</source>
        <translation>Die Undo-Ordner konnten nicht vollständig neu nummeriert werden. Es werden nur noch die ersten %1 Undo-Punkte angezeigt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="305"/>
        <source>Undo-Punkte</source>
        <translation>Undo-Punkte</translation>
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
        <translation>Löschen eines Undo-Punktes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="395"/>
        <source>Notiz eintragen</source>
        <translation>Notiz eintragen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="395"/>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Geben Sie eine Notiz ein:</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="396"/>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="407"/>
        <source>Die Notiz konnte nicht gespeichert werden (%1). Der Undo-Punkt behält seinen bisherigen Text.</source>
        <translation>Die Notiz konnte nicht gespeichert werden (%1). Der Undo-Punkt behält seinen bisherigen Text.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="446"/>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="446"/>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="453"/>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="326"/>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="24"/>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="37"/>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="38"/>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Zeigt dieses Fenster bei jedem Programmstart.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="44"/>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="46"/>
        <source>Welcome verlassen</source>
        <translation>Willkommensfenster schließen</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <location filename="../model/exposure.cpp" line="101"/>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="30"/>
        <location filename="../model/exposureseries_add.cpp" line="293"/>
        <location filename="../model/exposureseries_fusion.cpp" line="119"/>
        <location filename="../model/postprocessing.cpp" line="146"/>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="54"/>
        <source>Warnung beim Lesen (%1): %2</source>
        <translation>Warnung beim Lesen (%1): %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="59"/>
        <source>unbekannter Fehler</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="61"/>
        <source>Datei unvollständig oder beschädigt (%1): %2</source>
        <translation>Datei unvollständig oder beschädigt (%1): %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="63"/>
        <source>Nicht genug Arbeitsspeicher zum Lesen des Bildes (%1): %2</source>
        <translation>Nicht genug Arbeitsspeicher zum Lesen des Bildes (%1): %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="65"/>
        <source>Datei beschädigt oder nicht lesbar (%1): %2</source>
        <translation>Datei beschädigt oder nicht lesbar (%1): %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="305"/>
        <source>Bild zu groß (%1 x %2 Pixel, höchstens %3 Pixel je Seite): %4</source>
        <translation>Bild zu groß (%1 x %2 Pixel, höchstens %3 Pixel je Seite): %4</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="86"/>
        <source>Nicht genug Arbeitsspeicher für das Bild (%1 MB nötig, %2 MB verfügbar): %3</source>
        <translation>Nicht genug Arbeitsspeicher für das Bild (%1 MB nötig, %2 MB verfügbar): %3</translation>
    </message>
    <message>
        <location filename="../model/postprocessing.cpp" line="145"/>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <location filename="generated_texts.cpp" line="148"/>
        <source>Tonemapping Fattal</source>
        <translation>Tonemapping Fattal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="173"/>
        <source>Maske entfernen</source>
        <translation>Maske entfernen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="175"/>
        <source>Maske - Details</source>
        <translation>Maske - Details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="194"/>
        <source>Maske - Luminanz</source>
        <translation>Maske - Luminanz</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="198"/>
        <source>Maske - Sättigung</source>
        <translation>Maske - Sättigung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="202"/>
        <source>Maske - Farbton</source>
        <translation>Maske - Farbton</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="210"/>
        <source>Maske - Lichter</source>
        <translation>Maske - Lichter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="214"/>
        <source>Maske - Schatten</source>
        <translation>Maske - Schatten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="218"/>
        <source>Maske - MinMax</source>
        <translation>Maske - MinMax</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="224"/>
        <source>Maske - Gradation</source>
        <translation>Maske - Gradation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="227"/>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="234"/>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="239"/>
        <source>Kantenverstärker</source>
        <translation>Kantenverstärker</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="245"/>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="248"/>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminance (HD)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="252"/>
        <source>Himmel entrauschen</source>
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="259"/>
        <source>Entrauschen (Min-Max)</source>
        <translation>Entrauschen (Min-Max)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="263"/>
        <source>Horizont ausrichten</source>
        <translation>Horizont ausrichten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="275"/>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="281"/>
        <source>Motiv verkleinern</source>
        <translation>Motiv verkleinern</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="284"/>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="291"/>
        <source>Normalisieren</source>
        <translation>Normalisieren</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="295"/>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="298"/>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="306"/>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="323"/>
        <source>Helligkeitsverlauf</source>
        <translation>Helligkeitsverlauf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="330"/>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="334"/>
        <source>Randlicht-Verteilung</source>
        <translation>Randlicht-Verteilung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="344"/>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="349"/>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="351"/>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="355"/>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="361"/>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="376"/>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="380"/>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="388"/>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="391"/>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="409"/>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="413"/>
        <source>Veiling Glare</source>
        <translation>Veiling Glare</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="416"/>
        <source>Local Contrast</source>
        <translation>Local Contrast</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="418"/>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="420"/>
        <source>Normalisieren (RGB)</source>
        <translation>Normalisieren (RGB)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="434"/>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="439"/>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="450"/>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="454"/>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="457"/>
        <source>Farbton hinzumischen</source>
        <translation>Farbton hinzumischen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="459"/>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="466"/>
        <source>Farbtöne belichten</source>
        <translation>Farbtöne belichten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="478"/>
        <source>Licht/Schatten färben</source>
        <translation>Licht/Schatten färben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="484"/>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="486"/>
        <source>manueller Weißabgleich</source>
        <translation>manueller Weißabgleich</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="490"/>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="501"/>
        <source>Sepia Tönung</source>
        <translation>Sepia Tönung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="503"/>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="518"/>
        <source>Farbverlauf</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="525"/>
        <source>Color Contrast</source>
        <translation>Color Contrast</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="527"/>
        <source>Neon Leuchten</source>
        <translation>Neon Leuchten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="534"/>
        <source>Bildleuchten</source>
        <translation>Bildleuchten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="539"/>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="542"/>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gauss-Weichzeichnung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="544"/>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="547"/>
        <source>Farbton Weichzeichnung</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="549"/>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="558"/>
        <source>Intensives Leuchten</source>
        <translation>Intensives Leuchten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="561"/>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="570"/>
        <source>3D-Anaglyph</source>
        <translation>3D-Anaglyph</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="583"/>
        <source>3D-Brennweite/Drehung</source>
        <translation>3D-Brennweite/Drehung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="589"/>
        <source>3D-Licht</source>
        <translation>3D-Licht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="599"/>
        <source>3D-Tiefennebel</source>
        <translation>3D-Tiefennebel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="604"/>
        <source>3D-Rotation</source>
        <translation>3D-Rotation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="620"/>
        <source>3D-DepthOfField</source>
        <translation>3D-DepthOfField</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="150"/>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="152"/>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="153"/>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="154"/>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="156"/>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="157"/>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="159"/>
        <source>Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="161"/>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="162"/>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="164"/>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="167"/>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="169"/>
        <source>Maskierung</source>
        <translation>Maskierung</translation>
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
        <translation>Maske glätten</translation>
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
        <translation>Luminanz addieren</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="189"/>
        <source>Maske invertieren</source>
        <translation>Maske invertieren</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="191"/>
        <source>Maske anzeigen</source>
        <translation>Maske anzeigen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="193"/>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="196"/>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="200"/>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="204"/>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="206"/>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="207"/>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="208"/>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="212"/>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="216"/>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="220"/>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="222"/>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="230"/>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="232"/>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="250"/>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="255"/>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="257"/>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="265"/>
        <source>Bogenminuten</source>
        <translation>Bogenminuten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="267"/>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="268"/>
        <source>rechts</source>
        <translation>rechts</translation>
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
        <translation>2-fach</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="273"/>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="277"/>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="279"/>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="283"/>
        <source>halbiert</source>
        <translation>halbiert</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="287"/>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="288"/>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="289"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="300"/>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="302"/>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="303"/>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="305"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="308"/>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="310"/>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="311"/>
        <source>hell</source>
        <translation>hell</translation>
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
        <translation>Gelb</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="321"/>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="325"/>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="327"/>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="336"/>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="338"/>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="340"/>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="342"/>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="347"/>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="353"/>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="357"/>
        <source>Gamma Korrektur</source>
        <translation>Gamma Korrektur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="359"/>
        <source>geringer</source>
        <translation>geringer</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="360"/>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="363"/>
        <source>Lichter abschneiden</source>
        <translation>Lichter abschneiden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="365"/>
        <source>50% grau</source>
        <translation>50% grau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="366"/>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="367"/>
        <source>Schatten abschneiden</source>
        <translation>Schatten abschneiden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="369"/>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="370"/>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="372"/>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="373"/>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="374"/>
        <source>Schatten anpassen</source>
        <translation>Schatten anpassen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="383"/>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="385"/>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="386"/>
        <source>Motiv</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="393"/>
        <source>Rotanteil</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="396"/>
        <source>Gelbanteil</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="398"/>
        <source>Grünanteil</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="401"/>
        <source>Cyananteil</source>
        <translation>Cyananteil</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="403"/>
        <source>Blauanteil</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="406"/>
        <source>Violettanteil</source>
        <translation>Violettanteil</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="411"/>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="422"/>
        <source>Schatten rot</source>
        <translation>Schatten rot</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="424"/>
        <source>Lichter rot</source>
        <translation>Lichter rot</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="426"/>
        <source>Schatten grün</source>
        <translation>Schatten grün</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="428"/>
        <source>Lichter grün</source>
        <translation>Lichter grün</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="430"/>
        <source>Schatten blau</source>
        <translation>Schatten blau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="432"/>
        <source>Lichter blau</source>
        <translation>Lichter blau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="436"/>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="442"/>
        <source>links drehen</source>
        <translation>links drehen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="443"/>
        <source>rechts drehen</source>
        <translation>rechts drehen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="446"/>
        <source>Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="448"/>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="449"/>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="461"/>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="463"/>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="464"/>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="468"/>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="471"/>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="474"/>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="476"/>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="480"/>
        <source>Lichter färben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="482"/>
        <source>Schatten färben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="488"/>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="492"/>
        <source>Cyan-Rot</source>
        <translation>Cyan-Rot</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="495"/>
        <source>Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="498"/>
        <source>Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="505"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="508"/>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="511"/>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="514"/>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="520"/>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="522"/>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="523"/>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="531"/>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="551"/>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="553"/>
        <source>kurz</source>
        <translation>kurz</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="554"/>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="555"/>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="563"/>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="565"/>
        <source>eckig</source>
        <translation>eckig</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="566"/>
        <source>rund</source>
        <translation>rund</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="568"/>
        <source>Randfarbe</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="573"/>
        <source>Fokuspunkt</source>
        <translation>Fokuspunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="575"/>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="576"/>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="577"/>
        <source>Halbton</source>
        <translation>Halbton</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="579"/>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="580"/>
        <source>Graustufen</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="582"/>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="585"/>
        <source>Brennweite</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="587"/>
        <source>Drehpunkt</source>
        <translation>Drehpunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="592"/>
        <source>Tiefe</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="594"/>
        <source>Glanzlicht</source>
        <translation>Glanzlicht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="597"/>
        <source>Lichtfarbe</source>
        <translation>Lichtfarbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="602"/>
        <source>Nebelfarbe</source>
        <translation>Nebelfarbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="606"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="608"/>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="610"/>
        <source>Perspektive</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="613"/>
        <source>Anaglyph</source>
        <translation>Anaglyph</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="615"/>
        <source>an</source>
        <translation>an</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="616"/>
        <source>Typus</source>
        <translation>Typus</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="618"/>
        <source>Beleuchtung</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="622"/>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="624"/>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="625"/>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="626"/>
        <source>Bereich</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="628"/>
        <source>Unschärfe</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="633"/>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="151"/>
        <source>tooltip TM Radius</source>
        <translation>Größe der Umgebung, aus der der lokale Kontrast berechnet wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="155"/>
        <source>tooltip TM Intensität</source>
        <translation>Stärke der Dynamikkompression</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="158"/>
        <source>stop:0 #0f0f0f, stop:1 #efefef</source>
        <translation>stop:0 #0f0f0f, stop:1 #efefef</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="160"/>
        <source>tooltip TM Lichtkompression</source>
        <translation>Wie stark helle Bereiche zusammengedrückt werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="163"/>
        <source>stop:0 #ffffff, stop:1 #7f7f7f</source>
        <translation>stop:0 #ffffff, stop:1 #7f7f7f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="165"/>
        <source>tooltip TM Makrodetail</source>
        <translation>Kontrast großer Strukturen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="166"/>
        <source>stop:0 #7f7f7f, stop:1 #ffffff</source>
        <translation>stop:0 #7f7f7f, stop:1 #ffffff</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="168"/>
        <source>tooltip TM Mikrodetail</source>
        <translation>Kontrast feiner Strukturen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="170"/>
        <source>tooltip TM Maskierung</source>
        <translation>Kurve, die festlegt, welche Helligkeiten der Effekt erreicht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="171"/>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Wie das Ergebnis mit dem Bild darunter gemischt wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="172"/>
        <source>tooltip Geometry</source>
        <translation>Formen, auf die der Effekt beschränkt wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="178"/>
        <source>tooltip MA Maskenstärke</source>
        <translation>Stärke der Maske</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="181"/>
        <source>stop:0 #3f3f3f, stop:1 #bfbfbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="183"/>
        <source>tooltip MA Maskenglättung</source>
        <translation>Weichheit der Maskenränder</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="187"/>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Helligkeit des Bildes zur Maske hinzufügen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="188"/>
        <source>stop:0 #3f3f3f, stop:0.5 #7f7f7f, stop:1 #bfbfbf</source>
        <translation>stop:0 #3f3f3f, stop:0.5 #7f7f7f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="190"/>
        <source>tooltip MA MaskenInvers</source>
        <translation>Maske umkehren: der Effekt wirkt dann außerhalb</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="192"/>
        <source>tooltip MA MaskeShow</source>
        <translation>Maske statt des Bildes anzeigen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="197"/>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Helligkeit, die die Maske auswählt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="201"/>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Sättigung, die die Maske auswählt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="205"/>
        <source>tooltip MA MaskenToleranz</source>
        <translation>Wie weit die Auswahl um den Zielwert reicht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="209"/>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Farbton, den die Maske auswählt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="213"/>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Schwelle, ab der helle Bereiche ausgewählt werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="217"/>
        <source>tooltip MA MaskenShadows</source>
        <translation>Schwelle, bis zu der dunkle Bereiche ausgewählt werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="221"/>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Untere Grenze der ausgewählten Helligkeiten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="223"/>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Obere Grenze der ausgewählten Helligkeiten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="226"/>
        <source>tooltip MA Gradation</source>
        <translation>Kurve, die Helligkeiten in Maskenstärke umsetzt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="229"/>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Größe der Farbwolken, die entfernt werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="231"/>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Stärke der Farbentrauschung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="233"/>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Helligkeiten, in denen entrauscht wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="236"/>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Breite der Streifen, die geglättet werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="237"/>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Stärke der Streifenentfernung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="238"/>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Helligkeiten, in denen Streifen entfernt werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="241"/>
        <source>tooltip EH Radius</source>
        <translation>Größe der Kanten, die verstärkt werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="242"/>
        <source>tooltip EH Makrodetail</source>
        <translation>Verstärkung großer Strukturen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="243"/>
        <source>tooltip EH Mikrodetail</source>
        <translation>Verstärkung feiner Strukturen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="244"/>
        <source>tooltip EH Maskierung</source>
        <translation>Helligkeiten, in denen der Effekt wirkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="247"/>
        <source>tooltip EH Stärke</source>
        <translation>Stärke der Schärfung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="251"/>
        <source>tooltip EH Qualität</source>
        <translation>Genauigkeit der Berechnung; höher ist langsamer</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="254"/>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Größe der Glättung im Himmel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="256"/>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Wie scharf Kanten zum Himmel erhalten bleiben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="258"/>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Farbe des Himmels, der geglättet wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="261"/>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Wie viel Zeichnung beim Entrauschen erhalten bleibt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="262"/>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Helligkeiten, in denen entrauscht wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="266"/>
        <source>tooltip GE Bogenminuten</source>
        <translation>Feine Drehung in Bogenminuten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="270"/>
        <source>tooltip GE Zoom</source>
        <translation>Vergrößerung des Bildes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="274"/>
        <source>tooltip GE Zentrum</source>
        <translation>Mittelpunkt der Änderung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="278"/>
        <source>tooltip GE Winkel</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="280"/>
        <source>tooltip GE Twist</source>
        <translation>Verdrehung zum Rand hin</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="286"/>
        <source>tooltip GE Stärke</source>
        <translation>Stärke der Korrektur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="290"/>
        <source>tooltip GE Position</source>
        <translation>Mittelpunkt der Korrektur im Bild</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="293"/>
        <source>tooltip EX Schatten</source>
        <translation>Wirkung in den dunklen Bereichen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="294"/>
        <source>tooltip EX Lichter</source>
        <translation>Wirkung in den hellen Bereichen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="297"/>
        <source>tooltip EX Stärke</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="301"/>
        <source>tooltip EX Glättung</source>
        <translation>Weichheit der Übergänge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="304"/>
        <source>tooltip EX Kontrast</source>
        <translation>Kontrast des Bildes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="309"/>
        <source>tooltip EX Weiß</source>
        <translation>Anteil Weiß</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="313"/>
        <source>tooltip EX Cyan</source>
        <translation>Anteil Cyan</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="314"/>
        <source>stop:0 #3f3f3f, stop:1 #3fbfbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3fbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="316"/>
        <source>tooltip EX Magenta</source>
        <translation>Anteil Magenta</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="317"/>
        <source>stop:0 #3f3f3f, stop:1 #bf3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="319"/>
        <source>tooltip EX Gelb</source>
        <translation>Anteil Gelb</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="320"/>
        <source>stop:0 #3f3f3f, stop:1 #bfbf3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bfbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="322"/>
        <source>tooltip EX Schwarz</source>
        <translation>Anteil Schwarz</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="326"/>
        <source>tooltip EX Helligkeit</source>
        <translation>Helligkeit des Bildes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="328"/>
        <source>tooltip EX Weichheit</source>
        <translation>Weichheit des Verlaufs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="329"/>
        <source>tooltip EX Position</source>
        <translation>Lage des Effekts im Bild</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="332"/>
        <source>tooltip EX Details</source>
        <translation>Stärke der Details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="333"/>
        <source>tooltip EX Maskierung</source>
        <translation>Helligkeiten, in denen der Effekt wirkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="337"/>
        <source>tooltip EX Links</source>
        <translation>Helligkeit am linken Rand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="339"/>
        <source>tooltip EX Rechts</source>
        <translation>Helligkeit am rechten Rand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="341"/>
        <source>tooltip EX Oben</source>
        <translation>Helligkeit am oberen Rand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="343"/>
        <source>tooltip EX Unten</source>
        <translation>Helligkeit am unteren Rand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="346"/>
        <source>tooltip EX Intensität</source>
        <translation>Intensität des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="348"/>
        <source>tooltip EX Kompression</source>
        <translation>Wie stark der Tonwertumfang zusammengedrückt wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="354"/>
        <source>tooltip EX Spreizung</source>
        <translation>Wie stark der Tonwertumfang gespreizt wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="358"/>
        <source>tooltip EX Gamma Korrektur</source>
        <translation>Helligkeit der Mitteltöne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="364"/>
        <source>tooltip EX Lichter abschneiden</source>
        <translation>Anteil der hellsten Bildpunkte, die weiß werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="368"/>
        <source>tooltip EX Schatten abschneiden</source>
        <translation>Anteil der dunkelsten Bildpunkte, die schwarz werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="371"/>
        <source>tooltip EX Lichter anpassen</source>
        <translation>Helligkeit der hellen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="375"/>
        <source>tooltip EX Schatten anpassen</source>
        <translation>Helligkeit der dunklen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="378"/>
        <source>tooltip EX Schwarzpunkt</source>
        <translation>Helligkeit, die schwarz wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="379"/>
        <source>tooltip EX Weißpunkt</source>
        <translation>Helligkeit, die weiß wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="382"/>
        <source>tooltip EX Schärfe</source>
        <translation>Härte des Übergangs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="384"/>
        <source>tooltip EX Seitenverhältnis</source>
        <translation>Von kreisrund bis zum Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="387"/>
        <source>tooltip EX Farbton</source>
        <translation>Farbe des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="390"/>
        <source>tooltip EX Gradationskurve</source>
        <translation>Kurve, die die Helligkeiten neu verteilt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="394"/>
        <source>tooltip EX Rotanteil</source>
        <translation>Wie viel Rot in das Grau eingeht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="395"/>
        <source>stop:0 #3f3f3f, stop:1 #bf3f3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="397"/>
        <source>tooltip EX Gelbanteil</source>
        <translation>Wie viel Gelb in das Grau eingeht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="399"/>
        <source>tooltip EX Grünanteil</source>
        <translation>Wie viel Grün in das Grau eingeht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="400"/>
        <source>stop:0 #3f3f3f, stop:1 #3fbf3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #3fbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="402"/>
        <source>tooltip EX Cyananteil</source>
        <translation>Wie viel Cyan in das Grau eingeht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="404"/>
        <source>tooltip EX Blauanteil</source>
        <translation>Wie viel Blau in das Grau eingeht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="405"/>
        <source>stop:0 #3f3f3f, stop:1 #3f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="407"/>
        <source>tooltip EX Violettanteil</source>
        <translation>Wie viel Violett in das Grau eingeht</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="408"/>
        <source>stop:0 #3f3f3f, stop:1 #7f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #7f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="412"/>
        <source>tooltip EX Körnung</source>
        <translation>Größe des Korns</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="415"/>
        <source>tooltip EX Radius</source>
        <translation>Größe der Umgebung des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="423"/>
        <source>tooltip CO Schatten rot</source>
        <translation>Rotanteil der dunklen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="425"/>
        <source>tooltip CO Lichter rot</source>
        <translation>Rotanteil der hellen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="427"/>
        <source>tooltip CO Schatten grün</source>
        <translation>Grünanteil der dunklen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="429"/>
        <source>tooltip CO Lichter grün</source>
        <translation>Grünanteil der hellen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="431"/>
        <source>tooltip CO Schatten blau</source>
        <translation>Blauanteil der dunklen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="433"/>
        <source>tooltip CO Lichter blau</source>
        <translation>Blauanteil der hellen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="437"/>
        <source>tooltip CO Dynamik</source>
        <translation>Stärkt schwach gesättigte Farben mehr als kräftige</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="438"/>
        <source>tooltip CO Maskierung</source>
        <translation>Helligkeiten, in denen der Effekt wirkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="441"/>
        <source>tooltip CO Farbton</source>
        <translation>Farbton des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="444"/>
        <source>stop:0 #ff0000, stop:0.17 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.67 #0000ff, stop:0.83 #ff00ff, stop:1 #ff0000</source>
        <translation>stop:0 #ff0000, stop:0.17 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.67 #0000ff, stop:0.83 #ff00ff, stop:1 #ff0000</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="445"/>
        <source>tooltip CO Intensität</source>
        <translation>Intensität des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="447"/>
        <source>tooltip CO Entfärbung</source>
        <translation>Wie stark die übrigen Farben entsättigt werden</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="452"/>
        <source>tooltip CO Radius</source>
        <translation>Größe der Umgebung des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="453"/>
        <source>tooltip CO Schärfe</source>
        <translation>Härte der Farbübergänge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="456"/>
        <source>tooltip CO Stärke</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="462"/>
        <source>tooltip CO Temperatur</source>
        <translation>Von kühlem Blau bis warmem Orange</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="465"/>
        <source>stop:0 #7f9fff, stop:0.37 #ffffff, stop:1 #ffaf5f</source>
        <translation>stop:0 #7f9fff, stop:0.37 #ffffff, stop:1 #ffaf5f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="469"/>
        <source>tooltip CO Rot</source>
        <translation>Helligkeit der roten Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="470"/>
        <source>tooltip CO Gelb</source>
        <translation>Helligkeit der gelben Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="472"/>
        <source>tooltip CO Grün</source>
        <translation>Helligkeit der grünen Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="473"/>
        <source>tooltip CO Cyan</source>
        <translation>Helligkeit der Cyantöne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="475"/>
        <source>tooltip CO Blau</source>
        <translation>Helligkeit der blauen Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="477"/>
        <source>tooltip CO Violett</source>
        <translation>Helligkeit der violetten Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="481"/>
        <source>tooltip CO Lichter färben</source>
        <translation>Farbe der hellen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="483"/>
        <source>tooltip CO Schatten färben</source>
        <translation>Farbe der dunklen Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="489"/>
        <source>tooltip CO Farbe</source>
        <translation>Farbe des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="493"/>
        <source>tooltip CO Cyan-Rot</source>
        <translation>Verschiebung zwischen Cyan und Rot</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="494"/>
        <source>stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f</source>
        <translation>stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="496"/>
        <source>tooltip CO Magenta-Grün</source>
        <translation>Verschiebung zwischen Magenta und Grün</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="497"/>
        <source>stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f</source>
        <translation>stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="499"/>
        <source>tooltip CO Gelb-Blau</source>
        <translation>Verschiebung zwischen Gelb und Blau</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="500"/>
        <source>stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf</source>
        <translation>stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="506"/>
        <source>tooltip CO Orange</source>
        <translation>Sättigung der orangen Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="507"/>
        <source>stop:0 #3f3f3f, stop:1 #bf7f3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf7f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="509"/>
        <source>tooltip CO Himmelblau</source>
        <translation>Sättigung der himmelblauen Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="510"/>
        <source>stop:0 #3f3f3f, stop:1 #3f9fdf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f9fdf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="512"/>
        <source>tooltip CO Königsblau</source>
        <translation>Sättigung der königsblauen Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="513"/>
        <source>stop:0 #3f3f3f, stop:1 #3f3f9f</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f3f9f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="515"/>
        <source>tooltip CO Lila</source>
        <translation>Sättigung der lila Töne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="516"/>
        <source>stop:0 #3f3f3f, stop:1 #9f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #9f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="517"/>
        <source>tooltip CO Magenta</source>
        <translation>Sättigung der Magentatöne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="521"/>
        <source>tooltip CO Breite</source>
        <translation>Breite des Farbverlaufs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="524"/>
        <source>tooltip CO Position</source>
        <translation>Lage des Farbverlaufs im Bild</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="529"/>
        <source>tooltip SM Stärke</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="530"/>
        <source>tooltip SM Weichheit</source>
        <translation>Weichheit des Leuchtens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="532"/>
        <source>tooltip SM Abdunkeln</source>
        <translation>Wie stark das Bild unter dem Leuchten abgedunkelt wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="533"/>
        <source>tooltip SM Farbton</source>
        <translation>Farbe des Leuchtens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="536"/>
        <source>tooltip SM Radius</source>
        <translation>Größe der Weichzeichnung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="537"/>
        <source>tooltip SM Temperatur</source>
        <translation>Farbtemperatur des Leuchtens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="538"/>
        <source>tooltip SM Maskierung</source>
        <translation>Helligkeiten, in denen der Effekt wirkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="541"/>
        <source>tooltip SM Schärfe</source>
        <translation>Wie scharf Kanten erhalten bleiben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="546"/>
        <source>tooltip SM Intensität</source>
        <translation>Intensität des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="552"/>
        <source>tooltip SM Länge</source>
        <translation>Länge der Verzerrung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="556"/>
        <source>tooltip SM Leuchten</source>
        <translation>Helligkeit des Leuchtens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="557"/>
        <source>tooltip SM Zentrum</source>
        <translation>Mittelpunkt des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="560"/>
        <source>tooltip SM Glättung</source>
        <translation>Weichheit der Übergänge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="564"/>
        <source>tooltip AR Rundung</source>
        <translation>Rundung der Rahmenecken</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="567"/>
        <source>tooltip AR Breite</source>
        <translation>Breite des Rahmens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="569"/>
        <source>tooltip AR Randfarbe</source>
        <translation>Farbe des Rahmens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="572"/>
        <source>tooltip AR Stärke</source>
        <translation>Stärke des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="574"/>
        <source>tooltip AR Fokuspunkt</source>
        <translation>Tiefe, die scharf bleibt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="578"/>
        <source>tooltip AR Halbton</source>
        <translation>Halbtonraster statt Farbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="581"/>
        <source>tooltip AR Graustufen</source>
        <translation>Ergebnis in Graustufen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="586"/>
        <source>tooltip AR Brennweite</source>
        <translation>Brennweite der virtuellen Kamera</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="588"/>
        <source>tooltip AR Drehpunkt</source>
        <translation>Tiefe, um die gedreht wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="591"/>
        <source>tooltip AR Radius</source>
        <translation>Größe der Umgebung des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="593"/>
        <source>tooltip AR Tiefe</source>
        <translation>Stärke der Tiefenwirkung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="595"/>
        <source>tooltip AR Glanzlicht</source>
        <translation>Stärke der Glanzlichter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="596"/>
        <source>tooltip AR Position</source>
        <translation>Lage der Lichtquelle</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="598"/>
        <source>tooltip AR Lichtfarbe</source>
        <translation>Farbe des Lichts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="601"/>
        <source>tooltip AR Intensität</source>
        <translation>Intensität des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="603"/>
        <source>tooltip AR Nebelfarbe</source>
        <translation>Farbe des Nebels</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="607"/>
        <source>tooltip AR Horizontal</source>
        <translation>Drehung um die senkrechte Achse</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="609"/>
        <source>tooltip AR Vertikal</source>
        <translation>Drehung um die waagrechte Achse</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="611"/>
        <source>tooltip AR Perspektive</source>
        <translation>Stärke der Perspektive</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="612"/>
        <source>tooltip AR Zoom</source>
        <translation>Vergrößerung des Bildes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="614"/>
        <source>tooltip AR Anaglyph</source>
        <translation>Rot-Cyan-Bild für 3D-Brillen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="617"/>
        <source>tooltip AR Typus</source>
        <translation>Art der Darstellung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="619"/>
        <source>tooltip AR Beleuchtung</source>
        <translation>Stärke der Beleuchtung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="623"/>
        <source>tooltip AR Typ</source>
        <translation>Form der Unschärfe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="627"/>
        <source>tooltip AR Bereich</source>
        <translation>Tiefenbereich, der scharf bleibt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="629"/>
        <source>tooltip AR Unschärfe</source>
        <translation>Stärke der Unschärfe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="630"/>
        <source>tooltip AR Winkel</source>
        <translation>Richtung des Effekts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="631"/>
        <source>tooltip AR Leuchten</source>
        <translation>Helligkeit des Leuchtens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="632"/>
        <source>tooltip AR Sättigung</source>
        <translation>Sättigung des Ergebnisses</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="634"/>
        <source>tooltip AR Präzision</source>
        <translation>Genauigkeit der Berechnung; höher ist langsamer</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="149"/>
        <source>tooltip RZ_calcPixelTMfattal</source>
        <translation>Tonemapping nach Fattal: komprimiert den Dynamikumfang über die Helligkeitsgradienten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="174"/>
        <source>tooltip RZ_calcPixelMaskRemove</source>
        <translation>Hebt alle Masken der vorigen Filter auf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="176"/>
        <source>tooltip RZ_calcPixelMaskDetail</source>
        <translation>Beschränkt die folgenden Filter auf detailreiche Bereiche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="195"/>
        <source>tooltip RZ_calcPixelMaskLuminance</source>
        <translation>Beschränkt die folgenden Filter auf eine Helligkeit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="199"/>
        <source>tooltip RZ_calcPixelMaskSaturation</source>
        <translation>Beschränkt die folgenden Filter auf eine Sättigung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="203"/>
        <source>tooltip RZ_calcPixelMaskColor</source>
        <translation>Beschränkt die folgenden Filter auf einen Farbton</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="211"/>
        <source>tooltip RZ_calcPixelMaskHighlights</source>
        <translation>Beschränkt die folgenden Filter auf die Lichter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="215"/>
        <source>tooltip RZ_calcPixelMaskShadows</source>
        <translation>Beschränkt die folgenden Filter auf die Schatten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="219"/>
        <source>tooltip RZ_calcPixelMaskMinMax</source>
        <translation>Beschränkt die folgenden Filter auf einen Helligkeitsbereich</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="225"/>
        <source>tooltip RZ_calcPixelMaskGradation</source>
        <translation>Maske aus einer Gradationskurve über die Helligkeit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="228"/>
        <source>tooltip RZ_calcPixelColorClouds</source>
        <translation>Entfernt farbige Rauschwolken und lässt die Helligkeit unberührt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="235"/>
        <source>tooltip RZ_calcPixelDeNoiseBanding</source>
        <translation>Glättet streifiges Rauschen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="240"/>
        <source>tooltip RZ_calcPixelEnhance</source>
        <translation>Verstärkt Kanten und Strukturen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="246"/>
        <source>tooltip RZ_calcPixelSharpen</source>
        <translation>Schärft das Bild</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="249"/>
        <source>tooltip RZ_calcPixelHDLumSharpen</source>
        <translation>Schärft nur die Helligkeit, ohne Farbsäume</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="253"/>
        <source>tooltip RZ_calcPixelSkySmooth</source>
        <translation>Glättet Rauschen in gleichmäßigen Flächen wie dem Himmel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="260"/>
        <source>tooltip RZ_calcPixelDeNoiseMinMax</source>
        <translation>Entfernt einzelne zu helle oder zu dunkle Bildpunkte</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="264"/>
        <source>tooltip RZ_calcPixelHorizon</source>
        <translation>Dreht das Bild, bis der Horizont waagrecht liegt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="276"/>
        <source>tooltip RZ_calcPixelRotate</source>
        <translation>Dreht und verdreht das Bild um einen Mittelpunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="282"/>
        <source>tooltip RZ_calcPixelAddFrame</source>
        <translation>Verkleinert das Motiv und umgibt es mit einem Rand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="285"/>
        <source>tooltip RZ_calcPixelLensCorrection</source>
        <translation>Gleicht Tonnen- und Kissenverzeichnung aus</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="292"/>
        <source>tooltip RZ_calcPixelBalanceShadowLight</source>
        <translation>Gleicht Schatten und Lichter aus</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="296"/>
        <source>tooltip RZ_calcPixelReduceFog</source>
        <translation>Entfernt Dunst und Nebel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="299"/>
        <source>tooltip RZ_calcPixelHighlightRecover</source>
        <translation>Holt Zeichnung in fast weißen Bereichen zurück</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="307"/>
        <source>tooltip RZ_calcPixelBWcorrection</source>
        <translation>Korrigiert Schwarz und Weiß des Bildes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="324"/>
        <source>tooltip RZ_calcPixelTiltGamma</source>
        <translation>Helligkeitsverlauf über das Bild, zum Beispiel für den Himmel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="331"/>
        <source>tooltip RZ_calcPixelSoftDetail</source>
        <translation>Weiche, plastische Details</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="335"/>
        <source>tooltip RZ_calcPixelSoftBorderlight</source>
        <translation>Verteilt das Licht zu den Bildrändern hin</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="345"/>
        <source>tooltip RZ_calcPixelDynamicLuminance</source>
        <translation>Passt die Helligkeit dem Bildinhalt an</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="350"/>
        <source>tooltip RZ_calcPixelautomaticbwpoint</source>
        <translation>Setzt Schwarz- und Weißpunkt aus dem Histogramm</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="352"/>
        <source>tooltip RZ_calcPixelWeighedBW</source>
        <translation>Schwarz- und Weißpunkt, nach dem Bildinhalt gewichtet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="356"/>
        <source>tooltip RZ_calcPixelBasicTools</source>
        <translation>Helligkeit, Kontrast und Gamma des Bildes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="362"/>
        <source>tooltip RZ_calcPixelLightShadow</source>
        <translation>Hellt Schatten auf und dunkelt Lichter ab</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="377"/>
        <source>tooltip RZ_calcPixelmanualbwpoint</source>
        <translation>Schwarz- und Weißpunkt von Hand setzen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="381"/>
        <source>tooltip RZ_calcPixelVignette</source>
        <translation>Dunkelt oder hellt die Bildränder ab</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="389"/>
        <source>tooltip RZ_calcPixelGradationLagrange</source>
        <translation>Verteilt die Helligkeiten über eine Kurve neu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="392"/>
        <source>tooltip RZ_calcPixelGreyscale</source>
        <translation>Wandelt in Graustufen mit wählbaren Farbanteilen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="410"/>
        <source>tooltip RZ_calcPixelAddGrain</source>
        <translation>Fügt Filmkorn hinzu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="414"/>
        <source>tooltip RZ_calcPixelVeilingGlare</source>
        <translation>Nimmt den Schleier aus Streulicht weg</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="417"/>
        <source>tooltip RZ_calcPixelLocalContrast</source>
        <translation>Verstärkt den Kontrast in der Umgebung jedes Bildpunkts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="419"/>
        <source>tooltip RZ_calcPixelSoftContrast</source>
        <translation>Kontrast mit weichen Übergängen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="421"/>
        <source>tooltip RZ_calcPixelBalanceRGBShadowLight</source>
        <translation>Gleicht Schatten und Lichter je Farbkanal aus</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="435"/>
        <source>tooltip RZ_calcPixelColorVibrance</source>
        <translation>Verstärkt blasse Farben mehr als kräftige</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="440"/>
        <source>tooltip RZ_calcPixelColorFilter</source>
        <translation>Lässt einen Farbton stehen und entfärbt den Rest</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="451"/>
        <source>tooltip RZ_calcPixelChromaticAberration</source>
        <translation>Entfernt Farbsäume an Kanten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="455"/>
        <source>tooltip RZ_calcPixelColorIntensity</source>
        <translation>Verstärkt die Leuchtkraft der Farben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="458"/>
        <source>tooltip RZ_calcPixelColorMix</source>
        <translation>Mischt einen Farbton in das Bild</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="460"/>
        <source>tooltip RZ_calcPixelColorTemperature</source>
        <translation>Macht das Bild kühler oder wärmer</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="467"/>
        <source>tooltip RZ_calcPixelHueExpose</source>
        <translation>Hellt einzelne Farbtöne auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="479"/>
        <source>tooltip RZ_calcPixelColorLightShadow</source>
        <translation>Färbt Lichter und Schatten getrennt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="485"/>
        <source>tooltip RZ_calcPixelNegative</source>
        <translation>Kehrt die Farben um</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="487"/>
        <source>tooltip RZ_calcPixelWhitebalance</source>
        <translation>Weißabgleich über einen gewählten Grauton</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="491"/>
        <source>tooltip RZ_calcPixelColorBalance</source>
        <translation>Verschiebt die Farben zwischen den Gegenfarben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="502"/>
        <source>tooltip RZ_calcPixelSepia</source>
        <translation>Bräunliche Tönung wie bei alten Fotos</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="504"/>
        <source>tooltip RZ_calcPixelColorPalette</source>
        <translation>Sättigung einzelner Farbtöne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="519"/>
        <source>tooltip RZ_calcPixelTiltColor</source>
        <translation>Farbverlauf über das Bild</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="526"/>
        <source>tooltip RZ_calcPixelColorContrast</source>
        <translation>Verstärkt den Kontrast zwischen den Farben</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="528"/>
        <source>tooltip RZ_calcPixelNeonLight</source>
        <translation>Lässt Kanten wie Neonröhren leuchten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="535"/>
        <source>tooltip RZ_calcPixelImageBloom</source>
        <translation>Lässt helle Bereiche weich überstrahlen</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="540"/>
        <source>tooltip RZ_calcPixelImageSmooth</source>
        <translation>Zeichnet weich und erhält die Kanten</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="543"/>
        <source>tooltip RZ_calcPixelGaussSmooth</source>
        <translation>Gleichmäßige Weichzeichnung</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="545"/>
        <source>tooltip RZ_calcPixelGaussAura</source>
        <translation>Weicher Lichtschein um das Motiv</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="548"/>
        <source>tooltip RZ_calcPixelColorSmooth</source>
        <translation>Glättet die Farben und lässt die Helligkeit scharf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="550"/>
        <source>tooltip RZ_calcPixelWarp</source>
        <translation>Verzerrt das Bild wirbelnd um einen Mittelpunkt</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="559"/>
        <source>tooltip RZ_calcPixelSoftRGBContrast</source>
        <translation>Kräftiges Leuchten je Farbkanal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="562"/>
        <source>tooltip RZ_calcPixelBorder</source>
        <translation>Legt einen Rahmen um das Bild</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="571"/>
        <source>tooltip RZ_calcPixel3dstereo</source>
        <translation>Rot-Cyan-Stereobild aus der Tiefenkarte</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="584"/>
        <source>tooltip RZ_calcPixel3dfocallength</source>
        <translation>Ändert Brennweite und Blickwinkel über die Tiefenkarte</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="590"/>
        <source>tooltip RZ_calcPixel3dlight</source>
        <translation>Beleuchtet das Motiv räumlich mit einer Lichtquelle</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="600"/>
        <source>tooltip RZ_calcPixel3ddepthfog</source>
        <translation>Nebel, der mit der Entfernung dichter wird</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="605"/>
        <source>tooltip RZ_calcPixel3drotation</source>
        <translation>Dreht das Motiv räumlich</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="621"/>
        <source>tooltip RZ_calcPixel3ddof</source>
        <translation>Schärfentiefe aus der Tiefenkarte</translation>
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
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="141"/>
        <location filename="../model/imageloader.cpp" line="186"/>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="319"/>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="400"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="187"/>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="889"/>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="963"/>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="526"/>
        <source>Focus-Stack Erzeugung</source>
        <translation>Focus-Stack Erzeugung</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="196"/>
        <location filename="../model/framestackingflow.cpp" line="479"/>
        <source>Bildsequenz Stapeln</source>
        <translation>Bildsequenz Stapeln</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="237"/>
        <source>Focus-Stacking Erzeugung</source>
        <translation>Focus-Stacking Erzeugung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_raw.cpp" line="739"/>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="324"/>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_raw.cpp" line="795"/>
        <source>RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt</source>
        <translation>RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="167"/>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="347"/>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="610"/>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="371"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="445"/>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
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
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_history.cpp" line="176"/>
        <source>Verlauf aktualisieren</source>
        <translation>Verlauf aktualisieren</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="31"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="34"/>
        <source>Bilddaten werden gedreht</source>
        <translation>Bilddaten werden gedreht</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="37"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="40"/>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Bilddaten werden gespiegelt</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="131"/>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <location filename="../model/texturecatalogue.cpp" line="253"/>
        <source>Systemtexturen werden geladen...</source>
        <translation>Systemtexturen werden geladen...</translation>
    </message>
    <message>
        <location filename="../model/usertextures.cpp" line="111"/>
        <source>Texturen erzeugen</source>
        <translation>Texturen erzeugen</translation>
    </message>
    <message>
        <location filename="../model/texturedatabase.cpp" line="55"/>
        <source>Texturdatenbank speichern</source>
        <translation>Texturdatenbank speichern</translation>
    </message>
    <message>
        <location filename="../model/texturedatabase.cpp" line="89"/>
        <source>Texturdatenbank einladen</source>
        <translation>Texturdatenbank einladen</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="224"/>
        <source>Textur erzeugen</source>
        <translation>Textur erzeugen</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="627"/>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="111"/>
        <source>Bildsequenz exportieren</source>
        <translation>Bildsequenz exportieren</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="177"/>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="79"/>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="90"/>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_print.cpp" line="71"/>
        <source>Druck wird vorbereitet</source>
        <translation>Druck wird vorbereitet</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="138"/>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="237"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="297"/>
        <source>VRML Export</source>
        <translation>VRML Export</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../app/main.cpp" line="149"/>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <location filename="fixed_texts.cpp" line="18"/>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="19"/>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="20"/>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="21"/>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Belichtungsreihen eingeladen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="22"/>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="23"/>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="24"/>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="25"/>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>In Belichtungsreihen geladene Bilddateien</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="26"/>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="27"/>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="28"/>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="29"/>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An Externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="30"/>
        <source>An Externe Programme übertragene Belichtungsreihen</source>
        <translation>An Externe Programme übertragene Belichtungsreihen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="31"/>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Vom Plugin importierte Bilddateien</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="32"/>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Gesicherte Wiederherstellungspunkte</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="33"/>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Geladene Wiederherstellungspunkte</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="34"/>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="35"/>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Belichtungsreihen per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="36"/>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="37"/>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="38"/>
        <source>Addons importiert</source>
        <translation>Addons importiert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="39"/>
        <source>Addons entfernt</source>
        <translation>Addons entfernt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="40"/>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-Processing &amp; Voreinstellungen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="41"/>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="42"/>
        <source>Echtzeit Animationsmodus</source>
        <translation>Echtzeit Animationsmodus</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="43"/>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="44"/>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="45"/>
        <source>Voreinstellungen importiert</source>
        <translation>Voreinstellungen importiert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="46"/>
        <source>Voreinstellungen exportiert</source>
        <translation>Voreinstellungen exportiert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="47"/>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="48"/>
        <source>Preset-Combiner</source>
        <translation>Preset-Combiner</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="49"/>
        <source>Preset-Gallery erstellt</source>
        <translation>Preset-Gallery erstellt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="50"/>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="51"/>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Bilddaten-Browser geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="52"/>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Stapelverarbeitung geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="53"/>
        <source>HDR-Painter aktiviert</source>
        <translation>HDR-Painter aktiviert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="54"/>
        <source>Bildsequenzplayer geöffnet</source>
        <translation>Bildsequenzplayer geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="55"/>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="56"/>
        <source>Histogramm geöffnet</source>
        <translation>Histogramm geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="57"/>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Vergleichsfenster geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="58"/>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW-Entwicklung geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="59"/>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Kratzer &amp; Sensorfehlerkorrektur geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="60"/>
        <source>lokale Anpassungen geöffnet</source>
        <translation>lokale Anpassungen geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="61"/>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Verlaufs-Browser geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="62"/>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Hochkontrast&apos;</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="63"/>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Optimal&apos;</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="64"/>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Komprimiert&apos;</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="65"/>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Grenzpixelanzeige angesehen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="66"/>
        <source>Tiefekarte angesehen</source>
        <translation>Tiefekarte angesehen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="67"/>
        <source>Web-Präsentationen erzeugt</source>
        <translation>Web-Präsentationen erzeugt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="68"/>
        <source>Videos erzeugt</source>
        <translation>Videos erzeugt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="69"/>
        <source>3D-Objekte nach VRML exportiert</source>
        <translation>3D-Objekte nach VRML exportiert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="70"/>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="71"/>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="72"/>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="73"/>
        <source>About Fenster angezeigt</source>
        <translation>About Fenster angezeigt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="74"/>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="75"/>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="76"/>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Eingangsbilddaten zugeschnitten</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="77"/>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="78"/>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="79"/>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="80"/>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="81"/>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Verschiebungen nachträglich ausgerichtet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="82"/>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotation nachträglich ausgerichtet</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="83"/>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom nachträglich ausgerichtet</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="311"/>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="575"/>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="576"/>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="577"/>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle Filter aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="578"/>
        <source>m_pFilterAllToggleAct</source>
        <translation>alle bis hierher aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="579"/>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen aktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="580"/>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle Filter deaktivieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="581"/>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="582"/>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="583"/>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="584"/>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="585"/>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="586"/>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="202"/>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="58"/>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="60"/>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="70"/>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="72"/>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="87"/>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="90"/>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="92"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="95"/>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="100"/>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Geisterbild Optimierung wird durchgeführt</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="291"/>
        <source>Leertaste zum stoppen</source>
        <translation>Leertaste zum stoppen</translation>
    </message>
</context>
</TS>
