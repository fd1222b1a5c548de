# -*- coding: utf-8 -*-
# Split compare dock: orientation, flip and luminance controls.

K("tooltip Compare Window Vertikal",
  "Senkrechte Trennlinie: links das erste, rechts das zweite Bild. Ziehen Sie die Linie im Bild.",
  "Vertical divider: the first picture on the left, the second on the right. Drag the line in the picture.",
  "Séparation verticale : la première image à gauche, la seconde à droite. Faites glisser la ligne dans l'image.")
K("tooltip Compare Window Horizontal",
  "Waagerechte Trennlinie: oben das erste, unten das zweite Bild.",
  "Horizontal divider: the first picture above, the second below.",
  "Séparation horizontale : la première image en haut, la seconde en bas.")
K("tooltip Compare Window Diagonal1",
  "Diagonale Trennlinie von rechts oben nach links unten.",
  "Diagonal divider from the top right to the bottom left corner.",
  "Séparation diagonale du coin supérieur droit au coin inférieur gauche.")
K("tooltip Compare Window Diagonal2",
  "Diagonale Trennlinie von links oben nach rechts unten.",
  "Diagonal divider from the top left to the bottom right corner.",
  "Séparation diagonale du coin supérieur gauche au coin inférieur droit.")
K("tooltip Compare Window Buffer Flip",
  "Vertauscht die Seiten der beiden Bilder.",
  "Swaps the sides of the two pictures.",
  "Échange les côtés des deux images.")
K("tooltip Compare Window Luminance Toggle",
  "Schraffiert in beiden Bildern die Helligkeiten, die die Schwellwerte unten auswählen.",
  "Hatches, in both pictures, the luminances that the thresholds below select.",
  "Hachure, dans les deux images, les luminances que les seuils ci-dessous sélectionnent.")
K("tooltip Compare Window Luminance Mode",
  "Auswahl der Helligkeiten: nahe einem der Schwellwerte, zwischen den Schwellwerten oder außerhalb davon.",
  "Which luminances are chosen: near either threshold, between the thresholds or outside them.",
  "Luminances choisies : proches d'un des seuils, entre les seuils ou en dehors.")
K("tooltip Compare Window Luminance Thresholds",
  "Unterer und oberer Schwellwert der Helligkeit. Ziehen Sie die Marken; ein Doppelklick setzt eine Marke zurück.",
  "Lower and upper luminance threshold. Drag the marks; a double click resets a mark.",
  "Seuils de luminance inférieur et supérieur. Faites glisser les repères ; un double-clic réinitialise un repère.")

# The window's title.
T("Compare Window", "Compare window", "Fenêtre de comparaison")
