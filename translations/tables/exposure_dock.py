# -*- coding: utf-8 -*-
# Exposure list dock and its rows.

K("Bildsequenz mit %n Bild(ern)",
  ("Bildsequenz mit %n Bild", "Bildsequenz mit %n Bildern"),
  ("Image sequence with %n image", "Image sequence with %n images"),
  ("Séquence de %n image", "Séquence de %n images"))
T("Bildsequenz", "Image sequence", "Séquence d'images")
K("HDRExposureDockWidget nevko",
  "<p><b>Belichtungsreihe</b></p><p>Jedes Bild der Reihe hat hier eine Zeile: das Häkchen im Titel nimmt es "
  "in die Verrechnung auf oder heraus, die Pfeile verschieben es, der Regler bestimmt sein Gewicht. Ein Klick "
  "auf das Vorschaubild oder das Gewichtungsbild zeigt es in der Hauptansicht; ein zweiter Klick kehrt zum "
  "Ergebnis zurück. Das schmale Farbfeld wählt das Bild für die Gewichtungs-Pinsel (rot, grün, blau).</p>",
  "<p><b>Exposure series</b></p><p>Every image of the series has a row here: the tick in its title takes it "
  "into the fusion or out of it, the arrows move it, the slider sets its weight. A click on the thumbnail or "
  "the weight map shows it in the main view; a second click returns to the result. The narrow colour field "
  "chooses the image for the weight brushes (red, green, blue).</p>",
  "<p><b>Série d'expositions</b></p><p>Chaque image de la série a ici une ligne : la coche de son titre "
  "l'inclut dans la fusion ou l'en exclut, les flèches la déplacent, le curseur règle son poids. Un clic sur "
  "la vignette ou la carte de pondération l'affiche dans la vue principale ; un second clic revient au "
  "résultat. L'étroit champ de couleur choisit l'image pour les pinceaux de pondération (rouge, vert, "
  "bleu).</p>")

# ---- Buttons above the rows -----------------------------------------------------------------
T("Unbenutzte Bilder entfernen", "Remove unused images", "Retirer les images inutilisées")
K("tooltip Unbenutzte Bilder entfernen button",
  "Prüft, welche Bilder nichts zum Ergebnis beitragen, und bietet an, sie aus der Reihe zu entfernen",
  "Checks which images add nothing to the result and offers to remove them from the series",
  "Vérifie quelles images n'apportent rien au résultat et propose de les retirer de la série")
T("Reihenfolge umkehren", "Invert order", "Inverser l'ordre")
K("tooltip Reihenfolge umkehren button",
  "Kehrt die Reihenfolge der Bilder um und verrechnet die Reihe neu",
  "Reverses the order of the images and fuses the series again",
  "Inverse l'ordre des images et fusionne à nouveau la série")

# ---- Weight presets ---------------------------------------------------------------------------
T("HDR WeightPresets", "Weight presets", "Préréglages de poids")
K("tooltip HDRWeightPreset Groupbox",
  "Regel, nach der das globale Gewicht jedes Bildes gesetzt wird",
  "Rule that sets the global weight of every image",
  "Règle qui fixe le poids global de chaque image")
K("HDR WeightPreset custom", "Eigene Gewichte", "Custom weights", "Poids personnalisés")
K("HDR WeightPreset equal", "Alle gleich", "All equal", "Tous égaux")
K("HDR WeightPreset Luminance", "Nach Helligkeit", "By brightness", "Selon la luminosité")
K("HDR WeightPreset Congruence", "Nach Übereinstimmung mit dem Master", "By agreement with the master",
  "Selon la concordance avec l'image maître")
K("HDR WeightPreset LuminanceCongruence", "Nach Helligkeit und Übereinstimmung",
  "By brightness and agreement", "Selon la luminosité et la concordance")
K("HDR WeightPreset Master dominant", "Master betont", "Master dominant", "Image maître dominante")
K("HDR WeightPreset Dunkel dominant", "Dunkle Bilder betont", "Dark images dominant", "Images sombres dominantes")
K("HDR WeightPreset Midtone dominant", "Mitteltöne betont", "Midtones dominant", "Tons moyens dominants")
K("HDR WeightPreset Hell dominant", "Helle Bilder betont", "Bright images dominant", "Images claires dominantes")

# ---- Rows -------------------------------------------------------------------------------------
K("tooltip Belichtungsreihenbild an/aus",
  "Häkchen: das Bild wird verrechnet; ohne Häkchen bleibt es in der Reihe, zählt aber nicht",
  "Ticked: the image is fused; unticked it stays in the series but does not count",
  "Cochée : l'image est fusionnée ; décochée, elle reste dans la série sans compter")
K("tooltip Belichtungsreihenbild Nevko",
  "Klick zeigt dieses Bild in der Hauptansicht, ein zweiter Klick wieder das Ergebnis",
  "Click to show this image in the main view, click again for the result",
  "Cliquez pour afficher cette image dans la vue principale, à nouveau pour le résultat")
K("tooltip Gewichtungsbild Nevko",
  "Klick zeigt das Gewichtungsbild dieses Bildes in der Hauptansicht, ein zweiter Klick wieder das Ergebnis",
  "Click to show this image's weight map in the main view, click again for the result",
  "Cliquez pour afficher la carte de pondération de cette image, à nouveau pour le résultat")
K("tooltip Gewichtungsfarbe Nevko",
  "Klick gibt diesem Bild eine Farbe der Gewichtungs-Pinsel (rot, grün, blau) oder nimmt sie ihm",
  "Click to give this image a colour of the weight brushes (red, green, blue) or to take it away",
  "Cliquez pour donner à cette image une couleur des pinceaux de pondération (rouge, vert, bleu) ou la lui retirer")
K("Tooltip Bild nach oben", "Bild eine Stelle nach oben schieben", "Move the image up one place",
  "Monter l'image d'une place")
K("Tooltip Bild nach unten", "Bild eine Stelle nach unten schieben", "Move the image down one place",
  "Descendre l'image d'une place")
T("Master", "Master", "Maître")
T("Synthetisch", "Synthetic", "Synthétique")
K("tooltip Synthetisch checkbox",
  "Fügt eine synthetische Bildebene hinzu: eine neu belichtete Kopie des Masterbildes",
  "Adds a synthetic image layer: a re-exposed copy of the master image",
  "Ajoute un calque d'image synthétique : une copie réexposée de l'image maître")
T("Bildebene hinzufügen", "Add image layer", "Ajouter un calque d'image")
T("Bild entfernen", "Remove image", "Retirer l'image")
T("Globales Gewicht", "Global weight", "Poids global")
K("tooltip Global weight nevko slider",
  "Anteil dieses Bildes am Ergebnis der Belichtungsverschmelzung",
  "Share of this image in the result of the exposure fusion",
  "Part de cette image dans le résultat de la fusion d'expositions")
T("Belichtungswert", "Exposure value", "Valeur d'exposition")
K("tooltip EV Nevko slider",
  "Belichtet das Bild heller oder dunkler neu",
  "Re-exposes the image brighter or darker",
  "Réexpose l'image plus claire ou plus sombre")
