# -*- coding: utf-8 -*-
# RAW adjustment window: the value panel's group reset (question and button tooltip).

T("Bereich zurücksetzen", "Reset section", "Réinitialiser la section")
T("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?",
  "Reset the settings of this section to their default values?",
  "Réinitialiser les réglages de cette section à leurs valeurs par défaut ?")
K("tooltip Raw Adjust Window Group Defaults",
  "Setzt alle Werte dieses Bereichs auf ihre Standardwerte zurück.",
  "Resets every value of this section to its default.",
  "Rétablit toutes les valeurs de cette section à leur valeur par défaut.")

# RAW adjustment window: the colour picker, grid control and rotate picker.
T("Farbe", "Colour", "Couleur")
T("Größe", "Size", "Taille")
T("Sichtbarkeit", "Visibility", "Visibilité")
K("tooltip Raw Adjust Window Weißabgleich Farbe Pipette",
  "Farbe für den Weißabgleich im Vorschaubild aufnehmen: auf eine neutrale graue oder weiße Stelle klicken.",
  "Pick the white-balance colour in the preview: click a neutral grey or white spot.",
  "Prélever la couleur de la balance des blancs dans l'aperçu : cliquer sur une zone grise ou blanche neutre.")
K("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen",
  "Setzt die Weißabgleich-Farbe auf den Stand des geladenen Profils zurück.",
  "Returns the white-balance colour to that of the loaded profile.",
  "Rétablit la couleur de la balance des blancs du profil chargé.")
K("tooltip Raw Adjust Window Grid",
  "Blendet ein Hilfsraster über dem Vorschaubild ein oder aus.",
  "Shows or hides a guide grid over the preview.",
  "Affiche ou masque une grille d'aide sur l'aperçu.")
K("tooltip Raw Adjust Window Grid Size",
  "Abstand der Rasterlinien.",
  "Spacing of the grid lines.",
  "Espacement des lignes de la grille.")
K("tooltip Raw Adjust Window Grid Visibility",
  "Deckkraft der Rasterlinien.",
  "Opacity of the grid lines.",
  "Opacité des lignes de la grille.")
K("tooltip Raw Adjust Window Verzeichnung Drehung Picker",
  "Drehung aufnehmen: im Vorschaubild eine Linie entlang des Horizonts oder einer Senkrechten ziehen.",
  "Pick the rotation: draw a line along the horizon or a vertical in the preview.",
  "Prélever la rotation : tracer dans l'aperçu une ligne le long de l'horizon ou d'une verticale.")
K("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle",
  "Zeigt beim Aufnehmen der Drehung den gültigen Winkelbereich an.",
  "Shows the valid range of angles while the rotation is picked.",
  "Affiche la plage d'angles valide pendant le prélèvement de la rotation.")
