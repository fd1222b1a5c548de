# -*- coding: utf-8 -*-
# Accept-or-discard compare window.

T("Vergleichsansicht", "Compare view", "Vue comparative")

# ---- Display modes, radar and zoom ---------------------------------------------------------
K("tooltip Super Resolution Compare Window Display Mode0",
  "Geteilte Ansicht: links das bearbeitete, rechts das Originalbild",
  "Split view: the processed picture on the left, the original on the right",
  "Vue partagée : l'image traitée à gauche, l'originale à droite")
K("tooltip Super Resolution Compare Window Display Mode1",
  "Geteilte Ansicht: links das Original, rechts das bearbeitete Bild",
  "Split view: the original on the left, the processed picture on the right",
  "Vue partagée : l'originale à gauche, l'image traitée à droite")
K("tooltip Super Resolution Compare Window Display Mode2",
  "Nebeneinander: links das bearbeitete, rechts das Originalbild",
  "Side by side: the processed picture on the left, the original on the right",
  "Côte à côte : l'image traitée à gauche, l'originale à droite")
K("tooltip Super Resolution Compare Window Display Mode3",
  "Nebeneinander: links das Original, rechts das bearbeitete Bild",
  "Side by side: the original on the left, the processed picture on the right",
  "Côte à côte : l'originale à gauche, l'image traitée à droite")
K("tooltip Super Resolution Compare Window Radar",
  "Übersicht des ganzen Bildes mit dem sichtbaren Ausschnitt; ein Klick oder Ziehen darin verschiebt das Bild",
  "Overview of the whole picture with the visible part; click or drag in it to move the picture",
  "Vue d'ensemble de l'image avec la partie visible ; cliquez ou faites glisser pour déplacer l'image")
K("tooltip Super Resolution Compare Window Zoom",
  "Lupe: zeigt die Umgebung des Mauszeigers dreifach vergrößert",
  "Magnifier: shows the neighbourhood of the mouse pointer three times enlarged",
  "Loupe : affiche les environs du pointeur de la souris agrandis trois fois")
K("tooltip Super Resolution Compare Window Zoom Mode0",
  "Lupe mittig über dem Mauszeiger",
  "Magnifier centred on the mouse pointer",
  "Loupe centrée sur le pointeur de la souris")
K("tooltip Super Resolution Compare Window Zoom Mode1",
  "Lupe neben dem Mauszeiger",
  "Magnifier beside the mouse pointer",
  "Loupe à côté du pointeur de la souris")

# ---- Captions and buttons -------------------------------------------------------------------
K("Compare Window Original Image FAMILY_NEVKO", "Original", "Original", "Original")
K("Compare Window Processed Image FAMILY_NEVKO", "Bearbeitet", "Processed", "Traitée")
K("Compare Window Accept", "Übernehmen", "Accept", "Accepter")
K("tooltip Compare Window Accept", "Schließt den Vergleich", "Closes the comparison",
  "Ferme la comparaison")
K("Compare Window Discard", "Verwerfen", "Discard", "Rejeter")
K("tooltip Compare Window Discard", "Verwirft das bearbeitete Bild", "Discards the processed picture",
  "Rejette l'image traitée")
