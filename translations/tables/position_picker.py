# -*- coding: utf-8 -*-
# The position picker: pick buttons, curve presets, curve buttons and the failed curve save.

K("Pipette", "Farbe aus dem Bild aufnehmen", "Pick a colour from the picture",
  "Prélever une couleur dans l'image")
K("tooltip Position Picker Position Pick Button", "Position aus dem Bild aufnehmen",
  "Pick a position from the picture", "Prélever une position dans l'image")
K("tooltip SplineToClipboard", "Kurve in die Zwischenablage kopieren", "Copy the curve to the clipboard",
  "Copier la courbe dans le presse-papiers")
K("tooltip SplineFromClipboard", "Kurve aus der Zwischenablage einfügen", "Paste the curve from the clipboard",
  "Coller la courbe depuis le presse-papiers")
K("tooltip SaveSpline", "Kurve in eine Datei speichern", "Save the curve to a file",
  "Enregistrer la courbe dans un fichier")
K("tooltip LoadSpline", "Kurve aus einer Datei laden", "Load the curve from a file",
  "Charger la courbe depuis un fichier")

K("eSplGradation custom", "Benutzerdefiniert", "Custom", "Personnalisée")
K("eSplGradation linear", "Linear", "Linear", "Linéaire")
K("eSplGradation over exposed", "Überbelichtet", "Overexposed", "Surexposée")
K("eSplGradation under exposed", "Unterbelichtet", "Underexposed", "Sous-exposée")
K("eSplGradation compress", "Komprimieren", "Compress", "Compresser")
K("eSplGradation expand", "Spreizen", "Expand", "Étendre")
K("eSplGradation compress intense", "Stark komprimieren", "Compress strongly", "Compresser fortement")
K("eSplGradation overexpand", "Überspreizen", "Overexpand", "Surétendre")
K("eSplGradation bright light", "Helles Licht", "Bright light", "Lumière vive")
K("eSplGradation deep shadow", "Tiefe Schatten", "Deep shadows", "Ombres profondes")
K("eSplGradation Artwork", "Kunstwerk", "Artwork", "Œuvre d'art")
K("eSplGradation inverted", "Invertiert", "Inverted", "Inversée")

K("eSplEffect custom", "Benutzerdefiniert", "Custom", "Personnalisée")
K("eSplEffect flat", "Gleichmäßig", "Even", "Uniforme")
K("eSplEffect lights", "Lichter", "Highlights", "Hautes lumières")
K("eSplEffect midtones", "Mitteltöne", "Midtones", "Tons moyens")
K("eSplEffect shadows", "Schatten", "Shadows", "Ombres")
K("eSplEffect extremes", "Extreme", "Extremes", "Extrêmes")
K("eSplEffect constant low", "Sanft ansteigend", "Gently rising", "Montée douce")
K("eSplEffect cut extremes", "Extreme abschneiden", "Cut extremes", "Couper les extrêmes")
K("eSplEffect protect light", "Lichter schützen", "Protect highlights", "Protéger les hautes lumières")
K("eSplEffect protect shadow", "Schatten schützen", "Protect shadows", "Protéger les ombres")
K("eSplEffect protect light&shadow", "Lichter und Schatten schützen", "Protect highlights and shadows",
  "Protéger les hautes lumières et les ombres")
K("eSplEffect centered", "Mittig betont", "Centre weighted", "Accent au centre")

T("Die Kurvendatei konnte nicht gespeichert werden:",
  "The curve file could not be saved:",
  "Impossible d'enregistrer le fichier de courbe :")
