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

# The history browser.
T("Bilder", "Images", "Images")
T("heute", "today", "aujourd'hui")
T("1 Woche", "1 week", "1 semaine")
T("1 Monat", "1 month", "1 mois")
T("3 Monate", "3 months", "3 mois")
T("1 Jahr", "1 year", "1 an")
T("alle", "all", "tous")
T("History löschen", "Clear history", "Effacer l'historique")
T("Automatisch", "Automatic", "Automatique")
K("History Exit", "Schließen", "Close", "Fermer")
K("Tooltip Historyview Suchfilter", "Nur Einträge zeigen, deren Bildpfade diesen Text enthalten",
  "Show only entries whose image paths contain this text",
  "N'afficher que les entrées dont les chemins d'image contiennent ce texte")
K("tooltip Histoyview ImageButton", "Geladene Bildserien zeigen", "Show loaded image series",
  "Afficher les séries d'images chargées")
K("tooltip Histoyview ProjectButton", "Gespeicherte Projekte zeigen", "Show saved projects",
  "Afficher les projets enregistrés")
K("Tooltip History Daysback", "Nur Einträge dieses Zeitraums zeigen", "Show only entries of this period",
  "N'afficher que les entrées de cette période")
K("tooltip History löschen", "Alle Einträge der History löschen", "Delete every entry of the history",
  "Supprimer toutes les entrées de l'historique")
K("tooltip History automatisch", "Die Einträge automatisch durchlaufen", "Run through the entries automatically",
  "Parcourir les entrées automatiquement")
K("tooltip Historyview verlassen", "Die History schließen, ohne einen Eintrag zu öffnen",
  "Close the history without opening an entry", "Fermer l'historique sans ouvrir d'entrée")
T("History löschen?", "Clear history?", "Effacer l'historique ?")
T("Wollen Sie alle History Einträge endgültig löschen?",
  "Do you want to delete all history entries for good?",
  "Voulez-vous supprimer définitivement toutes les entrées de l'historique ?")
T("keine Einträge gefunden", "no entries found", "aucune entrée trouvée")
T("Eintrag", "Entry", "Entrée")
T("Auflösung", "Resolution", "Résolution")
T("Focus-Stack mit %1 Bildern", "Focus stack of %1 images", "Empilement de mise au point de %1 images")
T("Kameradaten", "Camera data", "Données de l'appareil")
T("Hinzugefügt", "Added", "Ajouté")

# The panorama viewer.
K("Panorama Reset", "Zurücksetzen", "Reset", "Réinitialiser")
K("Panorama Automatic", "Automatisch", "Automatic", "Automatique")
K("Panorama Exit", "Schließen", "Close", "Fermer")
K("tooltip Panoramaview reset", "Blickrichtung und Zoom zurücksetzen", "Reset the viewing direction and zoom",
  "Réinitialiser la direction de vue et le zoom")
K("tooltip Panoramaview MouseVertikalInvert", "Senkrechte Mausrichtung umkehren", "Invert the vertical mouse direction",
  "Inverser la direction verticale de la souris")
K("tooltip Panoramaview MouseHorizontalInvert", "Waagrechte Mausrichtung umkehren",
  "Invert the horizontal mouse direction", "Inverser la direction horizontale de la souris")
K("tooltip Panoramaview automatic", "Automatischer Rundgang durch das Panorama", "Automatic tour through the panorama",
  "Visite automatique du panorama")
K("tooltip Panoramaview verlassen", "Den Panorama-Betrachter schließen", "Close the panorama viewer",
  "Fermer la visionneuse de panorama")
T("Die Einstellungen konnten nicht gespeichert werden:", "The settings could not be saved:",
  "Impossible d'enregistrer les réglages :")
