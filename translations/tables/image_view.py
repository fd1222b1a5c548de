# -*- coding: utf-8 -*-
# Central image view: tool-bar controls, brush shapes, status readout and the label's
# overlay messages.
V = "HDRImagePreview"
C(V, "Vorschaumodus an/aus", "Vorschaumodus an/aus", "Preview mode on/off", "Mode aperçu activé/désactivé")
C(V, "Tooltip DisplayQuality", "Bildanzeige geglättet (hohe Qualität) an/aus",
  "Smooth image display (high quality) on/off", "Affichage lissé (haute qualité) activé/désactivé")
C(V, "Grenzpixel anzeigen", "Grenzpixel anzeigen", "Show clipped pixels", "Afficher les pixels écrêtés")
C(V, "Tooltip Depthmap anzeigen", "Tiefenkarte anzeigen", "Show depth map", "Afficher la carte de profondeur")
C(V, "Originalgröße", "Originalgröße", "Actual size", "Taille réelle")
C(V, "Zoomfaktor", "Zoomfaktor", "Zoom", "Zoom")
C(V, "kleiner", "kleiner", "smaller", "plus petit")
C(V, "größer", "größer", "larger", "plus grand")
C(V, "passende Größe", "passende Größe", "Fit to window", "Ajuster à la fenêtre")
C(V, "Zusatzfunktionen ein-/ausblenden", "Zusatzfunktionen ein-/ausblenden", "Show/hide additional functions",
  "Afficher/masquer les fonctions supplémentaires")
C(V, "Belichtungsreihe zuschneiden", "Belichtungsreihe zuschneiden", "Crop the image series",
  "Recadrer la série d'images")
C(V, "horizontal spiegeln", "horizontal spiegeln", "Mirror horizontally", "Miroir horizontal")
C(V, "vertikal spiegeln", "vertikal spiegeln", "Flip vertically", "Miroir vertical")
C(V, "90 Grad nach links drehen", "90 Grad nach links drehen", "Rotate 90 degrees left",
  "Rotation de 90 degrés à gauche")
C(V, "90 Grad nach rechts drehen", "90 Grad nach rechts drehen", "Rotate 90 degrees right",
  "Rotation de 90 degrés à droite")
C(V, "Align Verschiebung", "Ausrichtung: Verschiebung", "Alignment: shift", "Alignement : décalage")
C(V, "Align Rotate", "Ausrichtung: Drehung", "Alignment: rotation", "Alignement : rotation")
C(V, "Align Zoom", "Ausrichtung: Zoom", "Alignment: zoom", "Alignement : zoom")
C(V, "Tooltip Brushtype", "Pinselform", "Brush shape", "Forme du pinceau")
C(V, "Kreis", "Kreis", "Circle", "Cercle")
C(V, "Quadrat", "Quadrat", "Square", "Carré")
C(V, "Raute", "Raute", "Diamond", "Losange")
C(V, "Rechteck", "Rechteck", "Rectangle", "Rectangle")
C(V, "Stab", "Stab", "Bar", "Barre")
C(V, "Dreieck", "Dreieck", "Triangle", "Triangle")
C(V, "Deckkraft", "Deckkraft", "Opacity", "Opacité")
C(V, "tooltip m_pBrushOpacitySlider", "Deckkraft des Pinsels", "Brush opacity", "Opacité du pinceau")
C(V, "Brushsize", "Pinselgröße", "Brush size", "Taille du pinceau")
C(V, "tooltip m_pBrushSlider", "Größe des Pinsels", "Size of the brush", "Taille du pinceau")
C(V, "m_pWeightZeroButton", "Gewichtung ausblenden", "Hide the weights", "Masquer les pondérations")
C(V, "Weight blending", "Gewichtung", "Weight blending", "Mélange des pondérations")
C(V, "zero", "keine", "none", "aucune")
C(V, "full", "voll", "full", "pleine")
C(V, "m_pWeightSlider", "Überblendung der Gewichtung über das Bild",
  "Blend of the weights over the picture", "Fondu des pondérations sur l'image")
C(V, "m_pWeightFullButton", "Gewichtung voll anzeigen", "Show the weights fully",
  "Afficher pleinement les pondérations")
C(V, "Abkürzung Megapixel", "MP", "MP", "Mpx")
C(V, "Pixel", "Pixel", "pixels", "pixels")
C(V, "ISO", "ISO", "ISO", "ISO")
C(V, "Position", "Position", "Position", "Position")

L = "_QPreviewLabel"
C(L, "Vorschaubilder werden erzeugt", "Vorschaubilder werden erzeugt", "Creating previews",
  "Création des aperçus")
C(L, "Galerie wird erstellt", "Galerie wird erstellt", "Creating the gallery", "Création de la galerie")
C(L, "Bitte einen Moment Geduld", "Bitte einen Moment Geduld", "Please wait a moment",
  "Veuillez patienter un instant")
C(L, "ESC zum abbrechen", "ESC zum abbrechen", "ESC to cancel", "Échap pour annuler")
C(L, "verbleibende Berechnungszeit", "verbleibende Berechnungszeit", "remaining time",
  "temps de calcul restant")
C(L, "Sekunden", "Sekunden", "seconds", "secondes")
C(L, "Minuten", "Minuten", "minutes", "minutes")
C(L, "Minute", "Minute", "minute", "minute")
C(L, "Geisterbild Optimierung wird durchgeführt", "Geisterbild Optimierung wird durchgeführt",
  "Removing ghosts", "Suppression des images fantômes")
C(L, "Leertaste zum stoppen", "Leertaste zum stoppen", "Space bar to stop", "Barre d'espace pour arrêter")

# The view's buttons: preview mode, zoom and the additional functions.
T("Vorschaumodus an/aus", "Preview mode on/off", "Mode aperçu activé/désactivé")
T("Originalgröße", "Actual size", "Taille réelle")
T("passende Größe", "Fit to window", "Ajuster à la fenêtre")
T("Zusatzfunktionen ein-/ausblenden", "Show/hide additional functions", "Afficher/masquer les fonctions supplémentaires")
