# -*- coding: utf-8 -*-
# Post-processing dock, side panels III: magnifier, point of interest, painter launchers,
# information panel, web animation and video, VRML export.

# ---- Magnifier ----------------------------------------------------------------------------------
K("tooltip Radar groupBox",
  "Zeigt den Bildausschnitt unter dem Mauszeiger in voller Auflösung: links vor, rechts nach der Nachbearbeitung. Ein Klick wechselt zwischen geteilter Ansicht und nebeneinander; die Taste %1 hält den Ausschnitt fest.",
  "Shows the part of the picture under the mouse pointer at full resolution: before post-processing on the left, after it on the right. A click switches between the split view and side by side; the key %1 holds the part in place.",
  "Affiche la partie de l'image sous le pointeur en pleine résolution : avant le post-traitement à gauche, après à droite. Un clic bascule entre la vue partagée et côte à côte ; la touche %1 fige la partie.")
K("RadarWindow Button", "Vergleichsfenster", "Compare window", "Fenêtre de comparaison")
K("Tooltip RadarWindow Button",
  "Öffnet das Vergleichsfenster mit dem Bild vor und nach der Nachbearbeitung.",
  "Opens the compare window with the picture before and after post-processing.",
  "Ouvre la fenêtre de comparaison avec l'image avant et après le post-traitement.")

# ---- Point of interest --------------------------------------------------------------------------
T("Point of Interest", "Point of interest", "Point d'intérêt")
T("Point of Interest aktivieren", "Activate point of interest", "Activer le point d'intérêt")
K("tooltip Point of Interest",
  "Ein Bildbereich, den die Filter aussparen oder betonen: Mitte und Größe legen ihn fest.",
  "A region of the picture that the filters respect: its centre and size define it.",
  "Une zone de l'image que les filtres respectent : son centre et sa taille la définissent.")
K("tooltip Point of Interest aktivieren", "Schaltet den Point of Interest ein oder aus.",
  "Switches the point of interest on or off.", "Active ou désactive le point d'intérêt.")
K("Tooltip POIResetButton", "Setzt Position und Größe des Point of Interest zurück.",
  "Resets the position and size of the point of interest.",
  "Réinitialise la position et la taille du point d'intérêt.")
K("Tooltip POIOnSaveRemove Button",
  "Beim Speichern wird das Bild ohne den Point of Interest berechnet.",
  "When saving, the picture is computed without the point of interest.",
  "À l'enregistrement, l'image est calculée sans le point d'intérêt.")
K("tooltip POISize Slider", "Größe des Point of Interest.", "Size of the point of interest.",
  "Taille du point d'intérêt.")
K("tooltip POI Position", "Mitte des Point of Interest im Bild.", "Centre of the point of interest in the picture.",
  "Centre du point d'intérêt dans l'image.")
T("Größe", "Size", "Taille")
T("Position", "Position", "Position")

# ---- Painter launchers --------------------------------------------------------------------------
T("Lokale Anpassungen öffnen", "Open local adjustments", "Ouvrir les réglages locaux")
T("Korrekturfenster Öffnen", "Open correction window", "Ouvrir la fenêtre de correction")
K("tooltip SelectivePainter", "Malen Sie Masken, die Effekte auf Teile des Bildes beschränken.",
  "Paint masks that confine effects to parts of the picture.",
  "Peignez des masques qui limitent les effets à certaines parties de l'image.")
K("tooltip SelectivePainter Optimizer an/aus", "Lokale Anpassungen vor Filmtyp, Tonung und Korn anwenden.",
  "Apply the local adjustments before film type, toning and grain.",
  "Appliquer les réglages locaux avant le type de film, le virage et le grain.")
K("tooltip SelectivePainter Öffnen", "Öffnet das Fenster der lokalen Anpassungen.",
  "Opens the local adjustments window.", "Ouvre la fenêtre des réglages locaux.")
K("tooltip SelectivePainter an/aus", "Schaltet die lokalen Anpassungen im Bild ein oder aus.",
  "Switches the local adjustments in the picture on or off.",
  "Active ou désactive les réglages locaux dans l'image.")
K("tooltip Kratzer & Sensorfehler", "Entfernen Sie Kratzer und Sensorflecken mit Korrektureinheiten.",
  "Remove scratches and sensor dust with correction units.",
  "Supprimez les rayures et les poussières du capteur avec des unités de correction.")
K("tooltip Korrekturfenster Öffnen", "Öffnet das Korrekturfenster für Kratzer und Sensorflecken.",
  "Opens the correction window for scratches and sensor dust.",
  "Ouvre la fenêtre de correction des rayures et des poussières du capteur.")
K("tooltip Stencil an/aus", "Schaltet die Korrekturen im Bild ein oder aus.",
  "Switches the corrections in the picture on or off.", "Active ou désactive les corrections dans l'image.")

# ---- Information panel --------------------------------------------------------------------------
K("tooltip Informations-Assistent", "Zeigt, welche Assistenten auf das ganze Bild wirken.",
  "Shows which assistants act on the whole picture.", "Indique quels assistants agissent sur toute l'image.")
T("Fotofilm aktiv", "Film type active", "Type de film actif")
T("Optimierungs-Assistent aktiv", "Optimisation assistant active", "Assistant d'optimisation actif")
T("Farbtonung aktiv", "Colour toning active", "Virage de couleur actif")
T("Natürliches Korn aktiv", "Natural grain active", "Grain naturel actif")
T("Fraktales Korn aktiv", "Fractal grain active", "Grain fractal actif")
T("keine Sonderfunktionen aktiv", "no special functions active", "aucune fonction spéciale active")
K("tooltip InfoArea FilmType Button", "Zum Filmtyp wechseln.", "Go to the film type.", "Aller au type de film.")
K("tooltip InfoArea FilmType Clear Button", "Filmtyp zurücksetzen.", "Reset the film type.",
  "Réinitialiser le type de film.")
K("tooltip InfoArea Optimizer Button", "Zum Optimierungs-Assistenten wechseln.",
  "Go to the optimisation assistant.", "Aller à l'assistant d'optimisation.")
K("tooltip InfoArea Optimizer Clear Button", "Alle Optimierungen abschalten.", "Switch all optimisations off.",
  "Désactiver toutes les optimisations.")
K("tooltip InfoArea ColorTone Button", "Zur Farbtonung wechseln.", "Go to the colour toning.",
  "Aller au virage de couleur.")
K("tooltip InfoArea ColorTone Clear Button", "Farbtonung abschalten.", "Switch the colour toning off.",
  "Désactiver le virage de couleur.")
K("tooltip InfoArea GrainAnalog Button", "Zum natürlichen Filmkorn wechseln.", "Go to the natural film grain.",
  "Aller au grain de film naturel.")
K("tooltip InfoArea GrainAnalog Clear Button", "Natürliches Filmkorn abschalten.",
  "Switch the natural film grain off.", "Désactiver le grain de film naturel.")
K("tooltip InfoArea GrainFraktal Button", "Zum fraktalen Filmkorn wechseln.", "Go to the fractal film grain.",
  "Aller au grain de film fractal.")
K("tooltip InfoArea GrainFraktal Clear Button", "Fraktales Filmkorn abschalten.",
  "Switch the fractal film grain off.", "Désactiver le grain de film fractal.")

# ---- Web animation and video --------------------------------------------------------------------
K("tooltip Web-Animationen", "Animationen des Ergebnisses in 3D aus seiner Tiefenkarte, als Webseite oder Video.",
  "Animations of the result in 3D from its depth map, as a web page or a video.",
  "Animations du résultat en 3D à partir de sa carte de profondeur, en page web ou en vidéo.")
T("Titel:", "Title:", "Titre :")
T("Autor:", "Author:", "Auteur :")
T("Bilder:", "Frames:", "Images :")
T("Breite:", "Width:", "Largeur :")
T("Höhe:", "Height:", "Hauteur :")
T("Wände:", "Walls:", "Parois :")
T("Animation konfigurieren", "Configure animation", "Configurer l'animation")
K("Tooltip WebAnim Title", "Titel der Animation.", "Title of the animation.", "Titre de l'animation.")
K("Tooltip WebAnim Autor", "Autor der Animation.", "Author of the animation.", "Auteur de l'animation.")
K("Tooltip WebAnim Details", "Zeigt die Einstellungen der Animation.", "Shows the settings of the animation.",
  "Affiche les réglages de l'animation.")
K("Tooltip WebAnim Details Reset", "Setzt die Einstellungen der Animation zurück.",
  "Resets the settings of the animation.", "Réinitialise les réglages de l'animation.")
K("Tooltip WebAnim Images", "Anzahl der Bilder der Animation.", "Number of frames of the animation.",
  "Nombre d'images de l'animation.")
K("Tooltip WebAnim Breite", "Breite der Bilder in Pixeln.", "Width of the frames in pixels.",
  "Largeur des images en pixels.")
K("Tooltip WebAnim Focus aus", "Keine Kamerabewegung.", "No camera move.", "Pas de mouvement de caméra.")
K("Tooltip WebAnim Focus LR", "Kamera bewegt sich links und rechts.", "The camera moves left and right.",
  "La caméra se déplace à gauche et à droite.")
K("Tooltip WebAnim Focus UD", "Kamera bewegt sich auf und ab.", "The camera moves up and down.",
  "La caméra se déplace de haut en bas.")
K("Tooltip WebAnim Focus Tiefe", "Kamera bewegt sich in die Tiefe.", "The camera moves in depth.",
  "La caméra se déplace en profondeur.")
K("Tooltip WebAnim Light aus", "Keine Lichtbewegung.", "No light move.", "Pas de mouvement de lumière.")
K("Tooltip WebAnim Light LR", "Licht bewegt sich links und rechts.", "The light moves left and right.",
  "La lumière se déplace à gauche et à droite.")
K("Tooltip WebAnim Light UD", "Licht bewegt sich auf und ab.", "The light moves up and down.",
  "La lumière se déplace de haut en bas.")
K("Tooltip WebAnim Light Tiefe", "Licht bewegt sich in die Tiefe.", "The light moves in depth.",
  "La lumière se déplace en profondeur.")
K("Tooltip WebAnim Light Schatten", "Licht wirft Schatten.", "The light casts shadows.",
  "La lumière projette des ombres.")
K("Tooltip WebAnim 3D aus", "Keine Drehung.", "No rotation.", "Pas de rotation.")
K("Tooltip WebAnim 3D Xachse", "Drehung um die X-Achse.", "Rotation about the X axis.",
  "Rotation autour de l'axe X.")
K("Tooltip WebAnim 3D Yachse", "Drehung um die Y-Achse.", "Rotation about the Y axis.",
  "Rotation autour de l'axe Y.")
K("Tooltip WebAnim 3D Zachse", "Drehung um die Z-Achse.", "Rotation about the Z axis.",
  "Rotation autour de l'axe Z.")
K("Tooltip WebAnim 3D Perspektive", "Wechselnde Perspektive.", "Changing perspective.",
  "Perspective changeante.")
K("Tooltip Webanim 3D Type", "Form des Reliefs.", "Shape of the relief.", "Forme du relief.")
T("Oberfläche", "Surface", "Surface")
T("aus einem Block geschnitten", "cut from a block", "taillé dans un bloc")
T("Dupliziert", "Duplicated", "Dupliqué")
T("beleuchtete Oberfläche", "lit surface", "surface éclairée")
T("beleuchtet aus einem Block geschnitten", "lit, cut from a block", "éclairé, taillé dans un bloc")
T("beleuchtet Dupliziert", "lit, duplicated", "éclairé, dupliqué")
K("Tooltip WebAnim Anaglyph rot-cyan", "Anaglyphenbild rot-cyan.", "Red-cyan anaglyph.", "Anaglyphe rouge-cyan.")
K("Tooltip WebAnim Anaglyph rot-blau", "Anaglyphenbild rot-blau.", "Red-blue anaglyph.", "Anaglyphe rouge-bleu.")
K("Tooltip WebAnim Anaglyph rot-grün", "Anaglyphenbild rot-grün.", "Red-green anaglyph.",
  "Anaglyphe rouge-vert.")
T("Jpg-Qualität", "JPG quality", "Qualité JPG")
K("tooltip Jpg-Qualität", "JPEG-Qualität der Bilder der Animation.", "JPEG quality of the animation's frames.",
  "Qualité JPEG des images de l'animation.")
T("Web-Animation speichern", "Save web animation", "Enregistrer l'animation web")
T("Video speichern", "Save video", "Enregistrer la vidéo")
K("tooltip Web-Animation speichern", "Speichert die Animation als Webseite.",
  "Saves the animation as a web page.", "Enregistre l'animation en page web.")
K("tooltip Video speichern", "Speichert die Animation als Video.", "Saves the animation as a video.",
  "Enregistre l'animation en vidéo.")

# ---- VRML export --------------------------------------------------------------------------------
K("tooltip VRML Export", "Ein Reliefmodell des Ergebnisses aus seiner Tiefenkarte als VRML-Szene.",
  "A relief model of the result from its depth map as a VRML scene.",
  "Un modèle en relief du résultat à partir de sa carte de profondeur, en scène VRML.")
T("Vrml-Typ Oberfläche", "VRML type surface", "Type VRML surface")
T("Vrml-Typ Skulptur", "VRML type sculpture", "Type VRML sculpture")
T("Vrml-Typ solide Skulptur", "VRML type solid sculpture", "Type VRML sculpture pleine")
K("Tooltip VRML 3D Type", "Art des Modells.", "Kind of model.", "Type de modèle.")
K("Tooltip Vrml Reset", "Setzt die Einstellungen des Modells zurück.", "Resets the settings of the model.",
  "Réinitialise les réglages du modèle.")
K("Tooltip VRML Breite", "Breite des Modells in Zentimetern.", "Width of the model in centimetres.",
  "Largeur du modèle en centimètres.")
K("Tooltip VRML Höhe", "Höhe des Reliefs in Zentimetern.", "Height of the relief in centimetres.",
  "Hauteur du relief en centimètres.")
K("Tooltip VRML Thickness", "Wandstärke in Zentimetern.", "Wall thickness in centimetres.",
  "Épaisseur des parois en centimètres.")
T("VRML Kantenschutz", "VRML edge protection", "Protection des bords VRML")
K("Tooltip Vrml Kantenschutz aktivieren", "Schützt die Kanten des Modells.", "Protects the edges of the model.",
  "Protège les bords du modèle.")
K("tooltip Vrml-Qualität", "Dichte des Netzes.", "Density of the mesh.", "Densité du maillage.")
T("VRML-Datei (.wrl) speichern", "Save VRML file (.wrl)", "Enregistrer le fichier VRML (.wrl)")
K("tooltip VRML speichern", "Speichert das Modell als VRML-Datei.", "Saves the model as a VRML file.",
  "Enregistre le modèle en fichier VRML.")
T("Qualität", "Quality", "Qualité")
