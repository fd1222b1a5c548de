<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="37"/>
        <source>Zeichnung</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="37"/>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="38"/>
        <source>Details extrahieren</source>
        <translation>Extraire les détails</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="38"/>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="39"/>
        <source>Licht-Tuner</source>
        <translation>Réglage de la lumière</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="294"/>
        <source>Benchmark</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="318"/>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="322"/>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="193"/>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="236"/>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Séparation verticale : la première image à gauche, la seconde à droite. Faites glisser la ligne dans l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="236"/>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Séparation horizontale : la première image en haut, la seconde en bas.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="237"/>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Séparation diagonale du coin supérieur droit au coin inférieur gauche.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="237"/>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Séparation diagonale du coin supérieur gauche au coin inférieur droit.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="246"/>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échange les côtés des deux images.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="267"/>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Hachure, dans les deux images, les luminances que les seuils ci-dessous sélectionnent.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="272"/>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Luminances choisies : proches d&apos;un des seuils, entre les seuils ou en dehors.</translation>
    </message>
    <message>
        <location filename="../gui/docks/comparedockwidget.cpp" line="280"/>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Seuils de luminance inférieur et supérieur. Faites glisser les repères ; un double-clic réinitialise un repère.</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <location filename="../gui/windows/cropwindow.cpp" line="86"/>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropwindow.cpp" line="86"/>
        <source>Crop Window Title</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="421"/>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="533"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="554"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="564"/>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../gui/windows/cropcontrols.cpp" line="570"/>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <location filename="../model/exposureseries.cpp" line="289"/>
        <location filename="../model/exposureseries_add.cpp" line="401"/>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image chargeables est atteint.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="312"/>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Le fichier image chargé a une résolution trop faible.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="331"/>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n&apos;a pas la résolution correspondante.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="77"/>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="78"/>
        <source>Nicht genug physikalischer Speicher vorhanden</source>
        <translation>Mémoire physique insuffisante</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="80"/>
        <source>Bilder verkleinern?</source>
        <translation>Réduire les images ?</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="82"/>
        <source>Reduzieren (empfohlen)</source>
        <translation>Réduire (recommandé)</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="83"/>
        <source>Trotzdem laden?</source>
        <translation>Charger quand même ?</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="339"/>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="413"/>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="418"/>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des images</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="454"/>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>L&apos;image maîtresse est temporairement ré-exposée</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="501"/>
        <source>wird temporär umbelichtet</source>
        <translation>est temporairement ré-exposée</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="611"/>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été alignée avec succès</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="617"/>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a apporté aucune amélioration</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="620"/>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite pas d&apos;alignement</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="623"/>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;information</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="626"/>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="629"/>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>pas assez de mémoire libre disponible</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="655"/>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des bords inutiles</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="704"/>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l&apos;image maîtresse</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="707"/>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de l&apos;aperçu de la série</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="893"/>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation de la série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="895"/>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="950"/>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d&apos;expositions terminée</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="964"/>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="1032"/>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="120"/>
        <source>Die Fusion wurde abgebrochen: %1 (Fehler %2).</source>
        <translation>La fusion a été interrompue : %1 (erreur %2).</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="290"/>
        <source>Unbekannter Fusions-Kernel: %1</source>
        <translation>Noyau de fusion inconnu : %1</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="364"/>
        <location filename="../model/exposureseries_project.cpp" line="436"/>
        <source>Ungültige Anzahl Bilder in der Projektdatei:</source>
        <translation>Nombre d&apos;images invalide dans le fichier de projet :</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="386"/>
        <source>Ungültige Bildgröße in der Projektdatei:</source>
        <translation>Taille d&apos;image invalide dans le fichier de projet :</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="413"/>
        <source>Unbekanntes Speicherformat in der Projektdatei</source>
        <translation>Format d&apos;enregistrement inconnu dans le fichier de projet</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="427"/>
        <source>Die Angaben zu den Bilddaten in der Projektdatei sind beschädigt</source>
        <translation>Les indications sur les données d&apos;image du fichier de projet sont endommagées</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="633"/>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="686"/>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l&apos;image de la série</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="694"/>
        <location filename="../model/exposureseries_project.cpp" line="879"/>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="697"/>
        <location filename="../model/exposureseries_project.cpp" line="717"/>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="698"/>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="718"/>
        <source>Die Projektdatei konnte nicht geschrieben werden</source>
        <translation>Le fichier de projet n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="724"/>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="787"/>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="794"/>
        <location filename="../model/exposureseries_project.cpp" line="797"/>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="809"/>
        <source>Das Projekt enthält keine Bilder.</source>
        <translation>Le projet ne contient aucune image.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="818"/>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="875"/>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l&apos;image de la série</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="473"/>
        <source>Datei fehlt, ist zu kurz oder beschädigt</source>
        <translation>fichier manquant, trop court ou endommagé</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="476"/>
        <source>Datei enthält mehr Daten als erwartet</source>
        <translation>le fichier contient plus de données que prévu</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="899"/>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="939"/>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="942"/>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="199"/>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="200"/>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="201"/>
        <source>Darkframes</source>
        <translation>Images noires</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="202"/>
        <source>Flatframes</source>
        <translation>Images de plage uniforme</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="203"/>
        <source>Lightframes</source>
        <translation>Images brutes</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="204"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="54"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="149"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="385"/>
        <source>Bild zu schmal für die Mindestgröße von 250 Pixeln (%1 x %2 Pixel): %3</source>
        <translation>Image trop étroite pour la taille minimale de 250 pixels (%1 x %2 pixels) : %3</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="291"/>
        <source>Ungültiger Wert in der Projektdatei:</source>
        <translation>Valeur invalide dans le fichier de projet :</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_project.cpp" line="358"/>
        <source>Projektdatei fehlt, ist leer oder nicht lesbar:</source>
        <translation>Fichier de projet manquant, vide ou illisible :</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="230"/>
        <location filename="../model/usertexturefromimage.cpp" line="242"/>
        <source>Die Datei kann nicht als Bild gelesen werden.</source>
        <translation>Le fichier ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="234"/>
        <source>Das Bild ist zu klein für eine Textur (mindestens %1 × %1 Pixel).</source>
        <translation>L&apos;image est trop petite pour une texture (au moins %1 × %1 pixels).</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="271"/>
        <source>Die Textur konnte nicht gespeichert werden.</source>
        <translation>La texture n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="35"/>
        <source>Automatischer Kantenangleich</source>
        <translation>Raccord automatique des bords</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="39"/>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode faut-il utiliser pour raccorder automatiquement les bords ?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy : des endroits semblables de l&apos;image sont copiés sur les jointures avec un bord doux. La structure est conservée ; idéal pour les motifs irréguliers.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich Radial</source>
        <translation>

Radial : le centre de l&apos;image reste inchangé ; vers les bords et les coins, il se fond doucement dans une copie décalée.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="40"/>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symétrie : chaque moitié de l&apos;image est mélangée à son reflet vers le bord. Les bords se raccordent toujours, mais la texture paraît plus symétrique.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="41"/>
        <source>Kantenngleich Kein</source>
        <translation>

Aucun raccord : l&apos;image est seulement mise à la taille de la texture ; des bords peuvent apparaître là où elle se répète.</translation>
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
        <translation>Symétrie</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="46"/>
        <source>Kein Kantenangleich</source>
        <translation>Aucun raccord</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="60"/>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="61"/>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="61"/>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

structures très fines : petites zones copiées, par exemple pour le sable, le crépi ou le papier.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="62"/>
        <source>Infotext feine Strukturen</source>
        <translation>

structures fines : zones copiées moyennes, par exemple pour le tissu, l&apos;herbe ou l&apos;écorce.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="62"/>
        <source>Infotext grobe Strukturen</source>
        <translation>

structures grossières : grandes zones copiées, par exemple pour les pierres, les nuages ou les feuilles.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>sehr feine Strukturen</source>
        <translation>structures très fines</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>feine Strukturen</source>
        <translation>structures fines</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="63"/>
        <source>grobe Strukturen</source>
        <translation>structures grossières</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="70"/>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="71"/>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser automatiquement la luminosité ?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="72"/>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

L&apos;égalisation compense les grandes différences de luminosité (par exemple une baisse de lumière d&apos;un côté), afin que la texture se répète sans zones claires et sombres.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <source>Helligkeit angleichen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="73"/>
        <source>nicht angleichen</source>
        <translation>Ne pas égaliser</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="143"/>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Trois (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="144"/>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Cinq (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="145"/>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Neuf (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="147"/>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="149"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="211"/>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung stark</source>
        <translation>Ombrage fort</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung normal</source>
        <translation>Ombrage normal</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="301"/>
        <source>Darstellung schwach</source>
        <translation>Ombrage faible</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>Hoch</source>
        <translation>Forte</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="53"/>
        <source>Geometry Painter</source>
        <translation>Peintre de formes</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="174"/>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="174"/>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les formes ?</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="175"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypainter.cpp" line="175"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="74"/>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Contour de la forme : du losange à l&apos;ellipse puis au rectangle.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="76"/>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Dureté du bord : transition douce ou arête nette.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="78"/>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Intensité de la forme sélectionnée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="151"/>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprime toutes les formes.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="158"/>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajoute une forme dans laquelle l&apos;effet agit.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="160"/>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajoute une forme qui exclut l&apos;effet.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="163"/>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverse la forme sélectionnée (positive et négative).</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="165"/>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplique la forme sélectionnée au centre de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="167"/>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprime la forme sélectionnée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="170"/>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverse toutes les formes.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="174"/>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Affiche l&apos;image sans ombrage.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="175"/>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Ombre la forme sélectionnée et celle sous le pointeur. Clic droit : intensité de l&apos;ombrage.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="176"/>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Ombre toutes les formes. Clic droit : intensité de l&apos;ombrage.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="193"/>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Sélectionne la forme suivante.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="195"/>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Sélectionne la forme précédente.</translation>
    </message>
    <message>
        <location filename="../gui/painters/geometrypaintercontrols.cpp" line="213"/>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Ferme la fenêtre ; toutes les modifications sont déjà appliquées.</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <location filename="../model/imageloader.cpp" line="140"/>
        <location filename="../model/imageloader.cpp" line="201"/>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="163"/>
        <location filename="../model/imageloader.cpp" line="203"/>
        <source>Lade Bild</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="164"/>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <location filename="../model/imagefileinput.cpp" line="384"/>
        <location filename="../model/imageloader.cpp" line="48"/>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="45"/>
        <source>Raw Adjust Window</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="247"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodule.cpp" line="248"/>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="463"/>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="464"/>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Ajuste l’image après une correction de distorsion pour qu’aucun bord vide n’apparaisse.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="469"/>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="470"/>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite les images comme un panorama à 360 degrés : les bords gauche et droit se rejoignent.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="95"/>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="97"/>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prélever la couleur de la balance des blancs dans l&apos;aperçu : cliquer sur une zone grise ou blanche neutre.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="102"/>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Rétablit la couleur de la balance des blancs du profil chargé.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="305"/>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Rétablit toutes les valeurs de cette section à leur valeur par défaut.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="551"/>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="552"/>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser les réglages de cette section à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="554"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecontrols.cpp" line="554"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <location filename="../gui/raw/rawmoduleexposures.cpp" line="93"/>
        <source>Masterbild</source>
        <translation>Image maîtresse</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="187"/>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Affiche ou masque une grille d&apos;aide sur l&apos;aperçu.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="194"/>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="194"/>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="195"/>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="195"/>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité des lignes de la grille.</translation>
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
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="87"/>
        <source>Entrauschen / Schärfen</source>
        <translation>Réduction du bruit / netteté</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="88"/>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="89"/>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="90"/>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="91"/>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="92"/>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="93"/>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="94"/>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <location filename="../model/rawadjustgroups.cpp" line="95"/>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="116"/>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="119"/>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Développe toutes les images de la série avec ces réglages et ferme la fenêtre.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="123"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="125"/>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans modifier les images.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="163"/>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Mode aperçu : calculer l&apos;aperçu à partir de la copie réduite de l&apos;image (plus rapide).</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="166"/>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Lisser l&apos;aperçu lors de sa mise à l&apos;échelle.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="170"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="171"/>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Agrandissement de l&apos;aperçu.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="177"/>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="178"/>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l&apos;affichage de l&apos;aperçu ; ne modifie aucune valeur RAW.</translation>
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
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="40"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="45"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="46"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="55"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="96"/>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajouter un profil utilisateur avec les valeurs par défaut.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="100"/>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="232"/>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="103"/>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Rétablir toutes les valeurs par défaut.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="106"/>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Restaurer les valeurs du profil choisi.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="113"/>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d&apos;appareil et utilisateur ; clic droit sur une entrée pour d&apos;autres commandes.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="118"/>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistrer les valeurs actuelles dans le profil choisi.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="122"/>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Choisir le profil d&apos;appareil de la série chargée.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="291"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="292"/>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Réinitialiser les réglages aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="307"/>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="307"/>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="317"/>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="317"/>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="333"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="333"/>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d&apos;ajouter d&apos;autres profils utilisateur.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="367"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="337"/>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="367"/>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="387"/>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="387"/>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le profil ?</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="412"/>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="413"/>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleprofiles.cpp" line="414"/>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="262"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Prélever la rotation : tracer dans l&apos;aperçu une ligne le long de l&apos;horizon ou d&apos;une verticale.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmodulecustom.cpp" line="272"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Affiche la plage d&apos;angles valide pendant le prélèvement de la rotation.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="56"/>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Afficher toutes les sections.</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduleselector.cpp" line="57"/>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Afficher uniquement la section « %1 ».</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="24"/>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="25"/>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="26"/>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="28"/>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Règle « Température » du groupe « Balance des blancs » : vers la gauche froid, vers la droite chaud.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="29"/>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="30"/>
        <location filename="../model/rawadjustdesc.cpp" line="140"/>
        <location filename="../model/rawadjustdesc.cpp" line="195"/>
        <location filename="../model/rawadjustdesc.cpp" line="230"/>
        <location filename="../model/rawadjustdesc.cpp" line="360"/>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="31"/>
        <source>hoch </source>
        <translation>élevé </translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="33"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Règle « Qualité » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="34"/>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="35"/>
        <location filename="../model/rawadjustdesc.cpp" line="65"/>
        <location filename="../model/rawadjustdesc.cpp" line="235"/>
        <location filename="../model/rawadjustdesc.cpp" line="240"/>
        <source>niedrig</source>
        <translation>faible</translation>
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
        <translation>élevé</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="38"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Règle « Réduction du bruit » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="39"/>
        <source>Farbrauschen</source>
        <translation>Bruit de couleur</translation>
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
        <translation>faible</translation>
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
        <translation>fort</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="43"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Règle « Bruit de couleur » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="44"/>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="48"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Règle « Nuages de couleur » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="49"/>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="53"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Règle « Banding » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="54"/>
        <source>Glätten</source>
        <translation>Aplanir</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="55"/>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="56"/>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="58"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Règle « Aplanir » du groupe « Réduction du bruit / netteté » : vers la gauche rugueux, vers la droite lisse.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="59"/>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="60"/>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="61"/>
        <location filename="../model/rawadjustdesc.cpp" line="175"/>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="63"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Règle « Pixels chauds » du groupe « Réduction du bruit / netteté » : vers la gauche net, vers la droite doux.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="64"/>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="68"/>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Règle « Netteté » du groupe « Réduction du bruit / netteté » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="69"/>
        <location filename="../model/rawadjustdesc.cpp" line="89"/>
        <location filename="../model/rawadjustdesc.cpp" line="109"/>
        <source>Cyan/Rot</source>
        <translation>Cyan/rouge</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="73"/>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Règle « Cyan/rouge » du groupe « Balance des couleurs » : vers la gauche Cyan, vers la droite Rouge.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="74"/>
        <location filename="../model/rawadjustdesc.cpp" line="94"/>
        <location filename="../model/rawadjustdesc.cpp" line="114"/>
        <source>Magenta/Grün</source>
        <translation>Magenta/vert</translation>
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
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="78"/>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Règle « Magenta/vert » du groupe « Balance des couleurs » : vers la gauche Magenta, vers la droite Vert.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="79"/>
        <location filename="../model/rawadjustdesc.cpp" line="99"/>
        <location filename="../model/rawadjustdesc.cpp" line="119"/>
        <source>Gelb/Blau</source>
        <translation>Jaune/bleu</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="80"/>
        <location filename="../model/rawadjustdesc.cpp" line="264"/>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="81"/>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="83"/>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Règle « Jaune/bleu » du groupe « Balance des couleurs » : vers la gauche Jaune, vers la droite Bleu.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="84"/>
        <source>Weiß</source>
        <translation>Blanc</translation>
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
        <translation>sombre</translation>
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
        <translation>clair</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="88"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Règle « Blanc » du groupe « Balance des couleurs » : vers la gauche sombre, vers la droite clair.</translation>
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
        <translation>Règle « Cyan/rouge » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="98"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Règle « Magenta/vert » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="103"/>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Règle « Jaune/bleu » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="104"/>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="108"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Règle « Noir » du groupe « Balance des couleurs » : vers la gauche sombre, vers la droite clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="113"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Règle « Cyan/rouge » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="118"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Règle « Magenta/vert » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="123"/>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Règle « Jaune/bleu » du groupe « Balance des couleurs » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="124"/>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="125"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="126"/>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="128"/>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Règle « Brillance » du groupe « Exposition » : vers la gauche normal, vers la droite brillant.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="129"/>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="133"/>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Règle « Luminosité » du groupe « Exposition » : vers la gauche sombre, vers la droite clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="134"/>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="138"/>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Règle « Luminosité dynamique » du groupe « Exposition » : vers la gauche sombre, vers la droite clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="139"/>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="143"/>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Règle « Contraste » du groupe « Exposition » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="144"/>
        <location filename="../model/rawadjustdesc.cpp" line="179"/>
        <location filename="../model/rawadjustdesc.cpp" line="199"/>
        <location filename="../model/rawadjustdesc.cpp" line="244"/>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="145"/>
        <location filename="../model/rawadjustdesc.cpp" line="160"/>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="146"/>
        <location filename="../model/rawadjustdesc.cpp" line="161"/>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="148"/>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Règle « Ombres » du groupe « Exposition » : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="149"/>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="150"/>
        <location filename="../model/rawadjustdesc.cpp" line="155"/>
        <location filename="../model/rawadjustdesc.cpp" line="370"/>
        <source>aus</source>
        <translation>désactivé</translation>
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
        <translation>Règle « Normaliser les ombres » du groupe « Exposition » : vers la gauche désactivé, vers la droite max.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="154"/>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="158"/>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Règle « Normaliser les hautes lumières » du groupe « Exposition » : vers la gauche désactivé, vers la droite max.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="159"/>
        <location filename="../model/rawadjustdesc.cpp" line="189"/>
        <location filename="../model/rawadjustdesc.cpp" line="209"/>
        <location filename="../model/rawadjustdesc.cpp" line="249"/>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="163"/>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Règle « Hautes lumières » du groupe « Exposition » : vers la gauche plus sombre, vers la droite plus clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="164"/>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="165"/>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="166"/>
        <location filename="../model/rawadjustdesc.cpp" line="170"/>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="168"/>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Règle « Point noir » du groupe « Exposition » : vers la gauche noir, vers la droite gris.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="169"/>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="171"/>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="173"/>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Règle « Point blanc » du groupe « Exposition » : vers la gauche gris, vers la droite blanc.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="174"/>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="176"/>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="178"/>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Règle « Clarté » du groupe « Détail » : vers la gauche doux, vers la droite net.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="183"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Règle « Ombres » du groupe « Détail » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="184"/>
        <location filename="../model/rawadjustdesc.cpp" line="204"/>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="188"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Règle « Tons moyens » du groupe « Détail » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="193"/>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Règle « Hautes lumières » du groupe « Détail » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="194"/>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="198"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Règle « Micro-détails » du groupe « Détail » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="203"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Règle « Ombres » du groupe « Détail » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="208"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Règle « Tons moyens » du groupe « Détail » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="213"/>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Règle « Hautes lumières » du groupe « Détail » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="214"/>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="218"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Règle « Frange verte » du groupe « Couleur » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="219"/>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="223"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Règle « Frange bleue » du groupe « Couleur » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="224"/>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="228"/>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Règle « Frange rouge » du groupe « Couleur » : vers la gauche -, vers la droite +.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="229"/>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="233"/>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Règle « Corr. aberration » du groupe « Couleur » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="234"/>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="238"/>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Règle « Vibrance » du groupe « Couleur » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="239"/>
        <source>Leuchtkraft</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="243"/>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Règle « Éclat » du groupe « Couleur » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="245"/>
        <location filename="../model/rawadjustdesc.cpp" line="250"/>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="246"/>
        <location filename="../model/rawadjustdesc.cpp" line="251"/>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="248"/>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Règle « Ombres » du groupe « Couleur » : vers la gauche incolore, vers la droite coloré.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="253"/>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Règle « Hautes lumières » du groupe « Couleur » : vers la gauche incolore, vers la droite coloré.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="258"/>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Règle « Rouge » du groupe « Palette » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="259"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="263"/>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Règle « Orange » du groupe « Palette » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="268"/>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Règle « Jaune » du groupe « Palette » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="273"/>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Règle « Vert » du groupe « Palette » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="274"/>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="278"/>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Règle « Bleu ciel » du groupe « Palette » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="279"/>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="283"/>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Règle « Bleu roi » du groupe « Palette » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="284"/>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="288"/>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Règle « Violet » du groupe « Palette » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="293"/>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Règle « Magenta » du groupe « Palette » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="294"/>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="298"/>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Règle « Vignetage » du groupe « Distorsion » : vers la gauche sombre, vers la droite clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="299"/>
        <source>Linsenkorrektur</source>
        <translation>Correction de l&apos;objectif</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="300"/>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="301"/>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="303"/>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Règle « Correction de l&apos;objectif » du groupe « Distorsion » : vers la gauche Barillet, vers la droite Coussinet.</translation>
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
        <translation>gauche</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="306"/>
        <location filename="../model/rawadjustdesc.cpp" line="316"/>
        <location filename="../model/rawadjustdesc.cpp" line="326"/>
        <location filename="../model/rawadjustdesc.cpp" line="336"/>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="308"/>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Règle « Rotation » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="309"/>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="310"/>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="311"/>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="313"/>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Règle « Vertical » du groupe « Distorsion » : vers la gauche avant, vers la droite arrière.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="314"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="318"/>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Règle « Horizontal » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="319"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="320"/>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="321"/>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="323"/>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Règle « Zoom » du groupe « Distorsion » : vers la gauche plus petit, vers la droite plus grand.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="324"/>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="328"/>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Règle « Trapèze G-D » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="329"/>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="330"/>
        <location filename="../model/rawadjustdesc.cpp" line="340"/>
        <location filename="../model/rawadjustdesc.cpp" line="355"/>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="331"/>
        <location filename="../model/rawadjustdesc.cpp" line="341"/>
        <location filename="../model/rawadjustdesc.cpp" line="356"/>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="333"/>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Règle « Trapèze H-B » du groupe « Distorsion » : vers la gauche haut, vers la droite bas.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="334"/>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="338"/>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Règle « Étirer G-D » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="339"/>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="343"/>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Règle « Étirer H-B » du groupe « Distorsion » : vers la gauche haut, vers la droite bas.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="344"/>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="345"/>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="346"/>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="348"/>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Règle « Aspect » du groupe « Distorsion » : vers la gauche étroit, vers la droite large.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="349"/>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="351"/>
        <source>rechts </source>
        <translation>droite </translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="353"/>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Règle « Décalage G-D » du groupe « Distorsion » : vers la gauche gauche, vers la droite droite.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="354"/>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="358"/>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Règle « Décalage H-B » du groupe « Distorsion » : vers la gauche haut, vers la droite bas.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="359"/>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume &amp; brouillard</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="363"/>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Règle « Brume &amp; brouillard » du groupe « FX » : vers la gauche faible, vers la droite élevé.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="364"/>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="368"/>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Règle « Récupérer les hautes lumières » du groupe « FX » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="369"/>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="373"/>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Règle « Flou gaussien » du groupe « FX » : vers la gauche désactivé, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="374"/>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="375"/>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="378"/>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Règle « Aura » du groupe « FX » : vers la gauche aucune, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="379"/>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="383"/>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Règle « Sépia » du groupe « FX » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="384"/>
        <source>Filmkorn</source>
        <translation>Grain de film</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="388"/>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Règle « Grain de film » du groupe « FX » : vers la gauche faible, vers la droite fort.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="389"/>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="393"/>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Règle « Dégradé haut » du groupe « FX » : vers la gauche sombre, vers la droite clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="394"/>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="398"/>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Règle « Dégradé bas » du groupe « FX » : vers la gauche sombre, vers la droite clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="399"/>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="403"/>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Règle « Dégradé gauche » du groupe « FX » : vers la gauche sombre, vers la droite clair.</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="404"/>
        <source>Verlauf rechts</source>
        <translation>Dégradé droite</translation>
    </message>
    <message>
        <location filename="../model/rawadjustdesc.cpp" line="408"/>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Règle « Dégradé droite » du groupe « FX » : vers la gauche sombre, vers la droite clair.</translation>
    </message>
</context>
<context>
    <name>CRawModuleTopControls</name>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="94"/>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="94"/>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Couleur sous le pointeur en rouge, vert et bleu (0 à 255).</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="96"/>
        <source>HSL:</source>
        <translation>TSL :</translation>
    </message>
    <message>
        <location filename="../gui/raw/rawmoduletop.cpp" line="96"/>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Couleur sous le pointeur en teinte, saturation et luminosité.</translation>
    </message>
</context>
<context>
    <name>CSRCompareRequest</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="69"/>
        <source>Vergleichsansicht</source>
        <translation>Vue comparative</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="356"/>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Affiche la roue chromatique par paliers.</translation>
    </message>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="359"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/painters/separadar.cpp" line="361"/>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Ferme la roue chromatique sans choix.</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="493"/>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="495"/>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>L&apos;image entière avec la partie visible : un clic ou un glissement la déplace, la molette zoome.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="508"/>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Affiche l&apos;image à sa taille d&apos;origine (1:1).</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="510"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="513"/>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Grossissement de la vue.</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="86"/>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="87"/>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Proportions de l&apos;image incrustée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="89"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="90"/>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Taille de l&apos;image incrustée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="92"/>
        <source>Scroll horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="93"/>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Déplacer l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="95"/>
        <source>Scroll vertical</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="96"/>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Déplacer l&apos;image vers le haut ou le bas.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="98"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="119"/>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="99"/>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Luminosité de l&apos;image incrustée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="104"/>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="105"/>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="107"/>
        <source>ScaleH</source>
        <translation>Échelle H</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="108"/>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Étirer ou comprimer la texture horizontalement.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="110"/>
        <source>ScaleV</source>
        <translation>Échelle V</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="111"/>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Étirer ou comprimer la texture verticalement.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="113"/>
        <source>OffsetH</source>
        <translation>Décalage H</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="114"/>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Déplacer la texture vers la gauche ou la droite.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="116"/>
        <source>OffsetV</source>
        <translation>Décalage V</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="117"/>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Déplacer la texture vers le haut ou le bas.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="120"/>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Luminosité de la texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="122"/>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="123"/>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="126"/>
        <source>GammaR</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="127"/>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma du canal rouge de la texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="129"/>
        <source>GammaG</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="130"/>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma du canal vert de la texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="132"/>
        <source>GammaB</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="133"/>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma du canal bleu de la texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="135"/>
        <source>Color source</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="136"/>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Mélange des couleurs de la texture et de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="141"/>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="142"/>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Reflets sur le relief de la texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="145"/>
        <source>Image structure</source>
        <translation>Structure de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="146"/>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Intensité de la structure de l&apos;image visible.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="152"/>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="153"/>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Déformer la texture horizontalement.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="155"/>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="156"/>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Déformer la texture verticalement.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="314"/>
        <source>Mask control</source>
        <translation>Contrôle du masque</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="331"/>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques d&apos;effets locaux.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="332"/>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques qui incrustent une autre image.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="333"/>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques avec une texture.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="334"/>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masques d&apos;effets de profondeur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="386"/>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="425"/>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Réduit légèrement le masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="426"/>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Réduit fortement le masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="427"/>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Agrandit légèrement le masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="428"/>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Agrandit fortement le masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="429"/>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Lisse légèrement le masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="430"/>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Lisse fortement le masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="569"/>
        <source>mask_standard_originalblend</source>
        <translation>Fondre l&apos;original</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="570"/>
        <source>mask_standard_expose_pos</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="571"/>
        <source>mask_standard_expose_neg</source>
        <translation>Éclaircir</translation>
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
        <translation>Décaler la teinte</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="575"/>
        <source>mask_standard_sharpen</source>
        <translation>Accentuer</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="576"/>
        <source>mask_standard_blur</source>
        <translation>Flouter</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="577"/>
        <source>mask_standard_details_pos</source>
        <translation>Détails +</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="578"/>
        <source>mask_standard_details_neg</source>
        <translation>Détails -</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="579"/>
        <source>mask_standard_contrast_pos</source>
        <translation>Contraste +</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="580"/>
        <source>mask_standard_contrast_neg</source>
        <translation>Contraste -</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="581"/>
        <source>mask_standard_redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="582"/>
        <source>mask_standard_beauty</source>
        <translation>Lissage de la peau</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="590"/>
        <source>mask_3d_depth_map</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="593"/>
        <source>mask_composite_%1</source>
        <translation>Incruster l&apos;image %1</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="593"/>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="914"/>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="915"/>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="915"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1012"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="916"/>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1012"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1010"/>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1011"/>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment les réglages de cette zone ?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1093"/>
        <source>Bild laden</source>
        <translation>Charger l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepamaskcontrols.cpp" line="1094"/>
        <source>Das Bild &quot;%1&quot; konnte nicht geladen werden.</source>
        <translation>L&apos;image « %1 » n&apos;a pas pu être chargée.</translation>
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
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="365"/>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Avec quelle netteté le masque choisi est affiché sur l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="387"/>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Couleur d&apos;affichage du masque.</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="574"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="576"/>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Ferme la fenêtre des réglages locaux.</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="54"/>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre : ajoute la forme du pinceau au masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="56"/>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre jusqu&apos;à l&apos;opacité : ajoute sans dépasser l&apos;opacité réglée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="58"/>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Effacer : retire la forme du pinceau du masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="61"/>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Effacer jusqu&apos;à l&apos;opacité : retire, mais pas en dessous de l&apos;opacité réglée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="63"/>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Lisser : adoucit le masque sous le pinceau.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="65"/>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Sélectionner : crée le masque à partir de la couleur ou de la luminosité du point cliqué.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="67"/>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir : remplit la zone connexe du masque.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="140"/>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Le pinceau s&apos;étend sur les voisins semblables.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="141"/>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinceau à lancer de rayons : s&apos;arrête aux contours.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="143"/>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Sélection par couleur.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="144"/>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Sélection par luminosité.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="176"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="177"/>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Taille du pinceau.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="178"/>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="179"/>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Degré de ressemblance de la couleur ou de la luminosité pour être sélectionnée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="181"/>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="182"/>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacité du pinceau et du remplissage.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="183"/>
        <source>Edgedetect</source>
        <translation>Détection des contours</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="184"/>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>À quel point le pinceau s&apos;arrête aux contours de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="186"/>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepacontrols.cpp" line="187"/>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Douceur du bord du pinceau.</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="334"/>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Remplacer la base de textures actuelle ?</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <location filename="../gui/painters/sepatexturedb.cpp" line="361"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="335"/>
        <location filename="../gui/painters/sepatexturedb.cpp" line="362"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="360"/>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="361"/>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser la base de textures actuelle ?</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="44"/>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="58"/>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Charger une base de textures.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="60"/>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistrer la base de textures.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="63"/>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Retirer toutes les textures personnelles.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <location filename="../gui/painters/sepatexturedb.cpp" line="131"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="346"/>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Afficher d&apos;autres boutons.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="349"/>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masquer les boutons supplémentaires.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="351"/>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Charger une image comme texture de cet emplacement.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="353"/>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistrer la texture de cet emplacement comme image.</translation>
    </message>
    <message>
        <location filename="../gui/painters/sepathumbnail.cpp" line="356"/>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprimer la texture personnelle de cet emplacement.</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="427"/>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir les valeurs par défaut (la position est conservée)</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="431"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="433"/>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquence</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="379"/>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondre les images voisines au lieu de passer de l&apos;une à l&apos;autre</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="384"/>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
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
        <translation>Intensité avec laquelle les cartes de pondération des images assombrissent l&apos;image</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <location filename="../gui/painters/selectivepainter.cpp" line="44"/>
        <source>Selective Painter Window</source>
        <translation>Ajustements locaux</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="90"/>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="182"/>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Aller-retour : jusqu&apos;à la dernière image, puis en arrière jusqu&apos;à la première</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="183"/>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>En avant : recommencer à la première image après la dernière</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="184"/>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>En arrière : recommencer à la dernière image après la première</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="195"/>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lire ou mettre en pause</translation>
    </message>
    <message>
        <location filename="../gui/windows/sequenceplayer_window.cpp" line="200"/>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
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
        <translation>Nombre d&apos;images affichées par seconde</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="67"/>
        <source>Stencil Painter</source>
        <translation>Retouche au tampon</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="92"/>
        <source>Allgemeine Elemente</source>
        <translation>Général</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="98"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="101"/>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandissement de la vue.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="106"/>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Affiche la vue des variations : poussières et rayures apparaissent claires sur fond sombre.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="114"/>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue des variations.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="120"/>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Active ou désactive toutes les corrections.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="123"/>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Affiche les sources de toutes les corrections.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="135"/>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Place une nouvelle correction d&apos;un clic dans l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="138"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="157"/>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="138"/>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="145"/>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Recherche à nouveau les sources de toutes les corrections automatiques.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="147"/>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprime toutes les corrections.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="154"/>
        <source>Selektierter Bereich</source>
        <translation>Correction sélectionnée</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="157"/>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="163"/>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Recherche automatiquement la meilleure source de la correction sélectionnée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="165"/>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprime la correction sélectionnée.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="175"/>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="178"/>
        <source>tooltip Stencil Window Finish</source>
        <translation>Conserve les corrections et ferme la fenêtre.</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="405"/>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="604"/>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="604"/>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="605"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="614"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="605"/>
        <location filename="../gui/painters/stencilpainter.cpp" line="614"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="613"/>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="613"/>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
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
        <translation>Traitée</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="315"/>
        <source>Compare Window Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="320"/>
        <source>Compare Window Discard</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="325"/>
        <source>tooltip Compare Window Accept</source>
        <translation>Ferme la comparaison</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="330"/>
        <source>tooltip Compare Window Discard</source>
        <translation>Rejette l&apos;image traitée</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="118"/>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : l&apos;image traitée à gauche, l&apos;originale à droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="119"/>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vue partagée : l&apos;originale à gauche, l&apos;image traitée à droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="120"/>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : l&apos;image traitée à gauche, l&apos;originale à droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="121"/>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : l&apos;originale à gauche, l&apos;image traitée à droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="139"/>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Vue d&apos;ensemble de l&apos;image avec la partie visible ; cliquez ou faites glisser pour déplacer l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="145"/>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe : affiche les environs du pointeur de la souris agrandis trois fois</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="153"/>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur le pointeur de la souris</translation>
    </message>
    <message>
        <location filename="../gui/windows/srcomparewindow.cpp" line="155"/>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du pointeur de la souris</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <location filename="../gui/painters/textureselector.cpp" line="81"/>
        <source>Texture Selector</source>
        <translation>Sélecteur de texture</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <location filename="../gui/kit/GUI_lineedit.cpp" line="77"/>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer le texte</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="36"/>
        <source>Über Nevko Arvello</source>
        <translation>À propos de Nevko Arvello</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="42"/>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="43"/>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="43"/>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Nevko s&apos;appuie sur le travail de nombreuses personnes. Nos remerciements vont à :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;The Qt Company et aux contributeurs de Qt&lt;/li&gt;&lt;li&gt;au projet FreeImage (Floris van den Berg, Hervé Drolon et contributeurs) et aux bibliothèques qu&apos;il utilise: LibJPEG, LibPNG, LibTIFF, OpenEXR, OpenJPEG, LibRaw, LibWebP, JPEG XR, zlib&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Ce logiciel est basé en partie sur les travaux de l&apos;Independent JPEG Group.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="44"/>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="44"/>
        <source>About License Liste</source>
        <translation>&lt;b&gt;Qt 6&lt;/b&gt; – GNU Lesser General Public License v3 (LGPL v3): &lt;a href=&quot;https://www.gnu.org/licenses/lgpl-3.0.html&quot;&gt;www.gnu.org/licenses/lgpl-3.0.html&lt;/a&gt;, code source : &lt;a href=&quot;https://www.qt.io/&quot;&gt;www.qt.io&lt;/a&gt;&lt;br&gt;&lt;b&gt;FreeImage 3.18&lt;/b&gt; – FreeImage Public License 1.0 ou GNU General Public License (GPL v2/v3): &lt;a href=&quot;https://freeimage.sourceforge.io/&quot;&gt;freeimage.sourceforge.io&lt;/a&gt;&lt;br&gt;&lt;b&gt;Icônes&lt;/b&gt; – dessinées pour Nevko (thèmes d&apos;icônes « nevko » et « silk ») et partie du programme ; lorsque le thème d&apos;icônes du bureau fournit une icône, la licence de ce thème s&apos;applique.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="48"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="50"/>
        <source>About verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdraboutwindow.cpp" line="57"/>
        <source>NEVKO About copyright text &amp; links</source>
        <translation>© les développeurs de Nevko&lt;/H4&gt;&lt;p&gt;Tous droits réservés. Actualités et aide : &lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="202"/>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="235"/>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Touche [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="246"/>
        <source>Komprimieren</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="246"/>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Retire de la vue toutes les variantes marquées et réorganise les autres.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="248"/>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="248"/>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Affiche de nouveau toutes les variantes dans la vue entière.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="250"/>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdralgorithmbrowser.cpp" line="250"/>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans appliquer de variante.</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <location filename="../app/hdrapplication.cpp" line="23"/>
        <source>Betriebssystem</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="70"/>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="73"/>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s&apos;est produite</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="74"/>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s&apos;est produite</translation>
    </message>
    <message>
        <location filename="../app/hdrapplication.cpp" line="77"/>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <location filename="../model/batchrun.cpp" line="164"/>
        <source>Focus Berechnung</source>
        <translation>Calcul de la mise au point</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="177"/>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d&apos;expositions n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="194"/>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="73"/>
        <source>gefundene Belichtungsreihe nevko</source>
        <translation>Une série trouvée. Cochée, elle est traitée ; son menu contextuel réorganise ses images.</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="74"/>
        <source>gefundene Belichtungsreihe nevko Browser</source>
        <translation>Une série trouvée. Cliquez sur les images pour les choisir ; un double-clic sur l&apos;aperçu ouvre la série.</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="112"/>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="113"/>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Désactiver la série</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="114"/>
        <source>Belichtungsreihe entfernen</source>
        <translation>Retirer la série</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="115"/>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="116"/>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="117"/>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrbatchexposurewidget.cpp" line="118"/>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="97"/>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="58"/>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="109"/>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="110"/>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="115"/>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="115"/>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier source.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="120"/>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="123"/>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="123"/>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="124"/>
        <source>2-Bilder Gruppierung</source>
        <translation>Groupes de 2 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="124"/>
        <source>3-Bilder Gruppierung</source>
        <translation>Groupes de 3 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="125"/>
        <source>4-Bilder Gruppierung</source>
        <translation>Groupes de 4 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="125"/>
        <source>5-Bilder Gruppierung</source>
        <translation>Groupes de 5 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="126"/>
        <source>6-Bilder Gruppierung</source>
        <translation>Groupes de 6 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="126"/>
        <source>7-Bilder Gruppierung</source>
        <translation>Groupes de 7 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="127"/>
        <source>8-Bilder Gruppierung</source>
        <translation>Groupes de 8 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="127"/>
        <source>9-Bilder Gruppierung</source>
        <translation>Groupes de 9 images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="130"/>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Comment les images sont regroupées en séries.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="139"/>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="140"/>
        <source>Checkbox rekursiv</source>
        <translation>Chercher aussi les images de tous les sous-dossiers.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="145"/>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="145"/>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier cible.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="150"/>
        <source>Zielformat:</source>
        <translation>Format de sortie :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="152"/>
        <source>Speicherformat wählen</source>
        <translation>Format de fichier des résultats.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="159"/>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier les fichiers sur le disque</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="160"/>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Copie les images de chaque série sous des noms numérotés dans le dossier cible au lieu de les traiter.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="165"/>
        <source>Namensmaske:</source>
        <translation>Masque de nom :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="168"/>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Nom des copies ; chaque suite de # devient le numéro de série, puis le numéro d&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="177"/>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Réinitialiser le masque de nom.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="186"/>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers d&apos;origine</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="187"/>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprime chaque fichier source dès que sa copie est complète.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="194"/>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Un sous-dossier par séquence</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="195"/>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Crée un sous-dossier pour chaque série.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="201"/>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="204"/>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="206"/>
        <source>alle Bilder</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="207"/>
        <source>Kamera RAW</source>
        <translation>RAW d&apos;appareil</translation>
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
        <translation>Formats HDR</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="212"/>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Quels types de fichiers sont cherchés.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="218"/>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="220"/>
        <source>tooltip Textfilter eingeben</source>
        <translation>Seulement les fichiers dont le nom contient ce texte.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="230"/>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="239"/>
        <source>Algorithmus:</source>
        <translation>Algorithme :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="248"/>
        <source>Batch HDR Preset nevko</source>
        <translation>Méthode de fusion du lot.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="256"/>
        <source>PP Voreinstellung:</source>
        <translation>Préréglage de finition :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="259"/>
        <source>Batch PostProcessing Preset</source>
        <translation>Préréglage qui finit chaque résultat.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="266"/>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="267"/>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traiter les bords comme un panorama à 360 degrés.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="271"/>
        <source>automatische Bildoptimierung</source>
        <translation>Optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="272"/>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiser chaque résultat automatiquement.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="277"/>
        <source>Bildsequenzen</source>
        <translation>Séquences d&apos;images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="279"/>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Les séries d&apos;images trouvées.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="294"/>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activer toutes les séries</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="295"/>
        <source>alle Reihen aktivieren</source>
        <translation>Sélectionner toutes les séries pour le traitement.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="297"/>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Désactiver toutes les séries</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="298"/>
        <source>alle Reihen deaktivieren</source>
        <translation>Ne traiter aucune série.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="300"/>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Retirer les séries d&apos;une image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="301"/>
        <source>1-Bild Reihen entfernen</source>
        <translation>Retirer les séries d&apos;une seule image.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="303"/>
        <source>Button selektierte einladen</source>
        <translation>Charger les images choisies</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="304"/>
        <source>Selektierte Bilder einladen</source>
        <translation>Ouvrir les images cochées dans la fenêtre principale.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="342"/>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser tous les réglages.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="346"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="347"/>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer la fenêtre.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="354"/>
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter toutes les séries actives.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="359"/>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow.cpp" line="360"/>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="58"/>
        <source>Bildsequenz-Browser</source>
        <translation>Navigateur de séquences</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="130"/>
        <source>HDRBatchWindowBrowser Infotext nevko</source>
        <translation>&lt;b&gt;Navigateur de séquences&lt;/b&gt;&lt;br&gt;Choisissez un dossier : Nevko affiche les séries d&apos;images trouvées. Ouvrez une série comme projet ou chargez les images cochées.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="131"/>
        <source>HDRBatchWindow Infotext nevko</source>
        <translation>&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;br&gt;Choisissez un dossier source : Nevko y trouve les séries d&apos;images, affiche un aperçu de chacune et traite toutes les séries actives dans le dossier cible.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="233"/>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="89"/>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir des dossiers source et cible valides...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_modes.cpp" line="235"/>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="35"/>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="12"/>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIFF 8 bits (*.tif)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="13"/>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="14"/>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="15"/>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="16"/>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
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
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <location filename="../model/batchnames.cpp" line="20"/>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <location filename="../model/batchresort.cpp" line="127"/>
        <source>Umsortieren abgeschlossen: %1 Dateien kopiert, %2 übersprungen</source>
        <translation>Tri terminé : %1 fichiers copiés, %2 ignorés</translation>
    </message>
    <message>
        <location filename="../model/batchpreview.cpp" line="23"/>
        <location filename="../model/batchrun.cpp" line="35"/>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <location filename="../model/batchrun.cpp" line="187"/>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_edit.cpp" line="185"/>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="46"/>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_edit.cpp" line="185"/>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Veuillez choisir un ou plusieurs fichiers.</translation>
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
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_output.cpp" line="47"/>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri des fichiers par lots est activé.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="27"/>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="33"/>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="42"/>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="45"/>
        <source>Previews der gefundenen Bildsequenzen werden erzeugt...</source>
        <translation>Création des aperçus des séquences d&apos;images trouvées...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="167"/>
        <source>Bildsequenzen anpassen oder Berechnung starten</source>
        <translation>Ajustez les séquences d&apos;images ou lancez le calcul</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_preview.cpp" line="169"/>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="45"/>
        <source>Order wird nach Bildsequenzen durchsucht...</source>
        <translation>Recherche de séquences d&apos;images dans le dossier...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_scan.cpp" line="97"/>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="69"/>
        <source>Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen.</source>
        <translation>Le traitement par lots est encore en cours. Veuillez d&apos;abord l&apos;arrêter.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="118"/>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="186"/>
        <source>wird berechnet...</source>
        <translation>calcul en cours...</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="194"/>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="212"/>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="199"/>
        <source>Stopp</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="201"/>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbatchwindow_run.cpp" line="269"/>
        <source>Dateien werden umsortiert...</source>
        <translation>Tri des fichiers en cours...</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="126"/>
        <source>Benchmark Window Title</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="147"/>
        <source>Benchmark Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="149"/>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Arrête le banc d&apos;essai et ferme la fenêtre.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <location filename="../gui/docks/hdrexifdockwidget.cpp" line="63"/>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Ouvrir la position GPS dans OpenStreetMap</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexifdockwidget.cpp" line="64"/>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Ouvre la carte OpenStreetMap dans le navigateur à l&apos;endroit où l&apos;image maîtresse a été prise</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="26"/>
        <source>HDR WeightPreset custom</source>
        <translation>Poids personnalisés</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="27"/>
        <source>HDR WeightPreset equal</source>
        <translation>Tous égaux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="28"/>
        <source>HDR WeightPreset Luminance</source>
        <translation>Selon la luminosité</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="29"/>
        <source>HDR WeightPreset Congruence</source>
        <translation>Selon la concordance avec l&apos;image maître</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="30"/>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Selon la luminosité et la concordance</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="31"/>
        <source>HDR WeightPreset Master dominant</source>
        <translation>Image maître dominante</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="32"/>
        <source>HDR WeightPreset Dunkel dominant</source>
        <translation>Images sombres dominantes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="33"/>
        <source>HDR WeightPreset Midtone dominant</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="34"/>
        <source>HDR WeightPreset Hell dominant</source>
        <translation>Images claires dominantes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="74"/>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de poids</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="75"/>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Règle qui fixe le poids global de chaque image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="92"/>
        <source>Unbenutzte Bilder entfernen</source>
        <translation>Retirer les images inutilisées</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="93"/>
        <source>tooltip Unbenutzte Bilder entfernen button</source>
        <translation>Vérifie quelles images n&apos;apportent rien au résultat et propose de les retirer de la série</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="97"/>
        <source>Reihenfolge umkehren</source>
        <translation>Inverser l&apos;ordre</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="98"/>
        <source>tooltip Reihenfolge umkehren button</source>
        <translation>Inverse l&apos;ordre des images et fusionne à nouveau la série</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="127"/>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Cochée : l&apos;image est fusionnée ; décochée, elle reste dans la série sans compter</translation>
    </message>
    <message numerus="yes">
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="209"/>
        <source>Bildsequenz mit %n Bild(ern)</source>
        <translation>
            <numerusform>Séquence de %n image</numerusform>
            <numerusform>Séquence de %n images</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="216"/>
        <source>Bildsequenz</source>
        <translation>Séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuredockwidget.cpp" line="409"/>
        <source>HDRExposureDockWidget nevko</source>
        <translation>&lt;p&gt;&lt;b&gt;Série d&apos;expositions&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Chaque image de la série a ici une ligne : la coche de son titre l&apos;inclut dans la fusion ou l&apos;en exclut, les flèches la déplacent, le curseur règle son poids. Un clic sur la vignette ou la carte de pondération l&apos;affiche dans la vue principale ; un second clic revient au résultat. L&apos;étroit champ de couleur choisit l&apos;image pour les pinceaux de pondération (rouge, vert, bleu).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="52"/>
        <source>tooltip Belichtungsreihenbild Nevko</source>
        <translation>Cliquez pour afficher cette image dans la vue principale, à nouveau pour le résultat</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="54"/>
        <source>tooltip Gewichtungsbild Nevko</source>
        <translation>Cliquez pour afficher la carte de pondération de cette image, à nouveau pour le résultat</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="56"/>
        <source>tooltip Gewichtungsfarbe Nevko</source>
        <translation>Cliquez pour donner à cette image une couleur des pinceaux de pondération (rouge, vert, bleu) ou la lui retirer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="63"/>
        <source>Tooltip Bild nach oben</source>
        <translation>Monter l&apos;image d&apos;une place</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="65"/>
        <source>Tooltip Bild nach unten</source>
        <translation>Descendre l&apos;image d&apos;une place</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="75"/>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="78"/>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Ajoute un calque d&apos;image synthétique : une copie réexposée de l&apos;image maître</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="80"/>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="88"/>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="91"/>
        <source>tooltip Global weight nevko slider</source>
        <translation>Part de cette image dans le résultat de la fusion d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="97"/>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="100"/>
        <source>tooltip EV Nevko slider</source>
        <translation>Réexpose l&apos;image plus claire ou plus sombre</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="136"/>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrexposuregroupbox.cpp" line="204"/>
        <source>Bildebene hinzufügen</source>
        <translation>Ajouter un calque d&apos;image</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="19"/>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="24"/>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Utiliser ce dégradé.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="36"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrgradientwindow.cpp" line="38"/>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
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
        <translation>Affiche la répartition de la luminosité</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="35"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="35"/>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Affiche la répartition du canal rouge</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="36"/>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="36"/>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Affiche la répartition du canal vert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="38"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="38"/>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Affiche la répartition du canal bleu</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="40"/>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrhistogramdockwidget.cpp" line="40"/>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Affiche les courbes cumulées du sombre au clair</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="45"/>
        <source>heute</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="46"/>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="47"/>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="48"/>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="49"/>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="50"/>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="70"/>
        <source>History Viewer</source>
        <translation>Historique</translation>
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
        <translation>Projets</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="98"/>
        <source>History löschen</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="99"/>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="100"/>
        <source>History Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="106"/>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>N&apos;afficher que les entrées dont les chemins d&apos;image contiennent ce texte</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="107"/>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Afficher les séries d&apos;images chargées</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="108"/>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Afficher les projets enregistrés</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="109"/>
        <source>Tooltip History Daysback</source>
        <translation>N&apos;afficher que les entrées de cette période</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="110"/>
        <source>tooltip History löschen</source>
        <translation>Supprimer toutes les entrées de l&apos;historique</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="111"/>
        <source>tooltip History automatisch</source>
        <translation>Parcourir les entrées automatiquement</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="112"/>
        <source>tooltip Historyview verlassen</source>
        <translation>Fermer l&apos;historique sans ouvrir d&apos;entrée</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="255"/>
        <source>History löschen?</source>
        <translation>Effacer l&apos;historique ?</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l&apos;historique ?</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview.cpp" line="256"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="340"/>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="382"/>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="387"/>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="389"/>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="392"/>
        <source>Focus-Stack mit %1 Bildern</source>
        <translation>Empilement de mise au point de %1 images</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="395"/>
        <source>Kameradaten</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrhistoryview_strip.cpp" line="396"/>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="150"/>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="160"/>
        <source>Tooltip DisplayQuality</source>
        <translation>Affichage lissé (haute qualité) activé/désactivé</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="167"/>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="173"/>
        <source>Tooltip Depthmap anzeigen</source>
        <translation>Afficher la carte de profondeur</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="178"/>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="181"/>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="188"/>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="193"/>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="210"/>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d&apos;images</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="213"/>
        <source>horizontal spiegeln</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="215"/>
        <source>vertikal spiegeln</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="217"/>
        <source>90 Grad nach links drehen</source>
        <translation>Rotation de 90 degrés à gauche</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="219"/>
        <source>90 Grad nach rechts drehen</source>
        <translation>Rotation de 90 degrés à droite</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="222"/>
        <source>Align Verschiebung</source>
        <translation>Alignement : décalage</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="224"/>
        <source>Align Rotate</source>
        <translation>Alignement : rotation</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="226"/>
        <source>Align Zoom</source>
        <translation>Alignement : zoom</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="280"/>
        <source>Tooltip Brushtype</source>
        <translation>Forme du pinceau</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="288"/>
        <source>Kreis</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="288"/>
        <location filename="../gui/views/hdrimagepreview.cpp" line="292"/>
        <source>Quadrat</source>
        <translation>Carré</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="289"/>
        <source>Raute</source>
        <translation>Losange</translation>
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
        <translation>Barre</translation>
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
        <translation>Opacité</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="312"/>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Opacité du pinceau</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="320"/>
        <source>Brushsize</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="321"/>
        <source>tooltip m_pBrushSlider</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="329"/>
        <source>m_pWeightZeroButton</source>
        <translation>Masquer les pondérations</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>Weight blending</source>
        <translation>Mélange des pondérations</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>zero</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="332"/>
        <source>full</source>
        <translation>pleine</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="335"/>
        <source>m_pWeightSlider</source>
        <translation>Fondu des pondérations sur l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview.cpp" line="338"/>
        <source>m_pWeightFullButton</source>
        <translation>Afficher pleinement les pondérations</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrimagepreview_status.cpp" line="58"/>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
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
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <location filename="../model/imagefileinput.cpp" line="226"/>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="47"/>
        <source>Masterdark</source>
        <translation>Noir maître</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="48"/>
        <source>Masterflat</source>
        <translation>Plage uniforme maîtresse</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="49"/>
        <source>Masterlight</source>
        <translation>Image brute maîtresse</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="64"/>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="45"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="282"/>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="163"/>
        <location filename="../gui/commands/framestacking.cpp" line="184"/>
        <source>gestapeltes Bild speichern</source>
        <translation>enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="181"/>
        <source>Das gestapelte Bild konnte nicht gespeichert werden:</source>
        <translation>L&apos;image empilée n&apos;a pas pu être enregistrée :</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="314"/>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image empilée</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="322"/>
        <source>Bild mit abweichender Größe übersprungen (%1 x %2 statt %3 x %4): %5</source>
        <translation>Image de taille différente ignorée (%1 x %2 au lieu de %3 x %4) : %5</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="333"/>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour combiner les images</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="236"/>
        <location filename="../app/hdrmainwindow_framestacking.cpp" line="89"/>
        <source>Gestapeltes Bild einladen</source>
        <translation>Charger l&apos;image empilée</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="237"/>
        <location filename="../app/hdrmainwindow_framestacking.cpp" line="90"/>
        <source>Wollen Sie das gestapelte Ergebnisbild einladen?</source>
        <translation>Voulez-vous charger l&apos;image empilée ?</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="19"/>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="46"/>
        <location filename="generated_texts.cpp" line="97"/>
        <source>Addon importieren</source>
        <translation>Importer un module</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="59"/>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module n&apos;est pas compatible avec</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="62"/>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module nécessite au moins la version du programme</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="64"/>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="68"/>
        <source>Das Addon konnte nicht importiert werden: die Installationsliste lässt sich nicht schreiben.</source>
        <translation>Le module n&apos;a pas pu être importé : sa liste d&apos;installation ne peut pas être écrite.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="73"/>
        <source>Addon importiert</source>
        <translation>Module importé</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="74"/>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module a été importé avec succès.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="75"/>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module, veuillez fermer le programme et le redémarrer.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="83"/>
        <location filename="../gui/commands/addoncommands.cpp" line="108"/>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module importé n&apos;a été trouvé.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="86"/>
        <location filename="../gui/commands/addoncommands.cpp" line="92"/>
        <location filename="generated_texts.cpp" line="98"/>
        <source>Addon entfernen</source>
        <translation>Supprimer un module</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="93"/>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer le module ?</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="94"/>
        <location filename="../gui/commands/framestacking.cpp" line="238"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="126"/>
        <location filename="../app/mainwindowdialogs.cpp" line="32"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="94"/>
        <location filename="../gui/commands/framestacking.cpp" line="238"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="126"/>
        <location filename="../app/mainwindowdialogs.cpp" line="33"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="97"/>
        <source>Addon entfernt</source>
        <translation>Module supprimé</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="98"/>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module a été supprimé avec succès.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="99"/>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette modification prendra effet au prochain démarrage de l&apos;application principale.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="114"/>
        <source>Addon</source>
        <translation>Module</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="116"/>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="118"/>
        <location filename="../gui/commands/addoncommands.cpp" line="121"/>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="118"/>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="121"/>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="125"/>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="127"/>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="130"/>
        <source>Deaktivierung</source>
        <translation>désactivation</translation>
    </message>
    <message>
        <location filename="../gui/commands/addoncommands.cpp" line="138"/>
        <source>Addon Information</source>
        <translation>Informations sur les modules</translation>
    </message>
    <message>
        <location filename="../gui/commands/framestacking.cpp" line="248"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="330"/>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="340"/>
        <source>Focus-Stacking Algorithmen</source>
        <translation>Algorithmes d&apos;empilement de mise au point</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="350"/>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="355"/>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="366"/>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="376"/>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="398"/>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="459"/>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="584"/>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="618"/>
        <source>Nevko-Arvello Projektdatei</source>
        <translation>Fichier de projet Nevko Arvello</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow.cpp" line="642"/>
        <source>HomepageURL Nevko PRO</source>
        <translation>https://nevko.example/fr/</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_actions.cpp" line="252"/>
        <source>Wählen Sie eine Anwendung der &apos;arvello&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez un programme de la famille &apos;arvello&apos; auquel envoyer l&apos;image.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="36"/>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="52"/>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="59"/>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="65"/>
        <source>Ansicht</source>
        <translation>Affichage</translation>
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
        <translation>Taille de police...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="87"/>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="92"/>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="101"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="109"/>
        <source>Addons</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="120"/>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="121"/>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_menus.cpp" line="135"/>
        <source>Zeichenutensilien</source>
        <translation>Outils de dessin</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="394"/>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="394"/>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="55"/>
        <source>Nevko Arvello Start</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table width=&quot;100%&quot; cellpadding=&quot;12&quot;&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;&lt;img src=&quot;images\startup.png&quot;&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h2 align=&quot;center&quot;&gt;Bienvenue dans Nevko Arvello&lt;/h2&gt;&lt;p align=&quot;center&quot;&gt;Nevko réunit une série de photos d&apos;une même scène en une seule image : nette de bout en bout (empilement de mise au point) ou détaillée dans les hautes lumières et les ombres (fusion d&apos;expositions).&lt;/p&gt;&lt;table align=&quot;center&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Charger une séquence d&apos;images...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Ouvrir les photos d&apos;une série, les aligner et les fusionner.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ouvrir un projet...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Reprendre un travail enregistré avec tous ses réglages.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Navigateur de séquences...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Parcourir un dossier et y trouver les séries.&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Traitement par lots...&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Traiter sans surveillance toutes les séries d&apos;un dossier.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;p align=&quot;center&quot;&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="123"/>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="124"/>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="318"/>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="319"/>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Veuillez cliquer sur le lien pour télécharger</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="320"/>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_startscreen.cpp" line="331"/>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="353"/>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l&apos;interface</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="354"/>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages de l&apos;interface par défaut ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="366"/>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de calcul</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_style.cpp" line="367"/>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages de calcul par défaut ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_title.cpp" line="68"/>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="99"/>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="100"/>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="101"/>
        <location filename="../app/hdrmainwindow_memory.cpp" line="113"/>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_memory.cpp" line="112"/>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="66"/>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="67"/>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="68"/>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="69"/>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="70"/>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="71"/>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="72"/>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="73"/>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="74"/>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="75"/>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="76"/>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="115"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="355"/>
        <location filename="../app/hdrmainwindow_project.cpp" line="112"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="450"/>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_output.cpp" line="357"/>
        <location filename="../app/hdrmainwindow_project.cpp" line="175"/>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="844"/>
        <location filename="../model/imagefileoutput.cpp" line="951"/>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>Format de fichier non pris en charge :</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="860"/>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour le recadrage ; l&apos;image est enregistrée sans recadrage.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="878"/>
        <location filename="../model/imagefileoutput.cpp" line="956"/>
        <location filename="../model/imagefileoutput.cpp" line="1058"/>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="917"/>
        <location filename="../model/imagefileoutput.cpp" line="968"/>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <location filename="../model/imagefileoutput.cpp" line="929"/>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="60"/>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="302"/>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d&apos;écraser le projet</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="303"/>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="319"/>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="320"/>
        <location filename="generated_texts.cpp" line="46"/>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="116"/>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Le recadrage choisi est inférieur au minimum de %1 pixels. Le recadrage est ajusté.</translation>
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
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="283"/>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="317"/>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer en taille réelle avant l&apos;envoi ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="318"/>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer en taille réelle ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="346"/>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="58"/>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="609"/>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="140"/>
        <location filename="../app/hdrmainwindow_handover.cpp" line="146"/>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="141"/>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Le chargement est impossible pendant un traitement par lots.</translation>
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
        <translation>Aucune nouvelle image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="386"/>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l&apos;image ne peut pas être modifiée en mode module de filtre.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="387"/>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>De nouvelles images ne peuvent pas être chargées en mode module de filtre.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="388"/>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode module de filtre.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="389"/>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d&apos;images ne peuvent pas être utilisés en mode module de filtre.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="390"/>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les images du module de filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le programme autonome.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="392"/>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode module de filtre, les images ne peuvent être renvoyées qu&apos;au module de filtre.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_handover.cpp" line="396"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="84"/>
        <source>Bildsequenz laden</source>
        <translation>Charger une série d&apos;images</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="99"/>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="100"/>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Au plus %1 images peuvent être chargées.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_addons.cpp" line="115"/>
        <location filename="../app/hdrmainwindow_open.cpp" line="266"/>
        <location filename="../app/hdrmainwindow_selectivepainter.cpp" line="64"/>
        <source>nevko arvello Einzelbild laden</source>
        <translation>nevko arvello : charger une image</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="391"/>
        <source>Methode auswählen?</source>
        <translation>Choisir une méthode ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="392"/>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour le test de signification ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <source>Gewichtsbasiert</source>
        <translation>Basée sur les poids</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <source>Inhaltsbasiert</source>
        <translation>Basée sur le contenu</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="393"/>
        <location filename="../app/hdrmainwindow_open.cpp" line="439"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="116"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="346"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="408"/>
        <source>Signifikanz-Prüfung</source>
        <translation>Test de signification</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="428"/>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="429"/>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n&apos;a pu être trouvée.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="433"/>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Supprimer l&apos;image inutilisée ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="433"/>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Supprimer les images inutilisées ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="435"/>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire l&apos;image inutilisée trouvée ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="436"/>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire les images inutilisées trouvées ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="439"/>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="446"/>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Suppression des images non significatives...</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="463"/>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la série d&apos;images réduite ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="464"/>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous recharger la série d&apos;images réduite ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="464"/>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_open.cpp" line="465"/>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="112"/>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="346"/>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers du projet incomplets.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="352"/>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="372"/>
        <source>Projekt wird geprüft</source>
        <translation>Vérification du projet</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="380"/>
        <source>Das Projekt kann nicht geöffnet werden:</source>
        <translation>Impossible d&apos;ouvrir le projet :</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="394"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="464"/>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="465"/>
        <source>Das Projekt enthält keine Bilder.</source>
        <translation>Le projet ne contient aucune image.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_undo.cpp" line="303"/>
        <source>Undo-Speicherplatz</source>
        <translation>Espace pour les points d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_undo.cpp" line="304"/>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il ne reste que peu d&apos;espace pour d&apos;autres points d&apos;annulation. Voulez-vous que les points d&apos;annulation soient nettoyés automatiquement ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="331"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="57"/>
        <source>Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die Bilddaten bleiben unverändert.</source>
        <translation>Mémoire insuffisante pour cette modification des données d&apos;image. Les données d&apos;image restent inchangées.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="52"/>
        <source>paintColorRedAct</source>
        <translation>Peindre la pondération de l&apos;exposition rouge</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="54"/>
        <source>paintColorGreenAct</source>
        <translation>Peindre la pondération de l&apos;exposition verte</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="56"/>
        <source>paintColorBlueAct</source>
        <translation>Peindre la pondération de l&apos;exposition bleue</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="58"/>
        <source>paintBrushAct</source>
        <translation>Pinceau : augmenter la pondération</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="60"/>
        <source>paintSoftenAct</source>
        <translation>Adoucir : lisser la pondération</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="62"/>
        <source>paintFlatAct</source>
        <translation>Neutraliser : retirer la pondération peinte</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="64"/>
        <source>paintStampAct</source>
        <translation>Tampon : abaisser en même temps les autres expositions</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="66"/>
        <source>paintEraseAct</source>
        <translation>Gomme : diminuer la pondération</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="70"/>
        <source>paintFullEraseAct</source>
        <translation>Supprimer toutes les pondérations peintes</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="72"/>
        <source>paintSizeSmallAct</source>
        <translation>Petit pinceau</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="75"/>
        <source>paintSizeSmallMediumAct</source>
        <translation>Pinceau petit à moyen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="76"/>
        <source>paintSizeMediumAct</source>
        <translation>Pinceau moyen</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="79"/>
        <source>paintSizeMediumLargeAct</source>
        <translation>Pinceau moyen à grand</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="80"/>
        <source>paintSizeLargeAct</source>
        <translation>Grand pinceau</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="83"/>
        <source>paintFullDeGhostAct</source>
        <translation>Remplacer les pondérations par la correction automatique des images fantômes</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="84"/>
        <source>painter Panorama Mode</source>
        <translation>Mode panorama du peintre</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="586"/>
        <source>Nicht genug Arbeitsspeicher für einen Teil des Pinselstrichs. Die Gewichtung wurde dort nicht verändert.</source>
        <translation>Mémoire insuffisante pour une partie du coup de pinceau. La pondération n&apos;y a pas été modifiée.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="598"/>
        <source>Weightmaps löschen</source>
        <translation>Supprimer les cartes de pondération</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="598"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="609"/>
        <source>automatische Geisterbildkorrektur</source>
        <translation>correction automatique des images fantômes</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_paint.cpp" line="610"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et les remplacer par une correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="94"/>
        <source>Textur erzeugen</source>
        <translation>Créer une texture</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="109"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="120"/>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme image</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="121"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="175"/>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="133"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="159"/>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="134"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="144"/>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="142"/>
        <location filename="../gui/commands/usertexturecommands.cpp" line="174"/>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="143"/>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <location filename="../gui/commands/usertexturecommands.cpp" line="160"/>
        <source>Die Texturdatenbank %1 konnte nicht vollständig eingeladen werden.</source>
        <translation>La base de textures %1 n&apos;a pas pu être chargée entièrement.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="43"/>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="44"/>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="45"/>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="47"/>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="48"/>
        <source>Bildsequenz laden...</source>
        <translation>Charger une séquence d&apos;images...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="49"/>
        <source>Bildsequenz-Browser...</source>
        <translation>Navigateur de séquences d&apos;images...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="50"/>
        <source>History anzeigen...</source>
        <translation>Afficher l&apos;historique...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="51"/>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image finale...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="52"/>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l&apos;image finale...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="53"/>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l&apos;image finale dans le presse-papiers...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="54"/>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;arvello&apos;-Produktfamilie.</source>
        <translation>Transmet l&apos;image actuelle au programme choisi de la famille de produits &apos;arvello&apos;.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="55"/>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image finale dans un autre programme</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="56"/>
        <source>Bildsequenz exportieren...</source>
        <translation>Exporter la séquence d&apos;images...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="57"/>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d&apos;expositions...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="58"/>
        <source>Undopunkt setzen</source>
        <translation>Définir un point d&apos;annulation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="59"/>
        <source>Undopunkt holen</source>
        <translation>Revenir au point d&apos;annulation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="60"/>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="61"/>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="62"/>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="63"/>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="64"/>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="65"/>
        <source>Raw Adjust Window</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="66"/>
        <source>Bildsequenz bearbeiten</source>
        <translation>Modifier la séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="67"/>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Modifier les cartes de pondération</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="68"/>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="69"/>
        <source>RAW-Entwicklung nevko...</source>
        <translation>Développement RAW nevko...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="70"/>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="71"/>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="72"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="73"/>
        <source>Berechnungseinstellungen</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="74"/>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="75"/>
        <source>Nevko Arvello Homepage</source>
        <translation>Site web de Nevko Arvello</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="76"/>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="77"/>
        <source>Benchmark</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="78"/>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="79"/>
        <source>Über Nevko Arvello...</source>
        <translation>À propos de Nevko Arvello...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="80"/>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="81"/>
        <source>Rawformat Window...</source>
        <translation>Formats RAW...</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="82"/>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="83"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="84"/>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="85"/>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="86"/>
        <source>StyleSheet 1</source>
        <translation>Feuille de style 1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="87"/>
        <source>StyleSheet 2</source>
        <translation>Feuille de style 2</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="88"/>
        <source>StyleSheet 3</source>
        <translation>Feuille de style 3</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="89"/>
        <source>StyleSheet 4</source>
        <translation>Feuille de style 4</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="90"/>
        <source>StyleSheet 5</source>
        <translation>Feuille de style 5</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="91"/>
        <source>StyleSheet 6</source>
        <translation>Feuille de style 6</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="92"/>
        <source>StyleSheet 7</source>
        <translation>Feuille de style 7</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="93"/>
        <source>StyleSheet free</source>
        <translation>Feuille de style libre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="94"/>
        <source>Fontsize 1</source>
        <translation>Taille de police 1</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="95"/>
        <source>Fontsize 2</source>
        <translation>Taille de police 2</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="96"/>
        <source>Fontsize 3</source>
        <translation>Taille de police 3</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="99"/>
        <source>Addon Informationen</source>
        <translation>Informations sur les modules</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="78"/>
        <source>Folgende Dateien existieren bereits und werden überschrieben:</source>
        <translation>Les fichiers suivants existent déjà et seront écrasés :</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="101"/>
        <source>Bildsequenz exportieren</source>
        <translation>Exporter la séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="110"/>
        <source>Bildsequenz wird exportiert.</source>
        <translation>Exportation de la séquence d&apos;images.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="148"/>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="165"/>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="178"/>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="208"/>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="209"/>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>La série d&apos;expositions créée doit-elle être ouverte dans votre éditeur externe ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="73"/>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="79"/>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="86"/>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="90"/>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_print.cpp" line="93"/>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Pas assez de mémoire disponible.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="134"/>
        <source>App konnte nicht gestartet werden.</source>
        <translation>L&apos;application n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="158"/>
        <source>Der Exportordner kann nicht verwendet werden (kein eigener Ordner des Benutzers):</source>
        <translation>Le dossier d&apos;exportation ne peut pas être utilisé (ce n&apos;est pas un dossier propre à l&apos;utilisateur) :</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="178"/>
        <source>Das Bild kann nicht an die Host-Anwendung zurückgegeben werden: Der Exportordner oder der Dateiname der Übergabe ist ungültig.</source>
        <translation>L&apos;image ne peut pas être renvoyée à l&apos;application hôte : le dossier d&apos;exportation ou le nom de fichier de la transmission n&apos;est pas valide.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="272"/>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sendto.cpp" line="273"/>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="127"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="290"/>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="146"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="303"/>
        <source>Der Ordner kann nicht angelegt werden:</source>
        <translation>Le dossier ne peut pas être créé :</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="173"/>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="181"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="264"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="313"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="330"/>
        <source>Die Datei kann nicht geschrieben werden:</source>
        <translation>Le fichier ne peut pas être écrit :</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="206"/>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="216"/>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="217"/>
        <source>Die Datei existiert bereits. Soll sie ersetzt werden?</source>
        <translation>Le fichier existe déjà. Faut-il le remplacer ?</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="281"/>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;export VRML.</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_slots.cpp" line="50"/>
        <source>TolvaneURL</source>
        <translation>https://tolvane.example/fr/</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_slots.cpp" line="55"/>
        <source>Neuigkeiten</source>
        <translation>Actualités</translation>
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
        <translation>Personnalisé</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="40"/>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="41"/>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Focus stacking MCE net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="42"/>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Focus stacking MCE doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="43"/>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Focus stacking MCE très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="44"/>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Focus stacking MSE net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="45"/>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Focus stacking MSE doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="46"/>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Focus stacking MSE très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="47"/>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stacking RVB net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="48"/>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stacking RVB doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="49"/>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stacking RVB très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="50"/>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stacking Variance net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="51"/>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stacking Variance doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="52"/>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stacking Variance très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="53"/>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Focus stacking Pyramide MSE net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="54"/>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Focus stacking Pyramide MSE doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="55"/>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Focus stacking Pyramide MSE très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="56"/>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Focus stacking Pyramide MCE net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="57"/>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Focus stacking Pyramide MCE doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="58"/>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Focus stacking Pyramide MCE très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="59"/>
        <source>HDR Preset FocusStackPRGB scharf</source>
        <translation>Focus stacking Pyramide RVB net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="60"/>
        <source>HDR Preset FocusStackPRGB weich</source>
        <translation>Focus stacking Pyramide RVB doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="61"/>
        <source>HDR Preset FocusStackPRGB sehr weich</source>
        <translation>Focus stacking Pyramide RVB très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="62"/>
        <source>HDR Preset FocusStackPVAR scharf</source>
        <translation>Focus stacking Pyramide variance net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="63"/>
        <source>HDR Preset FocusStackPVAR weich</source>
        <translation>Focus stacking Pyramide variance doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="64"/>
        <source>HDR Preset FocusStackPVAR sehr weich</source>
        <translation>Focus stacking Pyramide variance très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="65"/>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Focus stacking Lin net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="66"/>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Focus stacking Lin doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="67"/>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Focus stacking Lin très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="68"/>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Focus stacking Lum net</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="69"/>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Focus stacking Lum doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="70"/>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Focus stacking Lum très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="231"/>
        <source>HDR Presets</source>
        <translation>Préréglages de fusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="235"/>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Préréglages intégrés des méthodes de fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="261"/>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Choix rapide du lissage des cartes de pondération de la méthode choisie.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="325"/>
        <source>HDROperatorDockWidget nevko</source>
        <translation>&lt;b&gt;Algorithmes de focus stacking&lt;/b&gt;&lt;br/&gt;Choisissez ici la méthode qui fusionne les images de la série en une image nette partout, et réglez ses curseurs. Chaque modification est recalculée aussitôt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="450"/>
        <source>Focus Glättung</source>
        <translation>Lissage du focus</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="453"/>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="467"/>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="52"/>
        <source>scharf</source>
        <translation>net</translation>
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
        <translation>doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="468"/>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="103"/>
        <source>HDR Methode</source>
        <translation>Méthode de fusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="104"/>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Type de fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="107"/>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusion discrète (standard).</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="109"/>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusion intégrale avec une métrique de scène.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="115"/>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="120"/>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="120"/>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="121"/>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="121"/>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="122"/>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="122"/>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : photo de nuit</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="123"/>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="127"/>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Métrique de la fusion intégrale.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="135"/>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="136"/>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="138"/>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Type de fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="160"/>
        <source>Fusion Sums Groupbox</source>
        <translation>Sommes de fusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="161"/>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Plusieurs fusions aux réglages variés sont réunies en un seul résultat.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="164"/>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Réunir deux fusions.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="166"/>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Réunir trois fusions.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="168"/>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Réunir quatre fusions.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="170"/>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Renforcer la netteté du résultat après la fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="187"/>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Point noir et point blanc</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="188"/>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Point noir et point blanc du résultat.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="190"/>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>point noir et blanc pondéré</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="191"/>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Fixe le point noir et le point blanc du résultat de façon pondérée.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="200"/>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="204"/>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="208"/>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverse le proche et le lointain de la carte de profondeur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="213"/>
        <source>Depthmap Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="217"/>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Lissage de la carte de profondeur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="220"/>
        <source>Depthmap Erode</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="224"/>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Érosion de la carte de profondeur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="227"/>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="230"/>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistre la carte de profondeur dans un fichier image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="248"/>
        <source>HDR-Dynamik</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="250"/>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="253"/>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compression de la courbe de sortie : plus de contraste à gauche, plus doux à droite.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="259"/>
        <source>Hochkontrast</source>
        <translation>Contraste fort</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="261"/>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Règle la compression pour un résultat très contrasté.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="262"/>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="264"/>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Règle la compression pour un résultat équilibré.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="265"/>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="267"/>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Règle la compression pour un résultat doux.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="275"/>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La courbe de sortie de la fusion.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="279"/>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Dynamique du résultat.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="375"/>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : seulement en pleine taille</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="378"/>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="401"/>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="424"/>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_controls.cpp" line="402"/>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est recommandé d&apos;optimiser la dynamique en mode aperçu. L&apos;activer pendant l&apos;optimisation ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="20"/>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des images fantômes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="23"/>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les images fantômes des objets qui ont bougé entre les prises de vue</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="27"/>
        <source>use local MTB</source>
        <translation>détection locale des mouvements</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="28"/>
        <source>tooltip use local MTB</source>
        <translation>Détecte les mouvements séparément pour chaque zone de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="31"/>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="31"/>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="32"/>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="32"/>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="38"/>
        <source>LocalMTB Method</source>
        <translation>Type d&apos;objets en mouvement</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="44"/>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="48"/>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des images fantômes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="52"/>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="59"/>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des transitions de la suppression des images fantômes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="62"/>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="63"/>
        <source>tooltip panorama checkbox</source>
        <translation>Les images forment un panorama à 360° : les bords gauche et droit se rejoignent</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="193"/>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="194"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Supprimer vraiment les pondérations actuelles et activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="196"/>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_deghost.cpp" line="197"/>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Supprimer vraiment les pondérations actuelles et désactiver la suppression des fantômes ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="34"/>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="35"/>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et renvoyer le résultat à Lightroom.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="36"/>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="37"/>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et renvoyer le résultat à Photoshop.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="39"/>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="40"/>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et renvoyer le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="41"/>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="110"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_export.cpp" line="42"/>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler et fermer le programme sans rien renvoyer.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="92"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_host.cpp" line="92"/>
        <source>Nein</source>
        <translation>Non</translation>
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
        <translation>Profils de fusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="74"/>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Profils de fusion enregistrés ; le choix applique le profil.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="79"/>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Enregistre les réglages actuels comme profil.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="84"/>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Supprime le profil choisi.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="91"/>
        <source>Profil importieren</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="94"/>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Importe des fichiers de profil (.pfp).</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="95"/>
        <source>Profil exportieren</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="98"/>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Exporte le profil choisi dans un fichier.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="122"/>
        <source>Profil auswählen</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="161"/>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="162"/>
        <source>Das Profil konnte nicht geschrieben werden:</source>
        <translation>Le profil n&apos;a pas pu être écrit :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="207"/>
        <source>Neues Profil</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="209"/>
        <source>Profilme benennen</source>
        <translation>Nommer le profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="209"/>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Saisissez un nom de profil :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="224"/>
        <source>Keine Profile aktiv</source>
        <translation>Aucun profil choisi</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="225"/>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>Aucun profil n&apos;est choisi pour la suppression.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="230"/>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="235"/>
        <source>Löschen eines Profiles</source>
        <translation>Supprimer un profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="231"/>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Voulez-vous supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="236"/>
        <source>Das Profil konnte nicht gelöscht werden:</source>
        <translation>Le profil n&apos;a pas pu être supprimé :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="254"/>
        <source>Profile importieren</source>
        <translation>Importer des profils</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="272"/>
        <source>Fehlercode</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="276"/>
        <source>Profil existiert bereits</source>
        <translation>le profil existe déjà</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="279"/>
        <source>Kopieren fehlgeschlagen</source>
        <translation>échec de la copie</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="286"/>
        <source>Importierte Profile</source>
        <translation>Profils importés</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="289"/>
        <source>Nicht importierte Profile</source>
        <translation>Profils non importés</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="291"/>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Importer des profils</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="298"/>
        <source>Keine Profil aktiv</source>
        <translation>Aucun profil choisi</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="299"/>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>Aucun profil n&apos;est choisi pour l&apos;exportation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget_profiles.cpp" line="305"/>
        <source>FusionProfile exportieren</source>
        <translation>Exporter le profil</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <location filename="generated_texts.cpp" line="100"/>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="101"/>
        <source>tooltip RZ_calcPixelHDRaverage</source>
        <translation>Fait la moyenne de toutes les images à poids égal.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="102"/>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="104"/>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="105"/>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="103"/>
        <source>tooltip Focus Radius</source>
        <translation>Taille de la zone où la netteté de chaque image est mesurée.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="106"/>
        <source>stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #777777, stop:0.22 #777777, stop:0.221 #878787, stop:0.33 #878787, stop:0.331 #6f6f6f, stop:0.44 #6f6f6f, stop:0.441 #8f8f8f, stop:0.55 #8f8f8f, stop:0.551 #676767, stop:0.66 #676767, stop:0.661 #979797, stop:0.77 #979797, stop:0.771 #5f5f5f, stop:0.88 #5f5f5f, stop:0.881 #9f9f9f, stop:1.0 #9f9f9f</source>
        <translation>stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #777777, stop:0.22 #777777, stop:0.221 #878787, stop:0.33 #878787, stop:0.331 #6f6f6f, stop:0.44 #6f6f6f, stop:0.441 #8f8f8f, stop:0.55 #8f8f8f, stop:0.551 #676767, stop:0.66 #676767, stop:0.661 #979797, stop:0.77 #979797, stop:0.771 #5f5f5f, stop:0.88 #5f5f5f, stop:0.881 #9f9f9f, stop:1.0 #9f9f9f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="107"/>
        <source>Halo-Anpassung</source>
        <translation>Ajustement du halo</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="109"/>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="108"/>
        <source>tooltip Halo Anpassung</source>
        <translation>Ajustement des liserés aux bords contrastés.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="110"/>
        <source>stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf</source>
        <translation>stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="111"/>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="113"/>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="114"/>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="112"/>
        <source>tooltip Entrauschung</source>
        <translation>Réduction du bruit des cartes de pondération.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="115"/>
        <source>stop:0 #bfbfbf, stop:1 #3f3f3f</source>
        <translation>stop:0 #bfbfbf, stop:1 #3f3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="116"/>
        <source>Kontrastgrenze</source>
        <translation>Seuil de contraste</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="117"/>
        <source>tooltip Focus Kontrastgrenze</source>
        <translation>Sous ce seuil de contraste, les zones de l&apos;image ont le même poids.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="118"/>
        <source>stop:0 #1f1f1f, stop:1 #dfdfdf</source>
        <translation>stop:0 #1f1f1f, stop:1 #dfdfdf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="119"/>
        <source>Focus Glättung</source>
        <translation>Lissage du focus</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="121"/>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="120"/>
        <source>tooltip Focus Glättung</source>
        <translation>Adoucit les transitions entre les zones nettes des images.</translation>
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
        <translation>Netteté d&apos;après le contraste moyen du voisinage.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="125"/>
        <source>Halo-Ausgleich</source>
        <translation>Compensation du halo</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="127"/>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="128"/>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="126"/>
        <source>tooltip Halo Ausgleich</source>
        <translation>Réduit les liserés clairs et sombres aux bords contrastés.</translation>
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
        <translation>Netteté d&apos;après l&apos;écart quadratique moyen du voisinage.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="132"/>
        <source>Focus Stacking RGB</source>
        <translation>Focus stacking RVB</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="133"/>
        <source>tooltip RZ_calcPixelHDRfocusstackrgb</source>
        <translation>Netteté d&apos;après le contraste des trois canaux de couleur.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="134"/>
        <source>Focus Stacking Varianz</source>
        <translation>Focus stacking variance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="135"/>
        <source>tooltip RZ_calcPixelHDRfocusstackvar</source>
        <translation>Netteté d&apos;après la variance du voisinage.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="136"/>
        <source>Focus Stacking Pyramid MCE</source>
        <translation>Focus stacking pyramide MCE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="137"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidmce</source>
        <translation>Contraste moyen à plusieurs tailles d&apos;image.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="138"/>
        <source>Focus Stacking Pyramid MSE</source>
        <translation>Focus stacking pyramide MSE</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="139"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidmse</source>
        <translation>Écart quadratique moyen à plusieurs tailles d&apos;image.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="140"/>
        <source>Focus Stacking Pyramid RGB</source>
        <translation>Focus stacking pyramide RVB</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="141"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidrgb</source>
        <translation>Contraste des couleurs à plusieurs tailles d&apos;image.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="142"/>
        <source>Focus Stacking Pyramid VAR</source>
        <translation>Focus stacking pyramide variance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="143"/>
        <source>tooltip RZ_calcPixelHDRfocusstackpyramidvar</source>
        <translation>Variance à plusieurs tailles d&apos;image.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="144"/>
        <source>Focus Stacking Lin</source>
        <translation>Focus stacking Lin</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="145"/>
        <source>tooltip RZ_calcPixelHDRfocusstacklin</source>
        <translation>Netteté d&apos;après les différences linéaires de luminosité.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="146"/>
        <source>Focus Stacking Lum</source>
        <translation>Focus stacking Lum</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="147"/>
        <source>tooltip RZ_calcPixelHDRfocusstacklum</source>
        <translation>Netteté d&apos;après la seule luminance.</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="35"/>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="36"/>
        <source>English GB</source>
        <translation>Anglais (Royaume-Uni)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="37"/>
        <source>English US</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="38"/>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="39"/>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="40"/>
        <source>Espanol</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="41"/>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="42"/>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="156"/>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="170"/>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="171"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="73"/>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="172"/>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="173"/>
        <source>Speicherformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="174"/>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="229"/>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut des réglages</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="233"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="235"/>
        <source>Einstellungen Bestätigen</source>
        <translation>Confirmer les réglages et fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="239"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="241"/>
        <source>Einstellungen Abbrechen</source>
        <translation>Abandonner les modifications et fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="249"/>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="251"/>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les réglages sans fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="263"/>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="273"/>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="429"/>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="273"/>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="274"/>
        <source>Einzelbilder</source>
        <translation>Images isolées</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="274"/>
        <source>Ergebnisbilder</source>
        <translation>Images résultantes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="275"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="307"/>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="291"/>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="197"/>
        <source>Pfad auswählen</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="299"/>
        <source>PATH_PROJECTS</source>
        <translation>Dossier dans lequel s&apos;ouvre la sélection des fichiers de projet</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="300"/>
        <source>PATH_SERIES</source>
        <translation>Dossier dans lequel s&apos;ouvre la sélection des séries d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="301"/>
        <source>PATH_SINGLE</source>
        <translation>Dossier dans lequel s&apos;ouvre la sélection des images isolées</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="302"/>
        <source>PATH_RESULTS</source>
        <translation>Dossier dans lequel les images résultantes sont enregistrées</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="303"/>
        <source>PATH_PRESETS</source>
        <translation>Dossier dans lequel s&apos;ouvre la sélection des préréglages</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="311"/>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="316"/>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="318"/>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Valeur gamma avec laquelle les images HDR (formats à virgule flottante) sont enregistrées</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="328"/>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d&apos;image à virgule flottante.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="329"/>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l&apos;affichage de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="330"/>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applique aussi la valeur gamma HDR dans l&apos;affichage de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="339"/>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="344"/>
        <source>Anzeigesprache</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="351"/>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="379"/>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="384"/>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="385"/>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver OpenCL</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="391"/>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="397"/>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="399"/>
        <source>ToolTips Aktivieren</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="401"/>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver les infobulles</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="408"/>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="412"/>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="415"/>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Détermine quand la fenêtre de progression apparaît pendant un calcul</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="417"/>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="418"/>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>après 1/2 seconde</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="419"/>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>après 1 seconde</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="420"/>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="435"/>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="435"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="207"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="439"/>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des fichiers de projet et des tampons : un niveau élevé économise de la place mais prend plus de temps</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="448"/>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="453"/>
        <source>Undo-Speicherung</source>
        <translation>Enregistrement des annulations</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="454"/>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les étapes d&apos;annulation dans les projets</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="455"/>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistre les étapes d&apos;annulation avec le projet pour qu&apos;elles soient de nouveau disponibles après le chargement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="464"/>
        <source>maximale Undo-Stufen</source>
        <translation>étapes d&apos;annulation maximales</translation>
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
        <translation>illimité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="473"/>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal d&apos;étapes d&apos;annulation conservées</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="478"/>
        <source>minimal freier Speicherplatz</source>
        <translation>espace disque libre minimal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="480"/>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Les étapes d&apos;annulation ne sont enregistrées que tant qu&apos;au moins cet espace disque reste libre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="484"/>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="501"/>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="505"/>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="506"/>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="509"/>
        <source>Tooltip 1:1 Pixel</source>
        <translation>L&apos;aperçu travaille sur les images en taille réelle (pixel par pixel)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="513"/>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="516"/>
        <source>Tooltip Schnell</source>
        <translation>L&apos;aperçu travaille sur de petites images et réagit donc très rapidement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="523"/>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille des images d&apos;aperçu en mégapixels</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow.cpp" line="528"/>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="76"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="86"/>
        <source>HDROptionsWindow Programm nevko</source>
        <translation>&lt;b&gt;Programme&lt;/b&gt;&lt;br/&gt;Choisissez ici les dossiers par défaut des sélections de fichiers, la langue d&apos;affichage, l&apos;accélération GPU et l&apos;affichage de la progression.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="86"/>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;b&gt;Infobulles&lt;/b&gt;&lt;br/&gt;De courtes explications apparaissent lorsque le pointeur de la souris reste sur une commande.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="87"/>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;b&gt;Compression&lt;/b&gt;&lt;br/&gt;Les fichiers de projet et les tampons peuvent être compressés. Un niveau élevé économise de l&apos;espace disque mais prend plus de temps.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="87"/>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;b&gt;Annulation&lt;/b&gt;&lt;br/&gt;Détermine combien d&apos;étapes d&apos;annulation sont conservées, si elles sont enregistrées dans le projet et combien d&apos;espace disque doit rester libre.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="88"/>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;b&gt;Taille de l&apos;aperçu&lt;/b&gt;&lt;br/&gt;Des images d&apos;aperçu plus petites accélèrent le travail ; le résultat est toujours calculé en taille réelle.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="90"/>
        <source>HDROptionsWindow Berechnung nevko</source>
        <translation>&lt;b&gt;Calcul&lt;/b&gt;&lt;br/&gt;Réglages du calcul de l&apos;image : qualité, densité d&apos;échantillonnage, optimisation de l&apos;exposition, mappage tonal et pondération de la luminance.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="92"/>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;b&gt;Formats de fichier&lt;/b&gt;&lt;br/&gt;Réglages par défaut des formats d&apos;image à l&apos;enregistrement, comme la qualité JPEG et la compression des fichiers TIFF.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="94"/>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;b&gt;Automatismes&lt;/b&gt;&lt;br/&gt;Étapes que le programme exécute de lui-même et questions de sécurité avant les actions lourdes de conséquences.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="136"/>
        <source>Dateiname</source>
        <translation>nom du fichier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="150"/>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue sera utilisée après le redémarrage du programme.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="153"/>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les questions de sécurité est dangereux.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="249"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="127"/>
        <source>Programm auswählen</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="251"/>
        <source>Programme (*.desktop);;Alle Dateien (*)</source>
        <translation>Programmes (*.desktop);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="257"/>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="257"/>
        <source>BundleIndentifier nicht gefuneden</source>
        <translation>Le programme choisi ne peut pas être utilisé comme éditeur d&apos;images.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="310"/>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : la densité d&apos;échantillonnage « extrême » allonge considérablement le calcul.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_behaviour.cpp" line="312"/>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : la densité d&apos;échantillonnage « ultime » allonge fortement le calcul et demande beaucoup de mémoire.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="32"/>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="44"/>
        <source>Exportformat:</source>
        <translation>Format d&apos;exportation :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="48"/>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="49"/>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="50"/>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="52"/>
        <source>tooltip Exportformat</source>
        <translation>Format de fichier des images transmises aux programmes externes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="57"/>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d&apos;origine</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="58"/>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Les images transmises sont enregistrées à côté des images sources</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="68"/>
        <source>Datei-Prefix:</source>
        <translation>Préfixe du fichier :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="72"/>
        <source>Prefix eingeben</source>
        <translation>Saisir un préfixe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="78"/>
        <source>Datei-Suffix:</source>
        <translation>Suffixe du fichier :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="82"/>
        <source>Suffix eingeben</source>
        <translation>Saisir un suffixe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="88"/>
        <source>Suffix Extend on FileExist</source>
        <translation>Voici comment le nom du fichier est formé ; si le fichier existe déjà, un numéro est ajouté</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="94"/>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="95"/>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d&apos;images CS6</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="96"/>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d&apos;images LR4</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="97"/>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d&apos;images ELE11</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="132"/>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programme auquel les images sont transmises ; choisissez-le avec « ... »</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="157"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="166"/>
        <source>Warnung CalcOptions</source>
        <translation>Des valeurs plus élevées améliorent le résultat mais allongent le calcul.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="177"/>
        <source>Berechnungsqualität</source>
        <translation>Qualité du calcul</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="178"/>
        <source>minimal</source>
        <translation>minimale</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="178"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="272"/>
        <source>maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="182"/>
        <source>m_pQualitySlider</source>
        <translation>Taille de la zone à partir de laquelle chaque pixel est calculé</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="185"/>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="185"/>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="186"/>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="189"/>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme de la zone de calcul, de ronde à carrée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="195"/>
        <source>m_pQualityLabel</source>
        <translation>Forme et taille de la zone de calcul</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="203"/>
        <source>Abtastrate</source>
        <translation>Taux d&apos;échantillonnage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="207"/>
        <source>niedrig</source>
        <translation>faible</translation>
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
        <translation>extrême</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="208"/>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="214"/>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité d&apos;échantillonnage des images ; les niveaux élevés sont plus précis mais plus lents</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="228"/>
        <source>Stacking Optionen</source>
        <translation>Options d&apos;empilement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="235"/>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="239"/>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="313"/>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="240"/>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="241"/>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="242"/>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="243"/>
        <source>m_pBlurModeComboBox</source>
        <translation>Méthode de lissage des transitions entre les images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="250"/>
        <source>Belichtungskurve</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="250"/>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="251"/>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="255"/>
        <source>m_pOptimizeSlider</source>
        <translation>Allure de la courbe d&apos;exposition, de sombre à clair</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="259"/>
        <source>m_pOptimizeLabel</source>
        <translation>La courbe d&apos;exposition</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="267"/>
        <source>Tonemapping Optionen</source>
        <translation>Options de mappage tonal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="271"/>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="271"/>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="276"/>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre de passes du mappage tonal spatial</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="283"/>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de la luminance</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="290"/>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Utiliser SCA (adaptation intelligente de l&apos;espace colorimétrique)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="292"/>
        <source>Tooltip SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Détermine automatiquement les poids des canaux de couleur à partir de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="297"/>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Suréchantillonnage (calcul plus long)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="298"/>
        <source>Tooltip Supersampling</source>
        <translation>Détermine les poids séparément pour chaque pixel ; plus précis mais plus lent</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="312"/>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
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
        <translation>Préréglages des poids des canaux de couleur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="333"/>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="334"/>
        <source>m_pLuminanceRSlider</source>
        <translation>Part du canal rouge dans la luminosité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="335"/>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="336"/>
        <source>m_pLuminanceGSlider</source>
        <translation>Part du canal vert dans la luminosité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="337"/>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="338"/>
        <source>m_pLuminanceBSlider</source>
        <translation>Part du canal bleu dans la luminosité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="355"/>
        <source>m_pLuminanceColorLabel</source>
        <translation>Cercle chromatique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="367"/>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Luminosité du cercle chromatique avec les poids choisis</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="381"/>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="386"/>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="391"/>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité de la compression JPEG ; une qualité élevée donne des fichiers plus gros</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="396"/>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="397"/>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimise le codage pour des fichiers un peu plus petits</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="403"/>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="404"/>
        <source>Tooltip Jpeg progressive</source>
        <translation>L&apos;image devient progressivement nette pendant son chargement dans un navigateur</translation>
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
        <translation>non compressé</translation>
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
        <translation>Méthode de compression des fichiers TIFF</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="436"/>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="446"/>
        <source>png compress schnell</source>
        <translation>compression rapide</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="447"/>
        <source>png compress normal</source>
        <translation>compression normale</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="448"/>
        <source>png compress maximal</source>
        <translation>compression maximale</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="450"/>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Niveau de compression des fichiers PNG</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="455"/>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="456"/>
        <source>Tooltip png interlace</source>
        <translation>L&apos;image se construit progressivement pendant son chargement dans un navigateur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="495"/>
        <source>Primäre Anzeige</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="496"/>
        <source>Erste Bildanzeige:</source>
        <translation>Première image affichée :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="500"/>
        <source>Focus-Stack-Bild</source>
        <translation>Image d&apos;empilement de mise au point</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="501"/>
        <source>Post-Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="502"/>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Image affichée en premier après un calcul</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="510"/>
        <source>Focus-Stacking Algorithmen</source>
        <translation>Algorithmes d&apos;empilement de mise au point</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="511"/>
        <source>Focus-Stacking Algorithmen zurücksetzen</source>
        <translation>Réinitialiser les algorithmes d&apos;empilement de mise au point</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="512"/>
        <source>tooltip Focus-Stacking Algorithmen</source>
        <translation>Rétablit les valeurs par défaut des algorithmes d&apos;empilement à chaque nouvelle série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="518"/>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="519"/>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut du moteur de grain</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="520"/>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Rétablit les valeurs par défaut du moteur de grain à chaque nouvelle série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="528"/>
        <source>Sicherheitsabfragen</source>
        <translation>Questions de sécurité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="529"/>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours poser les questions de sécurité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="530"/>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demande confirmation avant les actions irréversibles</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="532"/>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les dialogues d&apos;information</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="533"/>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Affiche les fenêtres d&apos;information même si elles ont été masquées auparavant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="539"/>
        <source>automatische Undo-Punkte</source>
        <translation>Points d&apos;annulation automatiques</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="541"/>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>point d&apos;annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="542"/>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée un point d&apos;annulation avant le développement RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="545"/>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>point d&apos;annulation automatique avant le pinceau HDR</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="546"/>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant de peindre avec le pinceau HDR</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="549"/>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>point d&apos;annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="550"/>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée un point d&apos;annulation avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="553"/>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>point d&apos;annulation automatique avant la peinture sélective</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="554"/>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant la peinture sélective</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="560"/>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="561"/>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation des images à l&apos;importation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="562"/>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Affiche la fenêtre de préparation des images lors de l&apos;importation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="568"/>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="570"/>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Demander lors de l&apos;enregistrement en mode aperçu</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="571"/>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Demande, lors d&apos;un enregistrement en mode aperçu, s&apos;il faut calculer le résultat en taille réelle</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="574"/>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher la fenêtre de recadrage à l&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="575"/>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Propose de recadrer le résultat avant l&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="581"/>
        <source>Point of Interest</source>
        <translation>Point d&apos;intérêt</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="583"/>
        <source>bei Aktivierung automatisch volle Auflösung aktivieren</source>
        <translation>passer automatiquement en pleine résolution à l&apos;activation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="584"/>
        <source>Tooltip AutoPOIFullsize CheckBox</source>
        <translation>Passe en pleine résolution lorsque la zone d&apos;intérêt est activée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="590"/>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="593"/>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>activer « inclure les sous-dossiers » dans le navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="594"/>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Le navigateur d&apos;images et le traitement par lots parcourent aussi les sous-dossiers</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="597"/>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>ouvrir le navigateur d&apos;images sur le dernier dossier utilisé</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="598"/>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Le navigateur d&apos;images ouvre au démarrage le dernier dossier utilisé</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="600"/>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>ajouter automatiquement l&apos;extension du fichier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdroptionswindow_pages.cpp" line="601"/>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Ajoute l&apos;extension de fichier adéquate à l&apos;enregistrement si elle manque</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="100"/>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="304"/>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="128"/>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="133"/>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="134"/>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="142"/>
        <source>tooltip Panoramaview reset</source>
        <translation>Réinitialiser la direction de vue et le zoom</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="143"/>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser la direction verticale de la souris</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="144"/>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser la direction horizontale de la souris</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="145"/>
        <source>tooltip Panoramaview automatic</source>
        <translation>Visite automatique du panorama</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="146"/>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse de panorama</translation>
    </message>
    <message>
        <location filename="../gui/views/hdrpanoramaview.cpp" line="305"/>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>Impossible d&apos;enregistrer les réglages :</translation>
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
        <translation>Prélever une couleur dans l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker.cpp" line="85"/>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Prélever une position dans l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="28"/>
        <source>eSplGradation custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="29"/>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="30"/>
        <source>eSplGradation over exposed</source>
        <translation>Surexposée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="31"/>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="32"/>
        <source>eSplGradation compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="33"/>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="34"/>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="35"/>
        <source>eSplGradation overexpand</source>
        <translation>Surétendre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="36"/>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="37"/>
        <source>eSplGradation deep shadow</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="38"/>
        <source>eSplGradation Artwork</source>
        <translation>Œuvre d&apos;art</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="39"/>
        <source>eSplGradation inverted</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="42"/>
        <source>eSplEffect custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="43"/>
        <source>eSplEffect flat</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="44"/>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="45"/>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="46"/>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="47"/>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="48"/>
        <source>eSplEffect constant low</source>
        <translation>Montée douce</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="49"/>
        <source>eSplEffect cut extremes</source>
        <translation>Couper les extrêmes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="50"/>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="51"/>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="52"/>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger les hautes lumières et les ombres</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="53"/>
        <source>eSplEffect centered</source>
        <translation>Accent au centre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="133"/>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="134"/>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe depuis le presse-papiers</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="135"/>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="136"/>
        <source>tooltip LoadSpline</source>
        <translation>Charger la courbe depuis un fichier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="236"/>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpositionpicker_spline.cpp" line="237"/>
        <source>Die Kurvendatei konnte nicht gespeichert werden:</source>
        <translation>Impossible d&apos;enregistrer le fichier de courbe :</translation>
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
        <translation>Afficher tous les types de filtres</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="381"/>
        <source>m_pFilterEnhanceAct</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="382"/>
        <source>m_pFilterGeometryAct</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="383"/>
        <source>m_pFilterExposureAct</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="384"/>
        <source>m_pFilterColorizeAct</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="385"/>
        <source>m_pFilterSmoothAct</source>
        <translation>Lissage et lueur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="386"/>
        <source>m_pFilterArtisticAct</source>
        <translation>Art et 3D</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="387"/>
        <source>m_pFilterMaskAct</source>
        <translation>Masques</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="388"/>
        <source>m_pFilterPanoramaAct</source>
        <translation>Filtres compatibles panorama uniquement</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="389"/>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer tous les types de filtres</translation>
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
        <translation>Éclaircir</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="23"/>
        <source>Blendmode Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="24"/>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="26"/>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="27"/>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="28"/>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de la différence</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="30"/>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="31"/>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="32"/>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Force double</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="33"/>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="34"/>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="35"/>
        <source>Blendmode Überblenden</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="37"/>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="38"/>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="39"/>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="40"/>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="42"/>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="43"/>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière douce</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="44"/>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="45"/>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="46"/>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="47"/>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="49"/>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="50"/>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="51"/>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="52"/>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="54"/>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="55"/>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="56"/>
        <source>Blendmode Farbe expandieren</source>
        <translation>Étendre la couleur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="57"/>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compresser la couleur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="58"/>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="60"/>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="61"/>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="62"/>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="64"/>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="65"/>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="66"/>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="67"/>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="68"/>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières claires</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="70"/>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Niveaux de gris dominants</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="71"/>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="73"/>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="74"/>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="75"/>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="77"/>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="78"/>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_blend.cpp" line="79"/>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="138"/>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Parcourir les modes de fusion avec aperçu</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="139"/>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité de l&apos;effet sur l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="140"/>
        <source>Tooltip GeometryButton Select</source>
        <translation>Dessiner les formes où l&apos;effet s&apos;applique</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="141"/>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les formes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="142"/>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les formes copiées</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="143"/>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="144"/>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="145"/>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir une texture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="146"/>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Parcourir le curseur en temps réel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_pages.cpp" line="147"/>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget.cpp" line="236"/>
        <source>HDRPostProcessingDockWidget nevko VERSION_PRO</source>
        <translation>&lt;b&gt;Post-traitement&lt;/b&gt;&lt;br/&gt;Le mode &lt;i&gt;Finaliser&lt;/i&gt; propose les assistants pour toute l&apos;image ; le mode &lt;i&gt;Expert&lt;/i&gt; propose le catalogue des filtres et les filtres choisis avec leurs réglages.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget.cpp" line="237"/>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>Le bouton de lecture à côté d&apos;un curseur le fait parcourir une fois toute sa plage ; Échap l&apos;arrête à la valeur atteinte.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_animation.cpp" line="90"/>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Aperçu en temps réel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_animation.cpp" line="91"/>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>L&apos;aperçu en temps réel ne fonctionne qu&apos;en mode aperçu. Activer le mode aperçu maintenant ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="76"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="190"/>
        <source>Tonemapping</source>
        <translation>Mappage de tons</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="77"/>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Méthodes de mappage de tons pouvant être ajoutées à la chaîne</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="81"/>
        <source>Tooltip gewählteTM priority 0 aktivieren</source>
        <translation>Afficher toutes les méthodes de mappage de tons</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="82"/>
        <source>Tooltip gewählteTM priority 1 aktivieren</source>
        <translation>Afficher uniquement les principales méthodes de mappage de tons</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="83"/>
        <source>Tooltip gewählteTM priority 2 aktivieren</source>
        <translation>Afficher uniquement les autres méthodes de mappage de tons</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="95"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="193"/>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="96"/>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Tous les filtres : un double-clic ou le menu contextuel ajoute un filtre à la chaîne</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="100"/>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Afficher les filtres de tous les niveaux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="101"/>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Afficher uniquement les filtres essentiels</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="102"/>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Afficher uniquement les filtres fréquents</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="103"/>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Afficher uniquement les filtres spéciaux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="128"/>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Rechercher des filtres par une partie de leur nom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="201"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="43"/>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="22"/>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="26"/>
        <source>tooltip Finalisieren Button</source>
        <translation>Finaliser toute l&apos;image avec les assistants</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="27"/>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="31"/>
        <source>tooltip Expertenmodus Button</source>
        <translation>Composer et régler soi-même la chaîne de filtres</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="49"/>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres de la chaîne dans leur ordre ; les cases les activent et désactivent, le glisser change l&apos;ordre</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="56"/>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activer tous les filtres choisis</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="57"/>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activer tous les filtres jusqu&apos;au filtre sélectionné</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="58"/>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activer uniquement le filtre sélectionné</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="59"/>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="158"/>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="159"/>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Les filtres raccordent les bords gauche et droit de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="166"/>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Afficher ou masquer le rayon des filtres dans l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="178"/>
        <source>copy2original</source>
        <translation>Utiliser comme original</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editmode.cpp" line="179"/>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Faire de l&apos;image finie la source du travail suivant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="122"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="122"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="223"/>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="353"/>
        <source>Operator entfernen</source>
        <translation>Supprimer l&apos;opérateur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="354"/>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Supprimer l&apos;opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="373"/>
        <source>Alle Operatoren entfernen</source>
        <translation>Supprimer tous les opérateurs</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="374"/>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Supprimer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="554"/>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="555"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="556"/>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="560"/>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="101"/>
        <source>Geometrien einfügen</source>
        <translation>Coller les formes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="102"/>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Coller toutes les formes du presse-papiers ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="112"/>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_geometry.cpp" line="113"/>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Supprimer toutes les formes de cet effet ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="53"/>
        <source>Focus-Fusions Profile</source>
        <translation>Profils de fusion</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="59"/>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Affiche l&apos;image avec tous les profils de fusion enregistrés côte à côte pour choisir.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="64"/>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Profils de fusion enregistrés ; le choix applique le profil.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="77"/>
        <source>Nevko Algorithmen</source>
        <translation>Algorithmes Nevko</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="77"/>
        <source>tooltip Nevko Algorithmen</source>
        <translation>La méthode de fusion, modifiable ici même : la fusion puis le post-traitement sont recalculés.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="108"/>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Affiche l&apos;image avec toutes les métriques de fusion côte à côte pour choisir.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="126"/>
        <source>Algorithmus</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="131"/>
        <source>Tooltip Focus-Algorithmen Browser Button</source>
        <translation>Affiche l&apos;image avec toutes les méthodes de fusion côte à côte pour choisir.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="135"/>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>La méthode de fusion de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="168"/>
        <source>Profil auswählen</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="432"/>
        <source>Keine Profile vorhanden</source>
        <translation>Aucun profil</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_fusion.cpp" line="433"/>
        <source>Es sind keine Profile für die Anzeige vorhanden.</source>
        <translation>Il n&apos;y a aucun profil à afficher.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="37"/>
        <source>optimale Entrauschung</source>
        <translation>réduction du bruit optimale</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="38"/>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Supprime le bruit autant que l&apos;image le demande.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="39"/>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="40"/>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="41"/>
        <source>tooltip Entrauschen Slider</source>
        <translation>Réduction du bruit plus faible ou plus forte que la valeur automatique.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="42"/>
        <source>optimaler Tonwert</source>
        <translation>valeur tonale optimale</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="43"/>
        <source>tooltip Gamma Optimal</source>
        <translation>Règle automatiquement la luminosité et les valeurs tonales de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="44"/>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="45"/>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="46"/>
        <source>tooltip Gamma Slider</source>
        <translation>Valeur tonale plus sombre ou plus claire que la valeur automatique.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="47"/>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="48"/>
        <source>tooltip Klarheit Optimal</source>
        <translation>Renforce automatiquement le contraste des détails.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="49"/>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Aucun type de film : réinitialise le choix.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="53"/>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Affiche l&apos;image avec chaque type de film côte à côte pour choisir.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="57"/>
        <source>Tooltip Filmtyp</source>
        <translation>Le type de film dont l&apos;image prend le caractère.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="76"/>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Enfoncé : le type de film agit avant les filtres, sinon après.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="79"/>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Enfoncé : le type de film agit après les filtres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="49"/>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="50"/>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="102"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="74"/>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="104"/>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité de l&apos;effet du type de film.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="107"/>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="111"/>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Le grain du type de film.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="51"/>
        <source>tooltip Klarheit Slider</source>
        <translation>Clarté plus faible ou plus forte que la valeur automatique.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="52"/>
        <source>optimale Dynamik</source>
        <translation>dynamique optimale</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="53"/>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Règle automatiquement la saturation des couleurs.</translation>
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
        <translation>faible</translation>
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
        <translation>élevé</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="68"/>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Intensité du virage.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="70"/>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="71"/>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>La saturation des couleurs du virage.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="73"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="65"/>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="76"/>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>La teinte du virage.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="78"/>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Vire l&apos;image finie avec une couleur et sa couleur complémentaire.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="91"/>
        <source>Tooltip ColorTones Reset</source>
        <translation>Désactive le virage de couleur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 1</source>
        <translation>Virage de toute la plage tonale.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 2</source>
        <translation>Virage des ombres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="94"/>
        <source>Tooltip Colortones 3</source>
        <translation>Virage des hautes lumières.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 4</source>
        <translation>Virage des tons moyens.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 5</source>
        <translation>Virage partiel : la couleur complémentaire dans les ombres, la couleur dans les hautes lumières.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="95"/>
        <source>Tooltip Colortones 6</source>
        <translation>Virage partiel avec une transition abrupte.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="96"/>
        <source>Tooltip Colortones 7</source>
        <translation>Virage partiel avec une transition régulière.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="96"/>
        <source>Tooltip Colortones 8</source>
        <translation>La couleur complémentaire aux deux extrémités, la couleur dans les tons moyens.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="56"/>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Dynamique des couleurs plus faible ou plus élevée que la valeur automatique.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="57"/>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="58"/>
        <source>tooltip Schärfen Optimal</source>
        <translation>Accentue la netteté autant que l&apos;image le demande.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="61"/>
        <source>tooltip Schärfen Slider</source>
        <translation>Netteté plus faible ou plus élevée que la valeur automatique.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="65"/>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d&apos;optimisation : naturel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="66"/>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Type d&apos;optimisation : naturel froid</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="67"/>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Type d&apos;optimisation : naturel chaud</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="68"/>
        <source>Optimierungstyp: weich</source>
        <translation>Type d&apos;optimisation : doux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="69"/>
        <source>Optimierungstyp: fein</source>
        <translation>Type d&apos;optimisation : fin</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="70"/>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d&apos;optimisation : brillant</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="71"/>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d&apos;optimisation : intense</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="72"/>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d&apos;optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="73"/>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Type d&apos;optimisation : coloré</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="74"/>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d&apos;optimisation : high key</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="75"/>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d&apos;optimisation : low key</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="76"/>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Type d&apos;optimisation : low key coloré</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="118"/>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d&apos;optimisation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="119"/>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Corrections automatiques de l&apos;image entière avant les filtres : réduction du bruit, valeur tonale, clarté, dynamique et netteté. Chaque correction part de votre préférence apprise.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="128"/>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Affiche l&apos;image avec les douze types d&apos;optimisation côte à côte pour choisir.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="138"/>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Le caractère de l&apos;optimisation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="151"/>
        <source>Tooltip Optimizer Reset</source>
        <translation>Efface toutes les tendances apprises de l&apos;assistant d&apos;optimisation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="166"/>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="166"/>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Active les cinq optimisations.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="169"/>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="169"/>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactive les cinq optimisations.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="67"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="173"/>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="176"/>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Intensité de toutes les optimisations ensemble.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="394"/>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="395"/>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les préréglages de l&apos;assistant d&apos;optimisation, les optimisations de la valeur tonale et de la clarté devraient être actives. Voulez-vous activer ces optimisations ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="441"/>
        <source>Alle Trends löschen?</source>
        <translation>Supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_optimizer.cpp" line="441"/>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="48"/>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="48"/>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et renvoyer le résultat à Lightroom.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="49"/>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="49"/>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et renvoyer le résultat à Photoshop.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="50"/>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="51"/>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et renvoyer le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="52"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_panels.cpp" line="52"/>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler et fermer le programme sans rien renvoyer.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="33"/>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="43"/>
        <source>Tooltip RadarWindow Button</source>
        <translation>Ouvre la fenêtre de comparaison avec l&apos;image avant et après le post-traitement.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="45"/>
        <source>RadarWindow Button</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_radar.cpp" line="156"/>
        <source>tooltip Radar groupBox</source>
        <translation>Affiche la partie de l&apos;image sous le pointeur en pleine résolution : avant le post-traitement à gauche, après à droite. Un clic bascule entre la vue partagée et côte à côte ; la touche %1 fige la partie.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="34"/>
        <source>Point of Interest</source>
        <translation>Point d&apos;intérêt</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="34"/>
        <source>tooltip Point of Interest</source>
        <translation>Une zone de l&apos;image que les filtres respectent : son centre et sa taille la définissent.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="43"/>
        <source>Tooltip POIResetButton</source>
        <translation>Réinitialise la position et la taille du point d&apos;intérêt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="46"/>
        <source>Point of Interest aktivieren</source>
        <translation>Activer le point d&apos;intérêt</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="49"/>
        <source>tooltip Point of Interest aktivieren</source>
        <translation>Active ou désactive le point d&apos;intérêt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="54"/>
        <source>Tooltip POIOnSaveRemove Button</source>
        <translation>À l&apos;enregistrement, l&apos;image est calculée sans le point d&apos;intérêt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="60"/>
        <source>tooltip POISize Slider</source>
        <translation>Taille du point d&apos;intérêt.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="66"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="68"/>
        <source>tooltip POI Position</source>
        <translation>Centre du point d&apos;intérêt dans l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="29"/>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Aller au type de film.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="30"/>
        <source>Fotofilm aktiv</source>
        <translation>Type de film actif</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="31"/>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Réinitialiser le type de film.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="32"/>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Aller à l&apos;assistant d&apos;optimisation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="33"/>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Assistant d&apos;optimisation actif</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="34"/>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Désactiver toutes les optimisations.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="35"/>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Aller au virage de couleur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="36"/>
        <source>Farbtonung aktiv</source>
        <translation>Virage de couleur actif</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="37"/>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Désactiver le virage de couleur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="38"/>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Aller au grain de film naturel.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="39"/>
        <source>Natürliches Korn aktiv</source>
        <translation>Grain naturel actif</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="40"/>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Désactiver le grain de film naturel.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="42"/>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Aller au grain de film fractal.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="43"/>
        <source>Fraktales Korn aktiv</source>
        <translation>Grain fractal actif</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="44"/>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Désactiver le grain de film fractal.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="73"/>
        <source>Informations-Assistent</source>
        <translation>Assistant d&apos;information</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="73"/>
        <source>tooltip Informations-Assistent</source>
        <translation>Indique quels assistants agissent sur toute l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_info.cpp" line="102"/>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>aucune fonction spéciale active</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="26"/>
        <source>inaktiv</source>
        <translation>inactif</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="27"/>
        <source>Bildmittelwert</source>
        <translation>Moyenne de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="28"/>
        <source>Supersampling</source>
        <translation>Suréchantillonnage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="29"/>
        <source>Supersampling Konturenschutz</source>
        <translation>Suréchantillonnage avec protection des contours</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="36"/>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Espace colorimétrique intelligent (SCA)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="37"/>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Comment le rouge, le vert et le bleu forment la luminosité.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="45"/>
        <source>Tooltip SCA ComboBox</source>
        <translation>Pondération des couleurs pour la luminosité : fixe, d&apos;après l&apos;image ou par pixel.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colorspace.cpp" line="53"/>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Affiche ou masque la pondération des couleurs.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="27"/>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Sans filtre coloré.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="28"/>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="29"/>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="31"/>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="33"/>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="35"/>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="36"/>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="38"/>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="46"/>
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="59"/>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Aucun filtre coloré.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="69"/>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>La teinte du filtre.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_greyscale.cpp" line="76"/>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>L&apos;intensité du filtre.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_filmtype.cpp" line="38"/>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="18"/>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="18"/>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Combien de fois le mappage tonal agit et comment il protège les détails.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="22"/>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="23"/>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Mappage tonal une fois.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="24"/>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Mappage tonal avec une passe de plus.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="25"/>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Mappage tonal avec deux passes de plus.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="37"/>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_lightmode.cpp" line="39"/>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Intensité de la protection des contours et des détails par le mappage tonal.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="93"/>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="93"/>
        <source>tooltip Struktur-Assistent</source>
        <translation>Décrit l&apos;image par un type de scène et ses classes d&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="117"/>
        <source>tooltip Struktur anzeigen</source>
        <translation>Affiche les classes d&apos;image détectées.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="119"/>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Toutes les classes à 0 %.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="121"/>
        <source>tooltip Struktur Typ Full</source>
        <translation>Toutes les classes à 100 %.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="150"/>
        <source>tooltip Struktur Slider</source>
        <translation>La part de cette classe d&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="156"/>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="160"/>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Douceur de la transition entre les classes.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_structure.cpp" line="197"/>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_colortones.cpp" line="78"/>
        <source>Farbtonungen</source>
        <translation>Virages de couleur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="72"/>
        <source>Filmkorn</source>
        <translation>Grain de film</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="72"/>
        <source>tooltip Natural Grain Engine</source>
        <translation>Ajoute un grain de film naturel ou fractal sur l&apos;image finie.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="108"/>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Choisit un autre motif du même grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="118"/>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Réinitialise le grain de film naturel.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="118"/>
        <source>Natürliches Filmkorn</source>
        <translation>Grain de film naturel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="119"/>
        <source>Tooltip AnalogGrain</source>
        <translation>Active ou désactive le grain de film naturel.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="126"/>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>La forme du grain.</translation>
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
        <translation>L&apos;intensité du grain, comme une sensibilité de film.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="137"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_poi.cpp" line="57"/>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="141"/>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>La taille des grains.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="144"/>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain dans toute l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="145"/>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain uniquement dans les hautes lumières.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="146"/>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain uniquement dans les ombres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="147"/>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain dans les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="160"/>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Réinitialise le grain de film fractal.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="160"/>
        <source>Fraktales Filmkorn</source>
        <translation>Grain de film fractal</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="161"/>
        <source>Tooltip FraktalGrain</source>
        <translation>Active ou désactive le grain de film fractal.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="165"/>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>L&apos;intensité du grain fractal.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="168"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="114"/>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_grain.cpp" line="169"/>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Nombre d&apos;échelles qui forment le grain fractal.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="35"/>
        <source>lokale Anpassungen</source>
        <translation>réglages locaux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="35"/>
        <source>tooltip SelectivePainter</source>
        <translation>Peignez des masques qui limitent les effets à certaines parties de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="39"/>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Appliquer les réglages locaux avant le type de film, le virage et le grain.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="44"/>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Ouvrir les réglages locaux</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="45"/>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Ouvre la fenêtre des réglages locaux.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="49"/>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Active ou désactive les réglages locaux dans l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="64"/>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="65"/>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprimez les rayures et les poussières du capteur avec des unités de correction.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="68"/>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="68"/>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvre la fenêtre de correction des rayures et des poussières du capteur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_painters.cpp" line="71"/>
        <source>tooltip Stencil an/aus</source>
        <translation>Active ou désactive les corrections dans l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="32"/>
        <source>Tooltip WebAnim Focus aus</source>
        <translation>Pas de mouvement de caméra.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="33"/>
        <source>Tooltip WebAnim Focus LR</source>
        <translation>La caméra se déplace à gauche et à droite.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="34"/>
        <source>Tooltip WebAnim Focus UD</source>
        <translation>La caméra se déplace de haut en bas.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="35"/>
        <source>Tooltip WebAnim Focus Tiefe</source>
        <translation>La caméra se déplace en profondeur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="38"/>
        <source>Tooltip WebAnim Light aus</source>
        <translation>Pas de mouvement de lumière.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="39"/>
        <source>Tooltip WebAnim Light LR</source>
        <translation>La lumière se déplace à gauche et à droite.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="40"/>
        <source>Tooltip WebAnim Light UD</source>
        <translation>La lumière se déplace de haut en bas.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="41"/>
        <source>Tooltip WebAnim Light Tiefe</source>
        <translation>La lumière se déplace en profondeur.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="42"/>
        <source>Tooltip WebAnim Light Schatten</source>
        <translation>La lumière projette des ombres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="45"/>
        <source>Tooltip WebAnim 3D aus</source>
        <translation>Pas de rotation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="46"/>
        <source>Tooltip WebAnim 3D Xachse</source>
        <translation>Rotation autour de l&apos;axe X.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="47"/>
        <source>Tooltip WebAnim 3D Yachse</source>
        <translation>Rotation autour de l&apos;axe Y.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="48"/>
        <source>Tooltip WebAnim 3D Zachse</source>
        <translation>Rotation autour de l&apos;axe Z.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="49"/>
        <source>Tooltip WebAnim 3D Perspektive</source>
        <translation>Perspective changeante.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="52"/>
        <source>Tooltip WebAnim Anaglyph rot-cyan</source>
        <translation>Anaglyphe rouge-cyan.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="53"/>
        <source>Tooltip WebAnim Anaglyph rot-blau</source>
        <translation>Anaglyphe rouge-bleu.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="54"/>
        <source>Tooltip WebAnim Anaglyph rot-grün</source>
        <translation>Anaglyphe rouge-vert.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="57"/>
        <source>Oberfläche</source>
        <translation>Surface</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="58"/>
        <source>aus einem Block geschnitten</source>
        <translation>taillé dans un bloc</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="59"/>
        <source>Dupliziert</source>
        <translation>Dupliqué</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="60"/>
        <source>beleuchtete Oberfläche</source>
        <translation>surface éclairée</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="61"/>
        <source>beleuchtet aus einem Block geschnitten</source>
        <translation>éclairé, taillé dans un bloc</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="62"/>
        <source>beleuchtet Dupliziert</source>
        <translation>éclairé, dupliqué</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="116"/>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="116"/>
        <source>tooltip Web-Animationen</source>
        <translation>Animations du résultat en 3D à partir de sa carte de profondeur, en page web ou en vidéo.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="130"/>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="130"/>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre de l&apos;animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="131"/>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="131"/>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur de l&apos;animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="135"/>
        <source>Animation konfigurieren</source>
        <translation>Configurer l&apos;animation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="139"/>
        <source>Tooltip WebAnim Details</source>
        <translation>Affiche les réglages de l&apos;animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="144"/>
        <source>Tooltip WebAnim Details Reset</source>
        <translation>Réinitialise les réglages de l&apos;animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="149"/>
        <source>Bilder:</source>
        <translation>Images :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="152"/>
        <source>Tooltip WebAnim Images</source>
        <translation>Nombre d&apos;images de l&apos;animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="156"/>
        <source>Tooltip WebAnim Breite</source>
        <translation>Largeur des images en pixels.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="187"/>
        <source>Tooltip Webanim 3D Type</source>
        <translation>Forme du relief.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="193"/>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPG</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="199"/>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité JPEG des images de l&apos;animation.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="210"/>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l&apos;animation web</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="210"/>
        <source>tooltip Web-Animation speichern</source>
        <translation>Enregistre l&apos;animation en page web.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="211"/>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="211"/>
        <source>tooltip Video speichern</source>
        <translation>Enregistre l&apos;animation en vidéo.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="27"/>
        <source>Vrml-Typ Oberfläche</source>
        <translation>Type VRML surface</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="28"/>
        <source>Vrml-Typ Skulptur</source>
        <translation>Type VRML sculpture</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="29"/>
        <source>Vrml-Typ solide Skulptur</source>
        <translation>Type VRML sculpture pleine</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="66"/>
        <source>VRML Export</source>
        <translation>Export VRML</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="66"/>
        <source>tooltip VRML Export</source>
        <translation>Un modèle en relief du résultat à partir de sa carte de profondeur, en scène VRML.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="76"/>
        <source>Tooltip VRML 3D Type</source>
        <translation>Type de modèle.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="81"/>
        <source>Tooltip Vrml Reset</source>
        <translation>Réinitialise les réglages du modèle.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="103"/>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_webanim.cpp" line="154"/>
        <source>Breite:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="103"/>
        <source>Tooltip VRML Breite</source>
        <translation>Largeur du modèle en centimètres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="104"/>
        <source>Höhe:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="104"/>
        <source>Tooltip VRML Höhe</source>
        <translation>Hauteur du relief en centimètres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="107"/>
        <source>Wände:</source>
        <translation>Parois :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="107"/>
        <source>Tooltip VRML Thickness</source>
        <translation>Épaisseur des parois en centimètres.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="109"/>
        <source>VRML Kantenschutz</source>
        <translation>Protection des bords VRML</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="111"/>
        <source>Tooltip Vrml Kantenschutz aktivieren</source>
        <translation>Protège les bords du modèle.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="120"/>
        <source>tooltip Vrml-Qualität</source>
        <translation>Densité du maillage.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="124"/>
        <source>VRML-Datei (.wrl) speichern</source>
        <translation>Enregistrer le fichier VRML (.wrl)</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_vrml.cpp" line="127"/>
        <source>tooltip VRML speichern</source>
        <translation>Enregistre le modèle en fichier VRML.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="7"/>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucun type de scène.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="8"/>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Paysage.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="9"/>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="10"/>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="11"/>
        <source>Wolken/Nebel</source>
        <translation>nuages/brouillard</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="12"/>
        <source>andere</source>
        <translation>autre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="13"/>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Vieille ville.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="14"/>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="15"/>
        <source>Holz/Steine</source>
        <translation>bois/pierres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="16"/>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="17"/>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Plage.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="18"/>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="19"/>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="20"/>
        <source>Wolken/Gischt</source>
        <translation>nuages/embruns</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="21"/>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fleurs.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="22"/>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="23"/>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forêt.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="24"/>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="25"/>
        <source>Herbstlaub</source>
        <translation>feuillage d&apos;automne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="26"/>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="27"/>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Désert.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="28"/>
        <source>Sand/Steine</source>
        <translation>sable/pierres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="29"/>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagnes enneigées.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="30"/>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="31"/>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Netteté.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="32"/>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="33"/>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="34"/>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="35"/>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Luminosité.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="36"/>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="37"/>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="38"/>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="39"/>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Couleur.</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="40"/>
        <source>kräftige Farbe</source>
        <translation>couleur vive</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="41"/>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="42"/>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="38"/>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="258"/>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="267"/>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="67"/>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage (A)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="68"/>
        <source>tooltip Preset Groupbox A</source>
        <translation>Aperçu du premier préréglage.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="76"/>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage (B)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="77"/>
        <source>tooltip Preset Groupbox B</source>
        <translation>Aperçu du second préréglage.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="83"/>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Aperçu de la combinaison : tous les effets de A, puis tous les effets de B.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="97"/>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="104"/>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="106"/>
        <source>Kombinieren ausführen</source>
        <translation>Combiner les deux préréglages</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="108"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="110"/>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans combiner</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="246"/>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combiner des préréglages&lt;/h3&gt;&lt;p&gt;Choisissez deux préréglages A et B. La combinaison contient tous les effets de A dans leur ordre, puis tous les effets de B. « Combiner » l&apos;enregistre sous le nom de votre choix comme nouveau préréglage utilisateur.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="258"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrpresetcombinewindow.cpp" line="268"/>
        <source>Die kombinierte Voreinstellung konnte nicht geschrieben werden.</source>
        <translation>Le préréglage combiné n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="67"/>
        <source>Favourit</source>
        <translation>Favori</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="70"/>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="72"/>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="75"/>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="77"/>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="79"/>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="82"/>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="242"/>
        <source>Suchfilter setzen</source>
        <translation>Définir le filtre de recherche</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="232"/>
        <source>Voreinstellung speichern</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="233"/>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>Le préréglage n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="243"/>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Saisissez un filtre de recherche pour ce préréglage.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="258"/>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="258"/>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="279"/>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="280"/>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="307"/>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="307"/>
        <source>Die Favoritenliste konnte nicht gespeichert werden.</source>
        <translation>La liste des favoris n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="316"/>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="319"/>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="319"/>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="329"/>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetgroupbox.cpp" line="330"/>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="199"/>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="200"/>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="204"/>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="204"/>
        <source>Farben</source>
        <translation>Couleurs</translation>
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
        <translation>Paysage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="206"/>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="216"/>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="247"/>
        <source>Preset Import</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="249"/>
        <source>Preset Export</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="265"/>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>N&apos;affiche que les préréglages dont le nom ou le filtre de recherche contient le texte.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="272"/>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choisit un filtre de recherche existant comme texte de recherche.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="349"/>
        <source>tooltip Preset Groupbox</source>
        <translation>Un clic sur l&apos;aperçu applique le préréglage à l&apos;image.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="531"/>
        <source>HDRPresetsDockWidget nevko</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br/&gt;Un clic sur un aperçu applique le préréglage. Les boutons filtrent par catégorie, le champ de recherche par nom et filtre de recherche.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="531"/>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Deux préréglages peuvent être combinés en un nouveau.&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget.cpp" line="532"/>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Vos propres préréglages peuvent être exportés et importés.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="102"/>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="103"/>
        <source>Die Kopie der Voreinstellung konnte nicht geschrieben werden.</source>
        <translation>La copie du préréglage n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="124"/>
        <source>MyPreset</source>
        <translation>MonPreset</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="125"/>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="138"/>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="139"/>
        <source>Die Voreinstellung konnte nicht exportiert werden:</source>
        <translation>Le préréglage n&apos;a pas pu être exporté :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="201"/>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="210"/>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="212"/>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="213"/>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="214"/>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="215"/>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_files.cpp" line="265"/>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_filters.cpp" line="152"/>
        <source>SearchTag Benutzer</source>
        <translation>Texte de recherche libre</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_filters.cpp" line="153"/>
        <source>SearchTag leer</source>
        <translation>Aucun filtre de recherche</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="41"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="42"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="53"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="54"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_host.cpp" line="66"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_project.cpp" line="239"/>
        <source>Voreinstellung speichern</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_project.cpp" line="240"/>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>Le préréglage n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="40"/>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="40"/>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n&apos;est sélectionné pour le moment</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="44"/>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d&apos;images à calculer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_browser.cpp" line="45"/>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages sont actifs pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="81"/>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="98"/>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="105"/>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="132"/>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="151"/>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="151"/>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Créer la galerie à la taille de l&apos;aperçu ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="163"/>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier</translation>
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
        <translation>L&apos;image n&apos;a pas pu être enregistrée :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="232"/>
        <source>Der Ordner konnte nicht angelegt werden:</source>
        <translation>Le dossier n&apos;a pas pu être créé :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="237"/>
        <source>Focus Fusion</source>
        <translation>Fusion de mise au point</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="260"/>
        <source>Berechnung abbrechen?</source>
        <translation>Arrêter le calcul ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="261"/>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment arrêter la création de la galerie ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpresetsdockwidget_gallery.cpp" line="274"/>
        <source>Die Galerie-Seite konnte nicht geschrieben werden:</source>
        <translation>La page de la galerie n&apos;a pas pu être enregistrée :</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="322"/>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="177"/>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="186"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../runtime/hdrprogresswindow.cpp" line="214"/>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s&apos;est produite : consultez le journal ou continuez</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="130"/>
        <source>RAW-Entwicklung nevko</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="192"/>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="193"/>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="194"/>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="195"/>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="196"/>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="197"/>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Photo d&apos;intérieur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="198"/>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="199"/>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Plans d&apos;eau</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="200"/>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macrophotographie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="203"/>
        <source>ImageType</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="206"/>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Type de sujet de la série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="224"/>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="227"/>
        <source>RAW Skalierung Groupbox</source>
        <translation>Réduit les images au chargement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="232"/>
        <source>RAW Skalierung Spinbox</source>
        <translation>Échelle à laquelle les images sont réduites au chargement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="244"/>
        <source>RAW Skalierung Methode</source>
        <translation>Méthode de mise à l&apos;échelle des images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="245"/>
        <source>1st order BSpline</source>
        <translation>B-spline du premier ordre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="246"/>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="247"/>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="248"/>
        <source>cubic</source>
        <translation>cubique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="249"/>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="250"/>
        <source>sinc filter</source>
        <translation>filtre sinc</translation>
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
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="289"/>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit les images dans l&apos;espace colorimétrique choisi au chargement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="295"/>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique dans lequel les images sont converties</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="319"/>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="320"/>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="321"/>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 W</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="322"/>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 W</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="323"/>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 W</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="324"/>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="325"/>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="326"/>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="327"/>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de fin de matinée/d&apos;après-midi</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="328"/>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="329"/>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="330"/>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="331"/>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="332"/>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel au nord</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="335"/>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="338"/>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Corrige la balance des blancs des images au chargement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="346"/>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source de lumière de la prise de vue</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="373"/>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="382"/>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur de la source de lumière en kelvins</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="403"/>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="406"/>
        <source>RAW Optionen Groupbox</source>
        <translation>Réglages de lecture des fichiers RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="410"/>
        <source>automatische Farb-Normalisierung</source>
        <translation>normalisation automatique des couleurs</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="411"/>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Équilibre automatiquement les canaux de couleur des images RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="414"/>
        <source>automatische Optimieren</source>
        <translation>optimisation automatique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="415"/>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimise automatiquement la luminosité et le contraste des images RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="418"/>
        <source>automatische Drehung</source>
        <translation>rotation automatique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="419"/>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Fait pivoter les images selon l&apos;orientation enregistrée par l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="426"/>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="429"/>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduit le bruit de l&apos;image au chargement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="434"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="504"/>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="435"/>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit rapide</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="437"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="507"/>
        <source>Qualität hoch</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="438"/>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit approfondie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="439"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="509"/>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="440"/>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Réduction du bruit très approfondie mais lente</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="447"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="619"/>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="450"/>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Quantité de netteté conservée par la réduction du bruit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="453"/>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>réduire davantage le bruit des images sombres</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="454"/>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les images sombres de la série sont plus fortement débruitées que les claires</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="456"/>
        <source>Hotpixel korrigieren</source>
        <translation>corriger les pixels chauds</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="457"/>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels isolés défectueux et trop clairs du capteur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="466"/>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="469"/>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise l&apos;exposition des images chargées</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="473"/>
        <source>Belichtung optimieren Nevko</source>
        <translation>Optimiser l&apos;exposition</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="474"/>
        <source>RAW Optimize Belichtung optimieren Nevko</source>
        <translation>Harmonise les expositions des images de la série</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="476"/>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="477"/>
        <source>RAW Optimize Darkgrey</source>
        <translation>Améliore les couleurs des zones sombres de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="479"/>
        <source>Details in Lichtern extrahieren</source>
        <translation>extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="480"/>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails des zones claires de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="482"/>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>utiliser les données brutes du capteur (RAW)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="483"/>
        <source>RAW Optimize SensorData</source>
        <translation>Utilise les données non traitées du capteur des fichiers RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="493"/>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="496"/>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les images de la série les unes sur les autres</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="502"/>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="503"/>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="505"/>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement de qualité normale</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="508"/>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement précis</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="510"/>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très précis mais lent</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="519"/>
        <source>automatischer Zuschnitt</source>
        <translation>recadrage automatique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="520"/>
        <source>RAW automatischer Zuschnitt</source>
        <translation>Recadre les bords laissés par l&apos;alignement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="525"/>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="530"/>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation utilisée pour décaler les images ; atténue les artefacts d&apos;alignement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="531"/>
        <source>Interpolation keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="532"/>
        <source>Interpolation linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="533"/>
        <source>Interpolation quadratisch</source>
        <translation>quadratique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="534"/>
        <source>Interpolation kubisch</source>
        <translation>cubique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="535"/>
        <source>Interpolation S-Kurve</source>
        <translation>courbe en S</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="536"/>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>courbe en S quadratique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="537"/>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>courbe en S cubique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="545"/>
        <source>Verschiebung korrigieren</source>
        <translation>corriger le décalage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="546"/>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige les décalages entre les images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="547"/>
        <source>Kamerarotation korrigieren</source>
        <translation>corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="548"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="550"/>
        <source>RAW Align Rotate</source>
        <translation>Corrige les rotations de l&apos;appareil entre les prises de vue</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="549"/>
        <source>Kamerazoom korrigieren</source>
        <translation>corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="551"/>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="552"/>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige les mouvements, cisaillements et rotations locaux</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="553"/>
        <source>Mikrodetails korrigieren</source>
        <translation>corriger les micro-détails</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="554"/>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligne même les plus petits détails de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="562"/>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="565"/>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="567"/>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="570"/>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance de décalage admise entre les images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="575"/>
        <source>genetischen Algorithmus verwenden</source>
        <translation>utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="576"/>
        <source>RAW genetischer Algorithmus</source>
        <translation>Recherche l&apos;alignement avec un algorithme génétique (plus lent mais plus robuste)</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="589"/>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des images fantômes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="592"/>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les images fantômes des objets qui ont bougé entre les prises de vue</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="598"/>
        <source>use local MTB</source>
        <translation>détection locale des mouvements</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="598"/>
        <source>tooltip use local MTB</source>
        <translation>Détecte les mouvements séparément pour chaque zone de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="603"/>
        <source>LocalMTB Method</source>
        <translation>Type d&apos;objets en mouvement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="604"/>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="605"/>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="606"/>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="607"/>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="613"/>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="616"/>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la suppression des images fantômes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="622"/>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des transitions de la suppression des images fantômes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="625"/>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="626"/>
        <source>tooltip panorama checkbox</source>
        <translation>Les images forment un panorama à 360° : les bords gauche et droit se rejoignent</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="643"/>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="647"/>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="647"/>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Affiche cette fenêtre avant le chargement de chaque nouvelle série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow.cpp" line="653"/>
        <source>RAW Bestätigen</source>
        <translation>Appliquer les réglages et charger les images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="49"/>
        <source>HDRRAWDevelopmentWindow nevko Topic</source>
        <translation>&lt;b&gt;Développement RAW&lt;/b&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="49"/>
        <source>HDRRAWDevelopmentWindow nevko</source>
        <translation>Ces réglages s&apos;appliquent au chargement de la prochaine série d&apos;expositions : mise à l&apos;échelle, espace colorimétrique, balance des blancs, réduction du bruit, optimisation de l&apos;exposition, alignement et suppression des images fantômes.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="50"/>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;b&gt;Mise à l&apos;échelle&lt;/b&gt;&lt;br/&gt;Les images réduites se traitent plus vite et demandent moins de mémoire.&lt;br/&gt;&lt;br/&gt;</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawdevelopmentwindow_behaviour.cpp" line="50"/>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;b&gt;Rotation automatique&lt;/b&gt;&lt;br/&gt;Les images en portrait sont redressées selon l&apos;orientation indiquée par l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="28"/>
        <source>Rawformat Window Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="44"/>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="48"/>
        <source>Tooltip Hersteller wählen</source>
        <translation>N&apos;affiche que les appareils du fabricant choisi ou, avec « tous les fabricants », tous les appareils.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="52"/>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="52"/>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Ouvre la liste d&apos;appareils affichée dans le navigateur web, pour l&apos;imprimer ou la consulter.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="53"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="53"/>
        <source>Rawformat Window verlassen</source>
        <translation>Ferme la liste des appareils.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="55"/>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="76"/>
        <source>Rawformat Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrrawformatwindow.cpp" line="81"/>
        <source>Suchfilter</source>
        <translation>Filtre de recherche</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="27"/>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="38"/>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="38"/>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvre la liste des raccourcis dans votre navigateur web, pour l&apos;imprimer ou la garder sous la main.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="39"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="39"/>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la liste des raccourcis</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="86"/>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="86"/>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="87"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="123"/>
        <source>Category [Menu]</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="124"/>
        <source>Category [Other]</source>
        <translation>Vue de l&apos;image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="125"/>
        <source>Category [RawModule]</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="126"/>
        <source>Category [HistoryViewer]</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="127"/>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="128"/>
        <source>Category [PaintToolBar]</source>
        <translation>Peinture des pondérations</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="129"/>
        <source>Category [SelectivePainter]</source>
        <translation>Retouche sélective</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="130"/>
        <source>Category [StencilPainter]</source>
        <translation>Retouche au tampon</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="131"/>
        <source>Category [GeometryPainter]</source>
        <translation>Peintre de géométrie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="132"/>
        <source>Category [CropWindow]</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="139"/>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="140"/>
        <source>[Menu]htmlhelpAct</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="141"/>
        <source>[Menu]newprojectact</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="142"/>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="143"/>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="144"/>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="145"/>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="146"/>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Charger une séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="147"/>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="148"/>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l&apos;image finale</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="149"/>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copier l&apos;image finale dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="150"/>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir l&apos;image finale dans un autre programme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="151"/>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="152"/>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="153"/>
        <source>[Menu]setUndoAct</source>
        <translation>Définir un point d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="154"/>
        <source>[Menu]getUndoAct</source>
        <translation>Revenir au point d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="155"/>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="156"/>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="157"/>
        <source>[Menu]rawModuleAct</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="158"/>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Modifier la séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="159"/>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Modifier les cartes de pondération</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="160"/>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="161"/>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="162"/>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="163"/>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="164"/>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="165"/>
        <source>[Menu]homepageAct</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="166"/>
        <source>[Menu]aboutAct</source>
        <translation>À propos de Nevko</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="167"/>
        <source>[Menu]showInfoAct</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="168"/>
        <source>[Menu]showExifAct</source>
        <translation>Données Exif</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="169"/>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="170"/>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="171"/>
        <source>[Menu]frameColorAct</source>
        <translation>Changer la couleur du cadre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="172"/>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="173"/>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="174"/>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="175"/>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle 1:1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="176"/>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller/libérer la loupe</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="177"/>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="178"/>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="179"/>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="180"/>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="181"/>
        <source>[HistoryViewer]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="182"/>
        <source>[HistoryViewer]toEnd</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="183"/>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="184"/>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="185"/>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="186"/>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="187"/>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="188"/>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="189"/>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="190"/>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="191"/>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="192"/>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="193"/>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Choisir la variante</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="194"/>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Supprimer la variante</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="195"/>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Vue compacte</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="196"/>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="197"/>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Couleur rouge</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="198"/>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Couleur verte</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="199"/>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Couleur bleue</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="200"/>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="201"/>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="202"/>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="203"/>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Aplanir</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="204"/>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="205"/>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="206"/>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="207"/>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Pinceau petit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="208"/>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Pinceau petit à moyen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="209"/>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Pinceau moyen</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="210"/>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Pinceau moyen à grand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="211"/>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Pinceau grand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="212"/>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Supprimer les images fantômes partout</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="213"/>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="214"/>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="215"/>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="216"/>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Taille réelle 1:1</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="217"/>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Ajouter au masque</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="218"/>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Ajouter au masque aux bords</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="219"/>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Retirer du masque</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="220"/>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Retirer du masque aux bords</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="221"/>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="222"/>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Prélever la couleur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="223"/>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir la zone</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="224"/>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau : remplir</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="225"/>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau : rayons</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="226"/>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="227"/>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="228"/>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Moins d&apos;opacité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="229"/>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Plus d&apos;opacité</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="230"/>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Détection des bords plus faible</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="231"/>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Détection des bords plus forte</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="232"/>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinceau plus dur</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="233"/>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinceau plus doux</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="234"/>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="235"/>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Basculer l&apos;opacité du masque</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="236"/>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="237"/>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="238"/>
        <source>[StencilPainter]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="239"/>
        <source>[StencilPainter]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="240"/>
        <source>[StencilPainter]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="241"/>
        <source>[StencilPainter]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="242"/>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Gabarit précédent</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="243"/>
        <source>[StencilPainter]selectNext</source>
        <translation>Gabarit suivant</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="244"/>
        <source>[StencilPainter]enableStencils</source>
        <translation>Gabarits activés/désactivés</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="245"/>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouveau gabarit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="246"/>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="247"/>
        <source>[StencilPainter]sizePlus</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="248"/>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="249"/>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="250"/>
        <source>[GeometryPainter]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="251"/>
        <source>[GeometryPainter]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="252"/>
        <source>[GeometryPainter]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="253"/>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Forme précédente</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="254"/>
        <source>[GeometryPainter]selectNext</source>
        <translation>Forme suivante</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="255"/>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="256"/>
        <source>[GeometryPainter]displayNone</source>
        <translation>N&apos;afficher aucune forme</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="257"/>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Afficher la forme choisie</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="258"/>
        <source>[GeometryPainter]displayAll</source>
        <translation>Afficher toutes les formes</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="259"/>
        <source>[CropWindow]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="260"/>
        <source>[CropWindow]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="261"/>
        <source>[CropWindow]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="262"/>
        <source>[CropWindow]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="272"/>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="328"/>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="329"/>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="330"/>
        <source>KEY_Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="331"/>
        <source>KEY_Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="332"/>
        <source>KEY_Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="333"/>
        <source>KEY_Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="334"/>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="338"/>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="339"/>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="340"/>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrshortcutwindow.cpp" line="341"/>
        <source>KEY_End</source>
        <translation>Fin</translation>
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
        <translation>Statistiques d&apos;utilisation</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstatisticwindow.cpp" line="33"/>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstatisticwindow.cpp" line="35"/>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer la fenêtre des statistiques</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="70"/>
        <source>Interface Stil anpassen</source>
        <translation>Adapter le style de l&apos;interface</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="76"/>
        <source>Stil anpassen</source>
        <translation>Adapter le style</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="92"/>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez ou faites glisser dans le champ de couleur pour choisir la couleur de l&apos;interface.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="94"/>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur choisie pour l&apos;interface.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="101"/>
        <source>helles Design</source>
        <translation>design clair</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="102"/>
        <source>Tooltip helles Design</source>
        <translation>Affiche le champ de couleur en tons clairs pour une interface claire.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="105"/>
        <source>rundes Design</source>
        <translation>design arrondi</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="106"/>
        <source>Tooltip rundes Design</source>
        <translation>Dessine les boutons et les cadres de l&apos;interface avec des coins arrondis.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="115"/>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="117"/>
        <source>tooltip Übernehmen</source>
        <translation>Applique la couleur et le design choisis à l&apos;interface.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="119"/>
        <source>Verwerfen</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrstyleselectwindow.cpp" line="122"/>
        <source>tooltip Verwerfen</source>
        <translation>Ferme la fenêtre sans rien modifier.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="20"/>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style de tone mapping prédéfini</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="23"/>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="29"/>
        <source>TMStyle 3 Name</source>
        <translation>Vif</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="30"/>
        <source>TMStyle 4 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="30"/>
        <source>TMStyle 5 Name</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrtmstylewindow.cpp" line="31"/>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="171"/>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charge ce point d&apos;annulation ; les modifications non enregistrées sont d&apos;abord conservées comme point d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="173"/>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Donne à ce point d&apos;annulation une note, affichée à la place de la date et de l&apos;heure</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="175"/>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprime ce point d&apos;annulation ; les points suivants avancent</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="231"/>
        <source>Der Undo-Punkt konnte nicht gelöscht werden, weil sich sein Ordner %1 nicht entfernen ließ.</source>
        <translation>Le point d&apos;annulation n&apos;a pas pu être supprimé, car son dossier %1 n&apos;a pas pu être effacé.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="269"/>
        <source>Die Undo-Ordner konnten nicht vollständig neu nummeriert werden. Es werden nur noch die ersten %1 Undo-Punkte angezeigt.</source>
        <translation>Les dossiers d&apos;annulation n&apos;ont pas tous pu être renumérotés. Seuls les %1 premiers points d&apos;annulation sont encore affichés.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="305"/>
        <source>Undo-Punkte</source>
        <translation>Points d&apos;annulation</translation>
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
        <translation>Supprimer un point d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d&apos;annulation ?</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="382"/>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="395"/>
        <source>Notiz eintragen</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="395"/>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="396"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="407"/>
        <source>Die Notiz konnte nicht gespeichert werden (%1). Der Undo-Punkt behält seinen bisherigen Text.</source>
        <translation>La note n&apos;a pas pu être enregistrée (%1). Le point d&apos;annulation garde son texte précédent.</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="446"/>
        <source>Undo-Eintrag</source>
        <translation>point d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="446"/>
        <source>Undo-Einträge</source>
        <translation>points d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrtimelinedockwidget.cpp" line="453"/>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_catalogue.cpp" line="326"/>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="24"/>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="37"/>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="38"/>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Affiche cette fenêtre à chaque démarrage du programme.</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="44"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrwelcomewindow.cpp" line="46"/>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre de bienvenue</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <location filename="../model/exposure.cpp" line="101"/>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <location filename="../model/exposureseries.cpp" line="30"/>
        <location filename="../model/exposureseries_add.cpp" line="293"/>
        <location filename="../model/exposureseries_fusion.cpp" line="119"/>
        <location filename="../model/postprocessing.cpp" line="146"/>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="54"/>
        <source>Warnung beim Lesen (%1): %2</source>
        <translation>Avertissement à la lecture (%1) : %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="59"/>
        <source>unbekannter Fehler</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="61"/>
        <source>Datei unvollständig oder beschädigt (%1): %2</source>
        <translation>Fichier incomplet ou endommagé (%1) : %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="63"/>
        <source>Nicht genug Arbeitsspeicher zum Lesen des Bildes (%1): %2</source>
        <translation>Mémoire insuffisante pour lire l&apos;image (%1) : %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="65"/>
        <source>Datei beschädigt oder nicht lesbar (%1): %2</source>
        <translation>Fichier endommagé ou illisible (%1) : %2</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="305"/>
        <source>Bild zu groß (%1 x %2 Pixel, höchstens %3 Pixel je Seite): %4</source>
        <translation>Image trop grande (%1 x %2 pixels, au plus %3 pixels par côté) : %4</translation>
    </message>
    <message>
        <location filename="../model/imagefileinput.cpp" line="86"/>
        <source>Nicht genug Arbeitsspeicher für das Bild (%1 MB nötig, %2 MB verfügbar): %3</source>
        <translation>Mémoire insuffisante pour l&apos;image (%1 Mo nécessaires, %2 Mo disponibles) : %3</translation>
    </message>
    <message>
        <location filename="../model/postprocessing.cpp" line="145"/>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <location filename="generated_texts.cpp" line="148"/>
        <source>Tonemapping Fattal</source>
        <translation>Mappage de tons Fattal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="173"/>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="175"/>
        <source>Maske - Details</source>
        <translation>Masque - détails</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="194"/>
        <source>Maske - Luminanz</source>
        <translation>Masque - luminance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="198"/>
        <source>Maske - Sättigung</source>
        <translation>Masque - saturation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="202"/>
        <source>Maske - Farbton</source>
        <translation>Masque - teinte</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="210"/>
        <source>Maske - Lichter</source>
        <translation>Masque - hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="214"/>
        <source>Maske - Schatten</source>
        <translation>Masque - ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="218"/>
        <source>Maske - MinMax</source>
        <translation>Masque - min/max</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="224"/>
        <source>Maske - Gradation</source>
        <translation>Masque - gradation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="227"/>
        <source>Entrauschen Farbwolken</source>
        <translation>Réduire le bruit des nuages de couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="234"/>
        <source>Entrauschen (Banding)</source>
        <translation>Réduire le bruit (bandes)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="239"/>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="245"/>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="248"/>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté de la luminance (HD)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="252"/>
        <source>Himmel entrauschen</source>
        <translation>Réduire le bruit du ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="259"/>
        <source>Entrauschen (Min-Max)</source>
        <translation>Réduire le bruit (min-max)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="263"/>
        <source>Horizont ausrichten</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="275"/>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="281"/>
        <source>Motiv verkleinern</source>
        <translation>Réduire le sujet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="284"/>
        <source>Linsenkorrektur</source>
        <translation>Correction de l&apos;objectif</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="291"/>
        <source>Normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="295"/>
        <source>Nebel reduzieren</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="298"/>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="306"/>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="323"/>
        <source>Helligkeitsverlauf</source>
        <translation>Dégradé de luminosité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="330"/>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="334"/>
        <source>Randlicht-Verteilung</source>
        <translation>Répartition de la lumière des bords</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="344"/>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="349"/>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="351"/>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="355"/>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="361"/>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster lumières/ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="376"/>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="380"/>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="388"/>
        <source>Gradationskurve</source>
        <translation>Courbe de gradation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="391"/>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="409"/>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="413"/>
        <source>Veiling Glare</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="416"/>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="418"/>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="420"/>
        <source>Normalisieren (RGB)</source>
        <translation>Normaliser (RVB)</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="434"/>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="439"/>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="450"/>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger les aberrations chromatiques</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="454"/>
        <source>Farbleuchtkraft</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="457"/>
        <source>Farbton hinzumischen</source>
        <translation>Ajouter une teinte</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="459"/>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="466"/>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="478"/>
        <source>Licht/Schatten färben</source>
        <translation>Teinter lumières/ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="484"/>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="486"/>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="490"/>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="501"/>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="503"/>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="518"/>
        <source>Farbverlauf</source>
        <translation>Dégradé de couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="525"/>
        <source>Color Contrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="527"/>
        <source>Neon Leuchten</source>
        <translation>Lueur néon</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="534"/>
        <source>Bildleuchten</source>
        <translation>Lueur de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="539"/>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Lissage préservant les contours</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="542"/>
        <source>Gauss-Weichzeichnung</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="544"/>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="547"/>
        <source>Farbton Weichzeichnung</source>
        <translation>Lissage des teintes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="549"/>
        <source>Warp</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="558"/>
        <source>Intensives Leuchten</source>
        <translation>Lueur intense</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="561"/>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="570"/>
        <source>3D-Anaglyph</source>
        <translation>Anaglyphe 3D</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="583"/>
        <source>3D-Brennweite/Drehung</source>
        <translation>Focale/rotation 3D</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="589"/>
        <source>3D-Licht</source>
        <translation>Lumière 3D</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="599"/>
        <source>3D-Tiefennebel</source>
        <translation>Brouillard de profondeur 3D</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="604"/>
        <source>3D-Rotation</source>
        <translation>Rotation 3D</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="620"/>
        <source>3D-DepthOfField</source>
        <translation>Profondeur de champ 3D</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="150"/>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="152"/>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="153"/>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="154"/>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="156"/>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="157"/>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="159"/>
        <source>Lichtkompression</source>
        <translation>Compression des hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="161"/>
        <source>gering</source>
        <translation>léger</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="162"/>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="164"/>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="167"/>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="169"/>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="177"/>
        <source>Details</source>
        <translation>Détails</translation>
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
        <translation>Lisser le masque</translation>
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
        <translation>Ajouter la luminance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="189"/>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="191"/>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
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
        <translation>Tolérance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="206"/>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="207"/>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="208"/>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="212"/>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="216"/>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="220"/>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="222"/>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="230"/>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="232"/>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="250"/>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="255"/>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="257"/>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="265"/>
        <source>Bogenminuten</source>
        <translation>Minutes d&apos;arc</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="267"/>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="268"/>
        <source>rechts</source>
        <translation>droite</translation>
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
        <translation>x2</translation>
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
        <translation>Torsion</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="283"/>
        <source>halbiert</source>
        <translation>réduit de moitié</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="287"/>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="288"/>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="289"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="300"/>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="302"/>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="303"/>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="305"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="308"/>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="310"/>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="311"/>
        <source>hell</source>
        <translation>clair</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="321"/>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="325"/>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="327"/>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="336"/>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="338"/>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="340"/>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="342"/>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="347"/>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="353"/>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="357"/>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="359"/>
        <source>geringer</source>
        <translation>moins</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="360"/>
        <source>stärker</source>
        <translation>plus</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="363"/>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="365"/>
        <source>50% grau</source>
        <translation>gris 50 %</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="366"/>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="367"/>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="369"/>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="370"/>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="372"/>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="373"/>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="374"/>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="383"/>
        <source>Seitenverhältnis</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="385"/>
        <source>Kreis</source>
        <translation>cercle</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="386"/>
        <source>Motiv</source>
        <translation>image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="393"/>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="396"/>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="398"/>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="401"/>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="403"/>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="406"/>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="411"/>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="422"/>
        <source>Schatten rot</source>
        <translation>Ombres rouge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="424"/>
        <source>Lichter rot</source>
        <translation>Hautes lumières rouge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="426"/>
        <source>Schatten grün</source>
        <translation>Ombres vert</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="428"/>
        <source>Lichter grün</source>
        <translation>Hautes lumières vert</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="430"/>
        <source>Schatten blau</source>
        <translation>Ombres bleu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="432"/>
        <source>Lichter blau</source>
        <translation>Hautes lumières bleu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="436"/>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="442"/>
        <source>links drehen</source>
        <translation>tourner à gauche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="443"/>
        <source>rechts drehen</source>
        <translation>tourner à droite</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="446"/>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="448"/>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="449"/>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="461"/>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="463"/>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="464"/>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="468"/>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="471"/>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="474"/>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="476"/>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="480"/>
        <source>Lichter färben</source>
        <translation>Teinter les hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="482"/>
        <source>Schatten färben</source>
        <translation>Teinter les ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="488"/>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="492"/>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="495"/>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="498"/>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="505"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="508"/>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="511"/>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="514"/>
        <source>Lila</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="520"/>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="522"/>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="523"/>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="531"/>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="551"/>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="553"/>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="554"/>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="555"/>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="563"/>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="565"/>
        <source>eckig</source>
        <translation>anguleux</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="566"/>
        <source>rund</source>
        <translation>rond</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="568"/>
        <source>Randfarbe</source>
        <translation>Couleur du bord</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="573"/>
        <source>Fokuspunkt</source>
        <translation>Point de mise au point</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="575"/>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="576"/>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="577"/>
        <source>Halbton</source>
        <translation>Demi-teinte</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="579"/>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="580"/>
        <source>Graustufen</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="582"/>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="585"/>
        <source>Brennweite</source>
        <translation>Focale</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="587"/>
        <source>Drehpunkt</source>
        <translation>Pivot</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="592"/>
        <source>Tiefe</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="594"/>
        <source>Glanzlicht</source>
        <translation>Reflet spéculaire</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="597"/>
        <source>Lichtfarbe</source>
        <translation>Couleur de la lumière</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="602"/>
        <source>Nebelfarbe</source>
        <translation>Couleur du brouillard</translation>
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
        <translation>Anaglyphe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="615"/>
        <source>an</source>
        <translation>activé</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="616"/>
        <source>Typus</source>
        <translation>Genre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="618"/>
        <source>Beleuchtung</source>
        <translation>Éclairage</translation>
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
        <translation>Plage</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="628"/>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="633"/>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="151"/>
        <source>tooltip TM Radius</source>
        <translation>Taille du voisinage d&apos;où le contraste local est calculé</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="155"/>
        <source>tooltip TM Intensität</source>
        <translation>Force de la compression de la dynamique</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="158"/>
        <source>stop:0 #0f0f0f, stop:1 #efefef</source>
        <translation>stop:0 #0f0f0f, stop:1 #efefef</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="160"/>
        <source>tooltip TM Lichtkompression</source>
        <translation>Degré de compression des zones claires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="163"/>
        <source>stop:0 #ffffff, stop:1 #7f7f7f</source>
        <translation>stop:0 #ffffff, stop:1 #7f7f7f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="165"/>
        <source>tooltip TM Makrodetail</source>
        <translation>Contraste des grandes structures</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="166"/>
        <source>stop:0 #7f7f7f, stop:1 #ffffff</source>
        <translation>stop:0 #7f7f7f, stop:1 #ffffff</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="168"/>
        <source>tooltip TM Mikrodetail</source>
        <translation>Contraste des structures fines</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="170"/>
        <source>tooltip TM Maskierung</source>
        <translation>Courbe qui détermine les luminosités touchées par l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="171"/>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Mode de fusion du résultat avec l&apos;image en dessous</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="172"/>
        <source>tooltip Geometry</source>
        <translation>Formes auxquelles l&apos;effet est limité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="178"/>
        <source>tooltip MA Maskenstärke</source>
        <translation>Force du masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="181"/>
        <source>stop:0 #3f3f3f, stop:1 #bfbfbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="183"/>
        <source>tooltip MA Maskenglättung</source>
        <translation>Douceur des bords du masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="187"/>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Ajouter la luminosité de l&apos;image au masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="188"/>
        <source>stop:0 #3f3f3f, stop:0.5 #7f7f7f, stop:1 #bfbfbf</source>
        <translation>stop:0 #3f3f3f, stop:0.5 #7f7f7f, stop:1 #bfbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="190"/>
        <source>tooltip MA MaskenInvers</source>
        <translation>Inverser le masque : l&apos;effet agit alors à l&apos;extérieur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="192"/>
        <source>tooltip MA MaskeShow</source>
        <translation>Afficher le masque au lieu de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="197"/>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Luminosité sélectionnée par le masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="201"/>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Saturation sélectionnée par le masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="205"/>
        <source>tooltip MA MaskenToleranz</source>
        <translation>Étendue de la sélection autour de la valeur cible</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="209"/>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Teinte sélectionnée par le masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="213"/>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Seuil à partir duquel les zones claires sont sélectionnées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="217"/>
        <source>tooltip MA MaskenShadows</source>
        <translation>Seuil jusqu&apos;auquel les zones sombres sont sélectionnées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="221"/>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Limite inférieure des luminosités sélectionnées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="223"/>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Limite supérieure des luminosités sélectionnées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="226"/>
        <source>tooltip MA Gradation</source>
        <translation>Courbe qui convertit la luminosité en force du masque</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="229"/>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Taille des nuages de couleur supprimés</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="231"/>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Force de la réduction du bruit chromatique</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="233"/>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Luminosités dans lesquelles le bruit est réduit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="236"/>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Largeur des bandes lissées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="237"/>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Force de la suppression des bandes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="238"/>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Luminosités dans lesquelles les bandes sont supprimées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="241"/>
        <source>tooltip EH Radius</source>
        <translation>Taille des contours renforcés</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="242"/>
        <source>tooltip EH Makrodetail</source>
        <translation>Renforcement des grandes structures</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="243"/>
        <source>tooltip EH Mikrodetail</source>
        <translation>Renforcement des structures fines</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="244"/>
        <source>tooltip EH Maskierung</source>
        <translation>Luminosités dans lesquelles l&apos;effet agit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="247"/>
        <source>tooltip EH Stärke</source>
        <translation>Force de l&apos;accentuation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="251"/>
        <source>tooltip EH Qualität</source>
        <translation>Précision du calcul ; plus élevée est plus lente</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="254"/>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Taille du lissage dans le ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="256"/>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Netteté avec laquelle les contours du ciel sont conservés</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="258"/>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Couleur du ciel lissé</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="261"/>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Quantité de détails conservée par la réduction du bruit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="262"/>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Luminosités dans lesquelles le bruit est réduit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="266"/>
        <source>tooltip GE Bogenminuten</source>
        <translation>Rotation fine en minutes d&apos;arc</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="270"/>
        <source>tooltip GE Zoom</source>
        <translation>Agrandissement de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="274"/>
        <source>tooltip GE Zentrum</source>
        <translation>Centre de la modification</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="278"/>
        <source>tooltip GE Winkel</source>
        <translation>Angle de rotation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="280"/>
        <source>tooltip GE Twist</source>
        <translation>Torsion vers le bord</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="286"/>
        <source>tooltip GE Stärke</source>
        <translation>Force de la correction</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="290"/>
        <source>tooltip GE Position</source>
        <translation>Centre de la correction dans l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="293"/>
        <source>tooltip EX Schatten</source>
        <translation>Effet dans les zones sombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="294"/>
        <source>tooltip EX Lichter</source>
        <translation>Effet dans les zones claires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="297"/>
        <source>tooltip EX Stärke</source>
        <translation>Force de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="301"/>
        <source>tooltip EX Glättung</source>
        <translation>Douceur des transitions</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="304"/>
        <source>tooltip EX Kontrast</source>
        <translation>Contraste de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="309"/>
        <source>tooltip EX Weiß</source>
        <translation>Part de blanc</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="313"/>
        <source>tooltip EX Cyan</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="314"/>
        <source>stop:0 #3f3f3f, stop:1 #3fbfbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3fbfbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="316"/>
        <source>tooltip EX Magenta</source>
        <translation>Part de magenta</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="317"/>
        <source>stop:0 #3f3f3f, stop:1 #bf3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="319"/>
        <source>tooltip EX Gelb</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="320"/>
        <source>stop:0 #3f3f3f, stop:1 #bfbf3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bfbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="322"/>
        <source>tooltip EX Schwarz</source>
        <translation>Part de noir</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="326"/>
        <source>tooltip EX Helligkeit</source>
        <translation>Luminosité de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="328"/>
        <source>tooltip EX Weichheit</source>
        <translation>Douceur du dégradé</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="329"/>
        <source>tooltip EX Position</source>
        <translation>Emplacement de l&apos;effet dans l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="332"/>
        <source>tooltip EX Details</source>
        <translation>Force des détails</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="333"/>
        <source>tooltip EX Maskierung</source>
        <translation>Luminosités dans lesquelles l&apos;effet agit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="337"/>
        <source>tooltip EX Links</source>
        <translation>Luminosité au bord gauche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="339"/>
        <source>tooltip EX Rechts</source>
        <translation>Luminosité au bord droit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="341"/>
        <source>tooltip EX Oben</source>
        <translation>Luminosité au bord supérieur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="343"/>
        <source>tooltip EX Unten</source>
        <translation>Luminosité au bord inférieur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="346"/>
        <source>tooltip EX Intensität</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="348"/>
        <source>tooltip EX Kompression</source>
        <translation>Degré de compression de la plage tonale</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="354"/>
        <source>tooltip EX Spreizung</source>
        <translation>Degré d&apos;étalement de la plage tonale</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="358"/>
        <source>tooltip EX Gamma Korrektur</source>
        <translation>Luminosité des tons moyens</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="364"/>
        <source>tooltip EX Lichter abschneiden</source>
        <translation>Part des pixels les plus clairs qui deviennent blancs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="368"/>
        <source>tooltip EX Schatten abschneiden</source>
        <translation>Part des pixels les plus sombres qui deviennent noirs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="371"/>
        <source>tooltip EX Lichter anpassen</source>
        <translation>Luminosité des zones claires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="375"/>
        <source>tooltip EX Schatten anpassen</source>
        <translation>Luminosité des zones sombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="378"/>
        <source>tooltip EX Schwarzpunkt</source>
        <translation>Luminosité qui devient noire</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="379"/>
        <source>tooltip EX Weißpunkt</source>
        <translation>Luminosité qui devient blanche</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="382"/>
        <source>tooltip EX Schärfe</source>
        <translation>Dureté de la transition</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="384"/>
        <source>tooltip EX Seitenverhältnis</source>
        <translation>Du cercle aux proportions de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="387"/>
        <source>tooltip EX Farbton</source>
        <translation>Couleur de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="390"/>
        <source>tooltip EX Gradationskurve</source>
        <translation>Courbe qui redistribue les luminosités</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="394"/>
        <source>tooltip EX Rotanteil</source>
        <translation>Part du rouge dans le gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="395"/>
        <source>stop:0 #3f3f3f, stop:1 #bf3f3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="397"/>
        <source>tooltip EX Gelbanteil</source>
        <translation>Part du jaune dans le gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="399"/>
        <source>tooltip EX Grünanteil</source>
        <translation>Part du vert dans le gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="400"/>
        <source>stop:0 #3f3f3f, stop:1 #3fbf3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #3fbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="402"/>
        <source>tooltip EX Cyananteil</source>
        <translation>Part du cyan dans le gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="404"/>
        <source>tooltip EX Blauanteil</source>
        <translation>Part du bleu dans le gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="405"/>
        <source>stop:0 #3f3f3f, stop:1 #3f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="407"/>
        <source>tooltip EX Violettanteil</source>
        <translation>Part du violet dans le gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="408"/>
        <source>stop:0 #3f3f3f, stop:1 #7f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #7f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="412"/>
        <source>tooltip EX Körnung</source>
        <translation>Taille du grain</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="415"/>
        <source>tooltip EX Radius</source>
        <translation>Taille du voisinage de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="423"/>
        <source>tooltip CO Schatten rot</source>
        <translation>Rouge dans les zones sombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="425"/>
        <source>tooltip CO Lichter rot</source>
        <translation>Rouge dans les zones claires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="427"/>
        <source>tooltip CO Schatten grün</source>
        <translation>Vert dans les zones sombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="429"/>
        <source>tooltip CO Lichter grün</source>
        <translation>Vert dans les zones claires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="431"/>
        <source>tooltip CO Schatten blau</source>
        <translation>Bleu dans les zones sombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="433"/>
        <source>tooltip CO Lichter blau</source>
        <translation>Bleu dans les zones claires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="437"/>
        <source>tooltip CO Dynamik</source>
        <translation>Renforce les couleurs faibles plus que les fortes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="438"/>
        <source>tooltip CO Maskierung</source>
        <translation>Luminosités dans lesquelles l&apos;effet agit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="441"/>
        <source>tooltip CO Farbton</source>
        <translation>Teinte de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="444"/>
        <source>stop:0 #ff0000, stop:0.17 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.67 #0000ff, stop:0.83 #ff00ff, stop:1 #ff0000</source>
        <translation>stop:0 #ff0000, stop:0.17 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.67 #0000ff, stop:0.83 #ff00ff, stop:1 #ff0000</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="445"/>
        <source>tooltip CO Intensität</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="447"/>
        <source>tooltip CO Entfärbung</source>
        <translation>Degré de désaturation des autres couleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="452"/>
        <source>tooltip CO Radius</source>
        <translation>Taille du voisinage de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="453"/>
        <source>tooltip CO Schärfe</source>
        <translation>Dureté des transitions de couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="456"/>
        <source>tooltip CO Stärke</source>
        <translation>Force de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="462"/>
        <source>tooltip CO Temperatur</source>
        <translation>Du bleu froid à l&apos;orange chaud</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="465"/>
        <source>stop:0 #7f9fff, stop:0.37 #ffffff, stop:1 #ffaf5f</source>
        <translation>stop:0 #7f9fff, stop:0.37 #ffffff, stop:1 #ffaf5f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="469"/>
        <source>tooltip CO Rot</source>
        <translation>Luminosité des tons rouges</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="470"/>
        <source>tooltip CO Gelb</source>
        <translation>Luminosité des tons jaunes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="472"/>
        <source>tooltip CO Grün</source>
        <translation>Luminosité des tons verts</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="473"/>
        <source>tooltip CO Cyan</source>
        <translation>Luminosité des tons cyan</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="475"/>
        <source>tooltip CO Blau</source>
        <translation>Luminosité des tons bleus</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="477"/>
        <source>tooltip CO Violett</source>
        <translation>Luminosité des tons violets</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="481"/>
        <source>tooltip CO Lichter färben</source>
        <translation>Couleur des zones claires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="483"/>
        <source>tooltip CO Schatten färben</source>
        <translation>Couleur des zones sombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="489"/>
        <source>tooltip CO Farbe</source>
        <translation>Couleur de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="493"/>
        <source>tooltip CO Cyan-Rot</source>
        <translation>Décalage entre cyan et rouge</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="494"/>
        <source>stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f</source>
        <translation>stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="496"/>
        <source>tooltip CO Magenta-Grün</source>
        <translation>Décalage entre magenta et vert</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="497"/>
        <source>stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f</source>
        <translation>stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="499"/>
        <source>tooltip CO Gelb-Blau</source>
        <translation>Décalage entre jaune et bleu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="500"/>
        <source>stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf</source>
        <translation>stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="506"/>
        <source>tooltip CO Orange</source>
        <translation>Saturation des tons orange</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="507"/>
        <source>stop:0 #3f3f3f, stop:1 #bf7f3f</source>
        <translation>stop:0 #3f3f3f, stop:1 #bf7f3f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="509"/>
        <source>tooltip CO Himmelblau</source>
        <translation>Saturation des tons bleu ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="510"/>
        <source>stop:0 #3f3f3f, stop:1 #3f9fdf</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f9fdf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="512"/>
        <source>tooltip CO Königsblau</source>
        <translation>Saturation des tons bleu roi</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="513"/>
        <source>stop:0 #3f3f3f, stop:1 #3f3f9f</source>
        <translation>stop:0 #3f3f3f, stop:1 #3f3f9f</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="515"/>
        <source>tooltip CO Lila</source>
        <translation>Saturation des tons pourpres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="516"/>
        <source>stop:0 #3f3f3f, stop:1 #9f3fbf</source>
        <translation>stop:0 #3f3f3f, stop:1 #9f3fbf</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="517"/>
        <source>tooltip CO Magenta</source>
        <translation>Saturation des tons magenta</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="521"/>
        <source>tooltip CO Breite</source>
        <translation>Largeur du dégradé de couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="524"/>
        <source>tooltip CO Position</source>
        <translation>Emplacement du dégradé de couleur dans l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="529"/>
        <source>tooltip SM Stärke</source>
        <translation>Force de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="530"/>
        <source>tooltip SM Weichheit</source>
        <translation>Douceur de la lueur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="532"/>
        <source>tooltip SM Abdunkeln</source>
        <translation>Degré d&apos;assombrissement de l&apos;image sous la lueur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="533"/>
        <source>tooltip SM Farbton</source>
        <translation>Couleur de la lueur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="536"/>
        <source>tooltip SM Radius</source>
        <translation>Taille du flou</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="537"/>
        <source>tooltip SM Temperatur</source>
        <translation>Température de couleur de la lueur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="538"/>
        <source>tooltip SM Maskierung</source>
        <translation>Luminosités dans lesquelles l&apos;effet agit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="541"/>
        <source>tooltip SM Schärfe</source>
        <translation>Netteté avec laquelle les contours sont conservés</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="546"/>
        <source>tooltip SM Intensität</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="552"/>
        <source>tooltip SM Länge</source>
        <translation>Longueur de la déformation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="556"/>
        <source>tooltip SM Leuchten</source>
        <translation>Luminosité de la lueur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="557"/>
        <source>tooltip SM Zentrum</source>
        <translation>Centre de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="560"/>
        <source>tooltip SM Glättung</source>
        <translation>Douceur des transitions</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="564"/>
        <source>tooltip AR Rundung</source>
        <translation>Arrondi des coins du cadre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="567"/>
        <source>tooltip AR Breite</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="569"/>
        <source>tooltip AR Randfarbe</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="572"/>
        <source>tooltip AR Stärke</source>
        <translation>Force de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="574"/>
        <source>tooltip AR Fokuspunkt</source>
        <translation>Profondeur qui reste nette</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="578"/>
        <source>tooltip AR Halbton</source>
        <translation>Trame en demi-teintes au lieu de la couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="581"/>
        <source>tooltip AR Graustufen</source>
        <translation>Résultat en niveaux de gris</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="586"/>
        <source>tooltip AR Brennweite</source>
        <translation>Focale de la caméra virtuelle</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="588"/>
        <source>tooltip AR Drehpunkt</source>
        <translation>Profondeur autour de laquelle la rotation s&apos;effectue</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="591"/>
        <source>tooltip AR Radius</source>
        <translation>Taille du voisinage de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="593"/>
        <source>tooltip AR Tiefe</source>
        <translation>Force de l&apos;effet de profondeur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="595"/>
        <source>tooltip AR Glanzlicht</source>
        <translation>Force des reflets spéculaires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="596"/>
        <source>tooltip AR Position</source>
        <translation>Emplacement de la source lumineuse</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="598"/>
        <source>tooltip AR Lichtfarbe</source>
        <translation>Couleur de la lumière</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="601"/>
        <source>tooltip AR Intensität</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="603"/>
        <source>tooltip AR Nebelfarbe</source>
        <translation>Couleur du brouillard</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="607"/>
        <source>tooltip AR Horizontal</source>
        <translation>Rotation autour de l&apos;axe vertical</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="609"/>
        <source>tooltip AR Vertikal</source>
        <translation>Rotation autour de l&apos;axe horizontal</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="611"/>
        <source>tooltip AR Perspektive</source>
        <translation>Force de la perspective</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="612"/>
        <source>tooltip AR Zoom</source>
        <translation>Agrandissement de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="614"/>
        <source>tooltip AR Anaglyph</source>
        <translation>Image rouge-cyan pour lunettes 3D</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="617"/>
        <source>tooltip AR Typus</source>
        <translation>Genre de rendu</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="619"/>
        <source>tooltip AR Beleuchtung</source>
        <translation>Force de l&apos;éclairage</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="623"/>
        <source>tooltip AR Typ</source>
        <translation>Forme du flou</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="627"/>
        <source>tooltip AR Bereich</source>
        <translation>Plage de profondeur qui reste nette</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="629"/>
        <source>tooltip AR Unschärfe</source>
        <translation>Force du flou</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="630"/>
        <source>tooltip AR Winkel</source>
        <translation>Direction de l&apos;effet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="631"/>
        <source>tooltip AR Leuchten</source>
        <translation>Luminosité de la lueur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="632"/>
        <source>tooltip AR Sättigung</source>
        <translation>Saturation du résultat</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="634"/>
        <source>tooltip AR Präzision</source>
        <translation>Précision du calcul ; plus élevée est plus lente</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="149"/>
        <source>tooltip RZ_calcPixelTMfattal</source>
        <translation>Mappage de tons de Fattal : compresse la dynamique par les gradients de luminosité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="174"/>
        <source>tooltip RZ_calcPixelMaskRemove</source>
        <translation>Supprime tous les masques des filtres précédents</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="176"/>
        <source>tooltip RZ_calcPixelMaskDetail</source>
        <translation>Limite les filtres suivants aux zones détaillées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="195"/>
        <source>tooltip RZ_calcPixelMaskLuminance</source>
        <translation>Limite les filtres suivants à une luminosité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="199"/>
        <source>tooltip RZ_calcPixelMaskSaturation</source>
        <translation>Limite les filtres suivants à une saturation</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="203"/>
        <source>tooltip RZ_calcPixelMaskColor</source>
        <translation>Limite les filtres suivants à une teinte</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="211"/>
        <source>tooltip RZ_calcPixelMaskHighlights</source>
        <translation>Limite les filtres suivants aux hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="215"/>
        <source>tooltip RZ_calcPixelMaskShadows</source>
        <translation>Limite les filtres suivants aux ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="219"/>
        <source>tooltip RZ_calcPixelMaskMinMax</source>
        <translation>Limite les filtres suivants à une plage de luminosité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="225"/>
        <source>tooltip RZ_calcPixelMaskGradation</source>
        <translation>Masque issu d&apos;une courbe de gradation de la luminosité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="228"/>
        <source>tooltip RZ_calcPixelColorClouds</source>
        <translation>Supprime les nuages de bruit colorés sans toucher à la luminosité</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="235"/>
        <source>tooltip RZ_calcPixelDeNoiseBanding</source>
        <translation>Lisse le bruit en bandes</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="240"/>
        <source>tooltip RZ_calcPixelEnhance</source>
        <translation>Renforce les contours et les structures</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="246"/>
        <source>tooltip RZ_calcPixelSharpen</source>
        <translation>Accentue la netteté de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="249"/>
        <source>tooltip RZ_calcPixelHDLumSharpen</source>
        <translation>Accentue uniquement la luminosité, sans franges colorées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="253"/>
        <source>tooltip RZ_calcPixelSkySmooth</source>
        <translation>Lisse le bruit dans les zones uniformes comme le ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="260"/>
        <source>tooltip RZ_calcPixelDeNoiseMinMax</source>
        <translation>Supprime les pixels isolés trop clairs ou trop sombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="264"/>
        <source>tooltip RZ_calcPixelHorizon</source>
        <translation>Fait pivoter l&apos;image jusqu&apos;à ce que l&apos;horizon soit droit</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="276"/>
        <source>tooltip RZ_calcPixelRotate</source>
        <translation>Fait pivoter et tord l&apos;image autour d&apos;un centre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="282"/>
        <source>tooltip RZ_calcPixelAddFrame</source>
        <translation>Réduit le sujet et l&apos;entoure d&apos;une bordure</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="285"/>
        <source>tooltip RZ_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion en barillet et en coussinet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="292"/>
        <source>tooltip RZ_calcPixelBalanceShadowLight</source>
        <translation>Équilibre ombres et hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="296"/>
        <source>tooltip RZ_calcPixelReduceFog</source>
        <translation>Supprime la brume et le brouillard</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="299"/>
        <source>tooltip RZ_calcPixelHighlightRecover</source>
        <translation>Récupère les détails dans les zones presque blanches</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="307"/>
        <source>tooltip RZ_calcPixelBWcorrection</source>
        <translation>Corrige le noir et le blanc de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="324"/>
        <source>tooltip RZ_calcPixelTiltGamma</source>
        <translation>Dégradé de luminosité sur l&apos;image, par exemple pour le ciel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="331"/>
        <source>tooltip RZ_calcPixelSoftDetail</source>
        <translation>Détails doux et modelés</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="335"/>
        <source>tooltip RZ_calcPixelSoftBorderlight</source>
        <translation>Répartit la lumière vers les bords de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="345"/>
        <source>tooltip RZ_calcPixelDynamicLuminance</source>
        <translation>Adapte la luminosité au contenu de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="350"/>
        <source>tooltip RZ_calcPixelautomaticbwpoint</source>
        <translation>Définit les points noir et blanc d&apos;après l&apos;histogramme</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="352"/>
        <source>tooltip RZ_calcPixelWeighedBW</source>
        <translation>Points noir et blanc pondérés selon le contenu de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="356"/>
        <source>tooltip RZ_calcPixelBasicTools</source>
        <translation>Luminosité, contraste et gamma de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="362"/>
        <source>tooltip RZ_calcPixelLightShadow</source>
        <translation>Éclaircit les ombres et assombrit les hautes lumières</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="377"/>
        <source>tooltip RZ_calcPixelmanualbwpoint</source>
        <translation>Définir les points noir et blanc à la main</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="381"/>
        <source>tooltip RZ_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="389"/>
        <source>tooltip RZ_calcPixelGradationLagrange</source>
        <translation>Redistribue les luminosités par une courbe</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="392"/>
        <source>tooltip RZ_calcPixelGreyscale</source>
        <translation>Convertit en niveaux de gris avec des parts de couleur au choix</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="410"/>
        <source>tooltip RZ_calcPixelAddGrain</source>
        <translation>Ajoute du grain de film</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="414"/>
        <source>tooltip RZ_calcPixelVeilingGlare</source>
        <translation>Supprime le voile de lumière parasite</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="417"/>
        <source>tooltip RZ_calcPixelLocalContrast</source>
        <translation>Renforce le contraste autour de chaque pixel</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="419"/>
        <source>tooltip RZ_calcPixelSoftContrast</source>
        <translation>Contraste aux transitions douces</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="421"/>
        <source>tooltip RZ_calcPixelBalanceRGBShadowLight</source>
        <translation>Équilibre ombres et hautes lumières par canal de couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="435"/>
        <source>tooltip RZ_calcPixelColorVibrance</source>
        <translation>Renforce les couleurs pâles plus que les vives</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="440"/>
        <source>tooltip RZ_calcPixelColorFilter</source>
        <translation>Conserve une teinte et désature le reste</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="451"/>
        <source>tooltip RZ_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées sur les contours</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="455"/>
        <source>tooltip RZ_calcPixelColorIntensity</source>
        <translation>Renforce l&apos;éclat des couleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="458"/>
        <source>tooltip RZ_calcPixelColorMix</source>
        <translation>Mélange une teinte à l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="460"/>
        <source>tooltip RZ_calcPixelColorTemperature</source>
        <translation>Rend l&apos;image plus froide ou plus chaude</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="467"/>
        <source>tooltip RZ_calcPixelHueExpose</source>
        <translation>Éclaircit ou assombrit des teintes isolées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="479"/>
        <source>tooltip RZ_calcPixelColorLightShadow</source>
        <translation>Teinte séparément hautes lumières et ombres</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="485"/>
        <source>tooltip RZ_calcPixelNegative</source>
        <translation>Inverse les couleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="487"/>
        <source>tooltip RZ_calcPixelWhitebalance</source>
        <translation>Balance des blancs d&apos;après un gris choisi</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="491"/>
        <source>tooltip RZ_calcPixelColorBalance</source>
        <translation>Décale les couleurs entre les couleurs complémentaires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="502"/>
        <source>tooltip RZ_calcPixelSepia</source>
        <translation>Virage brunâtre comme sur les anciennes photos</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="504"/>
        <source>tooltip RZ_calcPixelColorPalette</source>
        <translation>Saturation de teintes isolées</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="519"/>
        <source>tooltip RZ_calcPixelTiltColor</source>
        <translation>Dégradé de couleur sur l&apos;image</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="526"/>
        <source>tooltip RZ_calcPixelColorContrast</source>
        <translation>Renforce le contraste entre les couleurs</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="528"/>
        <source>tooltip RZ_calcPixelNeonLight</source>
        <translation>Fait briller les contours comme des tubes néon</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="535"/>
        <source>tooltip RZ_calcPixelImageBloom</source>
        <translation>Fait rayonner doucement les zones claires</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="540"/>
        <source>tooltip RZ_calcPixelImageSmooth</source>
        <translation>Adoucit en conservant les contours</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="543"/>
        <source>tooltip RZ_calcPixelGaussSmooth</source>
        <translation>Flou uniforme</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="545"/>
        <source>tooltip RZ_calcPixelGaussAura</source>
        <translation>Halo doux autour du sujet</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="548"/>
        <source>tooltip RZ_calcPixelColorSmooth</source>
        <translation>Lisse les couleurs en gardant la luminosité nette</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="550"/>
        <source>tooltip RZ_calcPixelWarp</source>
        <translation>Déforme l&apos;image en tourbillon autour d&apos;un centre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="559"/>
        <source>tooltip RZ_calcPixelSoftRGBContrast</source>
        <translation>Lueur intense par canal de couleur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="562"/>
        <source>tooltip RZ_calcPixelBorder</source>
        <translation>Entoure l&apos;image d&apos;un cadre</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="571"/>
        <source>tooltip RZ_calcPixel3dstereo</source>
        <translation>Image stéréo rouge-cyan à partir de la carte de profondeur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="584"/>
        <source>tooltip RZ_calcPixel3dfocallength</source>
        <translation>Modifie la focale et le point de vue grâce à la carte de profondeur</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="590"/>
        <source>tooltip RZ_calcPixel3dlight</source>
        <translation>Éclaire le sujet en volume avec une source lumineuse</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="600"/>
        <source>tooltip RZ_calcPixel3ddepthfog</source>
        <translation>Brouillard qui s&apos;épaissit avec la distance</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="605"/>
        <source>tooltip RZ_calcPixel3drotation</source>
        <translation>Fait pivoter le sujet dans l&apos;espace</translation>
    </message>
    <message>
        <location filename="generated_texts.cpp" line="621"/>
        <source>tooltip RZ_calcPixel3ddof</source>
        <translation>Profondeur de champ à partir de la carte de profondeur</translation>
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
        <translation>Chargement</translation>
    </message>
    <message>
        <location filename="../model/imageloader.cpp" line="141"/>
        <location filename="../model/imageloader.cpp" line="186"/>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_add.cpp" line="319"/>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="400"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="187"/>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="889"/>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_align.cpp" line="963"/>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des images fantômes</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_fusion.cpp" line="526"/>
        <source>Focus-Stack Erzeugung</source>
        <translation>Création de l&apos;empilement de mise au point</translation>
    </message>
    <message>
        <location filename="../model/framestackingflow.cpp" line="196"/>
        <location filename="../model/framestackingflow.cpp" line="479"/>
        <source>Bildsequenz Stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="237"/>
        <source>Focus-Stacking Erzeugung</source>
        <translation>Création de l&apos;empilement de mise au point</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_raw.cpp" line="739"/>
        <location filename="../app/hdrmainwindow_launchers.cpp" line="324"/>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <location filename="../model/exposureseries_raw.cpp" line="795"/>
        <source>RAW-Entwicklung abgebrochen: %1 von %2 Bildern entwickelt</source>
        <translation>Développement RAW annulé : %1 images sur %2 développées</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_project.cpp" line="167"/>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_output.cpp" line="347"/>
        <source>Bild speichern</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_calc.cpp" line="610"/>
        <source>Tonemapping</source>
        <translation>Mappage de tons</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="371"/>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="445"/>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_projectopen.cpp" line="519"/>
        <source>Undo recovery</source>
        <translation>Récupération des points d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_undo.cpp" line="311"/>
        <location filename="../app/hdrmainwindow_undo.cpp" line="325"/>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d&apos;annulation</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_history.cpp" line="176"/>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="31"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="34"/>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données d&apos;image</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="37"/>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="40"/>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Retournement des données d&apos;image</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_sourcegeometry.cpp" line="131"/>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données d&apos;image</translation>
    </message>
    <message>
        <location filename="../model/texturecatalogue.cpp" line="253"/>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <location filename="../model/usertextures.cpp" line="111"/>
        <source>Texturen erzeugen</source>
        <translation>Création des textures</translation>
    </message>
    <message>
        <location filename="../model/texturedatabase.cpp" line="55"/>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <location filename="../model/texturedatabase.cpp" line="89"/>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
    </message>
    <message>
        <location filename="../model/usertexturefromimage.cpp" line="224"/>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <location filename="../gui/painters/stencilpainter.cpp" line="627"/>
        <source>Neuberechnung</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="111"/>
        <source>Bildsequenz exportieren</source>
        <translation>Exporter la séquence d&apos;images</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_exposureexport.cpp" line="177"/>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="79"/>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_greysave.cpp" line="90"/>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_print.cpp" line="71"/>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="138"/>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="237"/>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <location filename="../app/hdrmainwindow_depthexport.cpp" line="297"/>
        <source>VRML Export</source>
        <translation>Export VRML</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <location filename="../app/main.cpp" line="149"/>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <location filename="fixed_texts.cpp" line="18"/>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="19"/>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="20"/>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement et enregistrement</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="21"/>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Séries d&apos;expositions chargées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="22"/>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultantes enregistrées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="23"/>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="24"/>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="25"/>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Fichiers image chargés dans des séries d&apos;expositions</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="26"/>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Nombre moyen de fichiers image par série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="27"/>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Nombre maximal de fichiers image dans une série d&apos;expositions</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="28"/>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grand fichier image chargé (en mégapixels)</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="29"/>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Fichiers image transmis à des programmes externes</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="30"/>
        <source>An Externe Programme übertragene Belichtungsreihen</source>
        <translation>Séries d&apos;expositions transmises à des programmes externes</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="31"/>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Fichiers image importés par le module externe</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="32"/>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="33"/>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="34"/>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images isolées chargées par glisser-déposer</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="35"/>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Séries d&apos;expositions chargées par glisser-déposer</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="36"/>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="37"/>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="38"/>
        <source>Addons importiert</source>
        <translation>Extensions importées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="39"/>
        <source>Addons entfernt</source>
        <translation>Extensions supprimées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="40"/>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement et préréglages</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="41"/>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (en secondes)</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="42"/>
        <source>Echtzeit Animationsmodus</source>
        <translation>Mode d&apos;animation en temps réel</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="43"/>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="44"/>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="45"/>
        <source>Voreinstellungen importiert</source>
        <translation>Préréglages importés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="46"/>
        <source>Voreinstellungen exportiert</source>
        <translation>Préréglages exportés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="47"/>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="48"/>
        <source>Preset-Combiner</source>
        <translation>Combinateur de préréglages</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="49"/>
        <source>Preset-Gallery erstellt</source>
        <translation>Galeries de préréglages créées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="50"/>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="51"/>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur d&apos;images ouvert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="52"/>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Traitement par lots ouvert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="53"/>
        <source>HDR-Painter aktiviert</source>
        <translation>Pinceau HDR activé</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="54"/>
        <source>Bildsequenzplayer geöffnet</source>
        <translation>Lecteur de séquences d&apos;images ouvert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="55"/>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="56"/>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="57"/>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Fenêtre de comparaison ouverte</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="58"/>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Développement RAW ouvert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="59"/>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et défauts du capteur ouverte</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="60"/>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Retouches locales ouvertes</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="61"/>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d&apos;historique ouvert</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="62"/>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>Dynamique HDR automatique « Contraste élevé »</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="63"/>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>Dynamique HDR automatique « Optimal »</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="64"/>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>Dynamique HDR automatique « Compressé »</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="65"/>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels écrêtés consulté</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="66"/>
        <source>Tiefekarte angesehen</source>
        <translation>Carte de profondeur consultée</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="67"/>
        <source>Web-Präsentationen erzeugt</source>
        <translation>Présentations web créées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="68"/>
        <source>Videos erzeugt</source>
        <translation>Vidéos créées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="69"/>
        <source>3D-Objekte nach VRML exportiert</source>
        <translation>Objets 3D exportés en VRML</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="70"/>
        <source>Einstellungen geöffnet</source>
        <translation>Réglages ouverts</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="71"/>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="72"/>
        <source>Homepage aufgerufen</source>
        <translation>Page d&apos;accueil consultée</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="73"/>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre « À propos » affichée</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="74"/>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="75"/>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="76"/>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Images d&apos;entrée recadrées</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="77"/>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d&apos;expositions retournée horizontalement</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="78"/>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d&apos;expositions retournée verticalement</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="79"/>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d&apos;expositions pivotée à gauche</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="80"/>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d&apos;expositions pivotée à droite</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="81"/>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Décalages alignés après coup</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="82"/>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotation alignée après coup</translation>
    </message>
    <message>
        <location filename="fixed_texts.cpp" line="83"/>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom aligné après coup</translation>
    </message>
    <message>
        <location filename="../gui/windows/hdrbenchmarkwindow.cpp" line="311"/>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="575"/>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="576"/>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="577"/>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activer tous les filtres</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="578"/>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer jusqu&apos;à celui-ci</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="579"/>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer uniquement celui-ci</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="580"/>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Désactiver tous les filtres</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="581"/>
        <source>kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="582"/>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="583"/>
        <source>zum Listenanfang</source>
        <translation>Placer en tête</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="584"/>
        <source>zum Listenende</source>
        <translation>Placer à la fin</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="585"/>
        <source>entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../gui/docks/hdrpostprocessingdockwidget_editor.cpp" line="586"/>
        <source>alle entfernen</source>
        <translation>Tout supprimer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <location filename="../gui/docks/hdroperatordockwidget.cpp" line="202"/>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="58"/>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="60"/>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="70"/>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="72"/>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="87"/>
        <source>Sekunden</source>
        <translation>secondes</translation>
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
        <translation>temps de calcul restant</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="100"/>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Suppression des images fantômes</translation>
    </message>
    <message>
        <location filename="../gui/views/previewlabel.cpp" line="291"/>
        <source>Leertaste zum stoppen</source>
        <translation>Barre d&apos;espace pour arrêter</translation>
    </message>
</context>
</TS>
